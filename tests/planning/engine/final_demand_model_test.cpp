/*
 * Tests the path from final demand to the regional accounts. FinalDemandModel first builds the
 * demand of each sector from production, population, prices and investments, then Solve adds
 * treatment costs and finds the outputs x with x - Ax = y by inverting I - A. EconomyAccounts
 * turns those outputs into income, imports, costs and employment. The Gauss-Jordan inversion is
 * tested by itself first, with Determinant as an independent check. Build must come before Solve,
 * and the accounts need a selected variant and the measure costs before Compute.
 */
#include "planning/engine/final_demand_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "planning/engine/economy_accounts.h"
#include "planning/engine/gauss_jordan.h"

namespace engine {
namespace {

// Determinant by elimination with partial row pivoting, to check the inversion against.
template <std::size_t N>
double Determinant(SquareMatrix<N> m) {
    double det = 1.0;
    for (std::size_t c = 0; c < N; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < N; ++r) {
            if (std::fabs(m[r][c]) > std::fabs(m[p][c]))
                p = r;
        }
        // The pivot is the largest entry left in the column, so a zero here means the whole rest
        // of the column is zero and the matrix is singular.
        if (m[p][c] == 0.0)
            return 0.0;
        // Swapping two rows flips the sign of the determinant. For {{0, 1}, {1, 0}} the swap gives
        // the identity and the result is -1.
        if (p != c) {
            std::swap(m[p], m[c]);
            det = -det;
        }
        det *= m[c][c];
        for (std::size_t r = c + 1; r < N; ++r) {
            const double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k < N; ++k)
                m[r][k] -= f * m[c][k];
        }
    }
    return det;
}

// Row i is the supplying sector and column j the using one. A sector that uses 0.2 of its own
// output gets 0.8 on the diagonal; a delivery of 0.2 to another sector becomes -0.2.
SquareMatrix<kSectors> IMinusA(const TechnicalMatrix& a) {
    SquareMatrix<kSectors> m{};
    for (int i = 0; i < kSectors; ++i) {
        for (int j = 0; j < kSectors; ++j)
            m[i][j] = (i == j ? 1.0 : 0.0) - a[i][j];
    }
    return m;
}

TEST(GaussJordan, KnownInversesAndDeterminants) {
    // Row pivoting would not be needed here, but the column search swaps columns in rows 0
    // and 1, so the final row interchanges are exercised.
    SquareMatrix<3> m = {{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}};
    const SquareMatrix<3> inverse = {{{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}};
    // The inversion works in place: after success m holds the inverse and the input is gone.
    InversionResult r = InvertGaussJordan(m);
    ASSERT_TRUE(r.ok);
    // Expanding along the last row gives 1 * (1 * 2 - 1 * 3) = -1.
    EXPECT_NEAR(r.determinant, -1.0, 1e-12);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m[i][j], inverse[i][j], 1e-12) << i << "," << j;
    }

    // A zero on the diagonal needs the column interchange.
    SquareMatrix<2> swap = {{{0, 1}, {1, 0}}};
    r = InvertGaussJordan(swap);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.determinant, -1.0);
    EXPECT_EQ(swap, (SquareMatrix<2>{{{0, 1}, {1, 0}}}));

    SquareMatrix<2> diag = {{{4, 0}, {0, 0.5}}};
    r = InvertGaussJordan(diag);
    ASSERT_TRUE(r.ok);
    // 4 * 0.5 = 2, and these powers of two have exact reciprocals, so equality can be demanded
    // without a tolerance.
    EXPECT_EQ(r.determinant, 2.0);
    EXPECT_EQ(diag, (SquareMatrix<2>{{{0.25, 0}, {0, 2}}}));
}

TEST(GaussJordan, DefaultInputOutputMatrix) {
    const SquareMatrix<kSectors> original = IMinusA(kDefaultTechnical);
    SquareMatrix<kSectors> m = original;
    const InversionResult r = InvertGaussJordan(m);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.determinant, Determinant(original), 1e-12);
    for (int i = 0; i < kSectors; ++i) {
        for (int j = 0; j < kSectors; ++j) {
            // Row i of the original times column j of the inverse must give the identity. This
            // needs the copy kept above, because m has been overwritten.
            double s = 0;
            for (int k = 0; k < kSectors; ++k)
                s += original[i][k] * m[k][j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
    }
}

TEST(GaussJordan, SingularMatrixIsLeftUntouched) {
    struct Case {
        const char* what;
        SquareMatrix<3> m;
    };
    // Each matrix is singular in another way; in the third the second column is twice the first,
    // which no comparison of rows would show at a glance.
    const Case cases[] = {
        {"zero", {}},
        {"equal rows", {{{1, 2, 3}, {1, 2, 3}, {0, 1, 1}}}},
        {"dependent columns", {{{1, 2, 3}, {2, 4, 6.5}, {3, 6, 1}}}},
        {"zero last row", {{{1, 2, 3}, {4, 5, 6}, {0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquareMatrix<3> m = c.m;
        const InversionResult r = InvertGaussJordan(m);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.determinant, 0.0);
        // A failed inversion must leave the caller's matrix exactly as it was, not half
        // eliminated.
        EXPECT_EQ(m, c.m);
    }
}

class FinalDemandTest : public ::testing::Test {
  protected:
    // Production lies above the base local consumption of 1956 and 481, so agriculture and shrimp
    // farming both have something to export. The remaining inputs keep their defaults.
    FinalDemandInputs BaseInputs() const {
        FinalDemandInputs in;
        in.agriculturalProduction = 2400;
        in.shrimpProduction = 9000;
        return in;
    }
    ModelValues values_;
};

TEST_F(FinalDemandTest, BaseCaseReproducesTheBaseFinalDemand) {
    FinalDemandModel model(values_);
    model.Build(BaseInputs());
    const auto& fd = model.FinalDemand();
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(kSectorLabels[i]);
        EXPECT_DOUBLE_EQ(fd[i].localConsumption, values_.baseLocalConsumption[i]);
        EXPECT_DOUBLE_EQ(fd[i].investment, values_.baseInvestmentExport[i][0]);
        // These two sectors are left out because their exports come from production and not from
        // the base table.
        if (i != kAgriculture && i != kShrimpFarming) {
            EXPECT_DOUBLE_EQ(fd[i].exports, values_.baseInvestmentExport[i][1]);
        }
    }
    // Agriculture and shrimp farming export what the basin produces beyond local use.
    EXPECT_DOUBLE_EQ(fd[kAgriculture].exports, 2400 - 1956);
    EXPECT_DOUBLE_EQ(fd[kShrimpFarming].exports, 9000 - 481);
}

TEST_F(FinalDemandTest, NegativeExportsAreAbsorbedByLocalConsumption) {
    // The first three numbers are inputs, production in both sectors and the shrimp price; the
    // other four are the expected split between local use and export.
    struct Case {
        const char* what;
        double agriculture, shrimp, price;
        double agricultureLocal, agricultureExport, shrimpLocal, shrimpExport;
    };
    // Shrimp production is valued at price / 150. At a price of 300, 400 becomes 800, which covers
    // 481 locally and leaves 319 to export. At 75, 900 becomes 450, less than local use, so local
    // consumption falls to 450 and exports stop at 0. Agriculture does not react to this price.
    const Case cases[] = {
        {"both short", 1000, 300, 150, 1000, 0, 300, 0},
        {"exactly local use", 1956, 481, 150, 1956, 0, 481, 0},
        {"nothing produced", 0, 0, 150, 0, 0, 0, 0},
        {"higher shrimp price", 3000, 400, 300, 1956, 1044, 481, 800 - 481},
        {"lower shrimp price", 3000, 900, 75, 1956, 1044, 450, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinalDemandInputs in = BaseInputs();
        in.agriculturalProduction = c.agriculture;
        in.shrimpProduction = c.shrimp;
        in.shrimpPrice = c.price;
        FinalDemandModel model(values_);
        model.Build(in);
        const auto& fd = model.FinalDemand();
        EXPECT_DOUBLE_EQ(fd[kAgriculture].localConsumption, c.agricultureLocal);
        EXPECT_DOUBLE_EQ(fd[kAgriculture].exports, c.agricultureExport);
        EXPECT_DOUBLE_EQ(fd[kShrimpFarming].localConsumption, c.shrimpLocal);
        EXPECT_DOUBLE_EQ(fd[kShrimpFarming].exports, c.shrimpExport);
    }
}

TEST_F(FinalDemandTest, PopulationAndTheNewResidentialArea) {
    FinalDemandInputs in = BaseInputs();
    in.population = 1275;  // x 1.5
    in.exportMultiplier = 3;
    FinalDemandModel model(values_);
    model.Build(in);
    const auto& fd = model.FinalDemand();
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(kSectorLabels[i]);
        // Investment in agriculture and shrimp farming does not grow with population; in the other
        // sectors it does.
        const double growth = (i == kAgriculture || i == kShrimpFarming) ? 1.0 : 1.5;
        EXPECT_DOUBLE_EQ(fd[i].investment, values_.baseInvestmentExport[i][0] * growth);
        if (i != kAgriculture && i != kShrimpFarming) {
            EXPECT_DOUBLE_EQ(fd[i].localConsumption, values_.baseLocalConsumption[i] * 1.5);
            // The multiplier applies to the exports of two sectors only and comes on top of
            // population growth, so those exports grow by 1.5 * 3 = 4.5.
            const double m = (i == kGeneralIndustry || i == kRetailAndServices) ? 3.0 : 1.0;
            EXPECT_DOUBLE_EQ(fd[i].exports, values_.baseInvestmentExport[i][1] * 1.5 * m);
        }
    }
}

TEST_F(FinalDemandTest, AnnualInvestmentsFollowTheirDistributions) {
    // Distinct working copies, so that each category shows which column it used.
    InvestmentTables& w = values_.workingInvestments;
    // Land use investments go entirely to sector 0 and economic ones to sector 1. In the two
    // tables below, the row is the receiving sector and the column the kind of work.
    w.landUseDistribution = {1, 0, 0, 0, 0, 0, 0};
    w.economicDistribution = {0, 1, 0, 0, 0, 0, 0};
    for (auto& row : w.environmentalDistribution)
        row.fill(0);
    w.environmentalDistribution[2][kMangSanct] = 1;
    for (auto& row : w.publicWorksDistribution)
        row.fill(0);
    w.publicWorksDistribution[3][kRegulatorWorks] = 1;
    w.publicWorksDistribution[4][kReservoirWorks] = 1;
    w.publicWorksDistribution[5][kDivCanal] = 1;
    w.publicWorksDistribution[6][kAdapt] = 1;
    // Protect and Retreat point to sector 0, so reading one of these columns by mistake for W24 to
    // W27 would move the money to a visibly wrong sector.
    w.publicWorksDistribution[0][kProtect] = 1;
    w.publicWorksDistribution[0][kRetreat] = 1;

    struct Case {
        int w;       // W16..W27
        int sector;  // the only sector that receives it
    };
    // W16 to W21 share the land use distribution, W22 uses the economic one, W23 the environmental
    // table, and W24 to W27 each have their own public works column.
    const Case cases[] = {{16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0},
                          {22, 1}, {23, 2}, {24, 3}, {25, 4}, {26, 5}, {27, 6}};
    FinalDemandModel base(values_);
    base.Build(BaseInputs());
    for (const Case& c : cases) {
        SCOPED_TRACE("W" + std::to_string(c.w));
        FinalDemandInputs in = BaseInputs();
        // W16 is stored at index 0 and W27 at index 11.
        in.annualInvestment[static_cast<std::size_t>(c.w - 16)] = 100;
        FinalDemandModel model(values_);
        model.Build(in);
        for (int i = 0; i < kSectors; ++i) {
            // Subtracting the base model removes the investment that is there anyway, leaving only
            // where the extra 100 went.
            EXPECT_DOUBLE_EQ(model.FinalDemand()[i].investment - base.FinalDemand()[i].investment,
                             i == c.sector ? 100.0 : 0.0)
                << kSectorLabels[i];
        }
        EXPECT_DOUBLE_EQ(model.TotalInvestment() - base.TotalInvestment(), 100.0);
    }
    // The file tables themselves are not read: only the working copies count.
    values_.investments.landUseDistribution = {0, 0, 0, 0, 0, 0, 1};
    FinalDemandInputs in = BaseInputs();
    in.annualInvestment[0] = 100;
    FinalDemandModel model(values_);
    model.Build(in);
    EXPECT_DOUBLE_EQ(model.FinalDemand()[0].investment - base.FinalDemand()[0].investment, 100);
}

TEST_F(FinalDemandTest, SolutionSatisfiesTheInputOutputBalance) {
    FinalDemandModel model(values_);
    model.Build(BaseInputs());
    const auto costs = values_.TreatmentCosts(1, 2);  // WWTP1 900, ColDrainWith 3900
    ASSERT_TRUE(model.Solve(kDefaultTechnical, costs));
    EXPECT_FALSE(model.Singular());
    EXPECT_NEAR(model.Determinant(), Determinant(IMinusA(kDefaultTechnical)), 1e-12);
    const auto& fd = model.FinalDemand();
    const auto& x = model.Outputs();
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(kSectorLabels[i]);
        // Each treatment item's cost is spread over the sectors that deliver to it, and this
        // sector's share joins its final demand.
        double treatment = 0;
        for (int k = 0; k < kTreatmentItems; ++k)
            treatment += costs[k] * kDefaultTreatmentDistribution[i][k];
        const double y = fd[i].localConsumption + fd[i].investment + fd[i].exports + treatment;
        EXPECT_NEAR(model.TotalDemand()[i], y, 1e-9);
        // Checks the solution without using the inverse: output minus what the sectors use of it
        // must equal final demand.
        double balance = x[i];
        for (int j = 0; j < kSectors; ++j)
            balance -= kDefaultTechnical[i][j] * x[j];
        EXPECT_NEAR(balance, y, 1e-8);
        EXPECT_GT(x[i], 0.0);
    }
    // Port and Transport receives 0.2 x 900 + 0.4 x 3900 of treatment deliveries.
    EXPECT_NEAR(model.TotalDemand()[kPortAndTransport] -
                    (fd[kPortAndTransport].localConsumption + fd[kPortAndTransport].investment +
                     fd[kPortAndTransport].exports),
                180 + 1560, 1e-9);
}

// A shared inverse saves the inversion for its own matrix only: solved with it, or with
// the inverse of another matrix (which must be ignored), the outputs are bit for bit the
// ones of a model that inverts I - A itself.
TEST_F(FinalDemandTest, SharedInverseIsUsedOnlyForItsOwnMatrix) {
    TechnicalMatrix edit = kDefaultTechnical;
    edit[0][1] += 0.01;
    // The const reference gives both addresses in the loop below the same pointer type, which the
    // braced list needs.
    const TechnicalMatrix& edited = edit;
    // This inverse belongs to the default matrix, yet it is handed to both solves below. With the
    // edited matrix the model has to notice the mismatch and invert for itself.
    const LeontiefInverse forDefault = LeontiefInverse::Of(kDefaultTechnical);
    const auto costs = values_.TreatmentCosts(1, 2);
    for (const TechnicalMatrix* a : {&kDefaultTechnical, &edited}) {
        SCOPED_TRACE(a == &edited ? "edited matrix" : "default matrix");
        FinalDemandModel own(values_);
        FinalDemandModel shared(values_);
        own.Build(BaseInputs());
        shared.Build(BaseInputs());
        ASSERT_TRUE(own.Solve(*a, costs));
        ASSERT_TRUE(shared.Solve(*a, costs, &forDefault));
        EXPECT_EQ(std::memcmp(&shared.Outputs(), &own.Outputs(), sizeof own.Outputs()), 0);
        EXPECT_EQ(shared.Determinant(), own.Determinant());
    }
}

TEST_F(FinalDemandTest, SingularInputOutputMatrixGivesZeroOutputsAndAMessage) {
    FinalDemandModel model(values_);
    model.Build(BaseInputs());
    // A regular solution comes first, so that outputs left over from it would show up as nonzero
    // after the failed solves.
    ASSERT_TRUE(model.Solve(kDefaultTechnical, {}));

    struct Case {
        const char* what;
        TechnicalMatrix a;
    };
    TechnicalMatrix ownUse{};
    // The diagonal entry of I - A becomes 1 - 1 = 0 and the rest of that row is zero too.
    ownUse[2][2] = 1.0;  // a sector that uses its whole output itself
    TechnicalMatrix pair{};
    // In I - A these two rows become {0.5, -0.5} and {-0.5, 0.5}, each the negative of the other,
    // so the determinant is 0.
    pair[0][0] = pair[0][1] = pair[1][0] = pair[1][1] = 0.5;
    const Case cases[] = {{"own use", ownUse}, {"two sectors", pair}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(model.Solve(c.a, {}));
        EXPECT_TRUE(model.Singular());
        EXPECT_FALSE(model.Message().empty());
        EXPECT_EQ(model.Determinant(), 0.0);
        for (double x : model.Outputs())
            EXPECT_EQ(x, 0.0);
    }
    // A later regular solution clears the state.
    EXPECT_TRUE(model.Solve(kDefaultTechnical, {}));
    EXPECT_FALSE(model.Singular());
    EXPECT_TRUE(model.Message().empty());

    // Outputs that would overflow are not kept either.
    FinalDemandInputs in = BaseInputs();
    // Still finite, but close to the largest double of about 1.798e308, so the overflow happens
    // inside the solution. The demand must be built again before the new production counts.
    in.agriculturalProduction = 1.7e308;
    model.Build(in);
    EXPECT_FALSE(model.Solve(kDefaultTechnical, {}));
    for (double x : model.Outputs())
        EXPECT_EQ(x, 0.0);
}

// A case with population growth, a higher shrimp price, the new residential area, every
// annual investment and both treatment items at level 2, worked through with the default
// model values independently of this code.
TEST_F(FinalDemandTest, WorkedCase) {
    FinalDemandInputs in;
    in.population = 1036.2;
    in.shrimpPrice = 180;
    in.exportMultiplier = 3;
    // Gives 10.37 for W16, 20.37 for W17 and so on up to 120.37 for W27, so that two swapped
    // categories would change the result.
    for (int k = 0; k < 12; ++k)
        in.annualInvestment[static_cast<std::size_t>(k)] = 10.0 * (k + 1) + 0.37;
    in.agriculturalProduction = 2444.83;
    in.shrimpProduction = 9166.5;
    FinalDemandModel model(values_);
    model.Build(in);
    const auto costs = values_.TreatmentCosts(2, 2);
    ASSERT_TRUE(model.Solve(kDefaultTechnical, costs));
    // The determinant depends on the technical matrix alone, not on this case's demand.
    EXPECT_NEAR(model.Determinant(), 0.62745261787181905, 1e-15);

    struct Row {
        double local, investment, exports, output;
    };
    // Population growth is 1036.2 / 850, about 1.21906. Agriculture then uses 1956 * 1.21906 =
    // 2384.48 locally and exports 2444.83 - 2384.48 = 60.35. Shrimp production is worth 9166.5 *
    // 180 / 150 = 10999.8, of which 586.37 stays local and 10413.43 is exported.
    const Row rows[] = {
        {2384.4790588235296, 115, 60.350941176470315, 3749.9239973036838},
        {586.36729411764713, 961, 10413.432705882353, 12823.016903771002},
        {499.81411764705888, 167.0110588235294, 2663.6435294117646, 3577.1468368207652},
        {208.4590588235294, 327.19905882352947, 4377.6402352941177, 7475.0948769215756},
        {700.9588235294118, 263.46367647058827, 382.78447058823531, 5510.1732440795895},
        {3169.5529411764705, 2621.1642352941176, 0, 9689.9887365910454},
        {5355.3254117647057, 4231.1123235294108, 8034.8167058823528, 24436.502191153038},
    };
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(kSectorLabels[i]);
        const Row& e = rows[i];
        EXPECT_NEAR(model.FinalDemand()[i].localConsumption, e.local, 1e-9);
        EXPECT_NEAR(model.FinalDemand()[i].investment, e.investment, 1e-9);
        EXPECT_NEAR(model.FinalDemand()[i].exports, e.exports, 1e-9);
        EXPECT_NEAR(model.Outputs()[i], e.output, 1e-9);
    }

    EconomyAccounts accounts(model.Outputs());
    accounts.SelectInvestmentVariant(0);
    // The first list gives on-site spending as a fraction of each sector's output; the treatment
    // costs are the same ones that went into Solve.
    accounts.AddMeasureCosts({0.01, 0.05, 0, 0.1, 0.02, 0, 0.03}, costs);
    accounts.Compute({kDefaultTechnical, kDefaultPrimaryInput});
    EXPECT_NEAR(accounts.HouseholdIncome(), 24124.762094393715, 1e-8);
    EXPECT_NEAR(accounts.OtherIncome(), 10339.183754740163, 1e-8);
    EXPECT_NEAR(accounts.Imports(), 16899.629797924943, 1e-8);
    EXPECT_NEAR(accounts.EnvironmentalCost(), 9169.4581034699277, 1e-8);
    // Household plus other income less the environmental cost: 24124.76 + 10339.18 - 9169.46 =
    // 25294.49. Imports do not enter.
    EXPECT_NEAR(accounts.RegionalIncome(), 25294.487745663944, 1e-8);
    EXPECT_NEAR(accounts.Employment(0), 418.96129005798514, 1e-10);
    EXPECT_NEAR(accounts.Employment(1), 48.571629720271403, 1e-10);
}

TEST(EconomyAccounts, InvestmentDistributionVariantByLevel) {
    struct Case {
        int level;
        double f0, f1;
    };
    // Levels 2 and 3 have their own coefficients, about 0.6 and 0.4 of the common ones. Other
    // levels, including -1 and 4, fall back to the common pair instead of failing.
    const Case cases[] = {{2, 0.010973, 0.003619}, {3, 0.007315, 0.002412},
                          {0, 0.018288, 0.006031}, {1, 0.018288, 0.006031},
                          {4, 0.018288, 0.006031}, {-1, 0.018288, 0.006031}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const EmploymentMatrix f = OnSiteEmploymentFor(c.level);
        for (int j = 0; j < kSectors; ++j) {
            // On-site employment arises in General Industry alone, so the other columns must be
            // exactly zero.
            EXPECT_EQ(f[0][j], j == kGeneralIndustry ? c.f0 : 0.0);
            EXPECT_EQ(f[1][j], j == kGeneralIndustry ? c.f1 : 0.0);
        }
    }
}

TEST(EconomyAccounts, AccountsAndTotals) {
    const SectorVector x = {100, 200, 300, 400, 500, 600, 700};
    EconomyAccounts accounts(x);
    accounts.SelectInvestmentVariant(0);
    // Fractions of output: 0.05 * 200 = 10, 0.1 * 400 = 40 and 0.02 * 500 = 10, together the 60 of
    // on-site spending in the environmental cost. The treatment items add 900 + 3900 = 4800.
    const SectorVector onSite = {0, 0.05, 0, 0.1, 0.02, 0, 0};
    const std::array<double, kTreatmentItems> costs = {900, 0, 3900};
    accounts.AddMeasureCosts(onSite, costs);
    const TechnicalCoefficients tc{kDefaultTechnical, kDefaultPrimaryInput};
    accounts.Compute(tc);

    EXPECT_DOUBLE_EQ(accounts.OnSiteSpending()[kShrimpFarming], 10);
    EXPECT_DOUBLE_EQ(accounts.OnSiteSpending()[kGeneralIndustry], 40);
    EXPECT_DOUBLE_EQ(accounts.OnSiteSpending()[kPortAndTransport], 10);
    EXPECT_DOUBLE_EQ(accounts.EnvironmentalCost(), 60 + 4800);
    // Deliveries are indexed supplier first, user second, and scale with the user's output: 0.211
    // * 500 = 105.5.
    EXPECT_DOUBLE_EQ(accounts.Deliveries()[6][4], 0.211 * 500);
    EXPECT_DOUBLE_EQ(accounts.PrimaryInputs()[kImports][2], 0.334 * 300);

    // Recomputes the totals from the coefficient tables: rows 0, 1 and 2 of the primary inputs are
    // household income, other income and imports, and e0 is the first kind of employment tied to
    // output.
    double h = 0, o = 0, m = 0, e0 = 0;
    for (int j = 0; j < kSectors; ++j) {
        h += kDefaultPrimaryInput[0][j] * x[j];
        o += kDefaultPrimaryInput[1][j] * x[j];
        m += kDefaultPrimaryInput[2][j] * x[j];
        e0 += kOutputEmployment[0][j] * x[j];
    }
    EXPECT_NEAR(accounts.HouseholdIncome(), h, 1e-9);
    EXPECT_NEAR(accounts.OtherIncome(), o, 1e-9);
    EXPECT_NEAR(accounts.Imports(), m, 1e-9);
    EXPECT_NEAR(accounts.Income(), h + o, 1e-9);
    // 4860 is the environmental cost checked above, 60 on site plus 4800 for treatment.
    EXPECT_NEAR(accounts.RegionalIncome(), h + o - 4860, 1e-9);

    // Measure employment: f x on-site spending, plus g x the item costs on Retail.
    EXPECT_DOUBLE_EQ(accounts.MeasureEmployment()[0][kGeneralIndustry], 0.018288 * 40);
    EXPECT_DOUBLE_EQ(accounts.MeasureEmployment()[1][kGeneralIndustry], 0.006031 * 40);
    EXPECT_DOUBLE_EQ(accounts.MeasureEmployment()[0][kRetailAndServices], 0.006374 * 4800);
    EXPECT_DOUBLE_EQ(accounts.MeasureEmployment()[1][kRetailAndServices], 0.006386 * 4800);
    EXPECT_NEAR(accounts.Employment(0), e0 + 0.018288 * 40 + 0.006374 * 4800, 1e-12);
    // The second kind of employment comes from the measures alone here; no output term is expected
    // in it.
    EXPECT_NEAR(accounts.Employment(1), 0.006031 * 40 + 0.006386 * 4800, 1e-12);
    EXPECT_NEAR(accounts.TotalEmployment(), accounts.Employment(0) + accounts.Employment(1), 1e-12);
    EXPECT_EQ(accounts.Employment(2), 0.0);

    // A refresh with new outputs and a new computation replaces every derived account.
    accounts.Refresh({});
    // The on-site fractions stay nonzero, so spending can only drop to zero if the old outputs
    // were really replaced. Costs added earlier must not pile up either.
    accounts.AddMeasureCosts(onSite, {});
    accounts.Compute(tc);
    EXPECT_EQ(accounts.Income(), 0.0);
    EXPECT_EQ(accounts.EnvironmentalCost(), 0.0);
    EXPECT_EQ(accounts.TotalEmployment(), 0.0);
}

}  // namespace
}  // namespace engine

/*
 * Builds each sector's final demand and solves the input-output system for the sector outputs.
 * Build must run first, because Solve and the two totals read the rows it leaves in finalDemand_.
 * Solve writes only the total demand, the outputs and the status fields, so it can be repeated
 * with other coefficients or treatment costs on the same final demand.
 */
#include "planning/engine/final_demand_model.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Positions of the annual investments W16..W27 in FinalDemandInputs::annualInvestment.
constexpr int kW16 = 0;  // to Residential; W17..W21 follow (Agriculture .. Abandoned)
constexpr int kW21 = 5;
constexpr int kW22 = 6;   // new residential area
constexpr int kW23 = 7;   // mangrove sanctuary
constexpr int kW24 = 8;   // regulator
constexpr int kW25 = 9;   // reservoir
constexpr int kW26 = 10;  // diversion canal
constexpr int kW27 = 11;  // coastal protection option

}  // namespace

// The order matters: the first loop assigns every field, which clears the previous case, then
// exports are adjusted, and the investments are added last on top of the scaled base.
void FinalDemandModel::Build(const FinalDemandInputs& in) {
    const ModelValues& mv = *values_;
    const InvestmentTables& inv = mv.workingInvestments;
    const double P = in.population;

    for (int i = 0; i < kSectors; ++i) {
        FinalDemandRow& row = finalDemand_[i];
        row.localConsumption = mv.baseLocalConsumption[i] / kBasePopulation * P;
        // Agriculture and shrimp farming keep their base investment, and their exports set below
        // are overwritten from production. For the other sectors a population of 1020 gives a
        // factor of 1.2.
        const double factor =
            (i == kAgriculture || i == kShrimpFarming) ? 1.0 : P / kBasePopulation;
        row.investment = mv.baseInvestmentExport[i][0] * factor;
        row.exports = mv.baseInvestmentExport[i][1] * factor;
    }
    // This multiplies exports already scaled by population: a factor of 1.2 and a multiplier of 3
    // give 3.6 times the base.
    finalDemand_[kGeneralIndustry].exports *= in.exportMultiplier;
    finalDemand_[kRetailAndServices].exports *= in.exportMultiplier;

    // A negative export is never kept: local consumption absorbs the shortfall.
    const auto fromProduction = [](FinalDemandRow& row, double production) {
        // Local consumption and exports add up to production either way. With production 80 and
        // consumption 100, exports would be -20, so consumption drops to 80 and exports to 0.
        row.exports = production - row.localConsumption;
        if (row.exports < 0.0) {
            row.localConsumption += row.exports;
            row.exports = 0.0;
        }
    };
    fromProduction(finalDemand_[kAgriculture], in.agriculturalProduction);
    // Production is valued at the base price, so 100 at a price of 180 counts as 120.
    fromProduction(finalDemand_[kShrimpFarming],
                   in.shrimpPrice * in.shrimpProduction / kBaseShrimpPrice);

    const auto distribute = [this](double w, auto&& share) {
        for (int i = 0; i < kSectors; ++i)
            finalDemand_[i].investment += share(i) * w;
    };
    const auto& W = in.annualInvestment;
    // These six investments share one distribution, whatever the land use.
    for (int k = kW16; k <= kW21; ++k)
        distribute(W[k], [&](int i) { return inv.landUseDistribution[i]; });
    distribute(W[kW23], [&](int i) { return inv.environmentalDistribution[i][kMangSanct]; });
    distribute(W[kW24], [&](int i) { return inv.publicWorksDistribution[i][kRegulatorWorks]; });
    distribute(W[kW25], [&](int i) { return inv.publicWorksDistribution[i][kReservoirWorks]; });
    distribute(W[kW26], [&](int i) { return inv.publicWorksDistribution[i][kDivCanal]; });
    // Every coastal protection option is distributed like "Adapt".
    distribute(W[kW27], [&](int i) { return inv.publicWorksDistribution[i][kAdapt]; });
    distribute(W[kW22], [&](int i) { return inv.economicDistribution[i]; });
}

// The matrix is inverted in place, so a copy of A is kept for IsOf to compare with.
LeontiefInverse LeontiefInverse::Of(const TechnicalMatrix& a) {
    LeontiefInverse l;
    l.a = a;
    for (int i = 0; i < kSectors; ++i) {
        for (int j = 0; j < kSectors; ++j)
            l.inverse[i][j] = (i == j ? 1.0 : 0.0) - a[i][j];
    }
    l.inversion = InvertGaussJordan(l.inverse);
    return l;
}

bool LeontiefInverse::IsOf(const TechnicalMatrix& other) const {
    // A bitwise comparison may reject numerically equal matrices, such as 0.0 against -0.0; that
    // costs only another inversion.
    return std::memcmp(&a, &other, sizeof a) == 0;
}

bool FinalDemandModel::Solve(const TechnicalMatrix& a,
                             const std::array<double, kTreatmentItems>& treatmentCosts,
                             const LeontiefInverse* shared) {
    const bool useShared = shared != nullptr && shared->IsOf(a);
    // Made only when the shared one does not fit: clearing one costs as much as the solve.
    std::optional<LeontiefInverse> own;
    if (!useShared)
        own = LeontiefInverse::Of(a);
    // The reference may point into `own`, which therefore has to live until the function returns.
    const LeontiefInverse& l = useShared ? *shared : *own;
    const SquareMatrix<kSectors>& m = l.inverse;

    const TreatmentDistribution& d = values_->treatmentDistribution;
    for (int i = 0; i < kSectors; ++i) {
        const FinalDemandRow& row = finalDemand_[i];
        double y = row.localConsumption + row.investment + row.exports;
        // Treatment deliveries go into the total demand only; finalDemand_ stays untouched, so
        // repeated solves do not accumulate them and TotalInvestment leaves them out.
        for (int k = 0; k < kTreatmentItems; ++k)
            y += treatmentCosts[k] * d[i][k];
        totalDemand_[i] = y;
    }

    const InversionResult inversion = l.inversion;
    bool finite = inversion.ok;
    // Outputs are collected locally and stored only once all are finite. An overflow or NaN takes
    // the same path as a singular matrix, with zero outputs and Singular() true, while
    // totalDemand_ keeps the demand just computed.
    SectorVector x{};
    if (inversion.ok) {
        for (int i = 0; i < kSectors; ++i) {
            double s = 0.0;
            for (int j = 0; j < kSectors; ++j)
                s += m[i][j] * totalDemand_[j];
            x[i] = s;
            finite = finite && std::isfinite(s);
        }
    }
    if (!finite) {
        outputs_.fill(0.0);
        determinant_ = 0.0;
        singular_ = true;
        message_ =
            "The input-output matrix I - A is singular (check the technical coefficients); "
            "the sector outputs are set to 0.";
        return false;
    }
    outputs_ = x;
    determinant_ = inversion.determinant;
    singular_ = false;
    // Clears the text a failed earlier solve may have left.
    message_.clear();
    return true;
}

// Covers the scaled base investment plus the strategy's distributed investments, as of the last
// Build.
double FinalDemandModel::TotalInvestment() const {
    double s = 0.0;
    for (const FinalDemandRow& row : finalDemand_)
        s += row.investment;
    return s;
}

double FinalDemandModel::TotalExports() const {
    double s = 0.0;
    for (const FinalDemandRow& row : finalDemand_)
        s += row.exports;
    return s;
}

}  // namespace engine

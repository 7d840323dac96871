/*
 * Checks the numbers a case computation produces, from full sets of criteria down to single flood,
 * fishing and water-quality rules. The tests share a fixture holding the constants, the predefined
 * scenarios, strategies and cases, and the RAM function of a built library. Data takes one of two
 * paths: Run binds a scenario and a strategy to a separate case and computes it at once, while
 * Install hands a computation to the definitions, which then work out criteria on request.
 * Constants must be changed before the computation that should see them, and results already
 * stored need invalidating after such a change.
 */
#include "ecology/model/eco_computation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ecology/model/eco_definitions.h"
#include "tests/ecology/model/ram_library_for_tests.h"

namespace ecology {
namespace {

using testing::BuiltRamLibrary;

// The worked results are given rounded to six decimals.
constexpr double kSixDecimals = 5e-7 + 1e-12;

class EcoComputationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a library that did not
        // bind is reported here with its error text and not as a series of wrong numbers.
        ASSERT_TRUE(BuiltRamLibrary().IsBound()) << BuiltRamLibrary().Error();
        d.CreatePredefinedSet();
    }
    EcoComputation Computation() const {
        return EcoComputation(model, ram, BuiltRamLibrary().Function());
    }
    // Computes a case of scenario s and strategy t on a copy, leaving `d` alone.
    std::unique_ptr<EcoCase> Run(const EcoScenario& s, const EcoStrategy& t) {
        auto c = std::make_unique<EcoCase>("T", "");
        // The case receives the addresses of s and t, so the caller keeps both alive for as long
        // as it uses the returned case.
        c->Bind(s.Name(), &s, t.Name(), &t);
        if (!c->Compute(Computation()))
            return nullptr;
        return c;
    }

    // Installs a computation over this fixture's constants in `d`.
    void Install(core::CalculateRamFunction calculateRam) {
        // The fixture keeps ownership and d gets a plain pointer. The computation must read model
        // in place: one test alters it after Install and expects the next recomputation to notice.
        installed = std::make_unique<EcoComputation>(model, ram, calculateRam);
        d.SetComputation(installed.get());
    }

    // Declaration order matters, since members are destroyed in reverse: d goes first, then the
    // computation it points to, then the constants that computation works from.
    EcoModelConstants model;
    RamConstants ram;
    std::unique_ptr<EcoComputation> installed;
    EcoDefinitions d;
};

struct Worked {
    const char* name;
    // Pairs of criterion index and rounded value, so a row can leave criteria out: 0 and 1 appear
    // in no row, and 11 only in the last.
    std::vector<std::pair<int, double>> criteria;
};

TEST_F(EcoComputationTest, WorkedResultsOfThePredefinedCases) {
    const Worked table[] = {
        {"BASEBASE",
         {{2, 0},
          {3, 0},
          {4, 2.419122},
          {5, 0},
          {6, 0.603629},
          {7, 0.683348},
          {8, 0.587811},
          {9, 0.691025},
          {10, 47.147273},
          {12, 3.75}}},
        {"HIGHCOM",
         {{2, 53.219089},
          {3, 127},
          {4, 1.257906},
          {5, 0},
          {6, 0.635933},
          {7, 0.697396},
          {8, 0.552292},
          {9, 0.733111},
          {10, 47.147417},
          {12, 3.75}}},
        {"SLRRETR",
         {{2, 72.90506},
          {3, 1.5},
          {4, 2.312897},
          {5, 0},
          {6, 0.60229},
          {7, 0.692014},
          {8, 0.620908},
          {9, 0.705175},
          {10, 0},
          {11, 0},
          {12, 27.99305}}},
    };
    Install(BuiltRamLibrary().Function());
    for (const Worked& w : table) {
        SCOPED_TRACE(w.name);
        EcoCase* c = d.FindCase(w.name);
        ASSERT_NE(c, nullptr);
        // Asking for the criteria is what sets off the computation; the cases start uncomputed, so
        // IsComputed is checked after this call and not before.
        const EcoCriteria& got = d.GetCriteria(*c);
        EXPECT_TRUE(c->IsComputed());
        // For criterion 4 of BASEBASE the full value 2.41912245 differs from the listed 2.419122
        // by about 4.5e-7, just inside half a unit of the sixth decimal.
        for (const auto& [i, expected] : w.criteria)
            EXPECT_NEAR(got[static_cast<std::size_t>(i)], expected, kSixDecimals)
                << "criterion " << i;
    }
}

// All thirteen criteria, evaluated independently from the formulas in double precision,
// for every predefined case and for cases that reach the branches the predefined ones
// miss: a positive species trend, water-quality violations, Flood below SAFLEV with no
// land loss, and a dike that need not be raised.
struct AllCriteria {
    const char* what;
    const char* scenario;
    const char* strategy;
    std::function<void(EcoScenario&, EcoModelConstants&, RamConstants&)> change;
    EcoCriteria expected;
};

TEST_F(EcoComputationTest, EveryCriterionOfThePredefinedAndBranchCases) {
    const auto same = [](EcoScenario&, EcoModelConstants&, RamConstants&) {};
    // Several defaults coincide (TWFv and TWFo, growth factors of different sectors);
    // scaled apart, a constant read in the wrong place shows.
    const auto distinct = [](EcoScenario&, EcoModelConstants& m, RamConstants& r) {
        // Slot 0 is scaled by 1.001, slot 1 by 1.002 and so on. The i + 1 makes sure that slot 0
        // changes too, and no two slots share a factor.
        for (std::size_t i = 0; i < EcoModelConstants::kValueCount; ++i)
            *m.Slot(i) *= 1.0 + static_cast<double>(i + 1) / 1000.0;
        for (std::size_t c = 0; c < core::kRamIntensityCodes; ++c) {
            // With five areas to a code, 5 * c + a + 1 differs for each entry: code 0 in area 4 is
            // scaled by 1.01, code 1 in area 0 by 1.012.
            for (std::size_t a = 0; a < kAreaCount; ++a)
                r.BaseIntensity[c][a] *= 1.0 + static_cast<double>(5 * c + a + 1) / 500.0;
        }
    };
    // Expected values stand in criterion order from 0 to 12. Rows name a scenario and a strategy
    // and not a case, since pairs such as SCENLOW with STRATTOUR have no predefined case. The
    // first nine rows are the predefined cases on default constants.
    const AllCriteria table[] = {
        {"BASEBASE",
         "BASE",
         "BASE",
         same,
         {1712.5201429539536, 22651.971178203275, 0, 0, 2.4191224546505379, 0, 0.60362904643552673,
          0.68334840160560417, 0.58781146894016145, 0.691025041845163, 47.147273245058564,
          424323.76394711115, 3.75}},
        {"HIGHBASE",
         "SCENHIGH",
         "BASE",
         same,
         {2083.3988683245543, 27557.291162094585, 0, 0, 2.9431768707636281, 0, 0.5681675117585312,
          0.66141248182677315, 0.55451164421583665, 0.66961394145089126, 47.147364838689171,
          424324.22191526421, 3.75}},
        {"HIGHCOM",
         "SCENHIGH",
         "STRATCOM",
         same,
         {2093.8350852605035, 27681.401813367167, 53.219088622027243, 127, 1.2579057310660986, 0,
          0.63593345493542475, 0.69739598650291024, 0.55229237244386575, 0.73311135493467183,
          47.147416730610587, 424324.48137487133, 3.75}},
        {"HIGHECOP",
         "SCENHIGH",
         "ECONPROT",
         same,
         {2172.7898272611305, 28523.226849883464, 88.698481036712067, 1.5, 2.8139399805856042, 0,
          0.52745451950888089, 0.65632709951307922, 0.59170705325592476, 0.68688987210167696,
          44.000592717552301, 396002.96358776151, 1111.1433257904218}},
        {"HIGHECOR",
         "SCENHIGH",
         "ECONRETR",
         same,
         {2147.3041250893943, 28370.565545022197, 88.698481036712067, 1.5, 2.8139399805856042, 0,
          0.56677208063798856, 0.67132822482401699, 0.59170705325592476, 0.68688987210167696, 0, 0,
          6.4196807727871308}},
        {"HIGHENVG",
         "SCENHIGH",
         "ENVGOV",
         same,
         {2118.108125196497, 27946.366360269883, 55.638138104846661, 128.5, 1.1286688408880747, 0,
          0.66305280749115292, 0.71463930984362023, 0.58235564295515874, 0.7383733359925666,
          47.147468489064337, 424324.74016714003, 3.75}},
        {"HIGHPRIV",
         "SCENHIGH",
         "ENVPRIV",
         same,
         {2085.4125487555593, 27283.78616005724, 70.15243500176318, 1.5, 2.2174620259178019, 0,
          0.7116238180884894, 0.74847283336275439, 0.66504186113430208, 0.69707255314997718,
          47.147417166298318, 424324.48355330998, 3.75}},
        {"HIGHTOUR",
         "SCENHIGH",
         "STRATTOUR",
         same,
         {2301.5877587128157, 30985.882138707791, 44.349240518356034, 127, 1.2579057310660986, 0,
          0.62806337326317263, 0.69505466019937745, 0.55160375083452062, 0.73173726061860411,
          44.000917073207283, 396004.58536603645, 1111.1433257904218}},
        {"SLRRETR",
         "SCENSLR",
         "ECONRETR",
         same,
         {1765.9649331648791, 23335.673107100094, 72.905060277139512, 1.5, 2.3128971488918166, 0,
          0.60229040995266792, 0.69201393057131755, 0.62090816588964959, 0.70517532924580828, 0, 0,
          27.993050369032126}},
        {"positive trend: SCENLOW with STRATTOUR",
         "SCENLOW",
         "STRATTOUR",
         same,
         {1648.4000097838734, 22253.418534449534, 31.386634305370475, 127, 0.89023908211596259, 0,
          1.0067022589311616, 1.0830894812776457, 0.91018338579458102, 1.1280643474900884,
          44.000688086466077, 396003.44043233036, 1111.1433257904218}},
        {"five violations: shipping TBT and industry PCB tripled",
         "BASE",
         "ENVGOV",
         [](EcoScenario&, EcoModelConstants&, RamConstants& r) {
             for (double& v : r.BaseIntensity[1])
                 v *= 3;
             for (double& v : r.BaseIntensity[7])
                 v *= 3;
         },
         {1740.4567339736689, 22953.044641870147, 45.731355992023872, 128.5, 0.92770100362616625, 5,
          0.62277364017244652, 0.72821405302128039, 0.58956947811857652, 0.71214764448264878,
          47.147358560715254, 424324.19052539463, 3.75}},
        {"Flood below SAFLEV, no land loss: slr 0.1 with retreat",
         "SCENSLR",
         "ECONRETR",
         [](EcoScenario& s, EcoModelConstants&, RamConstants&) { s.SetSeaLevelRise(0.1); },
         {1765.9649331648791, 23335.673107100094, 72.905060277139512, 1.5, 2.3128971488918166, 0,
          0.60229040995266792, 0.69201393057131755, 0.62090816588964959, 0.70517532924580828,
          17.118177103834892, 154062.8310381677, 0.81792324295776653}},
        {"no dike raise: HCRIT 10 with protect",
         "BASE",
         "ECONPROT",
         [](EcoScenario&, EcoModelConstants& m, RamConstants&) { m.HCRIT = 10; },
         {1786.9710053202202, 23462.119514757516, 72.905060277139512, 1.5, 2.3128971488918166, 0,
          0.56684108411428702, 0.67917027065278013, 0.62090816588964959, 0.70517532924580828,
          1.561196273676095e-06, 0.014050697018891382, 1003.75}},
        {"distinct constants: HIGHPRIV",
         "SCENHIGH",
         "ENVPRIV",
         distinct,
         {2441.0151395119829, 34795.272003571612, 84.515233280369358, 1.6724999999999999,
          2.4362571590867055, 0, 0.69733087238254443, 0.74126191345746451, 0.64970239921006023,
          0.6857250530716299, 11.496738416291626, 114127.64308805412, 4.1512500000000001}},
        {"distinct constants, six violations: HIGHENVG",
         "SCENHIGH",
         "ENVGOV",
         [&](EcoScenario& s, EcoModelConstants& m, RamConstants& r) {
             // The tripling is applied on top of the scaling. Six violations over five areas mean
             // that an area can count twice, once for each substance.
             distinct(s, m, r);
             for (double& v : r.BaseIntensity[1])
                 v *= 3;
             for (double& v : r.BaseIntensity[7])
                 v *= 3;
         },
         {2478.64360453888, 35610.068941085621, 67.229652330839386, 143.38849999999999,
          1.2813306829407247, 6, 0.56137067747076463, 0.70571797080017395, 0.53058247636559597,
          0.6740912726510585, 11.496749572860018, 114127.71027882196, 4.1512500000000001}},
        {"distinct constants: SCENLOW with STRATTOUR",
         "SCENLOW",
         "STRATTOUR",
         distinct,
         {1926.8484671110471, 28346.415606822138, 37.930119825354112, 141.71599999999998,
          1.009862766664823, 0, 0.98812145446769206, 1.0707869925237594, 0.88343932896686206,
          1.1171694158896894, 11.496774033578314, 114127.8575942317, 1199.429299506291}},
        {"distinct constants: SLRRETR",
         "SCENSLR",
         "ECONRETR",
         distinct,
         {2062.6146819365531, 29690.692738967002, 88.104307243717557, 1.6724999999999999,
          2.5202451325167368, 0, 0.58181554425621751, 0.68044471114778049, 0.60430488035301033,
          0.69635496661988405, 46.357953492135707, 460193.63662255672, 24.479884077432793}},
    };
    for (const AllCriteria& row : table) {
        SCOPED_TRACE(row.what);
        // Each row starts from the defaults again because change edits the constants in place.
        // Without the reset the scaled rows would build on each other, with slot 0 at 1.001
        // squared in the second of them.
        model = EcoModelConstants{};
        ram = RamConstants{};
        // A copy, so that setting the rise to 0.1 in one row does not reach d, where a later row
        // reads SCENSLR again and expects its own 1.0.
        EcoScenario s = *d.FindScenario(row.scenario);
        // Must come before Run, which passes model and ram on when it builds its computation.
        row.change(s, model, ram);
        const auto c = Run(s, *d.FindStrategy(row.strategy));
        ASSERT_TRUE(c);
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            // The tolerance is relative above 1 and absolute below: 424323.76 may be off by about
            // 4.2e-7, while an expected 0 still allows 1e-12. A purely relative bound would demand
            // an exact match at 0.
            EXPECT_NEAR(c->Criteria()[i], row.expected[i],
                        1e-12 * std::max(1.0, std::fabs(row.expected[i])))
                << "criterion " << i;
        }
    }
}

// The RAM call gets the ten-year horizon: the expected distribution of the guillemot in
// "BASEBASE", evaluated independently.
TEST_F(EcoComputationTest, ExpectedDistributionOverTenYears) {
    const auto c = Run(*d.FindScenario("BASE"), *d.FindStrategy("BASE"));
    ASSERT_TRUE(c);
    const double expected[kAreaCount] = {0.011273056492309501, 0.23300163720739681,
                                         0.14688858729830004, 0.022883013721560472,
                                         0.22883013721560469};
    for (std::size_t a = 0; a < kAreaCount; ++a)
        EXPECT_NEAR(c->Results().Ram.ExpectedDistribution[0][a], expected[a], 1e-15) << a;
}

TEST_F(EcoComputationTest, FloodFrequencyAtTheTwoSeaLevels) {
    EXPECT_NEAR(FloodFrequency(model, 0.5), 0.00107152, 5e-9);
    EXPECT_NEAR(FloodFrequency(model, 1.0), 0.00380189, 5e-9);
    // Both levels lie above the accepted frequency, and the tests of the response measures build
    // on that: BASE has a rise of 0.5 and SCENSLR one of 1.0.
    EXPECT_GT(FloodFrequency(model, 0.5), model.SAFLEV);
    EXPECT_GT(FloodFrequency(model, 1.0), model.SAFLEV);
}

// Every predefined case computes to finite values, and the results are reproducible.
TEST_F(EcoComputationTest, EveryPredefinedCaseComputesReproducibly) {
    for (const EcoCase& c : d.Cases().Items()) {
        SCOPED_TRACE(c.Name());
        // Two separate cases are computed and their criteria must be exactly equal, so nothing may
        // carry over from one run to the next.
        auto first = Run(*c.Scenario(), *c.Strategy());
        auto second = Run(*c.Scenario(), *c.Strategy());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Criteria(), second->Criteria());
        // Criterion sums match their sector arrays.
        const EcoCaseResults& r = first->Results();
        double grp = 0;
        double jobs = 0;
        for (int s = 0; s < kSectorCount; ++s) {
            grp += r.SectorGRP[static_cast<std::size_t>(s)];
            jobs += r.SectorJobs[static_cast<std::size_t>(s)];
        }
        EXPECT_DOUBLE_EQ(first->Criteria()[kContributionToGrp], grp);
        EXPECT_DOUBLE_EQ(first->Criteria()[kContributionToEmployment], jobs);
        EXPECT_EQ(r.Reserved, (std::array<double, 3>{}));
    }
}

TEST_F(EcoComputationTest, WithoutFishingSeasonThereIsNoFishing) {
    EcoStrategy t = *d.FindStrategy("STRATCOM");
    t.SetMeasure(kFishingSeason, false, 0);
    const auto c = Run(*d.FindScenario("BASE"), t);
    ASSERT_TRUE(c);
    const EcoCaseResults& r = c->Results();
    // Activity row 2 and intensity codes 2 to 4 must be exactly 0 in each area, not merely small.
    for (std::size_t a = 0; a < kAreaCount; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(r.ActivityFactors[2][a], 0.0);
        for (std::size_t code : {2u, 3u, 4u})
            EXPECT_EQ(r.Intensities.Value[code][a], 0.0) << "code " << code;
    }
    EXPECT_EQ(r.SectorGRP[kFishing], 0.0);
    EXPECT_EQ(r.SectorJobs[kFishing], 0.0);
    // Tourism still earns, so the zeros above belong to fishing and not to a case that came out
    // empty.
    EXPECT_GT(r.SectorGRP[kTourism], 0.0);
}

TEST_F(EcoComputationTest, FishingSeasonIsCappedAtAYear) {
    EcoStrategy year = *d.FindStrategy("BASE");
    EcoStrategy longer = year;
    // BASE already runs the full year, so 500 has to be cut back to the same length; the exact
    // comparison of the factor arrays fails if any excess gets through.
    longer.SetMeasure(kFishingSeason, true, 500);
    const auto a = Run(*d.FindScenario("BASE"), year);
    const auto b = Run(*d.FindScenario("BASE"), longer);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Results().ActivityFactors, b->Results().ActivityFactors);
}

TEST_F(EcoComputationTest, MarineParkClosesAreasAAndCAndRaisesDAndE) {
    EcoStrategy plain = *d.FindStrategy("BASE");
    EcoStrategy park = plain;
    park.SetMeasure(kMarinePark, true, 1);
    const auto a = Run(*d.FindScenario("BASE"), plain);
    const auto b = Run(*d.FindScenario("BASE"), park);
    ASSERT_TRUE(a && b);
    // Multipliers for areas A to E relative to the run without the park: A and C drop to 0, B
    // stays, D and E rise by half. Comparing with the plain run keeps the factors' absolute size
    // out of the expectation.
    const double expected[kAreaCount] = {0.0, 1.0, 0.0, 1.5, 1.5};
    for (std::size_t f : {2u, 3u}) {
        for (std::size_t area = 0; area < kAreaCount; ++area) {
            SCOPED_TRACE("factor " + std::to_string(f) + " area " + std::to_string(area));
            EXPECT_DOUBLE_EQ(b->Results().ActivityFactors[f][area],
                             a->Results().ActivityFactors[f][area] * expected[area]);
        }
    }
}

// Flood exactly at the accepted level: neither rule applies and the criteria stay 0.
TEST_F(EcoComputationTest, FloodAtTheAcceptedLevelLeavesPeopleAndCapitalAtZero) {
    // BASE has a rise of 0.5, so the same function called with 0.5 gives exactly the value the
    // computation compares with SAFLEV. A small difference either way would bring one of the two
    // rules into play and make the results positive.
    model.SAFLEV = FloodFrequency(model, 0.5);
    const auto c = Run(*d.FindScenario("BASE"), *d.FindStrategy("BASE"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Criteria()[kPeopleAtRisk], 0.0);
    EXPECT_EQ(c->Criteria()[kCapitalAtRisk], 0.0);
}

TEST_F(EcoComputationTest, ResponseMeasuresDecidePeopleAndCapitalAtRisk) {
    const EcoScenario& s = *d.FindScenario("BASE");
    EcoStrategy none = *d.FindStrategy("BASE");
    // BASE comes with accommodation switched on, so it has to be cleared to get a strategy with no
    // response at all; protect then starts from this one and has a single response.
    none.SetMeasure(kAccommodate, false, 0);
    EcoStrategy accommodate = *d.FindStrategy("BASE");
    EcoStrategy protect = none;
    protect.SetMeasure(kProtect, true, 1);
    EcoStrategy all = accommodate;
    all.SetMeasure(kProtect, true, 1);
    all.SetMeasure(kRetreat, true, 1);

    const auto rNone = Run(s, none);
    const auto rAcc = Run(s, accommodate);
    const auto rProt = Run(s, protect);
    const auto rAll = Run(s, all);
    ASSERT_TRUE(rNone && rAcc && rProt && rAll);
    // No response with Flood above the accepted level: nothing at risk is recorded.
    EXPECT_EQ(rNone->Criteria()[kPeopleAtRisk], 0.0);
    EXPECT_EQ(rNone->Criteria()[kCapitalAtRisk], 0.0);
    const double flood = FloodFrequency(model, 0.5);
    // Works out people (first) and capital (second) before any frequency is applied, using the
    // tourism result of the very case under test, because strategies can lead to different tourism
    // income.
    auto exposed = [&](const EcoCase& c) {
        const double tour = c.Results().SectorGRP[kTourism];
        return std::pair{model.DOLP * model.G + tour * (1.0 / model.EPT),
                         model.DOLP * model.G * model.CRC + model.TCC * tour};
    };
    EXPECT_DOUBLE_EQ(rAcc->Criteria()[kPeopleAtRisk], exposed(*rAcc).first * flood);
    EXPECT_DOUBLE_EQ(rAcc->Criteria()[kCapitalAtRisk], exposed(*rAcc).second * flood);
    // Protection weights the exposure with SAFLEV in place of the flood frequency. SAFLEV is the
    // lower of the two here, so the same exposure counts for less than under accommodation.
    EXPECT_DOUBLE_EQ(rProt->Criteria()[kPeopleAtRisk], exposed(*rProt).first * model.SAFLEV);
    EXPECT_DOUBLE_EQ(rProt->Criteria()[kCapitalAtRisk], exposed(*rProt).second * model.SAFLEV);
    // Retreat is examined last and wins.
    EXPECT_EQ(rAll->Criteria()[kPeopleAtRisk], 0.0);
    EXPECT_EQ(rAll->Criteria()[kCapitalAtRisk], 0.0);

    // Below the accepted level the exposure counts whatever the strategy.
    model.SAFLEV = 0.01;
    // The frequency at 0.5 is about 0.00107, so a limit of 0.01 puts it below. The strategy with
    // retreat, which gave 0 a moment ago, now yields a positive number. SAFLEV is changed only
    // here because the checks above read it from model.
    const auto below = Run(s, all);
    ASSERT_TRUE(below);
    EXPECT_GT(below->Criteria()[kPeopleAtRisk], 0.0);
}

TEST_F(EcoComputationTest, RetreatWithoutLandLossCostsOnlyTheFloodTerms) {
    EcoScenario s = *d.FindScenario("BASE");
    // At this small rise no land is lost, which leaves two cost terms, both proportional to the
    // flood frequency; the frequency below must therefore be taken at the same 0.2.
    s.SetSeaLevelRise(0.2);
    const auto c = Run(s, *d.FindStrategy("ECONRETR"));
    ASSERT_TRUE(c);
    const double flood = FloodFrequency(model, 0.2);
    const double tour = c->Results().SectorGRP[kTourism];
    EXPECT_DOUBLE_EQ(c->Criteria()[kAdditionalCostsGovernment],
                     0.006 * model.DOLP * model.G * flood + model.CRT * tour * flood);
}

// A TBT total of exactly 1.0 is within the standard; 1.000001 exceeds it. Same for PCB
// at 0.2.
TEST_F(EcoComputationTest, ViolationsNeedTotalsStrictlyAboveTheStandards) {
    EcoScenario s("S", "");  // no growth, no trend: every factor 1
    EcoStrategy t("T", "");
    // Both growth constants are set to 1 so that the planted intensities reach the totals
    // unscaled; any other factor would move 1.0 off the limit.
    model.Growth[0] = 1.0;
    model.Growth[3] = 1.0;
    for (auto& row : ram.BaseIntensity)
        row = {0, 0, 0, 0, 0};
    // Areas 0 and 1 test TBT, areas 2 and 3 test PCB, each pair with one value on the limit and
    // one barely above it; area 4 stays at zero.
    ram.BaseIntensity[1] = {1.0, 1.000001, 0, 0, 0};   // shipping TBT
    ram.BaseIntensity[7] = {0, 0, 0.2, 0.2000001, 0};  // industry PCB
    const auto c = Run(s, t);
    ASSERT_TRUE(c);
    const auto& total = c->Results().Ram.DisturbanceTotal;
    // Totals are indexed by area first and then by substance, the other way round from
    // BaseIntensity. The exact checks prove that the limit itself was reached: a total rounded
    // slightly below it would pass without testing the strict comparison.
    EXPECT_EQ(total[0][0], 1.0);
    EXPECT_EQ(total[2][4], 0.2);
    EXPECT_EQ(c->Results().Violations, (std::array<int, kAreaCount>{0, 1, 0, 1, 0}));
    EXPECT_EQ(c->Criteria()[kWaterQualityViolations], 2.0);
}

TEST_F(EcoComputationTest, NoLibraryMeansNotComputedWithZeroedResults) {
    Install(nullptr);
    EcoCase* c = d.FindCase("BASEBASE");
    // The request tries to compute, fails for want of a RAM function, and leaves zeros that can
    // still be read; IsComputed is what tells them apart from a real result.
    EXPECT_EQ(d.GetCriteria(*c), EcoCriteria{});
    EXPECT_FALSE(c->IsComputed());
    const auto& ramResult = c->Results().Ram;
    EXPECT_EQ(ramResult.PopulationRisk[0], 0.0);
    EXPECT_EQ(ramResult.DisturbanceTotal[1][3], 0.0);
}

TEST_F(EcoComputationTest, NonFiniteCriteriaMeanNotComputed) {
    EcoScenario s = *d.FindScenario("BASE");
    // With -2.0 the argument is 1 - 2 = -1, whose logarithm is not a number, so Run returns null.
    s.SetEconomy(-2.0);  // ln(1 + e) of a negative number
    EXPECT_FALSE(Run(s, *d.FindStrategy("BASE")));
    EcoModelConstants broken;
    broken.EPT = 0.0;  // 1 / EPT
    model = broken;
    EXPECT_FALSE(Run(*d.FindScenario("BASE"), *d.FindStrategy("BASE")));
    // Restores EPT first, so that the failure below can only come from SAFLEV.
    model = EcoModelConstants{};
    model.SAFLEV = 0.0;  // ln(SAFLEV)
    EXPECT_FALSE(Run(*d.FindScenario("BASE"), *d.FindStrategy("BASE")));
}

TEST_F(EcoComputationTest, RecomputesOnlyAfterInvalidation) {
    Install(BuiltRamLibrary().Function());
    EcoCase* c = d.FindCase("HIGHCOM");
    // The first request computes HIGHCOM and stores the result, so the next one must return the
    // identical number although model has changed in between.
    const double before = d.GetCriterion(*c, kContributionToGrp);
    model.HYF = 0;  // a changed constant is seen only after invalidation
    EXPECT_EQ(d.GetCriterion(*c, kContributionToGrp), before);
    d.InvalidateAllCases();
    EXPECT_LT(d.GetCriterion(*c, kContributionToGrp), before);
    // Criteria run from 0 to 12; an index one past the end reads as 0.
    EXPECT_EQ(d.GetCriterion(*c, 13), 0.0);
}

}  // namespace
}  // namespace ecology

/*
 * Checks the container of scenarios, strategies and cases: what the predefined set holds, how
 * names are looked up, and what adding and removing do to the stored objects and the current
 * references. A fixture builds the predefined set afresh for each of its tests, and tables of
 * literal values are compared with what the lookups return. Cases point to a stored scenario and
 * strategy, so removing one of these takes the cases bound to it along. Separate tests at the end
 * cover a strategy's measures and stored bytes, a neutral scenario, and a case whose scenario name
 * is unknown.
 */
#include "ecology/model/eco_definitions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ecology {
namespace {

// Returns names in the collection's own order, so a comparison with a literal list checks order as
// well as content.
std::vector<std::string> CaseNames(const EcoDefinitions& d) {
    std::vector<std::string> names;
    for (const EcoCase& c : d.Cases().Items())
        names.push_back(c.Name());
    return names;
}

class PredefinedSet : public ::testing::Test {
  protected:
    void SetUp() override { d.CreatePredefinedSet(); }
    EcoDefinitions d;
};

TEST_F(PredefinedSet, HoldsFourScenariosSevenStrategiesNineCasesAllPredefined) {
    EXPECT_EQ(d.Scenarios().Count(), 4);
    EXPECT_EQ(d.Strategies().Count(), 7);
    EXPECT_EQ(d.Cases().Count(), 9);
    EXPECT_EQ(CaseNames(d),
              (std::vector<std::string>{"BASEBASE", "HIGHBASE", "HIGHCOM", "HIGHECOP", "HIGHECOR",
                                        "HIGHENVG", "HIGHPRIV", "HIGHTOUR", "SLRRETR"}));
    for (const EcoScenario& s : d.Scenarios().Items())
        EXPECT_TRUE(s.IsPredefined()) << s.Name();
    for (const EcoStrategy& s : d.Strategies().Items())
        EXPECT_TRUE(s.IsPredefined()) << s.Name();
    for (const EcoCase& c : d.Cases().Items()) {
        EXPECT_TRUE(c.IsPredefined()) << c.Name();
        // Building the set computes nothing; results come only on request.
        EXPECT_FALSE(c.IsComputed()) << c.Name();
        EXPECT_NE(c.Scenario(), nullptr) << c.Name();
        EXPECT_NE(c.Strategy(), nullptr) << c.Name();
        EXPECT_TRUE(c.Description().empty());
    }
    // BASE exists both as a scenario and as a strategy, and both start out current; no case does,
    // which a later test checks.
    EXPECT_EQ(d.CurrentScenario(), d.FindScenario("BASE"));
    EXPECT_EQ(d.CurrentStrategy(), d.FindStrategy("BASE"));
    EXPECT_EQ(d.Scenarios().Limit(), 10);
    EXPECT_EQ(d.Scenarios().Delta(), 5);
}

TEST_F(PredefinedSet, ObjectsCarryTheirValues) {
    const EcoScenario* low = d.FindScenario("SCENLOW");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->Economy(), -0.005);
    EXPECT_EQ(low->SpeciesTrend(), SpeciesTrend::Positive);
    // A positive trend gives a factor of 1.2; the neutral scenario test pins 1.0 for no trend and
    // 0.8 for a negative one.
    EXPECT_EQ(low->TrendFactor(), 1.2);
    EXPECT_EQ(low->Pollution(), -0.015);
    EXPECT_EQ(low->SeaLevelRise(), 0.5);
    EXPECT_EQ(d.FindScenario("SCENSLR")->SeaLevelRise(), 1.0);

    const EcoStrategy* priv = d.FindStrategy("ENVPRIV");
    ASSERT_NE(priv, nullptr);
    const std::vector<std::pair<int, double>> active = {{1, 200}, {2, 1},     {3, 1},    {5, 1},
                                                        {8, 1},   {10, 0.25}, {11, 0.1}, {13, 1}};
    // Counting the active measures catches one that is switched on but not listed; the loop over
    // the list alone would miss it.
    int n = 0;
    for (int i = 0; i < kMeasureCount; ++i) {
        if (priv->MeasureActive(i))
            ++n;
    }
    EXPECT_EQ(n, static_cast<int>(active.size()));
    for (const auto& [i, v] : active) {
        EXPECT_TRUE(priv->MeasureActive(i)) << i;
        EXPECT_EQ(priv->MeasureValue(i), v) << i;
    }
    const EcoCase* retr = d.FindCase("SLRRETR");
    EXPECT_EQ(retr->ScenarioName(), "SCENSLR");
    EXPECT_EQ(retr->StrategyName(), "ECONRETR");
}

TEST_F(PredefinedSet, EveryObjectCarriesItsDefinition) {
    struct ScenarioRow {
        const char* name;
        const char* description;
        double economy;
        SpeciesTrend trend;
        double pollution;
        double slr;
    };
    const ScenarioRow scenarios[] = {
        {"BASE", "BASE: assumed realistic scenario (expected average)", 0.01,
         SpeciesTrend::Negative, -0.01, 0.5},
        {"SCENHIGH", "SCENHIGH: economic growth higher than expected average", 0.03,
         SpeciesTrend::Negative, -0.01, 0.5},
        {"SCENLOW",
         "SCENLOW: economic growth lower than expected average with less environmental "
         "pressure",
         -0.005, SpeciesTrend::Positive, -0.015, 0.5},
        {"SCENSLR", "SCENSLR: assumed realistic scenario with assumption of extreme sea level rise",
         0.01, SpeciesTrend::Negative, -0.01, 1.0},
    };
    for (const ScenarioRow& row : scenarios) {
        SCOPED_TRACE(row.name);
        const EcoScenario* s = d.FindScenario(row.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Name(), row.name);
        EXPECT_EQ(s->Description(), row.description);
        EXPECT_EQ(s->Economy(), row.economy);
        EXPECT_EQ(s->SpeciesTrend(), row.trend);
        EXPECT_EQ(s->Pollution(), row.pollution);
        EXPECT_EQ(s->SeaLevelRise(), row.slr);
        EXPECT_TRUE(s->IsPredefined());
    }

    struct StrategyRow {
        const char* name;
        const char* description;
        // Maps measure index to value for the active measures; a missing index means inactive with
        // value 0.
        std::map<int, double> active;
    };
    const StrategyRow strategies[] = {
        {"BASE",
         "BASE: strategy without measures and accommodation to sea level rise",
         {{1, 365}, {13, 1}}},
        {"STRATCOM",
         "STRATCOM: strategy to compensate economic growth higher than expected average",
         {{0, 1}, {1, 365}, {4, 1}, {6, 1}, {7, 1}, {10, 0.3}, {11, 0.1}, {13, 1}}},
        {"STRATTOUR",
         "STRATTOUR: strategy to stimulate the tourism sector",
         {{0, 1}, {1, 365}, {4, 1}, {6, 1}, {7, 1}, {10, 0.25}, {11, 1}, {14, 1}}},
        {"ECONRETR",
         "ECONRETR: economic development and retreat to sea level rise",
         {{1, 300}, {5, 1}, {9, 0.5}, {10, 0.5}, {11, 0.3}, {12, 1}}},
        {"ECONPROT",
         "ECONPROT: economic development and protect to sea level rise",
         {{1, 300}, {5, 1}, {9, 0.5}, {10, 0.5}, {11, 0.3}, {14, 1}}},
        {"ENVGOV",
         "ENVGOV: environmental protection measures on governments account",
         {{0, 1}, {1, 300}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 0.3}, {11, 0.2}, {13, 1}}},
        {"ENVPRIV",
         "ENVPRIV: environmental protection measures on private sectors account",
         {{1, 200}, {2, 1}, {3, 1}, {5, 1}, {8, 1}, {10, 0.25}, {11, 0.1}, {13, 1}}},
    };
    for (const StrategyRow& row : strategies) {
        SCOPED_TRACE(row.name);
        const EcoStrategy* t = d.FindStrategy(row.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Name(), row.name);
        EXPECT_EQ(t->Description(), row.description);
        EXPECT_TRUE(t->IsPredefined());
        // Goes through each index and not just the listed ones, so an extra active measure fails.
        // For BASE, 1 and 13 are active and the other thirteen must read 0.
        for (int i = 0; i < kMeasureCount; ++i) {
            const auto it = row.active.find(i);
            const EcoMeasure m = t->GetMeasure(i);
            EXPECT_EQ(m.active, it != row.active.end()) << "measure " << i;
            EXPECT_EQ(m.value, it != row.active.end() ? it->second : 0.0) << "measure " << i;
        }
    }

    struct CaseRow {
        const char* name;
        const char* scenario;
        const char* strategy;
    };
    const CaseRow cases[] = {
        {"BASEBASE", "BASE", "BASE"},         {"HIGHBASE", "SCENHIGH", "BASE"},
        {"HIGHCOM", "SCENHIGH", "STRATCOM"},  {"HIGHTOUR", "SCENHIGH", "STRATTOUR"},
        {"HIGHECOR", "SCENHIGH", "ECONRETR"}, {"HIGHECOP", "SCENHIGH", "ECONPROT"},
        {"HIGHENVG", "SCENHIGH", "ENVGOV"},   {"HIGHPRIV", "SCENHIGH", "ENVPRIV"},
        {"SLRRETR", "SCENSLR", "ECONRETR"},
    };
    for (const CaseRow& row : cases) {
        SCOPED_TRACE(row.name);
        const EcoCase* c = d.FindCase(row.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Scenario(), d.FindScenario(row.scenario));
        EXPECT_EQ(c->Strategy(), d.FindStrategy(row.strategy));
        EXPECT_EQ(c->Criteria(), EcoCriteria{});
        // The lookup by pair must give the very object that the lookup by name gave, not an equal
        // copy.
        EXPECT_EQ(d.FindCaseFor(row.scenario, row.strategy), c);
    }
    EXPECT_EQ(d.CurrentCase(), nullptr);
}

TEST_F(PredefinedSet, LookupsIgnoreLetterCase) {
    EXPECT_EQ(d.FindScenario("base"), d.FindScenario("BASE"));
    // Without this check the equality above would also hold if both lookups returned null.
    EXPECT_NE(d.FindScenario("base"), nullptr);
    EXPECT_EQ(d.FindScenario("nothing"), nullptr);
    EXPECT_EQ(d.FindScenario(""), nullptr);
    EXPECT_EQ(d.FindCaseFor("scenhigh", "stratcom"), d.FindCase("HIGHCOM"));
    // Both names exist, but no case joins them, so the pair lookup finds nothing.
    EXPECT_EQ(d.FindCaseFor("SCENLOW", "BASE"), nullptr);
    EXPECT_EQ(d.FindCaseWithScenario("SCENSLR"), d.FindCase("SLRRETR"));
    EXPECT_EQ(d.FindCaseWithStrategy("STRATTOUR"), d.FindCase("HIGHTOUR"));
    EXPECT_EQ(d.FindCaseWithScenario("SCENLOW"), nullptr);
}

TEST_F(PredefinedSet, AddRefusesEmptyAndTakenNames) {
    // Collides with BASE because names are compared without regard to letter case.
    auto dup = std::make_unique<EcoScenario>("base", "");
    EXPECT_FALSE(d.AddScenario(dup));
    EXPECT_NE(dup, nullptr);  // the caller keeps a rejected object
    auto empty = std::make_unique<EcoStrategy>("", "");
    EXPECT_FALSE(d.AddStrategy(empty));
    auto fresh = std::make_unique<EcoScenario>("MINE", "");
    EXPECT_TRUE(d.AddScenario(fresh));
    // An accepted object is moved out of the caller's pointer, so ownership passes only on
    // success.
    EXPECT_EQ(fresh, nullptr);
    EXPECT_EQ(d.Scenarios().Count(), 5);
    // CreateCase only builds the case; the clash with the stored HIGHCOM shows up at AddCase, even
    // though scenario and strategy differ.
    auto c = d.CreateCase("HIGHCOM", "", "BASE", "BASE");
    EXPECT_FALSE(d.AddCase(c));
    EXPECT_EQ(d.Cases().Count(), 9);
}

TEST_F(PredefinedSet, RemovingCasesOfAScenarioRemovesEveryBoundCase) {
    // HIGHTOUR is bound to SCENHIGH, so its removal has to reset the current case as well.
    d.SetCurrentCase(d.FindCase("HIGHTOUR"));
    // Seven of the nine cases use SCENHIGH. They go although they are predefined: RemoveCase
    // refuses such cases, but this bulk removal does not.
    d.RemoveCasesWithScenario("SCENHIGH");
    EXPECT_EQ(CaseNames(d), (std::vector<std::string>{"BASEBASE", "SLRRETR"}));
    EXPECT_EQ(d.CurrentCase(), nullptr);
    d.RemoveCasesWithStrategy("econretr");
    EXPECT_EQ(CaseNames(d), (std::vector<std::string>{"BASEBASE"}));
}

TEST_F(PredefinedSet, PredefinedObjectsAreNotRemoved) {
    EXPECT_FALSE(d.RemoveScenario(d.FindScenario("SCENHIGH")));
    EXPECT_FALSE(d.RemoveStrategy(d.FindStrategy("BASE")));
    EXPECT_FALSE(d.RemoveCase(d.FindCase("BASEBASE")));
    // A null pointer, as an unsuccessful lookup returns, is refused through the return value just
    // like a predefined object.
    EXPECT_FALSE(d.RemoveCase(nullptr));
    EXPECT_EQ(d.Cases().Count(), 9);
}

// Removing an object clears every current reference that pointed at it, directly or
// through a case removed with it.
TEST_F(PredefinedSet, RemovalClearsCurrentReferences) {
    auto s = std::make_unique<EcoScenario>("MYSCEN", "");
    ASSERT_TRUE(d.AddScenario(s));
    auto t = std::make_unique<EcoStrategy>("MYSTRAT", "");
    ASSERT_TRUE(d.AddStrategy(t));
    // C1 hangs on the new scenario, C2 on the new strategy and C3 on neither, so each removal
    // below takes exactly one case and the count falls from 12 back to 9.
    auto c1 = d.CreateCase("C1", "", "MYSCEN", "BASE");
    auto c2 = d.CreateCase("C2", "", "BASE", "MYSTRAT");
    auto c3 = d.CreateCase("C3", "", "BASE", "BASE");
    ASSERT_TRUE(d.AddCase(c1) && d.AddCase(c2) && d.AddCase(c3));

    d.SetCurrentScenario(d.FindScenario("MYSCEN"));
    d.SetCurrentCase(d.FindCase("C1"));
    EXPECT_TRUE(d.RemoveScenario(d.FindScenario("myscen")));
    // The scenario is cleared directly, the case because C1 was removed with its scenario.
    EXPECT_EQ(d.CurrentScenario(), nullptr);
    EXPECT_EQ(d.CurrentCase(), nullptr);
    EXPECT_EQ(d.FindCase("C1"), nullptr);

    d.SetCurrentStrategy(d.FindStrategy("MYSTRAT"));
    d.SetCurrentCase(d.FindCase("C2"));
    EXPECT_TRUE(d.RemoveStrategy(d.FindStrategy("MYSTRAT")));
    EXPECT_EQ(d.CurrentStrategy(), nullptr);
    EXPECT_EQ(d.CurrentCase(), nullptr);

    d.SetCurrentScenario(d.FindScenario("BASE"));
    d.SetCurrentCase(d.FindCase("C3"));
    EXPECT_TRUE(d.RemoveCase(d.FindCase("C3")));
    EXPECT_EQ(d.CurrentCase(), nullptr);
    // Removing a case leaves the scenario it was bound to in place and current.
    EXPECT_EQ(d.CurrentScenario(), d.FindScenario("BASE"));
    EXPECT_EQ(d.Cases().Count(), 9);
}

TEST(EcoStrategy, InactiveMeasureReadsZero) {
    EcoStrategy s("S", "");
    s.SetMeasure(kFishingSeason, true, 200);
    EXPECT_EQ(s.MeasureValue(kFishingSeason), 200);
    // The value 123 is dropped, since an inactive measure keeps 0.
    s.SetMeasure(kFishingSeason, false, 123);
    const EcoMeasure m = s.GetMeasure(kFishingSeason);
    EXPECT_FALSE(m.active);
    EXPECT_EQ(m.value, 0);
    EXPECT_EQ(s.MeasureValue(kFishingSeason), 0);
    // The stored value is 0 as well: the record holds Active 0 and Value 0.
    core::StreamWriter w;
    s.Store(w);
    const std::vector<std::uint8_t> bytes = w.Bytes();
    // The sum follows the record: two bytes and the one-letter name, two bytes and the empty
    // description, one more byte, then nine bytes per measure, one for the active flag and eight
    // for the value. Measure i therefore starts at byte 6 + 9 * i, and fifteen measures fill the
    // 135 bytes counted below.
    const std::size_t fishingSeason = 2 + 1 + 2 + 0 + 1 + 9 * kFishingSeason;
    ASSERT_EQ(bytes.size(), 2 + 1 + 2 + 1 + 135u);
    EXPECT_EQ(bytes[fishingSeason], 0);
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_EQ(bytes[fishingSeason + i], 0) << "value byte " << i;
    s.SetMeasure(15, true, 1);  // out of range: ignored
    // Valid indices end at 14. Reading outside the range, above or below, gives an inactive
    // measure.
    EXPECT_FALSE(s.GetMeasure(15).active);
    EXPECT_FALSE(s.GetMeasure(-1).active);
}

TEST(EcoScenario, StartsNeutral) {
    // A new scenario adds no growth and no trend, which lets a computation be checked on unscaled
    // numbers.
    const EcoScenario s("S", "");
    EXPECT_EQ(s.Economy(), 0);
    EXPECT_EQ(s.SpeciesTrend(), SpeciesTrend::NoTrend);
    EXPECT_EQ(s.TrendFactor(), 1.0);
    EXPECT_EQ(s.Pollution(), 0);
    EXPECT_EQ(s.SeaLevelRise(), 0);
    EXPECT_FALSE(s.IsPredefined());
    EXPECT_EQ(TrendFactorOf(SpeciesTrend::Negative), 0.8);
}

TEST(EcoDefinitions, CaseWithUnknownNamesIsUnboundAndNotComputed) {
    EcoDefinitions d;
    d.CreatePredefinedSet();
    // The unknown name is kept as text while its pointer stays null; the strategy still binds on
    // its own.
    auto c = d.CreateCase("X", "", "NOPE", "BASE");
    EXPECT_EQ(c->Scenario(), nullptr);
    EXPECT_EQ(c->ScenarioName(), "NOPE");
    EXPECT_NE(c->Strategy(), nullptr);
    ASSERT_TRUE(d.AddCase(c));
    EcoCase* x = d.FindCase("X");
    // No computation installed either: the case stays uncomputed with zero criteria.
    EXPECT_EQ(d.GetCriterion(*x, kPeopleAtRisk), 0.0);
    // Asking for a criterion did not mark the case as computed, so the 0 above is a default and
    // not a result.
    EXPECT_FALSE(x->IsComputed());
}

}  // namespace
}  // namespace ecology

// The objects the program creates when no user-definitions file can be read.
#include <initializer_list>
#include <utility>

#include "ecology/model/eco_definitions.h"

namespace ecology {

namespace {
// Growth and pollution are stored fractions per year, not the dialog's percentages: 0.03 means 3
// percent.
struct ScenarioRow {
    const char* name;
    const char* description;
    double economy;
    SpeciesTrend trend;
    double pollution;
    double seaLevelRise;
};

// Lists just the active measures as (measure index, value) pairs; the others keep the inactive
// default. An initializer_list does not own its elements, so copying a row does not copy its
// pairs, and the rows rely on the static lifetime of kStrategies.
struct StrategyRow {
    const char* name;
    const char* description;
    std::initializer_list<std::pair<int, double>> active;
};

// Refers to its scenario and strategy by name, so renaming a row in either table means changing
// the case rows too.
struct CaseRow {
    const char* name;
    const char* scenario;
    const char* strategy;
};

// Each row sets measure 1, because an inactive fishing season would read as 0 days instead of
// unrestricted; 365 restricts nothing. Each row also activates exactly one of the responses 12, 13
// and 14. In STRATCOM, {10, 0.3} is a 30 percent cut in industrial discharge and {13, 1} chooses
// accommodation.
const StrategyRow kStrategies[] = {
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

// Shared by the single lookup and the full set, so both build a strategy from the same data.
std::unique_ptr<EcoStrategy> MakeStrategy(const StrategyRow& row) {
    auto s = std::make_unique<EcoStrategy>(row.name, row.description);
    for (const auto& [i, value] : row.active)
        s->SetMeasure(i, true, value);
    s->SetPredefined(true);
    return s;
}
}  // namespace

// Builds a new object on every call, owned by the caller and not added to any list; a name without
// a matching row gives nullptr.
std::unique_ptr<EcoStrategy> CreatePredefinedStrategy(std::string_view name) {
    for (const StrategyRow& row : kStrategies) {
        if (core::CompareNames(row.name, name) == 0)
            return MakeStrategy(row);
    }
    return nullptr;
}

// Fills the definitions in order of dependence: scenarios and strategies first, then the cases
// that name them, and last the current selection. It clears nothing beforehand, so anything
// already in the lists is not removed here.
void EcoDefinitions::CreatePredefinedSet() {
    const ScenarioRow scenarios[] = {
        {"BASE", "BASE: assumed realistic scenario (expected average)", 0.01,
         SpeciesTrend::Negative, -0.01, 0.5},
        {"SCENHIGH", "SCENHIGH: economic growth higher than expected average", 0.03,
         SpeciesTrend::Negative, -0.01, 0.5},
        {"SCENLOW",
         "SCENLOW: economic growth lower than expected average with less environmental pressure",
         -0.005, SpeciesTrend::Positive, -0.015, 0.5},
        {"SCENSLR", "SCENSLR: assumed realistic scenario with assumption of extreme sea level rise",
         0.01, SpeciesTrend::Negative, -0.01, 1.0},
    };
    const CaseRow cases[] = {
        {"BASEBASE", "BASE", "BASE"},         {"HIGHBASE", "SCENHIGH", "BASE"},
        {"HIGHCOM", "SCENHIGH", "STRATCOM"},  {"HIGHTOUR", "SCENHIGH", "STRATTOUR"},
        {"HIGHECOR", "SCENHIGH", "ECONRETR"}, {"HIGHECOP", "SCENHIGH", "ECONPROT"},
        {"HIGHENVG", "SCENHIGH", "ENVGOV"},   {"HIGHPRIV", "SCENHIGH", "ENVPRIV"},
        {"SLRRETR", "SCENSLR", "ECONRETR"},
    };

    for (const ScenarioRow& row : scenarios) {
        auto s = std::make_unique<EcoScenario>(row.name, row.description);
        s->SetEconomy(row.economy);
        s->SetSpeciesTrend(row.trend);
        s->SetPollution(row.pollution);
        s->SetSeaLevelRise(row.seaLevelRise);
        s->SetPredefined(true);
        (void)AddScenario(s);
    }
    for (const StrategyRow& row : kStrategies) {
        auto s = MakeStrategy(row);
        (void)AddStrategy(s);
    }
    for (const CaseRow& row : cases) {
        // The case gets an empty description; its scenario and strategy are passed as names, not
        // as pointers.
        auto c = CreateCase(row.name, "", row.scenario, row.strategy);
        c->SetPredefined(true);
        (void)AddCase(c);
    }
    // Looked up only now, since "BASE" has to be in both lists before it can be found.
    currentScenario_ = FindScenario("BASE");
    currentStrategy_ = FindStrategy("BASE");
}

}  // namespace ecology

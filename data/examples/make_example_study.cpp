// Writes the example study VARNEK.TRV: the predefined objects and two more scenarios and
// strategies, cases of them, and an MCA of six alternatives whose criteria all have class
// borders (each classifies the alternatives as the borders say), so that the cases, the
// overview, the MCA ranking and an exploration ranked by the MCA work on it at once.
//   make_example_study OUT.TRV DATA_DIR
// DATA_DIR holds the hydrology year files. The same build gives the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/data/strategy_editing.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"
#include "planning/mca/border_scoring.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

namespace {

struct NewScenario {
    const char* name;
    const char* description;
    double growth;         // % a year
    double shrimpPrice;    // % a year
    double climateChange;  // 0 to 1
    double rainfall;       // dry -1, average 0, wet 1
};

constexpr std::array<NewScenario, 2> kScenarios = {{
    {"FASTGROW", "Fast growth: 3.5 % more people a year, shrimp prices up 1 % a year", 3.5, 1.0,
     0.5, 0.0},
    {"DRYCC2", "Dry years and the full climate change", 2.0, 0.0, 1.0, -1.0},
}};

// A case per pair: its name, scenario and strategy.
struct NewCase {
    const char* name;
    const char* scenario;
    const char* strategy;
};

constexpr std::array<NewCase, 8> kCases = {{
    {"AUT/FAST", "FASTGROW", "AUTONOM"},
    {"EX1/FAST", "FASTGROW", "EXAMPLE1"},
    {"GRN/CC0", "BAUCC0", "GREENBELT"},
    {"GRN/FAST", "FASTGROW", "GREENBELT"},
    {"GRN/DRY", "DRYCC2", "GREENBELT"},
    {"PRT/CC0", "BAUCC0", "PROTECT"},
    {"PRT/FAST", "FASTGROW", "PROTECT"},
    {"PRT/DRY", "DRYCC2", "PROTECT"},
}};

// The alternatives of the MCA, in list order.
constexpr std::array<const char*, 6> kAlternatives = {"BASE",    "EX1/CC0", "EX2/CC0",
                                                      "GRN/CC0", "PRT/CC0", "AUT/FAST"};

// Criterion codes where a higher value is better; for every other criterion of the
// hierarchy (costs, shortages, people and land at risk, retreat) lower is better.
constexpr std::array<int, 8> kHigherIsBetter = {4, 6, 19, 21, 30, 31, 32, 36};

bool AddScenarios(planning::PlanningObjects& objects) {
    for (const NewScenario& n : kScenarios) {
        auto s = std::make_unique<planning::Scenario>(n.name, n.description);
        if (!s->SetPopulationGrowth(n.growth) || !s->SetShrimpPriceIncrease(n.shrimpPrice) ||
            !s->SetClimateChange(n.climateChange, {}, objects.ScenarioParams()) ||
            !s->SetRainfall(n.rainfall) || !objects.AddScenario(s))
            return false;
    }
    return true;
}

// Two strategies made as the strategy dialogs make them: a working copy of AUTONOM,
// changed and saved under a new name with a measure set of its own.
bool AddStrategies(planning::PlanningObjects& objects) {
    using namespace planning;
    // Mangroves kept and grown back, water cleaned, the coast given room.
    StrategyWorkingCopy green = Strategy::CreateCopy(*objects.AutonomousStrategy());
    Strategy& g = *green.strategy;
    g.SetMeasure(kMeasureMangroveSanctuary, true, 1);
    g.SetShift(kLandShrimp, kLandMangrove, kMangroveSanctuaryArea);
    g.SetShift(kLandMangrove, kLandShrimp, -kMangroveSanctuaryArea);
    g.SetMeasure(kMeasureCollectorDrain, true, 1);
    green.measures->SetTreatmentLevel(kCollectorDrain, 2);
    green.measures->SetTreatmentLevel(kMunicipalTreatment, 1);
    g.SetCoastal(kCoastalRetreat, g.Coastal().Parameter);
    if (!objects.SaveStrategyCopy(green, "GREENBELT",
                                  "Mangrove sanctuary, collector drain with treatment, municipal "
                                  "treatment, retreat from the coast"))
        return false;
    // The economy first: regulator and reservoir for water, the coast protected.
    StrategyWorkingCopy protect = Strategy::CreateCopy(*objects.AutonomousStrategy());
    Strategy& p = *protect.strategy;
    p.SetMeasure(kMeasureRegulator, true, 1);
    p.SetMeasure(kMeasureSaltIntake, true, 1);
    p.SetMeasure(kMeasureReservoir, true, 80);
    p.SetShift(kLandAgriculture, kLandShrimp, 100);
    p.SetShift(kLandShrimp, kLandAgriculture, -100);
    p.SetCoastal(kCoastalProtect, p.Coastal().Parameter);
    return objects.SaveStrategyCopy(protect, "PROTECT",
                                    "Regulator with salt intake and reservoir, more shrimp "
                                    "farms, the coast protected") != nullptr;
}

bool AddCases(planning::PlanningObjects& objects) {
    for (const NewCase& n : kCases) {
        if (objects.CreateCase(n.name, "", n.scenario, n.strategy) == nullptr)
            return false;
    }
    return true;
}

// A value rounded to a tenth of the step `spread` / 5 shows, so that the borders read
// easily and stay in order.
double Rounded(double value, double spread) {
    const double unit = std::pow(10.0, std::floor(std::log10(spread / 5.0))) / 10.0;
    return std::nearbyint(value / unit) * unit;
}

// Five class borders over the spread of a criterion's values among the cases: a fifth of
// the spread a class, rising where higher is better, falling (class 5 lowest) otherwise.
std::array<double, 5> BordersFor(const std::vector<double>& values, bool higherIsBetter) {
    double lo = *std::min_element(values.begin(), values.end());
    double hi = *std::max_element(values.begin(), values.end());
    if (!(hi - lo > 1e-9 * std::max(1.0, std::abs(hi)))) {
        // Every case alike: classes around the one value.
        const double half = std::max(std::abs(lo) * 0.1, 1.0);
        lo -= half;
        hi += half;
    }
    const double spread = hi - lo;
    std::array<double, 5> b{};
    for (int k = 0; k < 5; ++k) {
        const double at = k < 4 ? lo + spread * (k + 1) / 5.0 : hi;
        b[static_cast<std::size_t>(higherIsBetter ? k : 4 - k)] =
            Rounded(higherIsBetter ? at : lo + hi - at, spread);
    }
    if (!higherIsBetter)
        b[0] = Rounded(hi, spread);
    return b;
}

bool BuildMca(planning::PlanningObjects& objects, mca::McaModel& model) {
    std::vector<mca::SelectedCase> selected;
    for (const char* name : kAlternatives) {
        const planning::Case* c = objects.FindCase(name);
        if (c == nullptr)
            return false;
        selected.push_back({c->Name(), c->Description(), c->ScenarioName(), c->StrategyName()});
    }
    model.ReplaceAlternatives(selected, mca::RoughValuesFrom(objects));

    // The borders of every catalogue entry from its criterion's values over all cases.
    for (mca::HierarchyNode& entry : model.Catalogue.Items()) {
        if (entry.CriterionCode == mca::kNoCriterion)
            continue;
        std::vector<double> values;
        for (planning::Case& c : objects.Cases().Items())
            values.push_back(c.Result(entry.CriterionCode));
        const bool higher = std::find(kHigherIsBetter.begin(), kHigherIsBetter.end(),
                                      entry.CriterionCode) != kHigherIsBetter.end();
        entry.ClassBorders = BordersFor(values, higher);
    }
    // Each alternative classified as its criterion's borders say.
    for (int i = 0; i < model.Nodes.Count(); ++i) {
        mca::HierarchyNode* a = model.Nodes.At(i);
        if (a->Level != 4 || a->Parent == nullptr)
            continue;
        const mca::HierarchyNode* entry = model.Catalogue.FindByName(a->Parent->Name());
        if (entry == nullptr)
            return false;
        a->ClassIndex =
            static_cast<std::int16_t>(mca::ClassByBorders(a->RoughValue, entry->ClassBorders));
    }
    return mca::BorderScoring::FromModel(model).Available();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_example_study OUT.TRV DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    engine::ModelValues values;
    planning::PlanningObjects objects;
    engine::Calculator calculator(values, objects, engine::HydrologyYearFiles::LoadFrom(argv[2]));
    objects.SetCalculator(&calculator);
    objects.BuildPredefined();
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    if (!AddScenarios(objects) || !AddStrategies(objects) || !AddCases(objects) ||
        !BuildMca(objects, model)) {
        std::fprintf(stderr, "make_example_study: the example could not be built\n");
        return 1;
    }
    std::filesystem::create_directories(out.parent_path());
    mca::McaFileSection section(model);
    if (const core::IoStatus s = planning::SaveUserSelections(out, objects, section, false); !s) {
        std::fprintf(stderr, "make_example_study: %s\n", s.message.c_str());
        return 1;
    }
    return 0;
}

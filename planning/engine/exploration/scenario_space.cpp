/*
 * Holds a range for each scenario variable and turns a sample number into concrete values on a
 * scenario. DefaultSpace derives the ranges from the planning state, SetRange may then replace one
 * of them, PointOf combines the ranges with the hypercube, and ApplyPoint passes the resulting
 * point to the scenario's setters. One variable index runs through all of it: it selects the
 * range, the element of the point and the hypercube dimension.
 */
#include "planning/engine/exploration/scenario_space.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The order must match kSpaceVariableNames, since SetRange and SpaceVariableIndex use one index
// for both; reordering only one of them would attach a name to another variable's range.
enum : std::size_t { kGrowth, kShrimp, kClimate, kRainfall, kTectonic, kSand };

constexpr double kLowestGrowth = -100.0;  // the setters refuse lower rates
// Far beyond any plausible future, yet low enough that the model's compound growth over
// its years stays finite.
constexpr double kHighestGrowth = 1000.0;
constexpr double kHighestClimate = 1.0;  // the high change; beyond it nothing is derived

double ValueOf(const planning::Scenario& s, std::size_t variable) {
    switch (variable) {
        case kGrowth:
            return s.PopulationGrowth();
        case kShrimp:
            return s.ShrimpPriceIncrease();
        case kClimate:
            return s.ClimateChange();
        case kRainfall:
            return s.Rainfall();
        case kTectonic:
            return s.TectonicLift();
        default:
            return s.SandTransport();
    }
}

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

}  // namespace

// Levels are listed in ascending order because DefaultSpace and SetRange take the first and last
// as low and high.
std::vector<double> LevelsOf(std::size_t variable) {
    switch (variable) {
        case kRainfall:
            return {-1.0, 0.0, 1.0};
        case kTectonic:
        case kSand:
            return {0.0, 0.5, 1.0};
        default:
            return {};
    }
}

ScenarioSpace DefaultSpace(const planning::PlanningObjects& objects) {
    ScenarioSpace space;
    const planning::Scenario fresh("", "");
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        VariableRange& r = space.ranges[v];
        r.levelValues = LevelsOf(v);
        r.levels = !r.levelValues.empty();
        if (r.levels) {
            r.low = r.levelValues.front();
            r.high = r.levelValues.back();
            continue;
        }
        // The interval starts inverted, so the first finite value sets both ends. If it is still
        // inverted after the loop, no scenario gave a finite value and the fresh scenario's value
        // becomes a fixed range.
        r.low = std::numeric_limits<double>::infinity();
        r.high = -r.low;
        for (const planning::Scenario& s : objects.Scenarios().Items()) {
            const double x = ValueOf(s, v);
            if (std::isfinite(x)) {
                r.low = std::min(r.low, x);
                r.high = std::max(r.high, x);
            }
        }
        if (r.low > r.high)
            r.low = r.high = ValueOf(fresh, v);
        // Scenarios spanning 0.2 to 0.6 give 0 to 1 here, and -0.5 to 0.3 gives -0.5 to 1.
        if (v == kClimate) {
            r.low = std::min(r.low, 0.0);
            r.high = std::max(r.high, 1.0);
        }
    }
    return space;
}

std::optional<std::size_t> SpaceVariableIndex(std::string_view name) {
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        const std::string_view known = kSpaceVariableNames[v];
        // The sizes are compared first because std::equal takes no end for the second name and
        // would read past a shorter one.
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return std::nullopt;
}

// Every check comes before the first write, so a refused range leaves the space as it was. The
// variable index is not checked and must be below kSpaceVariables.
std::string SetRange(ScenarioSpace& space, std::size_t variable, double low, double high) {
    const std::string name(kSpaceVariableNames[variable]);
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        return "the range of " + name + " needs two numbers LO:HI with LO <= HI";
    VariableRange& r = space.ranges[variable];
    if (r.levels) {
        // Filtering starts from the full level list, not the current one, so a range narrowed
        // earlier can be widened again. For rainfall, 0:5 keeps 0 and 1, and high becomes 1 rather
        // than 5.
        std::vector<double> kept;
        for (double level : LevelsOf(variable)) {
            if (low <= level && level <= high)
                kept.push_back(level);
        }
        if (kept.empty())
            return "no level of " + name + " lies in " + Number(low) + ":" + Number(high);
        r.levelValues = kept;
        r.low = kept.front();
        r.high = kept.back();
        return {};
    }
    if ((variable == kGrowth || variable == kShrimp) && low < kLowestGrowth)
        return name + " cannot be below -100 (% per year)";
    if ((variable == kGrowth || variable == kShrimp) && high > kHighestGrowth)
        return name + " cannot be above " + Number(kHighestGrowth) + " (% per year)";
    if (variable == kClimate && high > kHighestClimate)
        return name + " cannot be above 1 (the high change)";
    r.low = low;
    r.high = high;
    return {};
}

SpacePoint PointOf(const ScenarioSpace& space, const LatinHypercube& cube, std::uint64_t i) {
    SpacePoint p{};
    for (std::size_t v = 0; v < kSpaceVariables; ++v) {
        const VariableRange& r = space.ranges[v];
        const unsigned d = static_cast<unsigned>(v);
        if (r.levels) {
            // With 10 samples and three levels, strata 0 to 3 take the first level, 4 to 6 the
            // second and 7 to 9 the third.
            p[v] = r.levelValues[PartOfStratum(cube.Stratum(i, d), cube.Count(),
                                               r.levelValues.size())];
        } else if (r.low < r.high) {
            // Unit stays below 1, but the scaled sum can still round past the upper end, hence the
            // cap.
            p[v] = std::min(r.high, r.low + (r.high - r.low) * cube.Unit(i, d));
        } else {
            // A fixed variable skips its dimension without shifting the others, whose draws depend
            // on their own index alone.
            p[v] = r.low;
        }
    }
    return p;
}

// The results of the first two setters are dropped, so a refused rate would not be reported; the
// point must already hold rates they accept.
void ApplyPoint(planning::Scenario& scenario, const SpacePoint& point,
                const planning::ScenarioParameters& parameters) {
    (void)scenario.SetPopulationGrowth(point[kGrowth]);
    (void)scenario.SetShrimpPriceIncrease(point[kShrimp]);
    scenario.SetClimateChange(point[kClimate], {}, parameters);
    scenario.SetRainfall(point[kRainfall]);
    scenario.SetTectonicLift(point[kTectonic]);
    scenario.SetSandTransport(point[kSand]);
}

}  // namespace engine

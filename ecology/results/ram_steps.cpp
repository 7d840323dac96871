/*
 * Turns the indexed arrays of a computed case into the rows, summaries and map values of the RAM
 * demonstration. StepViewOf tells which parts belong to a step, and the table, summary and map
 * functions read the result for it, with the species index that SpeciesOfRadio gives. They keep no
 * state and change nothing in the case. Area and species must be valid indices, since the arrays
 * are read with them directly.
 */
#include "ecology/results/ram_steps.h"

#include <cmath>
#include <cstdio>

#include "ecology/model/ram_labels.h"

namespace ecoresults {
namespace {

constexpr int kAreas = core::kRamAreas;

// The position is the intensity code, the first index of Intensities.Value, and kGroups refers to
// it; a new order here would mislabel the rows.
const char* const kActivityNames[core::kRamIntensityCodes] = {
    "Shipping - Oil",         "Shipping - TBT",         "Fishing - TBT", "Fishing - Beamtrawl",
    "Fishing - Oil",          "Sand extraction",        "Harbour - TBT", "Industry - PCB",
    "Transbound. poll - PCB", "Transbound. poll - TBT",
};

// In the type order of the RAM result, which is not that of RamViewState::DisturbanceChoice: PCB
// is 4 here and 2 there.
const char* const kTypeNames[core::kRamDisturbanceTypes] = {"TBT", "Beamtrawl", "Sand extraction",
                                                            "Oil", "PCB"};

// The step-1 groups: type, its codes in row order.
struct Group {
    int type;
    std::vector<int> codes;
};
// Each of the ten codes stands in exactly one group. With the title and five totals this makes the
// 16 rows of the step-1 table.
const Group kGroups[] = {{0, {6, 1, 2, 9}}, {1, {3}}, {2, {5}}, {3, {0, 4}}, {4, {7, 8}}};

std::string AreaName(int a) {
    return "Area " + std::string(ecology::kRamAreaNames[static_cast<std::size_t>(a)]);
}

// Only an exact 0 becomes 1. A small factor such as 0.0001 stays, and so does NaN, which never
// equals 0.
double ShownFactor(double value) {
    return value == 0 ? 1.0 : value;
}

}  // namespace

int SpeciesOfRadio(int radio) {
    return radio >= kRadioHeartUrchin && radio <= kRadioGuillemot ? kRadioGuillemot - radio : -1;
}

const char* StepTitle(int step) {
    static const char* const titles[] = {
        "Disturbance intensity per area per activity",
        "Survival and reproduction resulting from disturbance",
        "Integrated survival and reproduction",
        "Population risk value per area",
        "Species distribution",
        "Population risk value - Skarn Bay",
    };
    return step >= kStepIntensities && step <= kStepBay ? titles[step - kStepIntensities] : "";
}

StepView StepViewOf(int step, bool areaOpen) {
    // An open area counts at step 1 only, so a flag still set at another step has no effect.
    const bool area = areaOpen && step == kStepIntensities;
    StepView v;
    v.bay = (step == kStepIntensities || step == kStepIntegrated || step == kStepBay) && !area;
    v.areaPictures = step == kStepIntensities && !area;
    v.back = area;
    v.table = step == kStepEffects || area;
    v.map = step == kStepRiskPerArea || step == kStepDistribution;
    v.intensityCharts = step == kStepIntensities && !area;
    v.charts = step != kStepIntensities;
    v.populationRisk = step == kStepBay;
    v.species = step != kStepIntensities && step != kStepBay;
    // Reads v.map, so it must follow that assignment; together they give steps 3, 4 and 5.
    v.stepTable = step == kStepIntegrated || v.map;
    return v;
}

std::string ReproductionText(double value) {
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    // Right-aligned in 20 characters: 0.5 becomes 14 spaces and "0.5000". A number too long for
    // the buffer is cut at 63 characters.
    std::snprintf(buffer, sizeof buffer, "%20.4f", value);
    return buffer;
}

std::vector<RamTableRow> StepOneTable(const ecology::EcoCaseResults& results, int area) {
    std::vector<RamTableRow> rows;
    rows.push_back({AreaName(area), 0.0, {}, RamRowKind::Title});
    for (const Group& g : kGroups) {
        for (int c : g.codes)
            rows.push_back(
                {kActivityNames[c], results.Intensities.Value[c][area], {}, RamRowKind::Plain});
        // The total is read from the RAM result, not added up from the rows above. Its first index
        // is the area, while the intensities have the code first.
        rows.push_back({"Total " + std::string(kTypeNames[g.type]),
                        results.Ram.DisturbanceTotal[area][g.type],
                        {},
                        RamRowKind::Total});
    }
    return rows;
}

std::vector<RamTableRow> StepTwoTable(const core::RamResult& ram, int species) {
    std::vector<RamTableRow> rows;
    for (int a = 0; a < kAreas; ++a) {
        rows.push_back({AreaName(a), 0.0, {}, RamRowKind::AreaHeader});
        for (int t = 0; t < core::kRamDisturbanceTypes; ++t) {
            // The third index is 0 for survival and 1 for reproduction. An unwritten reproduction
            // factor passes through ShownFactor first and so reads 1.0000.
            rows.push_back({kTypeNames[t], ShownFactor(ram.EffectFactor[species][t][0][a]),
                            ReproductionText(ShownFactor(ram.EffectFactor[species][t][1][a])),
                            RamRowKind::Plain});
        }
    }
    return rows;
}

StepSummary StepSummaryOf(const core::RamResult& ram, int step, int species) {
    StepSummary out;
    out.caption = std::string(ecology::kRamSpeciesNames[static_cast<std::size_t>(species)]);
    for (int a = 0; a < kAreas; ++a)
        out.areas[static_cast<std::size_t>(a)] = std::string(ecology::kRamAreaNames[a]);
    for (int a = 0; a < kAreas; ++a) {
        auto& v = out.values[static_cast<std::size_t>(a)];
        switch (step) {
            case kStepIntegrated:
                v = {ram.IntegratedSurvivalReproduction[species][0][a],
                     ram.IntegratedSurvivalReproduction[species][1][a]};
                break;
            case kStepRiskPerArea:
                v = {ram.PopulationRiskPerArea[species][a], 0};
                break;
            case kStepDistribution:
                // The result holds a fraction and the column shows percent: 0.25 becomes 25.
                v = {100 * ram.CurrentDistribution[species][a], 0};
                break;
            // Another step leaves the values at 0 and the titles empty.
            default:
                break;
        }
    }
    switch (step) {
        case kStepIntegrated:
            out.firstTitle = "Survival";
            out.secondTitle = "Reproduction";
            out.secondShown = true;
            break;
        case kStepRiskPerArea:
            out.firstTitle = "Pop. risk val.";
            break;
        case kStepDistribution:
            out.firstTitle = "Distribution(%)";
            break;
        default:
            break;
    }
    return out;
}

StepMap StepMapOf(const core::RamResult& ram, int step, int species) {
    StepMap out;
    const bool risk = step == kStepRiskPerArea;
    for (int a = 0; a < kAreas; ++a) {
        // Both scales are turned round, so a higher risk or share gives a lower map value. The
        // risk formula also spreads the narrow band between 0.7 and 1.0: risks of 0.7, 0.8, 0.9
        // and 1.0 give 0.8, 0.6, 0.4 and 0.2. Shares of 20, 40, 60 and 80 % give the same four
        // values, so the inner legend bounds of both maps lie at equal steps of 0.2.
        out.values[static_cast<std::size_t>(a)] =
            risk ? 2.2 - 2 * ram.PopulationRiskPerArea[species][a]
                 : 1 - ram.CurrentDistribution[species][a];
    }
    // Five colours fill the gaps between the six labels. The ramp is dereferenced at once, so the
    // count has to stay one that both ramps offer.
    out.colours = *(risk ? maps::RampA(5) : maps::BlueRamp(5));
    out.labels = risk ? std::array<std::string, 6>{"0.0", "0.7", "0.8", "0.9", "1.0", "2.0"}
                      : std::array<std::string, 6>{"   0", "  20", "  40", "  60", "  80", " 100%"};
    return out;
}

}  // namespace ecoresults

/*
 * Turns the stored results of two cases into a fixed array of chart models, indexed by RamChart.
 * Small builders flatten the result tables into one vector, with the sets varying fastest inside
 * each point, and pass it to MakeChart. Most charts come in pairs, with the base chart in the slot
 * after the analysed one, so the enum order, IntensityChart, Pair and the name table must stay in
 * step.
 */
#include "ecology/results/ram_charts.h"

#include <string>
#include <utility>
#include <vector>

#include "ecology/model/ram_labels.h"

namespace ecoresults {
namespace {

using charts::kGroupedBars;
using charts::kStackedBars;
using core::RamResult;

constexpr int kAreas = core::kRamAreas;
constexpr int kSpecies = core::kRamSpecies;

// Indexed by area, so the order must match the area index of the result tables.
const std::vector<std::string> kAreaLabels = {"Area A", "Area B", "Area C", "Area D", "Area E"};

std::vector<std::string> SpeciesLabels() {
    return {ecology::kRamSpeciesNames.begin(), ecology::kRamSpeciesNames.end()};
}

// The content of one intensity chart: each code selects a row of the intensity table, and the
// order of the codes sets the order of both the data sets and the legend.
struct Disturbance {
    std::vector<std::pair<int, std::string>> codes;  // intensity code, legend name
    const char* title;                               // followed by " - Current case" ...
};

// In the order of the disturbance choices.
const Disturbance kDisturbances[kDisturbanceChoices] = {
    {{{1, "Shipping - TBT"},
      {2, "Fishing - TBT"},
      {6, "Harbour - TBT"},
      {9, "Transb.pollution - TBT"}},
     "Total TBT intensities"},
    {{{7, "Industry - PCB"}, {8, "Transb. pollution - PCB"}}, "Total PCB intensities"},
    {{{0, "Shipping - Oil"}, {4, "Fishing - Oil"}}, "Total Oil"},
    {{{5, "Sand extraction"}}, "Total Sand extraction"},
    {{{3, "Fishing - Beamtrawl"}}, "Total Beamtrawl"},
};

std::string CaseTitle(const char* title, bool base) {
    return std::string(title) + (base ? " - Base case" : " - Current case");
}

charts::ChartModel IntensityChartOf(const Disturbance& d, const core::IntensityTable& t,
                                    bool base) {
    std::vector<double> data;
    std::vector<std::string> legend;
    for (const auto& [code, name] : d.codes)
        legend.push_back(name);
    // Area is the outer loop because areas are the points. For TBT, with four codes, the value of
    // code 6 in area B lands at 1 * 4 + 2 = 6.
    for (int a = 0; a < kAreas; ++a) {
        for (const auto& [code, name] : d.codes)
            data.push_back(t.Value[code][a]);
    }
    const int sets = static_cast<int>(d.codes.size());
    charts::ChartModel m =
        charts::MakeChart(kAreas, sets, std::move(data), kAreaLabels, std::move(legend),
                          CaseTitle(d.title, base), kStackedBars);
    m.valueLabels = true;  // in the segments tall enough for them
    return m;
}

// Points (s, t) of EffectFactor slices of kind k, sets the areas.
charts::ChartModel EffectChart(const RamResult& r, int kind,
                               const std::vector<std::pair<int, int>>& slices,
                               std::vector<std::string> labels, std::string title) {
    std::vector<double> data;
    // Each slice becomes a point, so slices and labels must run in parallel and have the same
    // length. The slice {2, 1} of kind 0 reads EffectFactor[2][1][0][a] for each area a.
    for (const auto& [s, t] : slices) {
        for (int a = 0; a < kAreas; ++a)
            data.push_back(r.EffectFactor[s][t][kind][a]);
    }
    return charts::MakeChart(static_cast<int>(slices.size()), kAreas, std::move(data),
                             std::move(labels), kAreaLabels, std::move(title), kGroupedBars);
}

// Points the species, sets the areas, values value(s, a).
template <class Value>
charts::ChartModel SpeciesByArea(Value value, std::string title, int options) {
    std::vector<double> data;
    for (int s = 0; s < kSpecies; ++s) {
        for (int a = 0; a < kAreas; ++a)
            data.push_back(value(s, a));
    }
    return charts::MakeChart(kSpecies, kAreas, std::move(data), SpeciesLabels(), kAreaLabels,
                             std::move(title), options);
}

// Both cases' charts of one kind: analysed, then base.
template <class Make>
void Pair(std::array<charts::ChartModel, kRamChartCount>& out, int first, const Make& make,
          const ecology::EcoCaseResults& analysed, const ecology::EcoCaseResults& base) {
    // The argument first must be an analysed chart's index, since the slot after it is overwritten
    // with the base case: kRiskPerArea also fills kRiskPerAreaBase.
    out[static_cast<std::size_t>(first)] = make(analysed, false);
    out[static_cast<std::size_t>(first + 1)] = make(base, true);
}

// The bay's risk for a species is the plain sum over its areas. Floating-point addition depends on
// order, so summing differently could change the last digits.
double BayRisk(const RamResult& r, int s) {
    double sum = 0;  // area order, as the library sums it
    for (int a = 0; a < kAreas; ++a)
        sum += r.WeightedPopulationRisk[s][a];
    return sum;
}

}  // namespace

int IntensityChart(int choice, bool base) {
    if (choice < 1 || choice > kDisturbanceChoices)
        return -1;
    // Each choice owns two slots from kTbtIntensities on: choice 3 for the base case gives 0 + 2 *
    // 2 + 1 = 5, which is kOilIntensitiesBase.
    return kTbtIntensities + 2 * (choice - 1) + (base ? 1 : 0);
}

std::array<charts::ChartModel, kRamChartCount> RamCharts(const ecology::EcoCaseResults& analysed,
                                                         const ecology::EcoCaseResults& base) {
    using Results = ecology::EcoCaseResults;
    // Ten pairs and three single charts fill the 23 slots; a new enum value needs its own
    // assignment below, or its slot keeps a default-constructed model.
    std::array<charts::ChartModel, kRamChartCount> out;
    for (int choice = 1; choice <= kDisturbanceChoices; ++choice) {
        const Disturbance& d = kDisturbances[choice - 1];
        Pair(
            out, IntensityChart(choice, false),
            [&d](const Results& c, bool isBase) {
                return IntensityChartOf(d, c.Intensities, isBase);
            },
            analysed, base);
    }
    Pair(
        out, kSurvivalFromDisturbance,
        [](const Results& c, bool isBase) {
            // The pairs are species and disturbance indices, each matched by the label in the same
            // position: {2, 2} is "Whelk-Sand". Kind 0 is survival; kind 1, used for the next pair
            // of charts, is reproduction.
            return EffectChart(c.Ram, 0, {{0, 3}, {1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}},
                               {"Guill-Oil", "Plai-Beamtr", "Whelk-Beamtr", "Whelk-Sand",
                                "Urchin-Beamtr", "Urchin-Sand"},
                               CaseTitle("Survival resulting from disturbance", isBase));
        },
        analysed, base);
    Pair(
        out, kReproductionFromDisturbance,
        [](const Results& c, bool isBase) {
            return EffectChart(c.Ram, 1, {{0, 4}, {1, 4}, {2, 0}},
                               {"Guill.-PCB", "Plaice-PCB", "Whelk-TBT"},
                               CaseTitle("Reproduction resulting from disturbance", isBase));
        },
        analysed, base);
    Pair(
        out, kIntegratedSurvival,
        [](const Results& c, bool isBase) {
            // These titles carry trailing spaces, 15 for the base case and 17 for the current one,
            // which CaseTitle would not add; a comparison of titles must allow for them.
            return SpeciesByArea(
                [&c](int s, int a) { return c.Ram.IntegratedSurvivalReproduction[s][0][a]; },
                isBase ? "Integrated survival - Base case" + std::string(15, ' ')
                       : "Integrated survival - Current case" + std::string(17, ' '),
                kGroupedBars);
        },
        analysed, base);
    Pair(
        out, kIntegratedReproduction,
        [](const Results& c, bool isBase) {
            return SpeciesByArea(
                [&c](int s, int a) { return c.Ram.IntegratedSurvivalReproduction[s][1][a]; },
                CaseTitle("Integrated reproduction", isBase), kGroupedBars);
        },
        analysed, base);
    Pair(
        out, kRiskPerArea,
        [](const Results& c, bool isBase) {
            return SpeciesByArea([&c](int s, int a) { return c.Ram.PopulationRiskPerArea[s][a]; },
                                 CaseTitle("Population risk value", isBase), kGroupedBars);
        },
        analysed, base);
    // The two cases are the sets here, so their values alternate: species s sits at 2 * s for the
    // analysed case and at 2 * s + 1 for the base case.
    std::vector<double> bay;
    for (int s = 0; s < kSpecies; ++s) {
        bay.push_back(BayRisk(analysed.Ram, s));
        bay.push_back(BayRisk(base.Ram, s));
    }
    out[kBayPopulationRisk] = charts::MakeChart(
        kSpecies, 2, std::move(bay), SpeciesLabels(),
        {"Current case - Population risk value", "Base case - Population risk value"},
        "Population risk value - Skarn Bay", kGroupedBars);
    out[kBayPopulationRisk].valueLabels = true;
    // The stored shares are scaled by 100 to match the percent sign in the title: 0.25 is charted
    // as 25. Both distributions come from the analysed case alone.
    out[kCurrentDistribution] = SpeciesByArea(
        [&analysed](int s, int a) { return 100 * analysed.Ram.CurrentDistribution[s][a]; },
        "Current species distribution (%)", kStackedBars);
    out[kExpectedDistribution] = SpeciesByArea(
        [&analysed](int s, int a) { return 100 * analysed.Ram.ExpectedDistribution[s][a]; },
        "Expected species distribution(after time period)(%)", kStackedBars);
    out[kCurrentDistribution].valueLabels = true;
    out[kExpectedDistribution].valueLabels = true;
    return out;
}

const char* RamChartName(int i) {
    // A name's position must equal its RamChart value. The array size rejects extra names, but too
    // few would leave null pointers at the end.
    static const char* const names[kRamChartCount] = {
        "tbt-intensities-current",
        "tbt-intensities-base",
        "pcb-intensities-current",
        "pcb-intensities-base",
        "oil-intensities-current",
        "oil-intensities-base",
        "sand-intensities-current",
        "sand-intensities-base",
        "beamtrawl-intensities-current",
        "beamtrawl-intensities-base",
        "survival-disturbance-current",
        "survival-disturbance-base",
        "reproduction-disturbance-current",
        "reproduction-disturbance-base",
        "integrated-survival-current",
        "integrated-survival-base",
        "integrated-reproduction-current",
        "integrated-reproduction-base",
        "risk-per-area-current",
        "risk-per-area-base",
        "bay-population-risk",
        "current-distribution",
        "expected-distribution",
    };
    // An index outside the table gives an empty string, not a null pointer, so a std::string can
    // be built from the result directly.
    return i >= 0 && i < kRamChartCount ? names[i] : "";
}

}  // namespace ecoresults

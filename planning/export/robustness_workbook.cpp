/*
 * Lays out the tie values and, when there are samples, the rank counts as two tables of one
 * workbook. Both tables look the alternatives' names up by index in the same ranking problem, so
 * the ties and frequencies passed in must have been calculated for that problem. The provenance
 * arrives already filled and gets its last lines here.
 */
#include "planning/export/robustness_workbook.h"

#include <string>

namespace planning_export {

namespace {

using exporting::Cell;
using exporting::Number;

// The decimals the dialog shows: gaps at five, weights at four, shares of first places
// at three, counts whole.
constexpr int kGapDecimals = 5;
constexpr int kWeightDecimals = 4;
constexpr int kShareDecimals = 3;

// One row per tie value, with the pair's places and gap repeated in each, so that a row can be
// read or sorted by itself: a pair with three tie values gives three rows.
exporting::Table TieTable(const mca::RankingProblem& p, const std::vector<mca::TiePair>& ties) {
    exporting::Table t;
    t.name = kTieValuesSheet;
    t.titles = {"Upper", "Lower", "Gap", "Weight", "Kind", "Current", "Tie value", "Change"};
    const auto name = [&p](int k) { return p.alternativeNames[static_cast<std::size_t>(k)]; };
    for (const mca::TiePair& pair : ties) {
        const std::vector<Cell> places{name(pair.upper), name(pair.lower),
                                       Number{pair.gap, kGapDecimals}};
        // A pair that no weight can bring to a tie still gets a row, with its names and gap;
        // resize fills the other five of the eight columns with default cells. The loop below then
        // adds nothing.
        if (pair.ties.empty()) {
            std::vector<Cell> row = places;
            row.resize(t.titles.size());
            t.rows.push_back(std::move(row));
        }
        for (const mca::TieValue& v : pair.ties) {
            std::vector<Cell> row = places;
            row.insert(row.end(),
                       {mca::WeightName(p, v.weight), std::string(mca::KindName(v.weight.kind)),
                        Number{v.current, kWeightDecimals}, Number{v.tieValue, kWeightDecimals},
                        Number{v.change, kWeightDecimals}});
            t.rows.push_back(std::move(row));
        }
    }
    return t;
}

// Alternatives count from 0 and ranks from 1, hence the two kinds of loop. The shares divide by
// the number of samples, which the caller must have found to be above zero.
exporting::Table RankTable(const mca::RankingProblem& p, const mca::RankFrequencies& f) {
    exporting::Table t;
    t.name = kRankFrequenciesSheet;
    t.titles = {"CZM-case", "first place"};
    for (int r = 1; r <= f.alternatives; ++r)
        t.titles.push_back("Rank " + std::to_string(r));
    for (int k = 0; k < f.alternatives; ++k) {
        // The cast makes this a floating-point division: 250 first places in 1000 samples give
        // 0.25. The plain counts follow, rank by rank, under the titles made above.
        std::vector<Cell> row{
            p.alternativeNames[static_cast<std::size_t>(k)],
            Number{static_cast<double>(f.Count(k, 1)) / f.samples, kShareDecimals}};
        for (int r = 1; r <= f.alternatives; ++r)
            row.emplace_back(Number{static_cast<double>(f.Count(k, r)), 0});
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace

exporting::Workbook RobustnessWorkbook(const mca::RankingProblem& problem,
                                       const std::vector<mca::TiePair>& ties,
                                       const mca::RankFrequencies& frequencies,
                                       const RobustnessSampling& sampling,
                                       exporting::Provenance provenance, std::time_t exported) {
    exporting::Workbook w;
    w.exported = exported;
    w.table = TieTable(problem, ties);
    // Taken over before the first Add; assigned later, it would replace the lines added here.
    w.provenance = std::move(provenance);
    w.provenance.Add("Tie values", {sampling.everyWeight ? std::string("every weight")
                                                         : std::string("the nearest weight")});
    // Without samples there is neither a second sheet nor a line about sampling. The count
    // reported is that of the frequencies, the same number the shares were divided by; the spread
    // and the seed come from the sampling settings.
    if (frequencies.samples > 0) {
        w.more.push_back(RankTable(problem, frequencies));
        w.provenance.Add("Rank frequencies",
                         {std::string("samples"), Number{double(frequencies.samples), 0},
                          std::string("spread"), Number{sampling.spread, 2}, std::string("seed"),
                          Number{static_cast<double>(sampling.seed), 0}});
    }
    return w;
}

}  // namespace planning_export

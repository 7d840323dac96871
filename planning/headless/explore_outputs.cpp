/*
 * Turns an exploration's part into CSV text and, for a ranked run, finds the boxes where each
 * strategy ranks first. DiscoverBoxes rebuilds the sample points and reads the winners through
 * RanksFirst; its result feeds both DiscoveryCsv and TrajectoryCsv. Rows are appended field by
 * field, so each header and the code that fills its rows must keep the same columns in the same
 * order.
 */
#include "planning/headless/explore_outputs.h"

#include "common/cli/results_csv.h"
#include "common/core/sweep_runner.h"
#include "planning/engine/result_labels.h"

namespace workbench {
namespace {

// Writes the comma before the number, so a row must already hold its first field.
void Number(std::string& out, double x) {
    out += ',';
    cli::AppendCsvNumber(out, x);
}

// Fills the seven columns from count to mean, in the header's order.
void Stats(std::string& out, const engine::ValueTally& t) {
    out += ',' + std::to_string(t.sketch.Count());
    Number(out, t.sketch.Min());
    Number(out, t.sketch.Quantile(0.05));
    Number(out, t.sketch.Quantile(0.50));
    Number(out, t.sketch.Quantile(0.95));
    Number(out, t.sketch.Max());
    Number(out, t.Mean());
}

void BoundColumns(std::string& out) {
    for (const std::string_view name : engine::kSpaceVariableNames) {
        out += ',';
        out += name;
        out += "_low,";
        out += name;
        out += "_high";
    }
}

// The bounds of the restricted variables, the others empty.
void Bounds(std::string& out, const engine::DiscoveryBox& b) {
    for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
        // A box without hits gets empty bounds even where it is restricted.
        if (b.hits != 0 && b.restricted[v]) {
            Number(out, b.low[v]);
            Number(out, b.high[v]);
        } else {
            // Two commas stand for the empty low and high, keeping later variables in their
            // columns.
            out += ",,";
        }
    }
}

}  // namespace

std::string SummaryCsv(const engine::ExplorationPart& run) {
    std::string out =
        "strategy,value,criterion,label,count,min,p5,p50,p95,max,mean,ranks_first,"
        "ranks_first_samples,regret\n";
    const auto& labels = engine::ResultLabels();
    for (std::size_t j = 0; j < run.strategies.size(); ++j) {
        for (std::size_t i = 0; i < planning::kCaseResultCount; ++i) {
            cli::AppendCsvField(out, run.strategies[j]);
            out += ",r" + std::to_string(i) + ',';
            out += labels[i].criterion;
            out += ',';
            cli::AppendCsvField(out, labels[i].description);
            Stats(out, run.tally.Result(j, i));
            // The three empty fields are ranks_first, ranks_first_samples and regret, which only
            // the score row fills.
            out += ",,,\n";
        }
        cli::AppendCsvField(out, run.strategies[j]);
        // The criterion stays empty; the next field is the label, holding the ranking or why there
        // is none.
        out += ",score,,";
        if (run.ranking.empty()) {
            cli::AppendCsvField(out, "not ranked: " + run.unranked);
            // Ten empty fields, from count to regret, keep the row as wide as the others.
            out += ",,,,,,,,,,\n";
            continue;
        }
        cli::AppendCsvField(out, run.ranking);
        Stats(out, run.tally.Score(j));
        Number(out, run.tally.FirstShare(j));
        out += ',' + std::to_string(run.tally.FirstCount(j));
        Number(out, run.tally.Regret(j));
        out += '\n';
    }
    return out;
}

bool RanksFirst(const engine::ExplorationPart& run, std::size_t i, std::size_t j) {
    // Each sample owns a fixed run of 64-bit words with one bit per strategy: strategy 66 is bit 2
    // of its sample's word 1. Ties can set several bits.
    const std::size_t words = engine::WinnerWords(run.strategies.size());
    return ((run.winners[i * words + j / 64] >> (j % 64)) & 1) != 0;
}

DiscoveredBoxes DiscoverBoxes(const engine::ExplorationPart& run, unsigned jobs,
                              double minCoverage) {
    DiscoveredBoxes d;
    // Leaves points and strategies empty, so the writers below produce only their headers.
    if (run.ranking.empty() || run.winners.empty())
        return d;
    // The points are recomputed from the seed and sample count. Point i must be the sample behind
    // winners entry i, so the part has to hold winners for all run.samples samples, starting at 0.
    const engine::LatinHypercube cube(run.seed, run.samples);
    // Sized before the sweep so that each thread writes only its own elements and nothing
    // reallocates.
    d.points.resize(static_cast<std::size_t>(run.samples));
    core::SweepRunOptions options;
    options.jobs = jobs;
    options.chunk = 4096;
    (void)core::RunSweep(
        d.points.size(), [&](std::size_t i) { d.points[i] = engine::PointOf(run.space, cube, i); },
        options);
    const engine::DiscoverySamples samples(d.points, run.space, jobs);
    engine::DiscoveryOptions discovery;
    discovery.minCoverage = minCoverage;
    d.strategies.resize(run.strategies.size());
    // One item is now a whole discovery over all points, far more work than computing a single
    // point.
    options.chunk = 1;
    (void)core::RunSweep(
        d.strategies.size(),
        [&](std::size_t j) {
            // Local to the item, so strategies handled at the same time share only the read-only
            // samples and options.
            std::vector<std::uint8_t> hit(d.points.size());
            for (std::size_t i = 0; i < d.points.size(); ++i)
                hit[i] = RanksFirst(run, i, j);
            d.strategies[j] = engine::Discover(samples, hit, discovery);
        },
        options);
    return d;
}

std::string DiscoveryCsv(const engine::ExplorationPart& run, const DiscoveredBoxes& boxes) {
    std::string out = "strategy,ranks_first_samples,coverage,density,box_samples";
    BoundColumns(out);
    out += '\n';
    // Bounded by both lists, since an unranked run has strategies but no boxes.
    for (std::size_t j = 0; j < boxes.strategies.size() && j < run.strategies.size(); ++j) {
        const engine::DiscoveryBox& b = boxes.strategies[j].Chosen();
        cli::AppendCsvField(out, run.strategies[j]);
        out += ',' + std::to_string(b.hits);
        Number(out, b.coverage);
        Number(out, b.density);
        // Without hits the sample count is written as 0, matching the empty bounds.
        out += ',' + std::to_string(b.hits == 0 ? 0 : b.samples);
        Bounds(out, b);
        out += '\n';
    }
    return out;
}

std::string TrajectoryCsv(const engine::ExplorationPart& run, const DiscoveredBoxes& boxes) {
    std::string out = "strategy,step,move,bound,coverage,density,mass,box_samples,restricted";
    BoundColumns(out);
    out += ",chosen\n";
    for (std::size_t j = 0; j < boxes.strategies.size() && j < run.strategies.size(); ++j) {
        const engine::Discovery& d = boxes.strategies[j];
        for (std::size_t k = 0; k < d.trajectory.size(); ++k) {
            const engine::DiscoveryBox& b = d.trajectory[k];
            cli::AppendCsvField(out, run.strategies[j]);
            out += ',' + std::to_string(k) + ',';
            // The starting box moved no bound, so that column stays empty; the comma ending the
            // move and the one Number adds enclose it.
            if (b.move == engine::DiscoveryMove::kStart) {
                out += "start,";
            } else {
                out += b.move == engine::DiscoveryMove::kPeel ? "peel," : "paste,";
                out += engine::kSpaceVariableNames[b.variable];
                out += b.lowBound ? "_low" : "_high";
            }
            Number(out, b.coverage);
            Number(out, b.density);
            Number(out, b.mass);
            out += ',' + std::to_string(b.samples) + ',' + std::to_string(b.RestrictedCount());
            Bounds(out, b);
            // A strategy whose chosen box has no hits gets no row marked 1.
            out += b.hits != 0 && k == d.chosen ? ",1\n" : ",0\n";
        }
    }
    return out;
}

std::string SamplesCsvHeader() {
    std::string out = "sample";
    for (const std::string_view name : engine::kSpaceVariableNames) {
        out += ',';
        out += name;
    }
    out += ",strategy";
    for (std::size_t i = 0; i < planning::kCaseResultCount; ++i)
        out += ",r" + std::to_string(i);
    out += ",score,rank\n";
    return out;
}

void AppendSampleRows(std::string& out, const engine::SampleCases& cases,
                      std::span<const std::string> strategyNames) {
    // The sample number and its point are the same for every strategy, so they are formatted once
    // and copied into each row.
    std::string lead = std::to_string(cases.sample);
    for (double x : *cases.point)
        Number(lead, x);
    lead += ',';
    // Results, scores, ranks and strategyNames are all indexed by the same strategy j, so the
    // names must come in the run's order.
    for (std::size_t j = 0; j < cases.results.size(); ++j) {
        out += lead;
        cli::AppendCsvField(out, strategyNames[j]);
        for (double r : cases.results[j])
            Number(out, r);
        // Without a ranking, score and rank stay as two empty fields.
        if (cases.scores.empty()) {
            out += ",,\n";
            continue;
        }
        Number(out, cases.scores[j]);
        out += ',' + std::to_string(cases.ranks[j]) + '\n';
    }
}

}  // namespace workbench

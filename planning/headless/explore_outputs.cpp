#include "planning/headless/explore_outputs.h"

#include "common/cli/results_csv.h"
#include "common/core/sweep_runner.h"
#include "planning/engine/result_labels.h"

namespace workbench {
namespace {

void Number(std::string& out, double x) {
    out += ',';
    cli::AppendCsvNumber(out, x);
}

void Stats(std::string& out, const engine::ValueTally& t) {
    out += ',' + std::to_string(t.sketch.Count());
    Number(out, t.sketch.Min());
    Number(out, t.sketch.Quantile(0.05));
    Number(out, t.sketch.Quantile(0.50));
    Number(out, t.sketch.Quantile(0.95));
    Number(out, t.sketch.Max());
    Number(out, t.Mean());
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
            out += ",,,\n";
        }
        cli::AppendCsvField(out, run.strategies[j]);
        out += ",score,,";
        if (run.ranking.empty()) {
            cli::AppendCsvField(out, "not ranked: " + run.unranked);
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

std::vector<engine::DiscoveryBox> DiscoverBoxes(const engine::ExplorationPart& run, unsigned jobs) {
    std::vector<engine::DiscoveryBox> boxes(run.strategies.size());
    if (run.ranking.empty() || run.winners.empty())
        return {};
    const engine::LatinHypercube cube(run.seed, run.samples);
    std::vector<engine::SpacePoint> points(static_cast<std::size_t>(run.samples));
    core::SweepRunOptions options;
    options.jobs = jobs;
    options.chunk = 4096;
    (void)core::RunSweep(
        points.size(), [&](std::size_t i) { points[i] = engine::PointOf(run.space, cube, i); },
        options);
    const std::size_t words = engine::WinnerWords(run.strategies.size());
    options.chunk = 1;
    (void)core::RunSweep(
        boxes.size(),
        [&](std::size_t j) {
            std::vector<std::uint8_t> hit(points.size());
            for (std::size_t i = 0; i < points.size(); ++i)
                hit[i] = (run.winners[i * words + j / 64] >> (j % 64)) & 1;
            boxes[j] = engine::FindDiscoveryBox(points, hit, run.space);
        },
        options);
    return boxes;
}

std::string DiscoveryCsv(const engine::ExplorationPart& run,
                         std::span<const engine::DiscoveryBox> boxes) {
    std::string out = "strategy,ranks_first_samples,coverage,density,box_samples";
    for (const std::string_view name : engine::kSpaceVariableNames) {
        out += ',';
        out += name;
        out += "_low,";
        out += name;
        out += "_high";
    }
    out += '\n';
    for (std::size_t j = 0; j < boxes.size() && j < run.strategies.size(); ++j) {
        const engine::DiscoveryBox& b = boxes[j];
        cli::AppendCsvField(out, run.strategies[j]);
        out += ',' + std::to_string(b.hits);
        Number(out, b.coverage);
        Number(out, b.density);
        out += ',' + std::to_string(b.hits == 0 ? 0 : b.samples);
        for (std::size_t v = 0; v < engine::kSpaceVariables; ++v) {
            if (b.hits != 0 && b.restricted[v]) {
                Number(out, b.low[v]);
                Number(out, b.high[v]);
            } else {
                out += ",,";
            }
        }
        out += '\n';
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
    std::string lead = std::to_string(cases.sample);
    for (double x : *cases.point)
        Number(lead, x);
    lead += ',';
    for (std::size_t j = 0; j < cases.results.size(); ++j) {
        out += lead;
        cli::AppendCsvField(out, strategyNames[j]);
        for (double r : cases.results[j])
            Number(out, r);
        if (cases.scores.empty()) {
            out += ",,\n";
            continue;
        }
        Number(out, cases.scores[j]);
        out += ',' + std::to_string(cases.ranks[j]) + '\n';
    }
}

}  // namespace workbench

#include "planning/headless/explore_chart_drawing.h"

#include <filesystem>
#include <system_error>

#include "common/cli/exit_status.h"
#include "common/cli/module_loader.h"
#include "planning/headless/explore_charts.h"
#include "planning/headless/explore_outputs.h"
#include "planning/headless/headless_session.h"

namespace workbench {

namespace fs = std::filesystem;

int DrawExploreCharts(const engine::ExplorationPart& run, const fs::path& dir,
                      const std::vector<std::size_t>& results, bool asked) {
    std::vector<std::string> files;
    std::vector<std::string> titles;
    std::vector<std::string> axes;
    std::vector<std::vector<double>> values;
    for (std::size_t index : results) {
        files.push_back((dir / ("r" + std::to_string(index) + ".png")).string());
        titles.push_back(ResultTitle(index) + " over " + std::to_string(run.samples) +
                         " sampled futures (whiskers: minimum and maximum; box: 5th to 95th "
                         "percentile; line: median)");
        axes.push_back(ResultTitle(index));
        std::vector<double> v;
        for (std::size_t j = 0; j < run.strategies.size(); ++j) {
            const engine::QuantileSketch& q = run.tally.Result(j, index).sketch;
            for (double p : {0.0, 0.05, 0.5, 0.95, 1.0})
                v.push_back(q.Quantile(p));
        }
        values.push_back(std::move(v));
    }
    const bool ranked = !run.ranking.empty();
    if (ranked) {
        files.push_back((dir / "ranks_first.png").string());
        titles.push_back("Share of " + std::to_string(run.samples) +
                         " sampled futures in which each strategy ranks first (" + run.ranking +
                         ")");
        axes.push_back("share of samples ranked first");
        std::vector<double> v;
        for (std::size_t j = 0; j < run.strategies.size(); ++j)
            v.push_back(run.tally.FirstShare(j));
        values.push_back(std::move(v));
    }
    if (files.empty())
        return cli::kExitOk;
    std::vector<const char*> names;
    for (const std::string& n : run.strategies)
        names.push_back(n.c_str());
    std::vector<ExploreChart> charts(files.size());
    for (std::size_t c = 0; c < files.size(); ++c) {
        charts[c].file = files[c].c_str();
        charts[c].title = titles[c].c_str();
        charts[c].axisTitle = axes[c].c_str();
        charts[c].boxes = ranked && c + 1 == files.size() ? 0 : 1;
        charts[c].count = static_cast<int>(names.size());
        charts[c].names = names.data();
        charts[c].values = values[c].data();
    }
    const cli::ModuleEntry entry =
        cli::LoadModuleEntryBesideProgram(kChartsModuleFile, kDrawChartsSymbol);
    if (!entry) {
        Complain("the charts were not drawn: " + entry.error);
        return asked ? cli::kExitOutputFailed : cli::kExitOk;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return ReportOutputFailed(dir, ec.message());
    char error[512] = {};
    if (entry.As<DrawChartsFunction>()(charts.data(), static_cast<int>(charts.size()), error,
                                       sizeof error) != 0) {
        return ReportOutputFailed(dir, error);
    }
    return cli::kExitOk;
}

}  // namespace workbench

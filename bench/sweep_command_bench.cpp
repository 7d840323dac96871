// The whole sweep command of the planning program on a generated file of 100 scenarios
// and 100 strategies: kavratrv --evaluate FILE --all-pairs --jobs N --out FILE.csv, run
// as a child process (reading the file, evaluating the 10,000 pairs, writing the table).
// Target: under 0.3 s of wall time on two jobs, at least 1.8 times faster than on one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// 100 x 100 pairs, every strategy with or without the regulator, a case for every tenth.
fs::path GeneratedFile(bool regulator) {
    const fs::path path =
        fs::temp_directory_path() / ("kavratrv-bench-" + std::to_string(getpid()) +
                                     (regulator ? "-regulator.TRV" : "-plain.TRV"));
    planning::PlanningObjects objects;
    objects.BuildPredefined();
    for (int i = 0; i < 100; ++i) {
        auto s = std::make_unique<planning::Scenario>("S" + std::to_string(i), "");
        (void)s->SetPopulationGrowth(0.5 + 0.03 * i);
        s->SetClimateChange((i % 3) - 1.0, {}, objects.ScenarioParams());
        s->SetRainfall((i % 3) - 1.0);
        s->SetSandTransport(0.5 * (i % 3));
        (void)objects.AddScenario(s);
    }
    for (int j = 0; j < 100; ++j) {
        auto t = std::make_unique<planning::Strategy>("T" + std::to_string(j), "",
                                                      objects.BaseMeasures());
        t->ApplyDefaultTrend();
        t->SetMeasure(planning::kMeasureRegulator, regulator, 1.0);
        t->SetMeasure(planning::kMeasureMangroveSanctuary, j % 2 == 1, 1.0);
        t->SetCoastal(static_cast<std::uint8_t>(j % 3), 0.001);
        (void)objects.AddStrategy(t);
    }
    for (int i = 0; i < 100; i += 10) {
        for (int j = 0; j < 100; j += 10) {
            (void)objects.CreateCase("C" + std::to_string(i) + "x" + std::to_string(j), "",
                                     "S" + std::to_string(i), "T" + std::to_string(j));
        }
    }
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section(model);
    if (!planning::SaveUserSelections(path, objects, section, false))
        return {};
    return path;
}

int RunProgram(std::vector<std::string> args) {
    std::string program = (fs::path(KAVRA_OUTPUT_DIR) / "kavratrv").string();
    std::vector<char*> argv{program.data()};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Args: regulator (0/1), jobs.
void BM_SweepCommand100x100(benchmark::State& state) {
    const fs::path file = GeneratedFile(state.range(0) != 0);
    if (file.empty()) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    const fs::path out = fs::path(file).replace_extension(".csv");
    const std::string jobs = std::to_string(state.range(1));
    for (auto _ : state) {
        if (RunProgram({"--evaluate", file.string(), "--all-pairs", "--jobs", jobs, "--out",
                        out.string()}) != 0) {
            state.SkipWithError("kavratrv failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 105 * 103);
    fs::remove(out);
    fs::remove(file);
}
BENCHMARK(BM_SweepCommand100x100)
    ->ArgNames({"regulator", "jobs"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

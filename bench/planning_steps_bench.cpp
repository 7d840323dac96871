// The planning window's steps on a large study: the generated file of 10,815 cases
// (105 x 103 pairs, as make_headless_files writes it), loaded as the program loads it.
// Targets: the overview of all cases (300) under 200 ms when every case is evaluated,
// and under 0.2 s plus the evaluation on the worker pool (BM_EvaluateAllCasesOnThePool)
// when none is; the table of cases (200), the MCA's table of cases (3100) and each MCA
// step with 103 alternatives under 200 ms; the process's resident memory after the
// overview under 80 MB (the counter rss_mb, read from /proc/self/status).
//
//   build/bin/planning_steps_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/generated_inputs.h"
#include "bench/resident_memory.h"
#include "common/core/sweep_runner.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/mca/ui/alternatives_dialog.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/ratings_dialog.h"
#include "planning/mca/ui/weights_dialog.h"
#include "planning/window/case_evaluation.h"
#include "planning/window/case_overview_dialog.h"
#include "planning/window/case_table_dialog.h"
#include "planning/window/workbench_state.h"

namespace {

// The generated study, written once to a temporary file and loaded from it, with the
// calculator the program installs.
struct Study {
    Study() {
        file = std::filesystem::temp_directory_path() / "planning_steps_bench.TRV";
        {
            planning::PlanningObjects generated;
            bench::GeneratePlanningObjects(generated, bench::kDefaultSeed);
            mca::McaModel generatedModel = mca::McaModel::BuildDefaultModel();
            mca::McaFileSection generatedSection(generatedModel);
            if (!planning::SaveUserSelections(file, generated, generatedSection, false))
                std::abort();
        }
        objects.SetCalculator(&calculator);
        Load();
    }
    ~Study() { std::filesystem::remove(file); }
    // As the program loads a file: every case not evaluated.
    void Load() {
        if (!planning::LoadUserSelections(file, objects, section, false))
            std::abort();
    }

    std::filesystem::path file;
    planning::PlanningObjects objects;
    mca::McaModel model = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection section{model};
    engine::ModelValues values;
    engine::Calculator calculator{
        values, objects,
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")};
    workbench::WorkbenchState state{objects, section,    workbench::ProgramSettings{},
                                    values,  calculator, &model};
};

// Shown and painted once, as the user sees it open.
void Appear(QWidget& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
}

Study& TheStudy() {
    static Study study;
    return study;
}

void BM_OverviewNoneEvaluated(benchmark::State& s) {
    Study& study = TheStudy();
    for (auto _ : s) {
        s.PauseTiming();
        study.Load();
        s.ResumeTiming();
        // As the step menu opens it: the cases evaluated on the worker pool first.
        if (!workbench::CalculateAllCases(nullptr, study.state))
            s.SkipWithError("the evaluation was cancelled");
        workbench::CaseOverviewDialog d(study.state);
        Appear(d);
    }
    s.counters["cases"] = study.objects.Cases().Count();
    s.counters["rss_mb"] = bench::ResidentMemory().now;
}
BENCHMARK(BM_OverviewNoneEvaluated)->Unit(benchmark::kMillisecond)->Iterations(3);

// The evaluation alone, as the step menu runs it before the overview: every case on the
// worker pool.
void BM_EvaluateAllCasesOnThePool(benchmark::State& s) {
    Study& study = TheStudy();
    for (auto _ : s) {
        s.PauseTiming();
        study.Load();
        s.ResumeTiming();
        if (!workbench::CalculateAllCases(nullptr, study.state))
            s.SkipWithError("the evaluation was cancelled");
    }
    s.counters["jobs"] = core::DefaultJobs();
}
BENCHMARK(BM_EvaluateAllCasesOnThePool)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OverviewAllEvaluated(benchmark::State& s) {
    Study& study = TheStudy();
    study.objects.CalculateAllCases();
    for (auto _ : s) {
        workbench::CaseOverviewDialog d(study.state);
        Appear(d);
    }
    s.counters["rss_mb"] = bench::ResidentMemory().now;
}
BENCHMARK(BM_OverviewAllEvaluated)->Unit(benchmark::kMillisecond);

void BM_CaseTable(benchmark::State& s) {
    Study& study = TheStudy();
    for (auto _ : s) {
        workbench::CaseTableDialog d(study.state);
        Appear(d);
    }
}
BENCHMARK(BM_CaseTable)->Unit(benchmark::kMillisecond);

void BM_McaCaseTable(benchmark::State& s) {
    Study& study = TheStudy();
    for (auto _ : s) {
        mca_ui::AlternativesDialog d({study.model, study.objects});
        Appear(d);
    }
}
BENCHMARK(BM_McaCaseTable)->Unit(benchmark::kMillisecond);

// The MCA steps with the largest choice of alternatives the rule allows: every case of one
// scenario (one per strategy, 103).
template <class Step>
void BM_McaStepWithEveryCaseOfAScenario(benchmark::State& s) {
    Study& study = TheStudy();
    if (study.model.Alternatives.Count() == 0) {
        std::vector<mca::SelectedCase> selected;
        const std::string scenario = study.objects.Scenarios().Items().begin()->Name();
        for (const planning::Strategy& t : study.objects.Strategies().Items()) {
            if (const planning::Case* c = study.objects.FindCaseFor(scenario, t.Name()))
                selected.push_back({c->Name(), c->Description(), scenario, t.Name()});
        }
        study.model.ReplaceAlternatives(selected, mca::RoughValuesFrom(study.objects));
    }
    for (auto _ : s) {
        Step d({study.model, study.objects});
        Appear(d);
    }
    s.counters["alternatives"] = study.model.Alternatives.Count();
}
BENCHMARK_TEMPLATE(BM_McaStepWithEveryCaseOfAScenario, mca_ui::ObjectivesDialog)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_McaStepWithEveryCaseOfAScenario, mca_ui::AlternativesDialog)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_McaStepWithEveryCaseOfAScenario, mca_ui::RatingsDialog)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_McaStepWithEveryCaseOfAScenario, mca_ui::WeightsDialog)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_McaStepWithEveryCaseOfAScenario, mca_ui::RankingDialog)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The impact engine as the planning state's case calculator: evaluates a case through a
// CaseEvaluator made for that calculation, and evaluates any scenario/strategy pair without
// a case for the sweep over all pairs. A case keeps its 42 results, not its evaluator (some
// 27 KB): a view of a case's traces (the water quality, the erosion) asks for an evaluator
// of its own (EvaluatorFor), which gives the stored results again, bit for bit.
//
// The calculator reads the model values, the planning state's parameter blocks and
// well-known objects, and owns the hydrology year files, parsed once, and the tables that
// depend only on the model values and the scenario parameters (the inverse of I - A, the
// wave sines), made again when the model values change. It keeps built-in
// copies of "BAUCC0", "AUTONOM" and "~{Base}" for an evaluation whose scenario, strategy
// or measure set is missing (also when the state lacks those objects). Evaluations read
// all of this and change nothing outside their evaluator and their case, so several may
// run at once (cases of a batch on the worker pool) as long as nobody edits the model
// values or the planning objects meanwhile.
//
// Many cases are best evaluated together (EvaluateBatch, CalculateCases): their daily
// hydrology runs side by side (HydrologyModel::RunBatch), and each case gets the results
// it gets alone, bit for bit.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "planning/data/case.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/case_evaluator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"

namespace engine {

// A pair to evaluate; null members take the stand-ins, as in Calculator::Evaluate.
struct CaseRequest {
    const planning::Scenario* scenario = nullptr;
    const planning::Strategy* strategy = nullptr;
    const planning::WaterQualityMeasures* measures = nullptr;
};

// The cases a caller gives a batch when it can choose: enough years side by side to keep
// the processor busy, few enough that a batch is soon done.
inline constexpr std::size_t kBatchCases = 8;

class Calculator : public planning::CaseCalculator {
  public:
    // `values` and `objects` are not owned and must outlive the calculator.
    Calculator(const ModelValues& values, const planning::PlanningObjects& objects,
               HydrologyYearFiles yearFiles);
    ~Calculator() override;
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Evaluates the case with a new evaluator and stores the results; returns true.
    bool Calculate(planning::Case& c) override;

    // A new evaluator of the case, run as Calculate runs it (all stages and the result
    // extraction done): what a view of the case's traces reads.
    [[nodiscard]] std::unique_ptr<CaseEvaluator> EvaluatorFor(const planning::Case& c) const;
    // The 35 concentrations of a case (location-major), for the water-quality view.
    void GetConcentrations(const planning::Case& c, Concentrations& out) const;

    // One evaluation of a pair with a fresh evaluator: what a new case of that pair with
    // that measure set would give (null arguments take the stand-ins).
    [[nodiscard]] planning::CaseResults Evaluate(
        const planning::Scenario* scenario, const planning::Strategy* strategy,
        const planning::WaterQualityMeasures* measures) const;

    // results[i] receives what Evaluate gives requests[i], bit for bit; the spans have the
    // same size.
    void EvaluateBatch(std::span<const CaseRequest> requests,
                       std::span<planning::CaseResults> results) const;

    // Calculate for every case of `cases` that is not calculated, side by side.
    void CalculateCases(std::span<planning::Case* const> cases) override;

    // After the model values changed: every case that was calculated is calculated again
    // at once.
    void ModelValuesChanged(planning::PlanningObjects& objects);

    [[nodiscard]] const HydrologyYearFiles& YearFiles() const { return yearFiles_; }
    [[nodiscard]] const EvaluationContext& Context() const { return context_; }

  private:
    struct StandIns;

    [[nodiscard]] std::unique_ptr<CaseEvaluator> NewEvaluator(const planning::Case& c) const;
    // As a case's calculation runs its evaluator.
    static void RunEvaluator(CaseEvaluator& evaluator, planning::CaseResults& results);

    const planning::Scenario* ScenarioOrBase(const planning::Scenario* s) const;
    const planning::Strategy* StrategyOrBase(const planning::Strategy* s) const;
    const planning::WaterQualityMeasures* MeasuresOrBase(
        const planning::WaterQualityMeasures* m) const;

    const ModelValues& values_;
    const planning::PlanningObjects& objects_;
    HydrologyYearFiles yearFiles_;
    std::unique_ptr<StandIns> standIns_;
    LeontiefInverse leontief_;
    WaveSines waveSines_;
    EvaluationContext context_;
};

}  // namespace engine

/*
 * Connects planning cases to the evaluators that compute their results. A case keeps its evaluator
 * between calls, while Evaluate uses a temporary one for a combination that has no case. All
 * evaluators made here share one context, which points to the model values, parameter blocks, year
 * files and derived tables held or referenced by the calculator. Missing inputs are replaced on
 * the way in, so an evaluator never receives a null scenario, strategy or measure set.
 */
#include "planning/engine/calculator.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"

namespace engine {

// Built-in copies of the well-known objects, as the predefined build makes them.
struct Calculator::StandIns {
    // The strategy points to the measure set beside it, so that set is declared first and already
    // exists when the strategy is built. The struct must stay in one place, as a copy's strategy
    // would still refer to the first struct's set.
    planning::Scenario scenario{planning::kBaseScenarioName, {}};
    planning::WaterQualityMeasures measures{planning::kBaseMeasuresName};
    planning::Strategy strategy{planning::kAutonomousStrategyName, "No measures", &measures};

    StandIns() { strategy.ApplyDefaultTrend(); }
};

namespace {

// The state's well-known object, or the built-in copy when the state has none.
template <typename T>
const T& OrStandIn(const T* fromState, const T& builtIn) {
    return fromState != nullptr ? *fromState : builtIn;
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters: the tables
// need values_ and objects_, and context_ comes last because it refers to nearly all the others.
// It holds addresses inside this calculator, so the object cannot be copied.
Calculator::Calculator(const ModelValues& values, const planning::PlanningObjects& objects,
                       HydrologyYearFiles yearFiles)
    : values_(values),
      objects_(objects),
      yearFiles_(std::move(yearFiles)),
      standIns_(std::make_unique<StandIns>()),
      leontief_(LeontiefInverse::Of(values_.TechnicalSet(0).a)),
      waveSines_(WaveSines::For(objects_.ScenarioParams())),
      context_{values_,
               &yearFiles_,
               objects_.ScenarioParams(),
               objects_.CalibrationParams(),
               standIns_->scenario,
               standIns_->strategy,
               standIns_->measures,
               &leontief_,
               &waveSines_} {}

Calculator::~Calculator() = default;

CaseEvaluator& Calculator::EvaluatorOf(planning::Case& c) {
    // A reference to the case's own slot, so the assignment below changes the case itself.
    auto& slot = c.Evaluation();
    // An evaluator made by another calculator reads that calculator's values and year
    // files, which may be gone: it is replaced.
    auto* existing = dynamic_cast<CaseEvaluator*>(slot.get());
    // The address of the context shows which calculator made the evaluator. An empty slot or an
    // object of another type gives a null cast and also leads to a new evaluator.
    if (existing != nullptr && &existing->Context() == &context_)
        return *existing;
    auto evaluator = std::make_unique<CaseEvaluator>(context_, ScenarioOrBase(c.ScenarioRef()),
                                                     StrategyOrBase(c.StrategyRef()),
                                                     MeasuresOrBase(c.Measures()));
    // Taken before the move; the slot then owns the same object, so the reference stays valid
    // until the slot is replaced.
    CaseEvaluator& ref = *evaluator;
    slot = std::move(evaluator);
    return ref;
}

// The well-known objects are looked up at each evaluator's creation, so that a state
// that lost them (or never had them) still evaluates with the built-in copies.
const planning::Scenario* Calculator::ScenarioOrBase(const planning::Scenario* s) const {
    // The choice has three steps: the object passed in, then the state's own base object, then the
    // built-in copy. The strategy and the measure set are chosen the same way.
    if (s != nullptr)
        return s;
    return &OrStandIn<planning::Scenario>(objects_.BaseScenario(), standIns_->scenario);
}

const planning::Strategy* Calculator::StrategyOrBase(const planning::Strategy* s) const {
    if (s != nullptr)
        return s;
    return &OrStandIn<planning::Strategy>(objects_.AutonomousStrategy(), standIns_->strategy);
}

const planning::WaterQualityMeasures* Calculator::MeasuresOrBase(
    const planning::WaterQualityMeasures* m) const {
    if (m != nullptr)
        return m;
    return &OrStandIn<planning::WaterQualityMeasures>(objects_.BaseMeasures(), standIns_->measures);
}

bool Calculator::Calculate(planning::Case& c) {
    CaseEvaluator& evaluator = EvaluatorOf(c);
    // RunAll comes first because FillResults reads out what the run has computed.
    evaluator.RunAll();
    planning::CaseResults results{};
    evaluator.FillResults(results);
    c.SetResults(results);
    return true;
}

void Calculator::GetConcentrations(planning::Case& c, Concentrations& out) {
    EvaluatorOf(c).GetConcentrations(out);
}

planning::CaseResults Calculator::Evaluate(const planning::Scenario* scenario,
                                           const planning::Strategy* strategy,
                                           const planning::WaterQualityMeasures* measures) const {
    // Built on the stack and dropped at return, so no case or slot changes and each call starts
    // without earlier results.
    CaseEvaluator evaluator(context_, ScenarioOrBase(scenario), StrategyOrBase(strategy),
                            MeasuresOrBase(measures));
    evaluator.RunAll();
    planning::CaseResults results{};
    evaluator.FillResults(results);
    return results;
}

void Calculator::ModelValuesChanged(planning::PlanningObjects& objects) {
    // Both tables are assigned in place before any case is recalculated. The pointers in context_
    // stay valid and lead to the new numbers.
    leontief_ = LeontiefInverse::Of(values_.TechnicalSet(0).a);
    waveSines_ = WaveSines::For(objects_.ScenarioParams());
    for (planning::Case& c : objects.Cases().Items()) {
        // Remembered before Refresh, since the case's own state can no longer answer this
        // afterwards.
        const bool wasCalculated = c.Calculated();
        c.Refresh();
        // Called for its effect, the new calculation; the returned results are not needed here.
        // Cases that had not been calculated wait until someone asks for them.
        if (wasCalculated)
            (void)c.GetResults();
    }
}

}  // namespace engine

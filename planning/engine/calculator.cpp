/*
 * Evaluates planning cases one at a time or in groups. A single evaluation makes a CaseEvaluator
 * on the shared context, runs its stages and extracts the results. The group paths first run the
 * hydrology of up to 32 cases side by side, then hand each finished model to one evaluator that is
 * restarted from case to case. Null scenarios, strategies and measure sets are resolved before an
 * evaluator sees them. The context holds pointers to tables owned by the calculator, so those
 * tables are renewed in place when the model values change.
 */
#include "planning/engine/calculator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"
#include "planning/engine/erosion_inputs.h"
#include "planning/engine/hydrology_inputs.h"

namespace engine {

// Built-in copies of the well-known objects, as the predefined build makes them.
struct Calculator::StandIns {
    planning::Scenario scenario{planning::kBaseScenarioName, {}};
    planning::WaterQualityMeasures measures{planning::kBaseMeasuresName};
    // Must stay declared after `measures`, whose address it takes: members are constructed in the
    // order of declaration.
    planning::Strategy strategy{planning::kAutonomousStrategyName, "No measures", &measures};

    StandIns() { strategy.ApplyDefaultTrend(); }
};

namespace {

// The largest group of cases whose hydrology one call runs side by side.
constexpr std::size_t kMostSideBySide = 32;

// The state's well-known object, or the built-in copy when the state has none.
template <typename T>
const T& OrStandIn(const T* fromState, const T& builtIn) {
    // Returns a reference and no copy, because the callers hand its address on to evaluators; both
    // arguments must therefore outlive the evaluation.
    return fromState != nullptr ? *fromState : builtIn;
}

// The scenario's erosion inputs of the last scenario asked for: the cases of a batch
// often come scenario by scenario. The scenarios stay as they are while a batch runs.
class SharedErosionInputs {
  public:
    explicit SharedErosionInputs(const planning::ScenarioParameters& parameters)
        : parameters_(parameters) {}
    const ErosionInputs& Of(const planning::Scenario& scenario) {
        // Compares addresses, not contents, so an instance is good for one batch only: a scenario
        // edited in between would still get its old inputs. The pointer starts null, so the first
        // call always computes.
        if (&scenario != scenario_) {
            inputs_ = ScenarioErosionInputs(scenario, parameters_);
            scenario_ = &scenario;
        }
        // The reference is to the single stored copy, which the next different scenario
        // overwrites; callers use it at once.
        return inputs_;
    }

  private:
    const planning::ScenarioParameters& parameters_;
    const planning::Scenario* scenario_ = nullptr;
    ErosionInputs inputs_;
};

std::uint64_t NextOwner() {
    // Gives 1 to the first calculator, 2 to the next, and so on. The counter is atomic so that
    // calculators made on different threads still get distinct numbers.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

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
               &waveSines_,
               NextOwner()} {}

// Defined here, where StandIns is a complete type, as the unique_ptr needs to delete it.
Calculator::~Calculator() = default;

std::unique_ptr<CaseEvaluator> Calculator::NewEvaluator(const planning::Case& c) const {
    return std::make_unique<CaseEvaluator>(context_, ScenarioOrBase(c.ScenarioRef()),
                                           StrategyOrBase(c.StrategyRef()),
                                           MeasuresOrBase(c.Measures()));
}

// The well-known objects are looked up at each evaluator's creation, so that a state
// that lost them (or never had them) still evaluates with the built-in copies.
const planning::Scenario* Calculator::ScenarioOrBase(const planning::Scenario* s) const {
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
    // A null set takes the base measures, not the set of the strategy; a caller who wants the
    // strategy's own set has to pass it.
    if (m != nullptr)
        return m;
    return &OrStandIn<planning::WaterQualityMeasures>(objects_.BaseMeasures(), standIns_->measures);
}

bool Calculator::Calculate(planning::Case& c) {
    planning::CaseResults results{};
    // The temporary evaluator lives until the end of this statement, long enough to fill
    // `results`, which the case then keeps without it.
    RunEvaluator(*NewEvaluator(c), results);
    c.SetResults(results);
    return true;
}

void Calculator::RunEvaluator(CaseEvaluator& evaluator, planning::CaseResults& results) {
    // The stages have to run first, since FillResults extracts from what they leave in the
    // evaluator.
    evaluator.RunAll();
    evaluator.FillResults(results);
}

std::unique_ptr<CaseEvaluator> Calculator::EvaluatorFor(const planning::Case& c) const {
    std::unique_ptr<CaseEvaluator> evaluator = NewEvaluator(c);
    // These results are dropped. The extraction still runs so that the evaluator ends in the same
    // state as after Calculate.
    planning::CaseResults results{};
    RunEvaluator(*evaluator, results);
    return evaluator;
}

void Calculator::GetConcentrations(const planning::Case& c, Concentrations& out) const {
    // Each call costs a full evaluation, because a case does not keep its evaluator.
    EvaluatorFor(c)->GetConcentrations(out);
}

planning::CaseResults Calculator::Evaluate(const planning::Scenario* scenario,
                                           const planning::Strategy* strategy,
                                           const planning::WaterQualityMeasures* measures) const {
    CaseEvaluator evaluator(context_, ScenarioOrBase(scenario), StrategyOrBase(strategy),
                            MeasuresOrBase(measures));
    evaluator.RunAll();
    planning::CaseResults results{};
    evaluator.FillResults(results);
    return results;
}

void Calculator::EvaluateBatch(std::span<const CaseRequest> requests,
                               std::span<planning::CaseResults> results) const {
    std::optional<CaseEvaluator> evaluator;
    SharedErosionInputs erosion(context_.scenarioParameters);
    // With 70 requests the groups start at 0, 32 and 64 and hold 32, 32 and 6 cases.
    for (std::size_t first = 0; first < requests.size(); first += kMostSideBySide) {
        const std::size_t n = std::min(kMostSideBySide, requests.size() - first);
        std::array<CaseRequest, kMostSideBySide> pairs;
        std::array<HydrologyInputs, kMostSideBySide> inputs;
        std::array<HydrologyModel, kMostSideBySide> hydrology;
        std::array<HydrologyModel*, kMostSideBySide> models;
        // Each group starts from new models that know the year files, so nothing carries over from
        // the group before.
        hydrology.fill(HydrologyModel(context_.yearFiles));
        for (std::size_t i = 0; i < n; ++i) {
            const CaseRequest& r = requests[first + i];
            // Nulls are resolved once, so the hydrology and the evaluator work on the same
            // objects.
            pairs[i] = {ScenarioOrBase(r.scenario), StrategyOrBase(r.strategy),
                        MeasuresOrBase(r.measures)};
            inputs[i] = MakeHydrologyInputs(*pairs[i].scenario, *pairs[i].strategy);
            models[i] = &hydrology[i];
        }
        // Only the first n entries are passed; in a short last group the rest have no inputs.
        HydrologyModel::RunBatch({models.data(), n}, {inputs.data(), n});
        for (std::size_t i = 0; i < n; ++i) {
            // One evaluator for all the cases: creating one per case costs more than some
            // of the stages.
            if (evaluator) {
                evaluator->Restart(pairs[i].scenario, pairs[i].strategy, pairs[i].measures);
            } else {
                evaluator.emplace(context_, pairs[i].scenario, pairs[i].strategy,
                                  pairs[i].measures);
            }
            // Index i ties the hydrology already run for this pair to the evaluator now set to the
            // same pair; mixing them up would give one case another's water.
            evaluator->RunAll(&hydrology[i]);
            planning::CaseResults& out = results[first + i];
            // Clears whatever the caller's entry held, so that extraction starts from the same
            // zeroed results as in Evaluate.
            out = {};
            evaluator->FillResults(out, &erosion.Of(*pairs[i].scenario));
        }
    }
}

void Calculator::CalculateCases(std::span<planning::Case* const> cases) {
    std::array<planning::Case*, kMostSideBySide> waiting;
    std::array<HydrologyInputs, kMostSideBySide> inputs;
    std::array<HydrologyModel, kMostSideBySide> hydrology;
    std::array<HydrologyModel*, kMostSideBySide> models;
    std::size_t n = 0;
    std::optional<CaseEvaluator> evaluator;
    SharedErosionInputs erosion(context_.scenarioParameters);
    // Works on the first n waiting cases and then empties the list, so the loop below can call it
    // whenever a group is full.
    const auto calculate = [&] {
        // The models outlive one call of the lambda, so they are renewed here; otherwise a second
        // group would start from the state the first one left.
        hydrology.fill(HydrologyModel(context_.yearFiles));
        for (std::size_t i = 0; i < n; ++i) {
            const planning::Case& c = *waiting[i];
            inputs[i] = MakeHydrologyInputs(*ScenarioOrBase(c.ScenarioRef()),
                                            *StrategyOrBase(c.StrategyRef()));
            models[i] = &hydrology[i];
        }
        HydrologyModel::RunBatch({models.data(), n}, {inputs.data(), n});
        for (std::size_t i = 0; i < n; ++i) {
            // One evaluator for all the cases, as in EvaluateBatch: a case keeps its results
            // only.
            const planning::Case& c = *waiting[i];
            const planning::Scenario* scenario = ScenarioOrBase(c.ScenarioRef());
            const planning::Strategy* strategy = StrategyOrBase(c.StrategyRef());
            const planning::WaterQualityMeasures* measures = MeasuresOrBase(c.Measures());
            if (evaluator) {
                evaluator->Restart(scenario, strategy, measures);
            } else {
                evaluator.emplace(context_, scenario, strategy, measures);
            }
            evaluator->RunAll(&hydrology[i]);
            planning::CaseResults results{};
            // Asks the evaluator for its scenario, which is the resolved one, never the null
            // reference a case may hold.
            evaluator->FillResults(results, &erosion.Of(evaluator->ScenarioOf()));
            waiting[i]->SetCalculatedResults(results);
        }
        n = 0;
    };
    for (planning::Case* c : cases) {
        if (c->Calculated())
            continue;
        // A case given to another calculator is left to it.
        if (c->Calculator() != this) {
            (void)c->GetResults();
            continue;
        }
        // The index stays in range because a full group is calculated at once, leaving n below the
        // limit here. Of 70 waiting cases, 64 are done inside the loop and 6 by the call after it.
        waiting[n++] = c;
        if (n == kMostSideBySide)
            calculate();
    }
    if (n > 0)
        calculate();
}

void Calculator::ModelValuesChanged(planning::PlanningObjects& objects) {
    // Both tables are assigned in place, so the pointers in the context stay valid and see the new
    // values. This has to come before any recalculation, and no evaluation may be running
    // meanwhile.
    leontief_ = LeontiefInverse::Of(values_.TechnicalSet(0).a);
    waveSines_ = WaveSines::For(objects_.ScenarioParams());
    // Those that were calculated are calculated again, together.
    std::vector<planning::Case*> again;
    for (planning::Case& c : objects.Cases().Items()) {
        // The flag is read before it is cleared, and it must be cleared because CalculateCases
        // skips calculated cases. Cases that were not calculated stay so until someone asks for
        // them.
        const bool wasCalculated = c.Calculated();
        c.ClearCalculated();
        if (wasCalculated)
            again.push_back(&c);
    }
    CalculateCases(again);
}

}  // namespace engine

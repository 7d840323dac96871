// The staged evaluation of one case: hydrology on every run, then land use and
// development with the final demand (stage 1), the input-output solution and the
// economy accounts (stage 2) and water quality (stage 3), each stage computed once per
// evaluator; the result extraction (erosion, mangrove area, floods and the 42 result
// values) is recomputed on every call.
//
// An evaluator reads its scenario, strategy and measure set, the model values and the
// year files through const references that must outlive it, and changes nothing but
// itself: evaluators of different cases may run on different threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "planning/data/case.h"
#include "planning/engine/development_model.h"
#include "planning/engine/economy_accounts.h"
#include "planning/engine/erosion_model.h"
#include "planning/engine/final_demand_model.h"
#include "planning/engine/hydrology_model.h"
#include "planning/engine/model_values.h"
#include "planning/engine/water_quality_model.h"

namespace planning {
class Scenario;
class Strategy;
class WaterQualityMeasures;
struct ScenarioParameters;
struct CalibrationParameters;
}  // namespace planning

namespace engine {

// Everything an evaluation reads besides its case; read-only while cases are evaluated.
struct EvaluationContext {
    const ModelValues& values;
    const HydrologyYearFiles* yearFiles;  // null: the daily simulation falls back to tables
    const planning::ScenarioParameters& scenarioParameters;
    const planning::CalibrationParameters& calibration;
    // Stand-ins for a missing scenario, strategy or measure set ("BAUCC0", "AUTONOM",
    // "~{Base}"); never null.
    const planning::Scenario& baseScenario;
    const planning::Strategy& autonomousStrategy;
    const planning::WaterQualityMeasures& baseMeasures;
    // Tables that depend only on the model values or the scenario parameters, made once by
    // the calculator (null: each evaluation computes what it needs).
    const LeontiefInverse* leontief = nullptr;
    const WaveSines* waveSines = nullptr;
    // Who made the context, unique in the process (0: nobody in particular): an evaluator
    // keeps it, so that its maker can recognise it without reading a context that may be gone.
    std::uint64_t owner = 0;
};

inline constexpr int kConcentrationCount = kLocations * kPollutants;
using Concentrations = std::array<double, kConcentrationCount>;

class CaseEvaluator {
  public:
    // 0 = created, 1-3 = stages completed, 4 = destroyed.
    enum Stage : std::uint8_t {
        kCreated = 0,
        kStage1 = 1,
        kStage2 = 2,
        kStage3 = 3,
        kDestroyed = 4
    };

    // A null scenario, strategy or measure set is replaced by the context's stand-in.
    // The case passes start 0, period 10, horizon 10.
    CaseEvaluator(const EvaluationContext& context, const planning::Scenario* scenario,
                  const planning::Strategy* strategy,
                  const planning::WaterQualityMeasures* measures, int start = 0, int period = 10,
                  int horizon = 10);
    ~CaseEvaluator();
    CaseEvaluator(const CaseEvaluator&) = delete;
    CaseEvaluator& operator=(const CaseEvaluator&) = delete;

    // Starts over with another case (null arguments as in the constructor), keeping the
    // models and their memory: every stage is computed again, and the results are those
    // of a new evaluator of that case. Saves creating one evaluator per case of a batch.
    void Restart(const planning::Scenario* scenario, const planning::Strategy* strategy,
                 const planning::WaterQualityMeasures* measures);

    // Hydrology, then stages 1 to 3 (those not yet done). `hydrology`, when given, is this
    // case's hydrology already run on its inputs (a batch of cases, HydrologyModel::
    // RunBatch) and is taken instead of running it again.
    void RunAll(const HydrologyModel* hydrology = nullptr);
    void EnsureStage1();
    void EnsureStage2();
    void EnsureStage3();
    // Stage 3, then indices 0-40 of `results` (index 41 is set to 0). `scenarioErosion`,
    // when given, is ScenarioErosionInputs of this case's scenario and the context's
    // parameters, made once for the cases of a batch that share the scenario.
    void FillResults(planning::CaseResults& results,
                     const ErosionInputs* scenarioErosion = nullptr);
    // Stage 3, then the 35 concentrations, location-major.
    void GetConcentrations(Concentrations& out);

    [[nodiscard]] Stage CurrentStage() const { return stage_; }
    [[nodiscard]] const EvaluationContext& Context() const { return context_; }
    [[nodiscard]] std::uint64_t Owner() const { return owner_; }
    [[nodiscard]] const planning::Scenario& ScenarioOf() const { return *scenario_; }
    [[nodiscard]] const planning::Strategy& StrategyOf() const { return *strategy_; }
    [[nodiscard]] const planning::WaterQualityMeasures& MeasuresOf() const { return *measures_; }

    [[nodiscard]] const DevelopmentModel& Development() const { return development_; }
    [[nodiscard]] const HydrologyModel& Hydrology() const { return hydrology_; }
    [[nodiscard]] const ErosionModel& Erosion() const { return erosion_; }
    // Null before the stage that creates them.
    [[nodiscard]] const FinalDemandModel* FinalDemand() const { return OrNull(finalDemand_); }
    [[nodiscard]] const EconomyAccounts* Accounts() const { return OrNull(accounts_); }
    [[nodiscard]] const WaterQualityModel* WaterQuality() const { return OrNull(waterQuality_); }
    // How many times each stage was computed (the caching is observable in tests).
    [[nodiscard]] int StageRuns(int stage) const { return stageRuns_[stage]; }
    [[nodiscard]] int HydrologyRuns() const { return hydrologyRuns_; }

  private:
    template <typename T>
    static const T* OrNull(const std::optional<T>& model) {
        return model ? &*model : nullptr;
    }
    void RunHydrology();

    const EvaluationContext& context_;
    std::uint64_t owner_;
    Stage stage_ = kCreated;
    const planning::Scenario* scenario_;
    const planning::Strategy* strategy_;
    const planning::WaterQualityMeasures* measures_;
    // The models live inside the evaluator: one allocation per case rather than one per
    // model.
    std::optional<FinalDemandModel> finalDemand_;
    std::optional<EconomyAccounts> accounts_;
    std::optional<WaterQualityModel> waterQuality_;
    DevelopmentModel development_;
    HydrologyModel hydrology_;
    ErosionModel erosion_;
    TechnicalCoefficients technical_{};  // this evaluation's copy of set 0
    std::array<int, 4> stageRuns_{};
    int hydrologyRuns_ = 0;
};

}  // namespace engine

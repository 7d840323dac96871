// The whole planning state of the coastal-planning program: scenarios, water-quality
// measure sets, strategies and cases in their named collections, the scenario and
// calibration parameter blocks, the well-known objects (found by name) and the
// installed case calculator, which every case held or created here is given.
//
// Ownership: the collections own their items; case and strategy references and the
// calculator are non-owning. Moving a PlanningObjects
// moves its collections, so item addresses stay valid.
#pragma once

#include <memory>
#include <string_view>

#include "common/core/name_collection.h"
#include "planning/data/calibration_parameters.h"
#include "planning/data/case.h"
#include "planning/data/scenario.h"
#include "planning/data/scenario_parameters.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"

namespace planning {

// Names of the well-known objects.
inline constexpr std::string_view kBaseScenarioName = "BAUCC0";
inline constexpr std::string_view kBaseMeasuresName = "~{Base}";
inline constexpr std::string_view kLowMeasuresName = "~{Low}";
inline constexpr std::string_view kHighMeasuresName = "~{High}";
inline constexpr std::string_view kUserMeasuresName = "~{User}";
inline constexpr std::string_view kAutonomousStrategyName = "AUTONOM";
inline constexpr std::string_view kBaseCaseName = "BASE";

using ScenarioCollection = core::NameCollection<Scenario>;
using MeasureSetCollection = core::NameCollection<WaterQualityMeasures>;
using StrategyCollection = core::NameCollection<Strategy>;
using CaseCollection = core::NameCollection<Case>;

class PlanningObjects {
  public:
    PlanningObjects() = default;
    PlanningObjects(PlanningObjects&&) noexcept = default;
    PlanningObjects& operator=(PlanningObjects&&) noexcept = default;
    PlanningObjects(const PlanningObjects&) = delete;
    PlanningObjects& operator=(const PlanningObjects&) = delete;

    [[nodiscard]] ScenarioCollection& Scenarios() { return scenarios_; }
    [[nodiscard]] const ScenarioCollection& Scenarios() const { return scenarios_; }
    [[nodiscard]] MeasureSetCollection& MeasureSets() { return measureSets_; }
    [[nodiscard]] const MeasureSetCollection& MeasureSets() const { return measureSets_; }
    [[nodiscard]] StrategyCollection& Strategies() { return strategies_; }
    [[nodiscard]] const StrategyCollection& Strategies() const { return strategies_; }
    [[nodiscard]] CaseCollection& Cases() { return cases_; }
    [[nodiscard]] const CaseCollection& Cases() const { return cases_; }

    [[nodiscard]] ScenarioParameters& ScenarioParams() { return scenarioParameters_; }
    [[nodiscard]] const ScenarioParameters& ScenarioParams() const { return scenarioParameters_; }
    [[nodiscard]] CalibrationParameters& CalibrationParams() { return calibrationParameters_; }
    [[nodiscard]] const CalibrationParameters& CalibrationParams() const {
        return calibrationParameters_;
    }

    // Well-known objects, looked up by name on every call, so that no reference is
    // left behind by a load, a reset or a removal; null when no object has that name.
    [[nodiscard]] Scenario* BaseScenario() const { return FindScenario(kBaseScenarioName); }
    [[nodiscard]] WaterQualityMeasures* BaseMeasures() const {
        return FindMeasureSet(kBaseMeasuresName);
    }
    [[nodiscard]] WaterQualityMeasures* LowMeasures() const {
        return FindMeasureSet(kLowMeasuresName);
    }
    [[nodiscard]] WaterQualityMeasures* HighMeasures() const {
        return FindMeasureSet(kHighMeasuresName);
    }
    [[nodiscard]] WaterQualityMeasures* UserMeasures() const {
        return FindMeasureSet(kUserMeasuresName);
    }
    [[nodiscard]] Strategy* AutonomousStrategy() const {
        return FindStrategy(kAutonomousStrategyName);
    }
    [[nodiscard]] Case* BaseCase() const { return FindCase(kBaseCaseName); }

    // Non-owning; given to every case held now or added later.
    void SetCalculator(CaseCalculator* calculator);
    [[nodiscard]] CaseCalculator* Calculator() const { return calculator_; }
    // Calculates every case not calculated, through the installed calculator, all at once
    // (the engine evaluates them side by side); without a calculator nothing changes.
    void CalculateAllCases();

    // Lookup by name, case-insensitively; null for an absent or unknown name.
    [[nodiscard]] Scenario* FindScenario(std::string_view name) const;
    [[nodiscard]] Strategy* FindStrategy(std::string_view name) const;
    [[nodiscard]] WaterQualityMeasures* FindMeasureSet(std::string_view name) const;
    [[nodiscard]] Case* FindCase(std::string_view name) const;

    // False when the object has no name or the name is taken (the caller keeps the
    // object); otherwise the collection takes it (the pointer becomes null).
    bool AddScenario(std::unique_ptr<Scenario>& scenario);
    bool AddStrategy(std::unique_ptr<Strategy>& strategy);
    bool AddCase(std::unique_ptr<Case>& c);
    // False when the name is taken.
    bool AddMeasureSet(std::unique_ptr<WaterQualityMeasures>& set);

    // Saves an edited strategy with its own measure set (a working copy, renamed as the
    // strategy). When the strategy's name is taken nothing happens (false). When the
    // set's name is held by a set no other strategy uses (left by a removed strategy),
    // that set takes the edited settings and the strategy is bound to it; when another
    // strategy uses it, the strategy is bound to the held set unchanged.
    bool AddStrategyWithMeasures(std::unique_ptr<Strategy>& strategy,
                                 std::unique_ptr<WaterQualityMeasures>& set);

    // Whether a strategy saved under `name` would be refused: a strategy has the name,
    // it is one of the four well-known measure-set names, or a set of that name is in use
    // by a strategy (a strategy saved so would be bound to that set unchanged). A set
    // left by a removed strategy does not count: saving reuses it.
    [[nodiscard]] bool StrategyNameTaken(std::string_view name) const;
    // Saves a working copy as a new strategy: the strategy and its set take `name` (the
    // coastal protection keeps its own) and join their collections as
    // AddStrategyWithMeasures does. Null, with `copy` untouched, when the name is blank
    // or taken (StrategyNameTaken); otherwise `copy` is emptied.
    Strategy* SaveStrategyCopy(StrategyWorkingCopy& copy, std::string_view name,
                               std::string_view description);

    // A case of an existing scenario and strategy that is not in the collection, with
    // the installed calculator; null when either is unknown.
    [[nodiscard]] std::unique_ptr<Case> NewCase(std::string_view name,
                                                std::string_view scenarioName,
                                                std::string_view strategyName) const;
    // A new case of an existing scenario and strategy; null when either is unknown or
    // the case name is absent or taken.
    Case* CreateCase(std::string_view name, std::string_view description,
                     std::string_view scenarioName, std::string_view strategyName);

    // First case, in collection order, of that scenario and strategy.
    [[nodiscard]] Case* FindCaseFor(std::string_view scenarioName,
                                    std::string_view strategyName) const;
    [[nodiscard]] Case* FirstCaseWithScenario(std::string_view name) const;
    [[nodiscard]] Case* FirstCaseWithStrategy(std::string_view name) const;
    // Removes every case of that scenario (strategy), the last one first.
    void RemoveCasesWithScenario(std::string_view name);
    void RemoveCasesWithStrategy(std::string_view name);

    // User removals: false for an unknown or predefined object. Removing a scenario or
    // strategy removes its cases first (predefined cases included): those bound to it or
    // naming it (core::CaseGoesWith).
    bool RemoveScenario(std::string_view name);
    bool RemoveStrategy(std::string_view name);
    bool RemoveCase(std::string_view name);

    // Replaces the scenario parameter block (the values behind the climate, tectonic and
    // sand-transport levels): every scenario's climate values are derived again and every
    // case's results are cleared, so nothing computed with the old values is shown.
    void SetScenarioParameters(const ScenarioParameters& p);

    // Replaces the erosion model's calibration: every case is marked not calculated, so
    // that the next read of a result runs the erosion model with the new values.
    void SetCalibrationParameters(const CalibrationParameters& p);

    void ClearAllCalculated();
    // Refresh of every case (after the model values changed).
    void RefreshAllCases();

    // Replaces everything by the predefined objects: four measure sets, default
    // calibration and scenario parameters, three strategies, five scenarios and seven
    // cases (not calculated; they are computed on first read).
    void BuildPredefined();

    // Takes the collections and parameter blocks of `parsed` (item addresses stay
    // valid), keeps this state's calculator and gives it to every case.
    void ReplaceContents(PlanningObjects&& parsed);

  private:
    ScenarioCollection scenarios_{10, 5};
    MeasureSetCollection measureSets_{10, 5};
    StrategyCollection strategies_{10, 5};
    CaseCollection cases_{10, 5};
    ScenarioParameters scenarioParameters_;
    CalibrationParameters calibrationParameters_;
    CaseCalculator* calculator_ = nullptr;
};

}  // namespace planning

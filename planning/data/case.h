// A case: one scenario combined with one strategy, with its 42 result values. The
// results are computed on first read through the installed CaseCalculator (the impact
// engine); without one they stay as they are.
//
// Record (type id 1007), after the type id:
//   Name text, Description text, ScenarioName text, StrategyName text,
//   CaseResults 336 bytes (42 reals, index 0 first), Calculated byte, Predefined byte,
//   then the name of the case's measure set as text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/core/named_object.h"
#include "common/core/object_stream.h"
#include "planning/data/type_ids.h"

namespace planning {

class Scenario;
class Strategy;
class WaterQualityMeasures;
class Case;

inline constexpr int kCaseResultCount = 42;
using CaseResults = std::array<double, kCaseResultCount>;

// Installed by the program; non-owning everywhere.
class CaseCalculator {
  public:
    virtual ~CaseCalculator() = default;
    // Fills c's results (c.SetResults); returns the value stored in the Calculated flag.
    // The case keeps the results only, not what computed them.
    virtual bool Calculate(Case& c) = 0;
    // Calculates every case of `cases` that is not calculated, as reading its results
    // would (one at a time unless the calculator does better).
    virtual void CalculateCases(std::span<Case* const> cases);
};

class Case : public core::NamedObject {
  public:
    static constexpr std::uint16_t kTypeId = kCaseTypeId;
    static constexpr std::size_t kResultsBytes = kCaseResultCount * 8;
    // Smallest record: five absent texts, the results, two flags.
    static constexpr std::size_t kMinRecordBytes = 5 * 2 + kResultsBytes + 2;

    // Binds the scenario and the strategy, takes their names, and uses the strategy's
    // measure set. Zero results, not calculated, not predefined.
    Case(std::string_view name, std::string_view description, Scenario& scenario,
         Strategy& strategy);
    ~Case() override;
    Case(const Case&) = delete;
    Case& operator=(const Case&) = delete;

    [[nodiscard]] const std::string& ScenarioName() const { return scenarioName_; }
    [[nodiscard]] const std::string& StrategyName() const { return strategyName_; }
    [[nodiscard]] Scenario* ScenarioRef() const { return scenario_; }
    [[nodiscard]] Strategy* StrategyRef() const { return strategy_; }
    // The measure set used by the case (non-owning; may be null).
    [[nodiscard]] WaterQualityMeasures* Measures() const { return measures_; }
    [[nodiscard]] const std::string& MeasuresName() const { return measuresName_; }

    // Re-binds the references (after a load); names are taken from the bound objects.
    void Bind(Scenario& scenario, Strategy& strategy, WaterQualityMeasures* measures);

    [[nodiscard]] bool Calculated() const { return calculated_; }
    [[nodiscard]] bool Predefined() const { return predefined_; }
    void SetPredefined(bool predefined) { predefined_ = predefined; }

    // Calculates first when not calculated (and a calculator is installed). An index
    // outside 0-41 gives 0.
    double Result(int index);
    const CaseResults& GetResults();
    // The results as held, without calculating.
    [[nodiscard]] const CaseResults& StoredResults() const { return results_; }

    void SetCalculator(CaseCalculator* calculator) { calculator_ = calculator; }
    [[nodiscard]] CaseCalculator* Calculator() const { return calculator_; }
    void SetResults(const CaseResults& results) { results_ = results; }
    // Results its calculator computed for this case among others (CalculateCases), kept
    // as Calculate's would be.
    void SetCalculatedResults(const CaseResults& results) {
        results_ = results;
        calculated_ = true;
    }
    // Results are recomputed on the next read.
    void ClearCalculated() { calculated_ = false; }
    // After the model values changed: recalculates at once when the case was calculated.
    void Refresh();

    void Store(core::StreamWriter& w) const;
    // Reads one record (after its type id). References are unbound; the stored names
    // are in ScenarioName(), StrategyName() and MeasuresName(). nullptr when damaged.
    static std::unique_ptr<Case> Load(core::StreamReader& r);

  private:
    Case() = default;
    void EnsureCalculated();

    std::string scenarioName_;
    std::string strategyName_;
    Scenario* scenario_ = nullptr;
    Strategy* strategy_ = nullptr;
    CaseResults results_{};
    bool calculated_ = false;
    bool predefined_ = false;
    WaterQualityMeasures* measures_ = nullptr;
    std::string measuresName_;
    CaseCalculator* calculator_ = nullptr;
};

}  // namespace planning

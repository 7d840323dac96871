/*
 * Computes a case's results lazily: reads go through EnsureCalculated, which keeps the installed
 * calculator's answer as the calculated flag, so after a false answer the next read asks again.
 * Binding copies the names of the scenario and strategy, and Store writes those copies, not the
 * pointers. Load restores the names and leaves the pointers null until Bind is called.
 */
#include "planning/data/case.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"

namespace planning {

void CaseCalculator::CalculateCases(std::span<Case* const> cases) {
    for (Case* c : cases)
        (void)c->GetResults();
}

Case::Case(std::string_view name, std::string_view description, Scenario& scenario,
           Strategy& strategy)
    : core::NamedObject(name, description) {
    Bind(scenario, strategy, strategy.WaterQuality());
}

Case::~Case() = default;

void Case::Bind(Scenario& scenario, Strategy& strategy, WaterQualityMeasures* measures) {
    scenario_ = &scenario;
    strategy_ = &strategy;
    scenarioName_ = scenario.Name();
    strategyName_ = strategy.Name();
    // Null measures leave the earlier measuresName_ in place, so a name read by Load survives the
    // binding.
    measures_ = measures;
    if (measures)
        measuresName_ = measures->Name();
}

void Case::EnsureCalculated() {
    if (!calculated_ && calculator_)
        calculated_ = calculator_->Calculate(*this);
}

double Case::Result(int index) {
    EnsureCalculated();
    if (index < 0 || index >= kCaseResultCount)
        return 0.0;
    return results_[static_cast<std::size_t>(index)];
}

const CaseResults& Case::GetResults() {
    EnsureCalculated();
    return results_;
}

void Case::Refresh() {
    // The flag must be cleared first, or EnsureCalculated would return at once; a case not yet
    // calculated stays lazy.
    const bool wasCalculated = calculated_;
    calculated_ = false;
    if (wasCalculated)
        EnsureCalculated();
}

void Case::Store(core::StreamWriter& w) const {
    core::NamedObject::Store(w);
    w.PutText(scenarioName_);
    w.PutText(strategyName_);
    for (const double v : results_)
        w.PutReal(v);
    w.PutByte(calculated_ ? 1 : 0);
    w.PutByte(predefined_ ? 1 : 0);
    w.PutText(measuresName_);
}

std::unique_ptr<Case> Case::Load(core::StreamReader& r) {
    std::unique_ptr<Case> c(new Case());
    c->core::NamedObject::Load(r);
    c->scenarioName_ = r.Text();
    c->strategyName_ = r.Text();
    for (double& v : c->results_)
        v = r.Real();
    c->calculated_ = r.Byte() != 0;
    c->predefined_ = r.Byte() != 0;
    c->measuresName_ = r.Text();
    // One check after the last field covers the whole record.
    if (!r.Ok())
        return nullptr;
    return c;
}

}  // namespace planning

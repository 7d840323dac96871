/*
 * Keeps scenarios, measure sets, strategies and cases consistent while they are added, saved,
 * removed or replaced. They refer to one another by non-owning pointers, so a strategy is bound to
 * its measure set before it joins its collection, and cases are removed before the scenario or
 * strategy they depend on. A case added or created here receives the shared calculator. A change
 * of either parameter block clears the results of the cases, which CalculateAllCases can then
 * compute again in one batch.
 */
#include "planning/data/planning_objects.h"

#include <string>
#include <vector>

#include "common/core/case_removal.h"

namespace planning {

void PlanningObjects::SetCalculator(CaseCalculator* calculator) {
    calculator_ = calculator;
    for (Case& c : cases_.Items())
        c.SetCalculator(calculator);
}

Scenario* PlanningObjects::FindScenario(std::string_view name) const {
    return scenarios_.FindByName(name);
}

Strategy* PlanningObjects::FindStrategy(std::string_view name) const {
    return strategies_.FindByName(name);
}

WaterQualityMeasures* PlanningObjects::FindMeasureSet(std::string_view name) const {
    return measureSets_.FindByName(name);
}

Case* PlanningObjects::FindCase(std::string_view name) const {
    return cases_.FindByName(name);
}

bool PlanningObjects::AddScenario(std::unique_ptr<Scenario>& scenario) {
    return scenario && !scenario->Name().empty() && scenarios_.Insert(scenario);
}

bool PlanningObjects::AddStrategy(std::unique_ptr<Strategy>& strategy) {
    return strategy && !strategy->Name().empty() && strategies_.Insert(strategy);
}

bool PlanningObjects::AddCase(std::unique_ptr<Case>& c) {
    if (!c || c->Name().empty())
        return false;
    // Insert empties the caller's pointer on success, so the address is taken first; a refused
    // case keeps the calculator it had.
    Case* raw = c.get();
    if (!cases_.Insert(c))
        return false;
    raw->SetCalculator(calculator_);
    return true;
}

bool PlanningObjects::AddMeasureSet(std::unique_ptr<WaterQualityMeasures>& set) {
    return set && measureSets_.Insert(set);
}

bool PlanningObjects::AddStrategyWithMeasures(std::unique_ptr<Strategy>& strategy,
                                              std::unique_ptr<WaterQualityMeasures>& set) {
    // What can refuse the strategy by name is tested before a set is changed or consumed, so a
    // false from here leaves both pointers with the caller.
    if (!strategy || !set || strategy->Name().empty() || FindStrategy(strategy->Name()))
        return false;
    WaterQualityMeasures* bound = set.get();
    if (WaterQualityMeasures* held = FindMeasureSet(set->Name())) {
        bool usedElsewhere = false;
        // The strategy being saved is not in the collection yet, so a match means that another
        // strategy shares the held set and its settings must stay.
        for (const Strategy& s : strategies_.Items())
            usedElsewhere = usedElsewhere || s.WaterQuality() == held;
        if (!usedElsewhere) {
            // The settings are copied into the held object, so its address and its place in the
            // collection stay. Its name is put back afterwards because the two spellings may
            // differ in letter case.
            const std::string name = held->Name();
            *held = *set;
            held->SetName(name);
        }
        bound = held;
        // The incoming set is destroyed whether or not its settings were taken, so the strategy
        // has to be rebound below before a reference to it is followed.
        set.reset();
    } else {
        AddMeasureSet(set);
    }
    strategy->SetWaterQuality(bound);
    return AddStrategy(strategy);
}

bool PlanningObjects::StrategyNameTaken(std::string_view name) const {
    if (FindStrategy(name))
        return true;
    for (const std::string_view wellKnown :
         {kBaseMeasuresName, kLowMeasuresName, kHighMeasuresName, kUserMeasuresName}) {
        if (core::SameName(name, wellKnown))
            return true;
    }
    const WaterQualityMeasures* held = FindMeasureSet(name);
    if (!held)
        return false;
    // A set that is held but used by no strategy falls through to false, which lets
    // AddStrategyWithMeasures reuse it.
    for (const Strategy& s : strategies_.Items()) {
        if (s.WaterQuality() == held)
            return true;
    }
    return false;
}

Strategy* PlanningObjects::SaveStrategyCopy(StrategyWorkingCopy& copy, std::string_view name,
                                            std::string_view description) {
    // An empty name, or one of spaces only, gives npos and is refused before the copy is touched.
    if (!copy.strategy || !copy.measures || name.find_first_not_of(' ') == std::string_view::npos ||
        StrategyNameTaken(name))
        return nullptr;
    // Copies, because SetName and SetDescription overwrite the originals that a refusal has to
    // restore.
    const std::string previousName = copy.strategy->Name();
    const std::string previousDescription = copy.strategy->Description();
    copy.strategy->SetName(name);
    copy.strategy->SetDescription(description);
    // The set takes the strategy's new name, and AddStrategyWithMeasures looks for a left-over set
    // by that name.
    copy.measures->SetName(name);
    if (!AddStrategyWithMeasures(copy.strategy, copy.measures)) {
        copy.strategy->SetName(previousName);
        copy.strategy->SetDescription(previousDescription);
        copy.measures->SetName(previousName);
        return nullptr;
    }
    copy = {};
    return FindStrategy(name);
}

std::unique_ptr<Case> PlanningObjects::NewCase(std::string_view name, std::string_view scenarioName,
                                               std::string_view strategyName) const {
    Scenario* scenario = FindScenario(scenarioName);
    Strategy* strategy = FindStrategy(strategyName);
    if (!scenario || !strategy)
        return nullptr;
    auto c = std::make_unique<Case>(name, "", *scenario, *strategy);
    // Set here because a case that stays outside the collection does not pass through AddCase.
    c->SetCalculator(calculator_);
    return c;
}

Case* PlanningObjects::CreateCase(std::string_view name, std::string_view description,
                                  std::string_view scenarioName, std::string_view strategyName) {
    Scenario* scenario = FindScenario(scenarioName);
    Strategy* strategy = FindStrategy(strategyName);
    if (!scenario || !strategy || name.empty() || FindCase(name))
        return nullptr;
    auto c = std::make_unique<Case>(name, description, *scenario, *strategy);
    Case* raw = c.get();
    return AddCase(c) ? raw : nullptr;
}

Case* PlanningObjects::FindCaseFor(std::string_view scenarioName,
                                   std::string_view strategyName) const {
    for (Case& c : cases_.Items()) {
        if (core::SameName(c.ScenarioName(), scenarioName) &&
            core::SameName(c.StrategyName(), strategyName)) {
            return &c;
        }
    }
    return nullptr;
}

Case* PlanningObjects::FirstCaseWithScenario(std::string_view name) const {
    for (Case& c : cases_.Items()) {
        if (core::SameName(c.ScenarioName(), name))
            return &c;
    }
    return nullptr;
}

Case* PlanningObjects::FirstCaseWithStrategy(std::string_view name) const {
    for (Case& c : cases_.Items()) {
        if (core::SameName(c.StrategyName(), name))
            return &c;
    }
    return nullptr;
}

void PlanningObjects::RemoveCasesWithScenario(std::string_view name) {
    // An own copy of the name, since the caller may pass a view into a case that is itself
    // removed.
    const std::string key(name);
    core::RemoveCasesIf(cases_,
                        [&key](const Case& c) { return core::SameName(c.ScenarioName(), key); });
}

void PlanningObjects::RemoveCasesWithStrategy(std::string_view name) {
    const std::string key(name);
    core::RemoveCasesIf(cases_,
                        [&key](const Case& c) { return core::SameName(c.StrategyName(), key); });
}

bool PlanningObjects::RemoveScenario(std::string_view name) {
    const Scenario* s = FindScenario(name);
    if (!s || s->Predefined())
        return false;
    // The cases go while the scenario still exists: the test reads it, and the cases hold
    // non-owning references to it.
    core::RemoveCasesIf(cases_, [s](const Case& c) {
        return core::CaseGoesWith<Scenario>(c.ScenarioRef(), c.ScenarioName(), *s);
    });
    scenarios_.Remove(s);
    return true;
}

bool PlanningObjects::RemoveStrategy(std::string_view name) {
    const Strategy* s = FindStrategy(name);
    if (!s || s->Predefined())
        return false;
    core::RemoveCasesIf(cases_, [s](const Case& c) {
        return core::CaseGoesWith<Strategy>(c.StrategyRef(), c.StrategyName(), *s);
    });
    strategies_.Remove(s);
    return true;
}

bool PlanningObjects::RemoveCase(std::string_view name) {
    const Case* c = FindCase(name);
    if (!c || c->Predefined())
        return false;
    cases_.Remove(c);
    return true;
}

void PlanningObjects::SetScenarioParameters(const ScenarioParameters& p) {
    scenarioParameters_ = p;
    for (Scenario& s : scenarios_.Items()) {
        // SetClimateChange rewrites the label string, so the old text is copied first; it is
        // needed for levels such as 0.5, which have no fixed label.
        const std::string label = s.ClimateLabel();
        s.SetClimateChange(s.ClimateChange(), label, scenarioParameters_);
    }
    ClearAllCalculated();
}

void PlanningObjects::SetCalibrationParameters(const CalibrationParameters& p) {
    calibrationParameters_ = p;
    ClearAllCalculated();
}

void PlanningObjects::CalculateAllCases() {
    if (calculator_ == nullptr)
        return;
    std::vector<Case*> waiting;
    for (Case& c : cases_.Items()) {
        if (!c.Calculated())
            waiting.push_back(&c);
    }
    calculator_->CalculateCases(waiting);
}

void PlanningObjects::ClearAllCalculated() {
    for (Case& c : cases_.Items())
        c.ClearCalculated();
}

void PlanningObjects::RefreshAllCases() {
    for (Case& c : cases_.Items())
        c.Refresh();
}

void PlanningObjects::ReplaceContents(PlanningObjects&& parsed) {
    // The move assignment also overwrites calculator_ with that of the parsed state, so the
    // installed pointer is saved first and then given to the incoming cases.
    CaseCalculator* const calculator = calculator_;
    *this = std::move(parsed);
    SetCalculator(calculator);
}

}  // namespace planning

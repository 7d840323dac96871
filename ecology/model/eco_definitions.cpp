/*
 * Holds named scenarios, strategies and cases in three collections and supplies the criteria of
 * the cases on request. Additions share one name check, while removing a scenario or strategy
 * first drops the cases tied to it, so that no case is left pointing at a destroyed object.
 * Criteria are computed lazily: a case's computed flag decides whether the installed computation
 * runs, and a run that fails leaves the flag false, so the next request tries again. The
 * current-object pointers own nothing and have to be cleared before their objects go.
 */
#include "ecology/model/eco_definitions.h"

#include <vector>

#include "common/core/case_removal.h"
#include "ecology/model/eco_computation.h"

namespace ecology {

namespace {
constexpr std::int16_t kLimit = 10;
constexpr std::int16_t kDelta = 5;

// The pointer comes in by reference so that a refusal by these checks leaves the object with the
// caller. A null item, an empty name or a name already found is refused before Insert is reached.
template <class T>
bool AddNamed(core::NameCollection<T>& collection, std::unique_ptr<T>& item) {
    if (!item || item->Name().empty() || collection.FindByName(item->Name()) != nullptr)
        return false;
    return collection.Insert(item) != nullptr;
}
}  // namespace

template <class Goes>
void EcoDefinitions::RemoveCases(Goes goes) {
    // The callback clears currentCase_ when the case it refers to is among those removed; without
    // it the pointer would dangle.
    core::RemoveCasesIf(cases_, goes, [this](const EcoCase& c) { ForgetCase(&c); });
}

EcoDefinitions::EcoDefinitions()
    : scenarios_(kLimit, kDelta), strategies_(kLimit, kDelta), cases_(kLimit, kDelta) {}

EcoScenario* EcoDefinitions::FindScenario(std::string_view name) const {
    return scenarios_.FindByName(name);
}

bool EcoDefinitions::AddScenario(std::unique_ptr<EcoScenario>& s) {
    return AddNamed(scenarios_, s);
}

bool EcoDefinitions::RemoveScenario(const EcoScenario* s) {
    if (s == nullptr || s->IsPredefined() || scenarios_.IndexOf(s) < 0)
        return false;
    // This has to run while s is still alive, because the predicate reads *s and the bound cases
    // point to it.
    RemoveCases(
        [s](const EcoCase& c) { return core::CaseGoesWith(c.Scenario(), c.ScenarioName(), *s); });
    if (currentScenario_ == s)
        currentScenario_ = nullptr;
    scenarios_.Remove(s);
    return true;
}

EcoStrategy* EcoDefinitions::FindStrategy(std::string_view name) const {
    return strategies_.FindByName(name);
}

bool EcoDefinitions::AddStrategy(std::unique_ptr<EcoStrategy>& s) {
    return AddNamed(strategies_, s);
}

bool EcoDefinitions::RemoveStrategy(const EcoStrategy* s) {
    if (s == nullptr || s->IsPredefined() || strategies_.IndexOf(s) < 0)
        return false;
    RemoveCases(
        [s](const EcoCase& c) { return core::CaseGoesWith(c.Strategy(), c.StrategyName(), *s); });
    if (currentStrategy_ == s)
        currentStrategy_ = nullptr;
    strategies_.Remove(s);
    return true;
}

std::unique_ptr<EcoCase> EcoDefinitions::CreateCase(std::string_view name,
                                                    std::string_view description,
                                                    std::string_view scenarioName,
                                                    std::string_view strategyName) const {
    auto c = std::make_unique<EcoCase>(name, description);
    // A name that is not found yields a null pointer, but Bind still receives the name itself.
    c->Bind(scenarioName, FindScenario(scenarioName), strategyName, FindStrategy(strategyName));
    return c;
}

bool EcoDefinitions::AddCase(std::unique_ptr<EcoCase>& c) {
    return AddNamed(cases_, c);
}

EcoCase* EcoDefinitions::FindCase(std::string_view name) const {
    return cases_.FindByName(name);
}

EcoCase* EcoDefinitions::FindCaseFor(std::string_view scenarioName,
                                     std::string_view strategyName) const {
    // Only case names are checked for uniqueness on adding, so several cases can share a scenario
    // and strategy; the first in collection order wins.
    for (EcoCase& c : cases_.Items()) {
        if (core::SameName(c.ScenarioName(), scenarioName) &&
            core::SameName(c.StrategyName(), strategyName))
            return &c;
    }
    return nullptr;
}

EcoCase* EcoDefinitions::FindCaseWithScenario(std::string_view name) const {
    for (EcoCase& c : cases_.Items()) {
        if (core::SameName(c.ScenarioName(), name))
            return &c;
    }
    return nullptr;
}

EcoCase* EcoDefinitions::FindCaseWithStrategy(std::string_view name) const {
    for (EcoCase& c : cases_.Items()) {
        if (core::SameName(c.StrategyName(), name))
            return &c;
    }
    return nullptr;
}

void EcoDefinitions::ForgetCase(const EcoCase* c) {
    if (currentCase_ == c)
        currentCase_ = nullptr;
}

void EcoDefinitions::RemoveCasesWithScenario(std::string_view name) {
    // The name may belong to an object about to go; copy it before removing.
    const std::string key(name);
    RemoveCases([&key](const EcoCase& c) { return core::SameName(c.ScenarioName(), key); });
}

void EcoDefinitions::RemoveCasesWithStrategy(std::string_view name) {
    // The view may point into the strategy name of a case that this very call removes, so the
    // comparison needs its own copy.
    const std::string key(name);
    RemoveCases([&key](const EcoCase& c) { return core::SameName(c.StrategyName(), key); });
}

bool EcoDefinitions::RemoveCase(const EcoCase* c) {
    if (c == nullptr || c->IsPredefined() || cases_.IndexOf(c) < 0)
        return false;
    ForgetCase(c);
    cases_.Remove(c);
    return true;
}

void EcoDefinitions::InvalidateAllCases() {
    // Results no longer current are never shown again: a computation makes new ones.
    for (EcoCase& c : cases_.Items()) {
        // Clearing the flag is what forces a new run; releasing the results alone would let
        // EnsureCriteria return early with the old criteria.
        c.SetComputed(false);
        c.ReleaseResults();
    }
}

const EcoCriteria& EcoDefinitions::GetCriteria(EcoCase& c) const {
    EnsureCriteria(c);
    return c.Criteria();
}

double EcoDefinitions::GetCriterion(EcoCase& c, int i) const {
    // A bad index returns before anything is computed: 12 is the last valid one, 13 gives 0.0.
    if (i < 0 || i >= kCriteriaCount)
        return 0.0;
    return GetCriteria(c)[static_cast<std::size_t>(i)];
}

void EcoDefinitions::EnsureComputed(EcoCase& c) const {
    // The flag alone is not enough here: after EnsureCriteria a case can be marked computed
    // without detailed results, and then the full Compute runs.
    if (c.IsComputed() && c.HasResults())
        return;
    if (computation_ != nullptr) {
        c.SetComputed(c.Compute(*computation_));
    } else {
        c.ResetResults();
        c.SetComputed(false);
    }
}

void EcoDefinitions::EnsureCriteria(EcoCase& c) const {
    // Unlike EnsureComputed, the flag suffices, since the criteria are kept without the details.
    // Only c is changed here, which is why different cases can be handled on separate threads.
    if (c.IsComputed())
        return;
    if (computation_ != nullptr) {
        c.SetComputed(c.ComputeCriteria(*computation_));
    } else {
        c.ResetResults();
        c.SetComputed(false);
    }
}

std::vector<EcoCase*> EcoDefinitions::UncomputedCases() const {
    std::vector<EcoCase*> cases;
    for (EcoCase& c : cases_.Items()) {
        if (!c.IsComputed())
            cases.push_back(&c);
    }
    return cases;
}

void EcoDefinitions::SelectBaseObjects() {
    // A missing "BASE" object sets its reference to null, replacing any earlier selection.
    currentScenario_ = FindScenario("BASE");
    currentStrategy_ = FindStrategy("BASE");
    currentCase_ = FindCase("BASE");
}

void EcoDefinitions::Clear() {
    // Cases first: they refer to the scenarios and strategies.
    cases_ = core::NameCollection<EcoCase>(kLimit, kDelta);
    scenarios_ = core::NameCollection<EcoScenario>(kLimit, kDelta);
    strategies_ = core::NameCollection<EcoStrategy>(kLimit, kDelta);
    currentScenario_ = nullptr;
    currentStrategy_ = nullptr;
    currentCase_ = nullptr;
}

void EcoDefinitions::ReplaceDefinitions(EcoDefinitions&& other) {
    const EcoComputation* keep = computation_;
    // Clearing first destroys the old cases before their scenarios; the member-wise move alone
    // would replace scenarios_ first, in declaration order. The move also copies the computation
    // pointer of other, hence the saved one is put back afterwards.
    Clear();
    *this = std::move(other);
    computation_ = keep;
}

}  // namespace ecology

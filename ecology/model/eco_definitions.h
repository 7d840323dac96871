// The ecology program's definitions: the Scenarios, Strategies and Cases collections,
// the current-object references and the operations the dialogs and the headless modes
// use on them. A plain value: several can exist at once (a file is loaded into a fresh
// one and swapped in only when complete).
//
// Cases refer to their scenario and strategy by pointer; those objects are owned by
// the collections here, so a case must never outlive the definitions that bind it.
// Removing a scenario or strategy removes its cases first, and every removal clears
// the current-object references that pointed at the removed object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/core/name_collection.h"
#include "ecology/model/eco_case.h"
#include "ecology/model/eco_criteria.h"
#include "ecology/model/eco_scenario.h"
#include "ecology/model/eco_strategy.h"

namespace ecology {

class EcoComputation;

class EcoDefinitions {
  public:
    EcoDefinitions();
    EcoDefinitions(EcoDefinitions&&) noexcept = default;
    EcoDefinitions& operator=(EcoDefinitions&&) noexcept = default;

    [[nodiscard]] core::NameCollection<EcoScenario>& Scenarios() { return scenarios_; }
    [[nodiscard]] const core::NameCollection<EcoScenario>& Scenarios() const { return scenarios_; }
    [[nodiscard]] core::NameCollection<EcoStrategy>& Strategies() { return strategies_; }
    [[nodiscard]] const core::NameCollection<EcoStrategy>& Strategies() const {
        return strategies_;
    }
    [[nodiscard]] core::NameCollection<EcoCase>& Cases() { return cases_; }
    [[nodiscard]] const core::NameCollection<EcoCase>& Cases() const { return cases_; }

    // Scenarios.
    [[nodiscard]] EcoScenario* FindScenario(std::string_view name) const;
    // Inserts s when its Name is non-empty and not yet used (s then becomes null);
    // otherwise false, nothing changes and the caller keeps s.
    [[nodiscard]] bool AddScenario(std::unique_ptr<EcoScenario>& s);
    // Removes the cases of s (core::CaseGoesWith: bound to s or naming it), then s.
    // Refuses a predefined or unknown scenario.
    bool RemoveScenario(const EcoScenario* s);

    // Strategies.
    [[nodiscard]] EcoStrategy* FindStrategy(std::string_view name) const;
    [[nodiscard]] bool AddStrategy(std::unique_ptr<EcoStrategy>& s);
    bool RemoveStrategy(const EcoStrategy* s);

    // Cases.
    // A new case bound to the named scenario and strategy (unbound when a name is not
    // found; such a case cannot be computed). Not inserted.
    [[nodiscard]] std::unique_ptr<EcoCase> CreateCase(std::string_view name,
                                                      std::string_view description,
                                                      std::string_view scenarioName,
                                                      std::string_view strategyName) const;
    [[nodiscard]] bool AddCase(std::unique_ptr<EcoCase>& c);
    [[nodiscard]] EcoCase* FindCase(std::string_view name) const;
    [[nodiscard]] EcoCase* FindCaseFor(std::string_view scenarioName,
                                       std::string_view strategyName) const;
    [[nodiscard]] EcoCase* FindCaseWithScenario(std::string_view name) const;
    [[nodiscard]] EcoCase* FindCaseWithStrategy(std::string_view name) const;
    void RemoveCasesWithScenario(std::string_view name);
    void RemoveCasesWithStrategy(std::string_view name);
    // Refuses a predefined or unknown case.
    bool RemoveCase(const EcoCase* c);
    // Every case to be computed again; the detailed results they held are let go.
    void InvalidateAllCases();

    // The criteria of c, computed first when c is not computed, with the installed
    // computation (without one the case is not computable and its criteria are 0).
    const EcoCriteria& GetCriteria(EcoCase& c) const;
    double GetCriterion(EcoCase& c, int i) const;
    // c computed with its detailed results (made again when only its criteria were kept).
    void EnsureComputed(EcoCase& c) const;
    // c computed, keeping only its criteria when it was not computed yet: what the
    // tables of many cases need. Cases of one definitions may be computed so on several
    // threads at once, each case on one.
    void EnsureCriteria(EcoCase& c) const;
    // The cases not computed, in collection order.
    [[nodiscard]] std::vector<EcoCase*> UncomputedCases() const;

    // The computation used by GetCriteria; not owned, may be null. Kept when the
    // definitions are replaced.
    void SetComputation(const EcoComputation* computation) { computation_ = computation; }
    [[nodiscard]] const EcoComputation* Computation() const { return computation_; }

    // Current-object references (non-owning; cleared when their object is removed).
    [[nodiscard]] EcoScenario* CurrentScenario() const { return currentScenario_; }
    [[nodiscard]] EcoStrategy* CurrentStrategy() const { return currentStrategy_; }
    [[nodiscard]] EcoCase* CurrentCase() const { return currentCase_; }
    void SetCurrentScenario(EcoScenario* s) { currentScenario_ = s; }
    void SetCurrentStrategy(EcoStrategy* s) { currentStrategy_ = s; }
    void SetCurrentCase(EcoCase* c) { currentCase_ = c; }
    // CurrentScenario, CurrentStrategy, CurrentCase := the objects named "BASE".
    void SelectBaseObjects();

    // Empty collections (capacity 10, growth step 5), no current objects.
    void Clear();
    // With the collections empty: the predefined scenarios, strategies and cases, each
    // marked predefined; then the "BASE" scenario and strategy become current.
    void CreatePredefinedSet();

    // Takes the collections and current objects of `other`; keeps the computation.
    void ReplaceDefinitions(EcoDefinitions&& other);

  private:
    void ForgetCase(const EcoCase* c);
    // Removes, the last first, every case for which goes(case) holds.
    template <class Goes>
    void RemoveCases(Goes goes);

    core::NameCollection<EcoScenario> scenarios_;
    core::NameCollection<EcoStrategy> strategies_;
    core::NameCollection<EcoCase> cases_;
    EcoScenario* currentScenario_ = nullptr;
    EcoStrategy* currentStrategy_ = nullptr;
    EcoCase* currentCase_ = nullptr;
    const EcoComputation* computation_ = nullptr;
};

// A new strategy with the name, description and measures of the predefined strategy
// `name` (marked predefined); null when there is none of that name.
[[nodiscard]] std::unique_ptr<EcoStrategy> CreatePredefinedStrategy(std::string_view name);

}  // namespace ecology

/*
 * Looks both cases up in the definitions and creates what it does not find, so base_ and analysed_
 * point either to a case of the definitions or to one of the temporaries owned here. A filled
 * temporary pointer is the sign that a case was not found. Saving hands the analysed case over to
 * the definitions, while closing without saving only takes it out of the current-case slot.
 */
#include "ecology/results/case_pair.h"

#include <algorithm>

#include "common/core/named_object.h"

namespace ecoresults {

CasePair::CasePair(ecology::EcoDefinitions& definitions, const ecology::EcoScenario& scenario,
                   const ecology::EcoStrategy& strategy)
    : definitions_(definitions) {
    base_ = definitions.FindCaseFor(scenario.Name(), "BASE");
    if (!base_) {
        temporaryBase_ = definitions.CreateCase(kTemporaryBaseName, kTemporaryBaseDescription,
                                                scenario.Name(), "BASE");
        // A temporary base may come back without a strategy. One is then made and kept in
        // temporaryStrategy_, because Bind gets a raw pointer to it. That member is declared
        // before temporaryBase_, so it is destroyed after the case that uses it.
        if (!temporaryBase_->Strategy()) {
            temporaryStrategy_ = ecology::CreatePredefinedStrategy("BASE");
            temporaryBase_->Bind(scenario.Name(), &scenario, temporaryStrategy_->Name(),
                                 temporaryStrategy_.get());
        }
        base_ = temporaryBase_.get();
    }
    analysed_ = definitions.FindCaseFor(scenario.Name(), strategy.Name());
    if (!analysed_) {
        temporaryAnalysed_ = definitions.CreateCase(kSelectedCaseName, kSelectedCaseDescription,
                                                    scenario.Name(), strategy.Name());
        analysed_ = temporaryAnalysed_.get();
    }
    definitions.EnsureComputed(*base_);
    definitions.EnsureComputed(*analysed_);
    definitions.SetCurrentCase(analysed_);
}

CasePair::~CasePair() {
    // This runs before the members are destroyed, so the temporaries can still be compared. A
    // current case that belongs to the definitions stays current.
    ecology::EcoCase* current = definitions_.CurrentCase();
    if (current && (current == temporaryBase_.get() || current == temporaryAnalysed_.get()))
        definitions_.SetCurrentCase(nullptr);
}

bool CasePair::Computed() const {
    return base_->IsComputed() && analysed_->IsComputed();
}

CasePair::SaveResult CasePair::SaveAnalysed(const std::string& name) {
    if (!temporaryAnalysed_)
        return SaveResult::kNotNew;
    // An empty name counts as blank too, since all_of is true for an empty range.
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
    if (blank)
        return SaveResult::kBlank;
    if (definitions_.FindCase(name))
        return SaveResult::kTaken;
    temporaryAnalysed_->SetName(name);
    temporaryAnalysed_->SetDescription("");
    // The address is taken before AddCase, which may empty the unique_ptr.
    ecology::EcoCase* kept = temporaryAnalysed_.get();
    if (!definitions_.AddCase(temporaryAnalysed_)) {
        // A refused case gets its old name back, which FrameTitle needs to show it as "New case".
        temporaryAnalysed_->SetName(kSelectedCaseName);
        temporaryAnalysed_->SetDescription(kSelectedCaseDescription);
        return SaveResult::kTaken;
    }
    analysed_ = kept;
    definitions_.EnsureComputed(*analysed_);
    definitions_.SetCurrentCase(analysed_);
    return SaveResult::kSaved;
}

void CasePair::ForgetAnalysedIfNew() {
    if (temporaryAnalysed_ && definitions_.CurrentCase() == temporaryAnalysed_.get())
        definitions_.SetCurrentCase(nullptr);
}

std::string CasePair::DescriptionLine() const {
    return FormatDescriptionLine("Criteria. ", std::string(analysed_->ScenarioName()),
                                 std::string(analysed_->StrategyName()));
}

std::string CasePair::FrameTitle() const {
    const std::string& name = analysed_->Name();
    if (name == kSelectedCaseName)
        return "New case";
    if (name == "BASE")
        return "Base Case";
    return name;
}

std::string FormatDescriptionLine(const std::string& prefix, const std::string& scenario,
                                  const std::string& strategy) {
    return prefix + "Scenario: " + scenario + ", Strategy: " + strategy + ".";
}

}  // namespace ecoresults

// The two cases the case analysis window compares: the analysed case of a scenario and
// a strategy, and the base case of that scenario (its case with strategy "BASE").
// A missing case is made for the window alone and lives exactly as long as the pair:
// the base as "BASE" ("Base case: no measures at all"), bound to a strategy made like
// the predefined "BASE" when the definitions have none; the analysed case as "Selected
// case" ("New case"), which the user may save under a name of their own. Both are
// computed when the pair is made.
//
// The pair makes the analysed case the definitions' current case and, when it ends,
// never leaves the current case pointing at a temporary case.
#pragma once

#include <memory>
#include <string>

#include "ecology/model/eco_definitions.h"

namespace ecoresults {

inline constexpr const char* kTemporaryBaseName = "BASE";
inline constexpr const char* kTemporaryBaseDescription = "Base case: no measures at all";
inline constexpr const char* kSelectedCaseName = "Selected case";
inline constexpr const char* kSelectedCaseDescription = "New case";

class CasePair {
  public:
    CasePair(ecology::EcoDefinitions& definitions, const ecology::EcoScenario& scenario,
             const ecology::EcoStrategy& strategy);
    ~CasePair();
    CasePair(const CasePair&) = delete;
    CasePair& operator=(const CasePair&) = delete;

    [[nodiscard]] ecology::EcoCase& Analysed() const { return *analysed_; }
    [[nodiscard]] ecology::EcoCase& Base() const { return *base_; }
    // The analysed case is not yet in the definitions.
    [[nodiscard]] bool AnalysedIsNew() const { return temporaryAnalysed_ != nullptr; }
    [[nodiscard]] bool BaseIsTemporary() const { return temporaryBase_ != nullptr; }
    // Both cases were computed.
    [[nodiscard]] bool Computed() const;
    [[nodiscard]] const ecology::EcoDefinitions& Definitions() const { return definitions_; }

    enum class SaveResult { kSaved, kBlank, kTaken, kNotNew };
    // Names the new analysed case and adds it to the definitions, computed; it stays
    // the current case.
    SaveResult SaveAnalysed(const std::string& name);
    // The analysed case stops being current (the window closes without saving it).
    void ForgetAnalysedIfNew();

    // "Criteria. Scenario: S, Strategy: T."
    [[nodiscard]] std::string DescriptionLine() const;
    // The analysed column's title: "Selected case" as "New case", "BASE" as "Base Case".
    [[nodiscard]] std::string FrameTitle() const;

  private:
    ecology::EcoDefinitions& definitions_;
    std::unique_ptr<ecology::EcoStrategy> temporaryStrategy_;
    std::unique_ptr<ecology::EcoCase> temporaryBase_;
    std::unique_ptr<ecology::EcoCase> temporaryAnalysed_;
    ecology::EcoCase* base_ = nullptr;
    ecology::EcoCase* analysed_ = nullptr;
};

// The description line's format with the names as data (a '%' in a name stays).
[[nodiscard]] std::string FormatDescriptionLine(const std::string& prefix,
                                                const std::string& scenario,
                                                const std::string& strategy);

}  // namespace ecoresults

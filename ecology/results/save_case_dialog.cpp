/*
 * Supplies the general name dialog with the rules for a new case name and saves the analysed case
 * under the name entered.
 */
#include "ecology/results/save_case_dialog.h"

#include "ecology/results/results_texts.h"

namespace ecoresults {
namespace {

ui::NameRules CaseNameRules(const CasePair& pair) {
    ui::NameRules rules;
    rules.blankText = Text(kTextPleaseEnterName);
    rules.takenText = Text(kTextCaseNameExists);
    rules.icon = ui::Icon::Stop;
    rules.refuseDigits = true;
    // Holds the pair by reference, so the pair must outlive the dialog.
    rules.taken = [&pair](const std::string& name) {
        return pair.Definitions().FindCase(name) != nullptr;
    };
    return rules;
}

}  // namespace

SaveCaseDialog::SaveCaseDialog(CasePair& pair, QWidget* parent)
    : ui::NameDialog(kDialogId, CaseNameRules(pair), parent), pair_(pair) {}

// Any result other than kSaved counts as not created.
bool SaveCaseDialog::Create(const std::string& name) {
    return pair_.SaveAnalysed(name) == CasePair::SaveResult::kSaved;
}

}  // namespace ecoresults

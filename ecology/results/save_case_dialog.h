// "Save case" (dialog 3200): names the new case of the case analysis window; OK gives
// it the name and adds it to the cases. A blank name, a digit (refused as typed) or a
// name that is taken is refused and the dialog stays open.
#pragma once

#include "common/ui/name_dialog.h"
#include "ecology/results/case_pair.h"

namespace ecoresults {

class SaveCaseDialog : public ui::NameDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3200;
    enum ControlId : int { kName = 101 };

    explicit SaveCaseDialog(CasePair& pair, QWidget* parent = nullptr);

  protected:
    bool Create(const std::string& name) override;

  private:
    CasePair& pair_;
};

}  // namespace ecoresults

// The information dialogs of the main menu: "TERVIK-ZOD Information" (800) with the
// About dialog (100) and the introduction (2300, whose buttons open the introductory
// help topics), and step 1, "Issues and problems in the Varnek area" (900), whose
// problem pictures on the area map open their help topics. The help buttons and
// pictures act through their @HELP contexts.
#pragma once

#include "common/ui/adaptive_dialog.h"

namespace workbench {

inline constexpr int kAboutDialog = 100;
inline constexpr int kIntroductionDialog = 2300;
inline constexpr int kIssuesDialog = 900;

class InformationDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 800;
    enum ControlId : int { kAbout = 101, kIntroduction = 102 };

    explicit InformationDialog(QWidget* parent = nullptr);
};

}  // namespace workbench

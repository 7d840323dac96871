// The dialogs that only inform: issues and problems (600, the map of the bay whose
// pictures lead to help topics and to the species), objectives and criteria (800), the
// introduction (500), the information dialog (700) with the About box (300). Their help
// buttons and pictures carry their contexts in the layouts.
#pragma once

#include "common/ui/adaptive_dialog.h"

namespace biobench {

// Layout-only dialogs, run as ui::AdaptiveDialog(id).
inline constexpr int kIntroductionDialog = 500;
inline constexpr int kAboutDialog = 300;
inline constexpr int kObjectivesDialog = 800;

class InformationDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 700;
    enum ControlId : int { kAbout = 101, kIntroduction = 102 };
    explicit InformationDialog(QWidget* parent = nullptr);
};

class IssuesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 600;
    enum ControlId : int { kGuillemot = 110, kHeartUrchin = 111, kPlaice = 112, kWhelk = 113 };
    explicit IssuesDialog(QWidget* parent = nullptr);
};

}  // namespace biobench

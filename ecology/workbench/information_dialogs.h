// The dialogs that only inform: issues and problems (600, the map of the bay whose
// pictures lead to help topics and to the species), objectives and criteria (800), the
// introduction (500), the information dialog (700) with the About box (300). Their help
// buttons and pictures carry their contexts in the layouts.
#pragma once

#include "common/ui/adaptive_dialog.h"

namespace biobench {

class IntroductionDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 500;
    enum ControlId : int { kPurpose = 101, kMethodology = 102, kArea = 103, kTerminology = 104 };
    explicit IntroductionDialog(QWidget* parent = nullptr) : AdaptiveDialog(kDialogId, parent) {}
};

class AboutDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 300;
    explicit AboutDialog(QWidget* parent = nullptr) : AdaptiveDialog(kDialogId, parent) {}
};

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

class ObjectivesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 800;
    enum ControlId : int { kObjectiveFirst = 111, kObjectiveLast = 113 };
    explicit ObjectivesDialog(QWidget* parent = nullptr);
};

}  // namespace biobench

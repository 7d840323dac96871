#include "ecology/workbench/information_dialogs.h"

namespace biobench {

InformationDialog::InformationDialog(QWidget* parent) : AdaptiveDialog(kDialogId, parent) {
    OnClick(kAbout, [this] {
        AboutDialog about(this);
        about.Run();
    });
    OnClick(kIntroduction, [this] {
        IntroductionDialog introduction(this);
        introduction.Run();
    });
}

}  // namespace biobench

/*
 * Opens the dialogs of the five steps and keeps the last three locked until the model has
 * alternatives. The lock is set from the model at construction and lifted when step 2 ends with
 * OK. Step 1 asks for confirmation first if alternatives exist, and any answer but Yes leaves the
 * model untouched.
 */
#include "planning/mca/ui/mca_menu_dialog.h"

#include "common/ui/message_box.h"
#include "planning/mca/ui/alternatives_dialog.h"
#include "planning/mca/ui/mca_texts.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/ratings_dialog.h"
#include "planning/mca/ui/weights_dialog.h"

namespace mca_ui {

McaMenuDialog::McaMenuDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    EnableSteps(context_.model.Alternatives.Count() > 0);
    OnClick(kStep1, [this] {
        if (context_.model.Alternatives.Count() > 0 &&
            ui::ShowMessage(this, Text(kTextClassValuesLost), Text(kCaptionWarning),
                            ui::Buttons::YesNo, ui::Icon::Stop) != ui::Answer::Yes) {
            return;
        }
        ObjectivesDialog d(context_, this);
        d.Run();
    });
    OnClick(kStep2, [this] {
        AlternativesDialog d(context_, this);
        // OK is proof enough that alternatives exist, because AlternativesDialog::Check refuses an
        // empty selection.
        if (d.Run() == ui::kResultOk)
            EnableSteps(true);
    });
    OnClickRun<RatingsDialog>(kStep3, context_);
    OnClickRun<WeightsDialog>(kStep4, context_);
    OnClickRun<RankingDialog>(kStep5, context_);
}

void McaMenuDialog::EnableSteps(bool enabled) {
    for (const int id : {kStep3, kStep4, kStep5})
        EnableControl(id, enabled);
}

}  // namespace mca_ui

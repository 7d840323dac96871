/*
 * Places the two views in their frames and links them through their selected callbacks: a click in
 * either view writes the model's current index, and the callback then makes the other view follow.
 */
#include "planning/mca/ui/tree_view_dialog.h"

namespace mca_ui {

TreeViewDialog::TreeViewDialog(mca::McaModel& model, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      model_(model),
      callersCurrent_(model.CurrentIndex),
      sideways_(new SidewaysView(model, style_, this)),
      front_(new FrontView(model, style_, this)) {
    // Each view fills its frame below the frame's title.
    auto place = [this](QWidget* view, int frame) {
        const QRect r = ControlRect(frame);
        if (!r.isEmpty())
            view->setGeometry(r.adjusted(2, 18, -2, -2));
    };
    place(sideways_, kSidewaysFrame);
    place(front_, kFrontFrame);
    sideways_->selected = [this] {
        front_->FocusChanged();
        front_->viewport()->update();
    };
    front_->selected = [this] { sideways_->ShowRowOf(model_.CurrentIndex); };
}

TreeViewDialog::~TreeViewDialog() {
    // The views write straight into the caller's model, so the index kept by the constructor is
    // put back here.
    model_.CurrentIndex = callersCurrent_;
}

}  // namespace mca_ui

#include "planning/mca/ui/tree_view_dialog.h"

namespace mca_ui {

TreeViewDialog::TreeViewDialog(mca::McaModel& model, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent),
      model_(model),
      callersCurrent_(model.CurrentIndex),
      sideways_(new SidewaysView(model, style_, this)),
      front_(new FrontView(model, style_, this)) {
    // The trees are drawn in the dialog's scale; each view fills its frame below the
    // frame's title, however tall the title's font makes it.
    style_.Scale(GetAdaptation().targetY, GetAdaptation().designY);
    auto place = [this](QWidget* view, int frame) {
        const QWidget* f = Control(frame);
        if (f && !f->rect().isEmpty())
            view->setGeometry(f->contentsRect().translated(f->mapTo(this, QPoint(0, 0))));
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

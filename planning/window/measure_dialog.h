// The base of the four measure dialogs of a strategy's working copy: some choices take
// effect on the working copy at once (so that the strategy dialog's map follows them);
// ending the dialog any other way than OK restores the working copy as it was when
// the dialog opened.
#pragma once

#include <functional>
#include <optional>

#include "common/ui/adaptive_dialog.h"
#include "planning/data/strategy.h"

namespace workbench {

class MeasureDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    // `changed` runs after every change of the working copy (also the restoring one).
    MeasureDialog(int dialogId, planning::Strategy& copy, std::function<void()> changed,
                  QWidget* parent);

  protected:
    [[nodiscard]] planning::Strategy& Copy() { return copy_; }
    void Changed() const;
    void done(int result) override;

  private:
    planning::Strategy& copy_;
    const planning::Strategy opened_;
    const std::optional<planning::WaterQualityMeasures> openedSet_;
    std::function<void()> changed_;
};

}  // namespace workbench

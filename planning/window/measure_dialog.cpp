/*
 * Keeps a snapshot of the strategy taken at opening and writes it back when the dialog ends with
 * anything but OK.
 */
#include "planning/window/measure_dialog.h"

namespace workbench {

namespace {
// Copies the measures themselves, not the pointer, so later edits through that pointer cannot
// alter the snapshot.
std::optional<planning::WaterQualityMeasures> SetOf(const planning::Strategy& s) {
    if (const planning::WaterQualityMeasures* set = s.WaterQuality())
        return *set;
    return std::nullopt;
}
}  // namespace

MeasureDialog::MeasureDialog(int dialogId, planning::Strategy& copy, std::function<void()> changed,
                             QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent),
      copy_(copy),
      opened_(copy),
      openedSet_(SetOf(copy)),
      changed_(std::move(changed)) {}

void MeasureDialog::Changed() const {
    if (changed_)
        changed_();
}

void MeasureDialog::done(int result) {
    if (result != ui::kResultOk) {
        copy_ = opened_;
        // The set is written back by value, and only if both the strategy and the snapshot have
        // one.
        if (planning::WaterQualityMeasures* set = copy_.WaterQuality(); set && openedSet_)
            *set = *openedSet_;
        // Listeners are told after the restore, so they see the old state.
        Changed();
    }
    ui::AdaptiveDialog::done(result);
}

}  // namespace workbench

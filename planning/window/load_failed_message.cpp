/*
 * Shows the error box for a failed load, with the status message set into one of two texts,
 * depending on whether the program is starting.
 */
#include "planning/window/load_failed_message.h"

#include "common/ui/message_box.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

void ShowLoadFailed(QWidget* parent, const core::IoStatus& status, bool atStart) {
    ui::ShowMessage(parent,
                    Text(atStart ? kTextStartLoadFailed : kTextLoadFailed)
                        .arg(QString::fromStdString(status.message)),
                    Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
}

}  // namespace workbench

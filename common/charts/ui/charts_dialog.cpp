/*
 * Puts a chart over each given frame of the dialog's layout, settling its title before the chart
 * is made.
 */
#include "common/charts/ui/charts_dialog.h"

#include "common/charts/ui/framed_chart.h"
#include "common/ui/wait_cursor.h"

namespace charts {

ChartsDialog::ChartsDialog(int dialogId, std::vector<FramedModel> charts, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent) {
    const ui::WaitCursor wait;
    for (FramedModel& c : charts) {
        // The caption has to be filled in here, before the model is moved away below.
        if (c.model.title.empty())
            c.model.title = ControlText(c.frame).toStdString();
        ShowControl(c.frame, false);
        charts_.push_back(CreateFramedChart(*this, ControlRect(c.frame), std::move(c.model)));
    }
}

}  // namespace charts

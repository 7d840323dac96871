/*
 * Turns an export command into a chosen path, a workbook built on demand and one write, then
 * reports a failure over the parent window.
 */
#include "common/ui/export_request.h"

#include "common/export/export_files.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"

namespace ui {

bool ExportWorkbook(QWidget* parent, const std::function<exporting::Workbook()>& make) {
    const std::optional<QString> path =
        AskSaveFileName(parent, {"Export", "Excel workbook", "*.xlsx", QString()},
                        {{"CSV with provenance comments", "*.csv"}});
    if (!path)
        return false;
    // Declared outside the block so that the WaitCursor object is destroyed before a failure's
    // message box opens.
    core::IoStatus status;
    {
        const WaitCursor wait;
        status = exporting::WriteExport(path->toStdString(), make());
    }
    if (!status) {
        ShowMessage(parent,
                    "The table could not be exported to " + *path + ": " +
                        QString::fromStdString(status.message),
                    "Export", Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace ui

// "Export...": asks for the file (an .xlsx workbook, or a .csv with the provenance as
// comment lines), makes the workbook and writes it; a file that cannot be written is
// told in a message box. The dialogs gather what the workbook holds; this only asks
// and writes.
#pragma once

#include <functional>

#include "common/export/workbook.h"

class QWidget;

namespace ui {

// False when cancelled or not written. `make` is called once a file was chosen.
bool ExportWorkbook(QWidget* parent, const std::function<exporting::Workbook()>& make);

}  // namespace ui

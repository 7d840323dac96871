/*
 * Edits land-use conversions as a table of from-class rows and to-class columns, with the initial
 * areas above and the totals below. A click, Space or F2 leads to ChangeCell, which runs the
 * change dialog, stores the value and its mirror in choice_, and rewrites the cells and totals
 * affected. Edits stay in choice_ until Commit applies them to the strategy's working copy and
 * reports the change.
 */
#include "planning/window/land_use_dialog.h"

#include <QKeyEvent>

#include "common/ui/data_table.h"
#include "planning/window/land_use_change_dialog.h"

namespace workbench {

namespace {
// The colours of the cells that cannot be changed.
const ui::CellColours kReadOnlyColours{QColor(192, 192, 192), Qt::black, QColor(0, 0, 127),
                                       Qt::white};
}  // namespace

LandUseDialog::LandUseDialog(planning::Strategy& copy, std::function<void()> changed,
                             QWidget* parent)
    : MeasureDialog(kDialogId, copy, std::move(changed), parent),
      choice_(planning::LandUseOf(copy)),
      sanctuary_(copy.MeasureActive(planning::kMeasureMangroveSanctuary)) {
    Bind(kWet, choice_.irrigatedWet);
    Bind(kDry, choice_.irrigatedDry);
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetCellEditing(false);
        grid->installEventFilter(this);
        // Rows run from 0 to kTotalRow inclusive, two more than there are classes; the extra field
        // in each is column 0 for the names.
        for (int row = 0; row <= kTotalRow; ++row)
            grid->AppendRow(ui::GridRecord(1 + planning::kLandUseCount, 0.0));
        grid->WriteCell(kInitialRow, 0, std::string("Initial"));
        for (int c = 0; c < planning::kLandUseCount; ++c) {
            grid->WriteCell(kInitialRow, c + 1,
                            planning::kBaseLandUseArea[static_cast<std::size_t>(c)]);
            grid->WriteCell(c + 1, 0, LandUseName(c).toStdString());
        }
        grid->WriteCell(kTotalRow, 0, std::string("Total"));
        for (int row = 0; row <= kTotalRow; ++row) {
            for (int column = 0; column <= planning::kLandUseCount; ++column) {
                // Colouring once is enough: Editable depends on the position and on sanctuary_,
                // which is set only in the constructor.
                if (!Editable(row, column))
                    grid->SetCellColours(row, column, kReadOnlyColours);
            }
        }
        for (int from = 0; from < planning::kLandUseCount; ++from) {
            for (int to = 0; to < planning::kLandUseCount; ++to)
                ShowShift(from, to);
        }
        ShowTotals();
        grid->setAccessibleDescription("Space or F2 changes the conversion of the current cell");
        connect(grid, &QTableWidget::cellClicked, this,
                [this](int row, int column) { ChangeCell(row, column); });
    }
    TransferToControls();
}

// Grid positions are one ahead of class indices: row 3, column 5 asks about the shift from class 2
// to class 4. The row test keeps out the Initial and Total rows, the column test the names.
bool LandUseDialog::Editable(int row, int column) const {
    return row >= 1 && row <= planning::kLandUseCount && column >= 1 &&
           planning::ShiftEditable(row - 1, column - 1, sanctuary_);
}

void LandUseDialog::ShowShift(int from, int to) {
    if (ui::DataTable* grid = Grid(kGrid))
        grid->WriteCell(
            from + 1, to + 1,
            choice_.shifts[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)]);
}

void LandUseDialog::ShowTotals() {
    if (ui::DataTable* grid = Grid(kGrid)) {
        for (int c = 0; c < planning::kLandUseCount; ++c)
            grid->WriteCell(kTotalRow, c + 1, planning::AreaAfterShifts(choice_.shifts, c));
    }
}

void LandUseDialog::ChangeCell(int row, int column) {
    // Clicks and keys arrive for read-only cells too, so this check must come before the positions
    // are turned into class indices.
    if (!Editable(row, column))
        return;
    const int from = row - 1;
    const int to = column - 1;
    LandUseChangeDialog dialog(choice_.shifts, from, to, this);
    (void)dialog.Run();
    // OK or Cancel: the cell takes the dialog's value (the old one after Cancel).
    planning::SetShiftMirrored(choice_.shifts, from, to, dialog.Value());
    // The mirror was written as well, so both cells are redrawn: for classes 2 and 4 these are row
    // 3, column 5 and row 5, column 3.
    ShowShift(from, to);
    ShowShift(to, from);
    ShowTotals();
}

bool LandUseDialog::eventFilter(QObject* watched, QEvent* event) {
    // Space or F2 changes the current cell as a click does; Enter is left to the dialog,
    // where it confirms, as in every other dialog.
    if (watched == Grid(kGrid) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_F2) &&
            key->modifiers() == Qt::NoModifier) {
            const ui::DataTable* grid = Grid(kGrid);
            ChangeCell(grid->CurrentRow(), grid->CurrentColumn());
            // True consumes the key, so the table does not handle it as well.
            return true;
        }
    }
    return MeasureDialog::eventFilter(watched, event);
}

void LandUseDialog::Commit() {
    planning::ApplyLandUse(Copy(), choice_);
    Changed();
}

}  // namespace workbench

/*
 * Moves values between the model and the on-screen grids by way of tables. A derived constructor
 * adds its tables, links them and then calls ShowTables, because loading reads through the links.
 * On Yes the base dialog's OK sequence brings the cells into the tables and calls the editor's
 * Check and Commit; by default Commit writes the tables back through their links.
 */
#include "planning/engine/ui/grid_editor.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <QHeaderView>

#include "common/ui/data_table.h"
#include "common/ui/message_box.h"
#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

GridEditor::GridEditor(int dialogId, QString questionCaption, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), questionCaption_(std::move(questionCaption)) {}

GridEditor::Table& GridEditor::AddTable(int gridId, const std::vector<std::string_view>& rowLabels,
                                        int columns) {
    const int rows = static_cast<int>(rowLabels.size());
    // Each table sits behind its own pointer, so the reference returned here stays valid when a
    // later table makes the vector grow.
    Table& table = *tables_.emplace_back(std::make_unique<Table>(rows, columns));
    std::vector<MatrixColumn> bound;
    for (int c = 0; c < columns; ++c)
        bound.push_back({c + 1, table.ColumnData(c)});
    BindMatrix(gridId, rows, bound);
    if (ui::DataTable* grid = Grid(gridId)) {
        for (int r = 0; r < rows; ++r)
            grid->WriteCell(r, 0, std::string(rowLabels[static_cast<std::size_t>(r)]));
        // A table wider than its grid keeps its row titles in view while it scrolls.
        if (grid->horizontalHeader()->length() > grid->width() - 2 * grid->frameWidth())
            grid->FreezeFirstColumn();
    }
    return table;
}

void GridEditor::ShowTables() {
    // The tables must be filled first, since the transfer shows what they hold at that moment.
    for (const std::unique_ptr<Table>& t : tables_)
        t->Load();
    TransferToControls();
}

void GridEditor::StoreTables() const {
    for (const std::unique_ptr<Table>& t : tables_)
        t->Store();
}

bool GridEditor::RefuseCheck(const QString& text, const QString& caption) {
    ui::ShowMessage(this, text, caption, ui::Buttons::Ok, ui::Icon::Stop);
    return false;
}

// The label goes in with its length because a string_view need not end in a null.
QString GridEditor::LabelText(int text, std::string_view label) {
    return Text(text).arg(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
}

void GridEditor::OnOk() {
    switch (ui::ShowMessage(this, Text(kTextContinueWithValues), questionCaption_,
                            ui::Buttons::YesNoCancel, ui::Icon::Question)) {
        case ui::Answer::Yes:
            ui::AdaptiveDialog::OnOk();
            break;
        case ui::Answer::No:
            CloseWith(ui::kResultCancel);
            break;
        default:
            break;
    }
}

}  // namespace engine_ui

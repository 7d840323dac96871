#include "planning/engine/ui/grid_editor.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/ui/data_table.h"
#include "common/ui/message_box.h"
#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

void GridEditor::Table::Load(int firstRow, const double* rowMajor, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns_; ++c)
            (*this)(firstRow + r, c) = rowMajor[r * columns_ + c];
    }
}

void GridEditor::Table::Store(int firstRow, double* rowMajor, int rows) const {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns_; ++c)
            rowMajor[r * columns_ + c] = (*this)(firstRow + r, c);
    }
}

void GridEditor::Table::LoadRow(int row, std::span<const double> values) {
    for (int c = 0; c < columns_ && c < static_cast<int>(values.size()); ++c)
        (*this)(row, c) = values[static_cast<std::size_t>(c)];
}

void GridEditor::Table::StoreRow(int row, std::span<double> values) const {
    for (int c = 0; c < columns_ && c < static_cast<int>(values.size()); ++c)
        values[static_cast<std::size_t>(c)] = (*this)(row, c);
}

GridEditor::GridEditor(int dialogId, QString questionCaption, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), questionCaption_(std::move(questionCaption)) {}

GridEditor::Table& GridEditor::AddTable(int gridId, const std::vector<std::string_view>& rowLabels,
                                        int columns) {
    const int rows = static_cast<int>(rowLabels.size());
    Table& table = *tables_.emplace_back(std::make_unique<Table>(rows, columns));
    std::vector<MatrixColumn> bound;
    for (int c = 0; c < columns; ++c)
        bound.push_back({c + 1, table.ColumnData(c)});
    BindMatrix(gridId, rows, bound);
    if (ui::DataTable* grid = Grid(gridId)) {
        for (int r = 0; r < rows; ++r)
            grid->WriteCell(r, 0, std::string(rowLabels[static_cast<std::size_t>(r)]));
    }
    return table;
}

bool GridEditor::RefuseCheck(const QString& text, const QString& caption) {
    ui::ShowMessage(this, text, caption, ui::Buttons::Ok, ui::Icon::Stop);
    return false;
}

QString GridEditor::ColumnSumText(std::string_view label) {
    return Text(kTextColumnSum)
        .arg(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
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

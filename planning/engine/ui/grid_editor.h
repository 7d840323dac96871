// The base of the model-value editors: grids whose rows the editor builds (the row
// labels in column 0, read-only), each over a table of values the editor loads from the
// model values and stores back, and the confirmation protocol of their OK button:
// "Continue with entered values?" with Yes (read every cell, run the editor's check,
// store and close; a failed check shows its message and stores nothing), No (close,
// storing nothing) and Cancel (stay open). The Cancel button closes storing nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QString>

#include "common/ui/adaptive_dialog.h"
#include "planning/engine/value_table.h"

namespace engine_ui {

class GridEditor : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    // The values one grid shows: value column c in grid column c + 1.
    using Table = engine::ValueTable;

  protected:
    GridEditor(int dialogId, QString questionCaption, QWidget* parent);

    // Binds grid `gridId` to a new table with one row per label and `columns` value
    // columns; the labels are written into column 0. Link the table to the values it
    // shows, then call ShowTables().
    Table& AddTable(int gridId, const std::vector<std::string_view>& rowLabels, int columns);
    // Loads every table from its links and shows them.
    void ShowTables();
    // Stores every table into its links (the OK sequence's Commit() unless overridden).
    void StoreTables() const;

    // Shows a failed check with the stop icon; returns false for Check().
    bool RefuseCheck(const QString& text, const QString& caption);
    // The editors' text `text` with "%1" the row or column label `label` (for example
    // kTextColumnSum, "Column %1 doesn't count up to 1").
    [[nodiscard]] static QString LabelText(int text, std::string_view label);

    void OnOk() override;
    void Commit() override { StoreTables(); }

  private:
    QString questionCaption_;
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace engine_ui

/*
 * Fills grids from a working copy of the RAM constants and reads them back through the model's
 * validation. Each dialog's constructor names its grids through AddTable, which records where the
 * numbers of a grid begin; Check follows those records to copy the cells into the working copy and
 * has the model judge each table. Commit only gathers texts and stores the copy, so the numbers it
 * writes are those Check has read. The dialogs differ in their tables and label texts, and one of
 * them overrides GatherTexts.
 */
#include "ecology/window/ram_table_editors.h"

#include <QHeaderView>

#include "common/ui/data_table.h"
#include "common/ui/grid_config.h"
#include "ecology/model/ram_labels.h"

namespace biobench {

namespace {

using ecology::RamTable;

std::vector<std::string> SpeciesName(int row) {
    return {std::string(ecology::kRamSpeciesNames[static_cast<std::size_t>(row)])};
}

template <std::size_t N>
std::function<std::vector<std::string>(int)> RecordTexts(
    const std::array<ecology::RelationTexts, N>& texts) {
    // The lambda keeps a reference to the array, not a copy, so the array must outlive it.
    // AddTable calls it only while filling the grid, and the arrays passed are members of values_.
    return [&texts](int row) {
        const ecology::RelationTexts& t = texts[static_cast<std::size_t>(row)];
        return std::vector<std::string>{t.Species, t.Exposure};
    };
}

template <std::size_t N>
void ReadRecordTexts(const ui::DataTable* grid, std::array<ecology::RelationTexts, N>& texts) {
    if (!grid)
        return;
    // One place of the capacity stays free, so a longer text is shortened here rather than
    // refused.
    constexpr std::size_t kCharacters = ecology::kRelationTextCapacity - 1;
    for (std::size_t r = 0; r < N; ++r) {
        const int row = static_cast<int>(r);
        // Columns 0 and 1 repeat the order in which RecordTexts returns species and exposure; the
        // two must change together.
        texts[r] = {ui::CutToCharacters(grid->CellText(row, 0), kCharacters),
                    ui::CutToCharacters(grid->CellText(row, 1), kCharacters)};
    }
}

}  // namespace

RamTableEditor::RamTableEditor(int dialogId, ecology::RamConstants& constants, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), values_(constants) {}

void RamTableEditor::AddTable(int gridId, RamTable table,
                              const std::function<std::vector<std::string>(int)>& texts) {
    ui::DataTable* grid = Grid(gridId);
    if (!grid)
        return;
    grid->verticalHeader()->setVisible(false);
    grid->ClearRows();
    int firstValue = 0;
    for (int r = 0; r < ecology::RamTableRows(table); ++r) {
        ui::GridRecord record;
        for (std::string& text : texts(r))
            record.emplace_back(std::move(text));
        // The label count is the first value column: 1 after SpeciesName, 2 after RecordTexts.
        firstValue = static_cast<int>(record.size());
        for (int f = 0; f < ecology::RamTableFields(table); ++f)
            record.emplace_back(ecology::RamTableValue(*values_, table, r, f));
        grid->AppendRow(record);
    }
    tables_.push_back({gridId, table, firstValue});
}

// Stops at the first refusal. Tables copied before it stay in the working copy, but the caller's
// constants are untouched until Commit stores them.
bool RamTableEditor::Check() {
    for (const Table& t : tables_) {
        ui::DataTable* grid = Grid(t.gridId);
        // A cell still being edited must reach the grid first, or the loop below would read its
        // old value.
        if (!grid || !grid->CommitEdit())
            return false;
        for (int r = 0; r < ecology::RamTableRows(t.table); ++r) {
            for (int f = 0; f < ecology::RamTableFields(t.table); ++f)
                ecology::RamTableValue(*values_, t.table, r, f) =
                    grid->CellNumber(r, t.firstValueColumn + f);
        }
        // The table is judged only after all its cells are copied, so a rule that spans a row sees
        // no mixture of old and new values.
        const auto refusal = ecology::RefuseRamTable(*values_, t.table);
        if (!refusal)
            continue;
        // A negative field means the refusal concerns the row as a whole, and the cursor then goes
        // to its first value. Otherwise field 1 behind two label columns gives column 3.
        const int column = t.firstValueColumn + std::max(refusal->field, 0);
        grid->SetPosition(column, refusal->row);
        const QString row = QString::fromStdString(grid->CellText(refusal->row, 0));
        const QString reason = QString::fromStdString(refusal->reason);
        QString text;
        if (refusal->field < 0) {
            text = QString("%1: %2.").arg(row, reason);
        } else {
            text = QString("%1, %2: the value %3.").arg(row, grid->ColumnTitle(column), reason);
        }
        return Refuse(t.gridId, text, windowTitle());
    }
    return true;
}

void RamTableEditor::Commit() {
    // Must come before Store, or edited record texts would be missing from what is written back.
    GatherTexts();
    values_.Store();
}

BaseIntensitiesDialog::BaseIntensitiesDialog(ecology::RamConstants& constants, QWidget* parent)
    : RamTableEditor(kDialogId, constants, parent) {
    AddTable(kGrid, RamTable::BaseIntensity, [](int row) {
        return std::vector<std::string>{
            std::string(ecology::kIntensityCodeLabels[static_cast<std::size_t>(row)])};
    });
}

DisturbanceRelationDialog::DisturbanceRelationDialog(ecology::RamConstants& constants,
                                                     QWidget* parent)
    : RamTableEditor(kDialogId, constants, parent) {
    // Added before the survival table, so Check reports a refusal here first.
    AddTable(kReproduction, RamTable::ReproductionRelation,
             RecordTexts(values_->ReproductionTexts));
    AddTable(kSurvival, RamTable::SurvivalRelation, RecordTexts(values_->SurvivalTexts));
}

void DisturbanceRelationDialog::GatherTexts() {
    ReadRecordTexts(Grid(kReproduction), values_->ReproductionTexts);
    ReadRecordTexts(Grid(kSurvival), values_->SurvivalTexts);
}

PopulationParametersDialog::PopulationParametersDialog(ecology::RamConstants& constants,
                                                       QWidget* parent)
    : RamTableEditor(kDialogId, constants, parent) {
    AddTable(kGrid, RamTable::PopulationParameters, SpeciesName);
}

SpeciesDistributionDialog::SpeciesDistributionDialog(ecology::RamConstants& constants,
                                                     QWidget* parent)
    : RamTableEditor(kDialogId, constants, parent) {
    AddTable(kGrid, RamTable::SpeciesAbundance, SpeciesName);
}

}  // namespace biobench

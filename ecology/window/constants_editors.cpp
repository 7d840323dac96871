/*
 * Edits the model constants in grids whose cells are bound by pointer to a working copy. Each
 * editor's constructor describes its columns, calls BindGrid for each grid and then
 * TransferToControls to show the values. On OK, Check tests the bound values against their
 * domains, and Commit gathers and stores the copy into the real constants. The measures editor
 * keeps one block of values transposed and moves it back in Gather; the other two bind straight to
 * the working copy.
 */
#include "ecology/window/constants_editors.h"

#include <QHeaderView>

#include "common/ui/data_table.h"
#include "ecology/model/eco_strategy.h"

namespace biobench {

namespace {

using ecology::ConstantDomain;

// "<frame>, <column title>" for a one-row grid.
std::function<QString(int, int)> TitledCells(const ui::AdaptiveDialog& d, int gridId,
                                             const QString& group) {
    // The closure keeps the grid pointer and its own copy of the group text, not the dialog. The
    // title is read only when a cell has to be named, and the column number stands in when there
    // is no grid.
    const ui::DataTable* grid = d.Grid(gridId);
    return [grid, group](int, int column) {
        return group + ", " + (grid ? grid->ColumnTitle(column) : QString::number(column));
    };
}

}  // namespace

ConstantsEditor::ConstantsEditor(int dialogId, ecology::EcoModelConstants& constants,
                                 QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent), values_(constants) {}

// The value pointers are kept for Check as well as given to the grid, so they must stay valid as
// long as the editor. The callers point them into values_ or effects_, which are members. Every
// value from values[0] to values[rows - 1] must exist.
void ConstantsEditor::BindGrid(int gridId, int rows, std::vector<Column> columns,
                               std::function<QString(int, int)> cellName) {
    std::vector<MatrixColumn> matrix;
    for (const Column& c : columns)
        matrix.push_back({c.column, c.values});
    BindMatrix(gridId, rows, matrix);
    if (ui::DataTable* grid = Grid(gridId))
        grid->verticalHeader()->setVisible(false);
    // The columns are moved from here, so this has to follow the loop that reads them.
    grids_.push_back({gridId, rows, std::move(columns), std::move(cellName)});
}

// Goes through the grids in the order they were bound, then column by column and down the rows,
// and stops at the first refused value. Only one cell is reported for each OK.
bool ConstantsEditor::Check() {
    for (const BoundGrid& g : grids_) {
        for (const Column& c : g.columns) {
            for (int r = 0; r < g.rows; ++r) {
                // A per-measure column takes its domain from the row, and the domain stored in the
                // column is then not used.
                const auto refusal = ecology::RefuseConstant(
                    c.values[r], c.perMeasure ? ecology::MeasureEffectDomain(r) : c.domain);
                if (!refusal)
                    continue;
                // The refused cell is made current so that the user can correct it at once; the
                // column comes first in this call.
                if (ui::DataTable* grid = Grid(g.id))
                    grid->SetPosition(c.column, r);
                return Refuse(g.id,
                              QString("%1: the value %2.")
                                  .arg(g.cellName(r, c.column), QString::fromStdString(*refusal)),
                              windowTitle());
            }
        }
    }
    return true;
}

void ConstantsEditor::Commit() {
    // Gather must come before Store, or values edited outside the working copy would not be
    // written back.
    Gather();
    values_.Store();
}

MeasuresEditor::MeasuresEditor(ecology::EcoModelConstants& constants, QWidget* parent)
    : ConstantsEditor(kDialogId, constants, parent) {
    for (int m = 0; m < ecology::kConstantsMeasures; ++m) {
        // Swaps the indices because a bound column needs its rows next to each other in memory.
        // The effect of measure 2 in area 1 is MeasureEffect[2][1]; it is kept in effects_[1][2]
        // and shown in row 2, column 2.
        for (int a = 0; a < ecology::kConstantsAreas; ++a)
            effects_[a][m] = values_->MeasureEffect[m][a];
    }
    ui::DataTable* grid = Grid(kGrid);
    if (grid) {
        for (int m = 0; m < ecology::kConstantsMeasures; ++m) {
            // Rows are appended only where the grid has too few, so that each measure has a row
            // before its label is written.
            if (grid->RowCount() <= m)
                grid->AppendRow({});
            grid->WriteCell(m, 0, std::string(ecology::MeasureLabel(m)));
        }
    }
    std::vector<Column> columns;
    // Column 0 holds the labels, so area a goes to column 1 + a. The final true makes Check use
    // the domain of each measure instead of NotNegative.
    for (int a = 0; a < ecology::kConstantsAreas; ++a)
        columns.push_back({1 + a, effects_[a].data(), ConstantDomain::NotNegative, true});
    // The costs are already one value per measure in a row, so they are bound directly to the
    // working copy and need no step in Gather.
    columns.push_back({6, values_->MeasureCost.data(), ConstantDomain::Finite});
    BindGrid(kGrid, ecology::kConstantsMeasures, columns, [grid](int row, int column) {
        return QString::fromStdString(std::string(ecology::MeasureLabel(row))).trimmed() + ", " +
               (grid ? grid->ColumnTitle(column) : QString());
    });
    // Comes last in the constructor, when the rows exist and the columns are bound.
    TransferToControls();
}

void MeasuresEditor::Gather() {
    // The reverse of the swap in the constructor; both loops must use the same index order, or
    // effects would end up under the wrong measure and area.
    for (int m = 0; m < ecology::kConstantsMeasures; ++m) {
        for (int a = 0; a < ecology::kConstantsAreas; ++a)
            values_->MeasureEffect[m][a] = effects_[a][m];
    }
}

EconomyEditor::EconomyEditor(ecology::EcoModelConstants& constants, QWidget* parent)
    : ConstantsEditor(kDialogId, constants, parent) {
    std::vector<Column> growth;
    // The grid has a single row, so each sector is a column of its own whose pointer leads to just
    // one value.
    for (int s = 0; s < ecology::kConstantsSectors; ++s)
        growth.push_back({s, &values_->Growth[s], ConstantDomain::NotNegative});
    BindGrid(kGrowth, 1, growth, TitledCells(*this, kGrowth, "Economic growth factor per sector"));
    // The position in this array is the grid column: HYF is column 0 and TLC column 9. Reordering
    // it would put values under the wrong titles, and an added factor also needs the loop bound
    // below raised.
    double* const factors[] = {&values_->HYF,  &values_->EYF,  &values_->TYF, &values_->TBF,
                               &values_->TWFv, &values_->TWFo, &values_->FLC, &values_->HLC,
                               &values_->ELC,  &values_->TLC};
    std::vector<Column> factorColumns;
    for (int k = 0; k < 10; ++k)
        factorColumns.push_back({k, factors[k], ConstantDomain::Finite});
    BindGrid(kFactors, 1, factorColumns, TitledCells(*this, kFactors, "Base added values"));
    std::vector<Column> yield;
    for (int a = 0; a < ecology::kConstantsAreas; ++a)
        yield.push_back({a, &values_->BaseYield[a], ConstantDomain::Finite});
    BindGrid(kBaseYield, 1, yield, TitledCells(*this, kBaseYield, "Fishing yield factor"));
    TransferToControls();
}

SeaLevelEditor::SeaLevelEditor(ecology::EcoModelConstants& constants, QWidget* parent)
    : ConstantsEditor(kDialogId, constants, parent) {
    // The columns of the two grids, mapped to their fields (not in the file's order).
    const std::pair<double*, ConstantDomain> first[] = {
        {&values_->TCC, ConstantDomain::Finite}, {&values_->EPT, ConstantDomain::NotZero},
        {&values_->G, ConstantDomain::Finite},   {&values_->DOLP, ConstantDomain::Finite},
        {&values_->A, ConstantDomain::NotZero},  {&values_->HCRIT, ConstantDomain::Finite},
        {&values_->CRC, ConstantDomain::Finite}};
    const std::pair<double*, ConstantDomain> second[] = {
        {&values_->SAFLEV, ConstantDomain::Positive}, {&values_->CCAT, ConstantDomain::Finite},
        {&values_->CRT, ConstantDomain::Finite},      {&values_->CHa, ConstantDomain::Finite},
        {&values_->CPRM, ConstantDomain::Finite},     {&values_->CPT, ConstantDomain::Finite}};
    // Generic because the two arrays differ in length, seven fields and six. Columns are numbered
    // in array order, so in the second grid SAFLEV is column 0 and CCAT column 1.
    const auto columns = [](const auto& fields) {
        std::vector<Column> out;
        int k = 0;
        for (const auto& [value, domain] : fields)
            out.push_back({k++, value, domain});
        return out;
    };
    const QString group = "Sea level rise related variables";
    BindGrid(kFirst, 1, columns(first), TitledCells(*this, kFirst, group));
    BindGrid(kSecond, 1, columns(second), TitledCells(*this, kSecond, group));
    TransferToControls();
}

}  // namespace biobench

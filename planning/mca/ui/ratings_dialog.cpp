/*
 * Lets the planner rate each criterion's alternatives by rough value and class, and edit the class
 * borders in a second dialog. Fill builds the grid and criteria_ together, so a row number leads
 * Moved and Edited back to its criterion, and the column number leads to the alternative. Edited
 * writes straight into the model. ClassBordersDialog instead works on buffers of its own and
 * writes them back in Commit.
 */
#include "planning/mca/ui/ratings_dialog.h"

#include "common/ui/data_table.h"
#include "planning/mca/catalogue_edits.h"
#include "planning/mca/ui/mca_texts.h"

namespace mca_ui {

namespace {
// The alternative of a rating column (pair j holds columns 2j + 1 and 2j + 2).
int AlternativeOf(int column) {
    // Columns 3 and 4 both give 1, as 2 / 2 and 3 / 2 in whole numbers. Column 0 would give 0 as
    // well, so callers must rule it out first.
    return (column - 1) / 2;
}
}  // namespace

std::int16_t RatingsDialog::ClassOf(const QString& text) {
    // Compares with the same labels that Fill offers as choices, so label k gives class k + 1. The
    // empty choice matches none and gives 0.
    for (int k = 0; k < 5; ++k) {
        if (text.compare(ClassLabel(k), Qt::CaseInsensitive) == 0)
            return static_cast<std::int16_t>(k + 1);
    }
    return 0;
}

RatingsDialog::RatingsDialog(McaContext context, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), context_(context) {
    OnClickRun<ClassBordersDialog>(kSetRanges, context_.model);
    OnClick(ui::kResultCancel, [this] { CloseWith(ui::kResultCancel); });
    Fill();
}

void RatingsDialog::Fill() {
    ui::DataTable* grid = Grid(kGrid);
    if (!grid)
        return;
    const mca::McaModel& m = context_.model;
    const int alternatives = m.Alternatives.Count();
    std::vector<std::pair<int, QString>> more;  // the columns of the second alternative on
    for (int j = 0; j < alternatives; ++j) {
        const mca::HierarchyNode& a = *m.Alternatives.At(j);
        const planning::Case* c = context_.objects.FindCaseFor(a.ScenarioName, a.StrategyName);
        const QString name = QString::fromStdString(c ? c->Name() : a.Name());
        const QString rough = name + "\n" + Text(kTextRough);
        const QString cls = name + "\n" + Text(kTextClass);
        // The grid already has one pair of columns, which the first alternative takes. The others
        // are appended as copies of column 1 or 2: three alternatives add four columns, 3 to 6.
        if (j == 0) {
            grid->SetColumnTitle(1, rough);
            grid->SetColumnTitle(2, cls);
        } else {
            more.emplace_back(1, rough);
            more.emplace_back(2, cls);
        }
    }
    grid->AppendColumnsLike(more);
    QStringList labels{QString()};  // empty: not classified
    for (int k = 0; k < 5; ++k)
        labels << ClassLabel(k);
    // Must follow AppendColumnsLike, since the class columns from the second alternative on do not
    // exist before it.
    for (int j = 0; j < alternatives; ++j)
        grid->SetChoiceList(2 * j + 2, labels);

    for (int i = 0; i < m.Nodes.Count(); ++i) {
        mca::HierarchyNode* c = m.Nodes.At(i);
        if (c->Level != 3 || !c->FirstChild)
            continue;
        // Each criterion kept here also gets a grid row below, which keeps row r and criteria_[r]
        // together. Adding one without the other would send edits to the wrong criterion.
        criteria_.push_back(c);
        ui::GridRecord row{c->Name()};
        int j = 0;
        for (const mca::HierarchyNode* a = c->FirstChild; a && j < alternatives;
             a = a->NextSibling, ++j) {
            row.emplace_back(a->RoughValue);
            // ClassIndex counts from 1 and labels from 0: class 3 shows ClassLabel(2). A value
            // outside 1 to 5 shows as empty.
            row.emplace_back(a->ClassIndex >= 1 && a->ClassIndex <= 5
                                 ? ClassLabel(a->ClassIndex - 1).toStdString()
                                 : std::string());
        }
        grid->AppendRow(row);
    }
    // Connected only after the rows are in, so filling the grid cannot come back through Edited.
    connect(grid, &ui::DataTable::PositionChanged, this,
            [this](int row, int column) { Moved(row, column); });
    connect(grid, &ui::DataTable::CellEdited, this,
            [this](int row, int column) { Edited(row, column); });
    grid->SetPosition(1, 0);
    // Called directly so that the mark and the texts are there from the start, whether or not the
    // grid signals the move.
    Moved(0, 1);
}

void RatingsDialog::Moved(int row, int column) {
    ui::DataTable* grid = Grid(kGrid);
    // Also ends the first call from Fill when no criterion has alternatives.
    if (row < 0 || row >= static_cast<int>(criteria_.size()) || column < 0)
        return;
    grid->MarkCell(row, column, kMarkSteps23);

    // Column 0 belongs to no alternative: scenario and strategy are emptied, while the criterion's
    // description still shows.
    const mca::HierarchyNode* a =
        column > 0 ? context_.model.Alternatives.At(AlternativeOf(column)) : nullptr;
    SetControlText(kScenario, a ? QString::fromStdString(a->ScenarioName) : QString());
    SetControlText(kStrategy, a ? QString::fromStdString(a->StrategyName) : QString());
    SetControlText(kDescription,
                   QString::fromStdString(criteria_[static_cast<std::size_t>(row)]->Description()));
}

void RatingsDialog::Edited(int row, int column) {
    if (column < 1 || row < 0 || row >= static_cast<int>(criteria_.size()))
        return;
    // The rating sits in the criterion's own child, not in the node listed in Alternatives. A
    // criterion with fewer children gives nullptr here.
    mca::HierarchyNode* node =
        mca::ChildAt(*criteria_[static_cast<std::size_t>(row)], AlternativeOf(column));
    if (!node)
        return;
    const ui::DataTable* grid = Grid(kGrid);
    // Odd columns hold rough values and even ones classes: column 5 is the rough value of
    // alternative 2, counted from 0.
    if (column % 2 == 1) {
        node->RoughValue = grid->CellNumber(row, column);
    } else {
        node->ClassIndex = ClassOf(QString::fromStdString(grid->CellText(row, column)));
    }
}

void RatingsDialog::OnOk() {
    // Finishes a cell edit still open before the dialog closes; its result does not keep the
    // dialog open.
    if (ui::DataTable* grid = Grid(kGrid))
        (void)grid->CommitEdit();
    CloseWith(ui::kResultOk);
}

ClassBordersDialog::ClassBordersDialog(mca::McaModel& model, QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), model_(model) {
    const int rows = model_.Catalogue.Count();
    for (std::vector<double>& column : borders_)
        column.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (std::size_t k = 0; k < borders_.size(); ++k)
            borders_[k][static_cast<std::size_t>(r)] = model_.Catalogue.At(r)->ClassBorders[k];
    }
    std::vector<MatrixColumn> columns;
    // The grid is bound to the vectors' own storage, so they must not be resized from here on.
    // Border k goes to column k + 1, as column 0 holds the name.
    for (std::size_t k = 0; k < borders_.size(); ++k)
        columns.push_back({static_cast<int>(k) + 1, borders_[k].data()});
    BindMatrix(kGrid, rows, columns);
    if (ui::DataTable* grid = Grid(kGrid)) {
        for (int r = 0; r < rows; ++r)
            grid->WriteCell(r, 0, model_.Catalogue.At(r)->Name());
    }
    TransferToControls();
}

// Until this runs, edits live in borders_ alone. The catalogue must still have the entries and
// order it had on opening, because r indexes both.
void ClassBordersDialog::Commit() {
    for (int r = 0; r < model_.Catalogue.Count(); ++r) {
        for (std::size_t k = 0; k < borders_.size(); ++k)
            model_.Catalogue.At(r)->ClassBorders[k] = borders_[k][static_cast<std::size_t>(r)];
    }
}

}  // namespace mca_ui

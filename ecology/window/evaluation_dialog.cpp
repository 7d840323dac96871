/*
 * Gets the results of the cases once, in the constructor, and serves the grid, the printed report
 * and the exported workbook from that one copy. The vectors cases_ and marks_ run in parallel by
 * case index, and table_ holds references to both, so they are filled before BuildGrid attaches
 * the table and do not change afterwards. A case without criteria stays in the list with its
 * names, and a message after the first show tells the user which cases these are.
 */
#include "ecology/window/evaluation_dialog.h"

#include <QStringList>
#include <QTimer>

#include "common/export/provenance_items.h"
#include "common/ui/export_request.h"
#include "common/ui/message_box.h"
#include "common/ui/model_grid.h"
#include "common/ui/wait_cursor.h"
#include "ecology/results/evaluation_report.h"
#include "ecology/results/evaluation_workbook.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {
// A case without criteria keeps its place as an empty optional, so that index j means the same
// case here as in the list the marks are later read beside.
std::vector<std::optional<ecology::EcoCriteria>> CriteriaOf(
    const std::vector<ecoresults::ReportCase>& cases) {
    std::vector<std::optional<ecology::EcoCriteria>> criteria;
    criteria.reserve(cases.size());
    for (const ecoresults::ReportCase& c : cases)
        criteria.push_back(c.criteria);
    return criteria;
}
}  // namespace

EvaluationDialog::EvaluationDialog(WindowState& state, ecoresults::PrintSettings& print,
                                   QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), state_(state), print_(print) {
    {
        const ui::WaitCursor wait;
        cases_ = ecoresults::EvaluationCases(state.definitions);
    }
    marks_ = ecoresults::MarkBestAndWorst(CriteriaOf(cases_));
    BuildGrid();
    OnClick(kPrint, [this] { PrintReport(); });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
}

// Members are destroyed before the base class deletes its child widgets, so without this step the
// grid would outlive table_ while still pointing to it.
EvaluationDialog::~EvaluationDialog() {
    // The table goes before the grid.
    if (ui::ModelGrid* grid = ModelGridOf(kGrid))
        grid->SetSource(nullptr);
}

exporting::Workbook EvaluationDialog::Workbook(std::time_t exported) const {
    return ecoresults::EvaluationWorkbook(cases_, ExportSource(state_), exported);
}

void EvaluationDialog::showEvent(QShowEvent* event) {
    ui::AdaptiveDialog::showEvent(event);
    // A dialog can get more than one show event; the flag keeps the message to the first.
    if (!reported_) {
        reported_ = true;
        // After the table is on the screen, so that the message stands over it.
        QTimer::singleShot(0, this, [this] { ReportUncomputedCases(); });
    }
}

void EvaluationDialog::ReportUncomputedCases() {
    QStringList failed;
    for (const ecoresults::ReportCase& c : cases_) {
        if (!c.criteria)
            failed << QString::fromStdString(c.name);
    }
    if (!failed.isEmpty()) {
        ui::ShowMessage(this, TextWithName(kTextCasesNotComputed, failed.join(", ").toStdString()),
                        Text(kCaptionProgram), ui::Buttons::Ok, ui::Icon::Exclamation);
    }
}

void EvaluationDialog::BuildGrid() {
    ui::ModelGrid* grid = ModelGridOf(kGrid);
    if (!grid)
        return;
    // The criterion labels stay in view while the case columns scroll.
    grid->FreezeFirstColumn();
    if (cases_.empty()) {
        // Column 1 is titled after case 0: with none, the labels only.
        grid->SetColumnFlags(1, grid->ColumnFlags(1) | ui::kColumnHidden);
    } else {
        // With cases A, B and C, column 1 is titled A and titles holds B and C for the added
        // columns, so case j stands in column j + 1, as table_ expects. The size minus one cannot
        // wrap round here, since the empty list took the other branch.
        grid->SetColumnTitle(1, QString::fromStdString(cases_.front().name));
        std::vector<QString> titles;
        titles.reserve(cases_.size() - 1);
        for (std::size_t j = 1; j < cases_.size(); ++j)
            titles.push_back(QString::fromStdString(cases_[j].name));
        grid->InsertColumnsLike(grid->ColumnCount(), 1, titles);
    }
    // The flag is added to those already set, so a column hidden above for want of cases stays
    // hidden.
    grid->SetColumnFlags(1, grid->ColumnFlags(1) | ui::kColumnHead);
    grid->SetStandingTexts(Text(kTextBestValue), Text(kTextWorstValue));
    grid->SetSource(&table_);
}

void EvaluationDialog::PrintReport() {
    ecoresults::PrintOptionsDialog options(print_, this);
    if (options.Run() != ui::kResultOk)
        return;
    const ecoresults::EvaluationReport report(cases_, clock_.value_or(ecoresults::LocalClock()));
    (void)ecoresults::PrintInteractively(this, print_, report);
}

}  // namespace biobench

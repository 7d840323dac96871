#include "ecology/window/evaluation_dialog.h"

#include <QStringList>
#include <QTimer>

#include "common/export/provenance_items.h"
#include "common/ui/data_table.h"
#include "common/ui/export_request.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/results/criterion_properties.h"
#include "ecology/results/evaluation_report.h"
#include "ecology/results/evaluation_workbook.h"
#include "ecology/results/format_real.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {
const ui::CellColours kHeadColours{kEvaluationHeadColour, Qt::black, Qt::white, Qt::black};
const ui::CellColours kBestColours{kBestColour, Qt::black, kBestColour, Qt::black};
const ui::CellColours kWorstColours{kWorstColour, Qt::black, kWorstColour, Qt::black};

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

exporting::Workbook EvaluationDialog::Workbook(std::time_t exported) const {
    return ecoresults::EvaluationWorkbook(cases_, ExportSource(state_), exported);
}

void EvaluationDialog::showEvent(QShowEvent* event) {
    ui::AdaptiveDialog::showEvent(event);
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
    ui::DataTable* grid = Grid(kGrid);
    if (!grid)
        return;
    grid->SetCellEditing(false);
    // The criterion labels stay in view while the case columns scroll.
    grid->FreezeFirstColumn();
    grid->ClearRows();
    if (cases_.empty()) {
        // Column 1 is titled after case 0: with none, the labels only.
        grid->SetColumnFlags(1, grid->ColumnFlags(1) | ui::kColumnHidden);
    } else {
        grid->SetColumnTitle(1, QString::fromStdString(cases_.front().name));
        for (std::size_t j = 1; j < cases_.size(); ++j)
            grid->InsertColumnLike(grid->ColumnCount(), 1, QString::fromStdString(cases_[j].name));
    }
    const auto columns = static_cast<std::size_t>(grid->ColumnCount());
    ui::GridRecord scenarios(columns, std::string());
    ui::GridRecord strategies(columns, std::string());
    scenarios[0] = std::string("SCENARIO");
    strategies[0] = std::string("STRATEGY");
    for (std::size_t j = 0; j < cases_.size(); ++j) {
        scenarios[j + 1] = cases_[j].scenario;
        strategies[j + 1] = cases_[j].strategy;
    }
    grid->AppendRow(scenarios);
    grid->AppendRow(strategies);
    for (int i = 0; i < ecology::kCriteriaCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui::GridRecord row(columns, std::string());
        row[0] = std::string(ecology::CriterionLabel(i));
        for (std::size_t j = 0; j < cases_.size(); ++j) {
            if (cases_[j].criteria)
                row[j + 1] = ecoresults::FormatReal((*cases_[j].criteria)[k],
                                                    ecoresults::CriterionDecimals(i));
        }
        const int r = grid->AppendRow(row);
        for (std::size_t j = 0; j < cases_.size(); ++j) {
            const int column = static_cast<int>(j) + 1;
            if (marks_[j][k] == ecoresults::Mark::kBest)
                grid->SetCellColours(r, column, kBestColours);
            else if (marks_[j][k] == ecoresults::Mark::kWorst)
                grid->SetCellColours(r, column, kWorstColours);
        }
    }
    grid->SetColumnColours(0, kHeadColours);
    grid->SetRowColours(kScenarioRow, kHeadColours);
    grid->SetRowColours(kStrategyRow, kHeadColours);
    grid->SetColumnFlags(1, grid->ColumnFlags(1) | ui::kColumnHead);
}

void EvaluationDialog::PrintReport() {
    ecoresults::PrintOptionsDialog options(print_, this);
    if (options.Run() != ui::kResultOk)
        return;
    const ecoresults::EvaluationReport report(cases_, clock_.value_or(ecoresults::LocalClock()));
    (void)ecoresults::PrintInteractively(this, print_, report);
}

}  // namespace biobench

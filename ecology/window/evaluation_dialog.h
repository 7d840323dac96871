// Step 6, "Evaluation of cases" (dialog 1400): a column per case (name, scenario,
// strategy, then its thirteen criteria as the tables write them), the best value of
// each criterion green and the worst red, on a grid that asks for the cells it shows
// (evaluation_table.h). Cases not yet computed are computed on opening, under the wait
// cursor (the main menu computes them before, on the worker pool). Print asks the print options
// (3500) and, on OK, prints the evaluation report. "Export..." writes the table with its provenance
// to a workbook or a CSV file.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/results/evaluation_marks.h"
#include "ecology/results/print_settings.h"
#include "ecology/results/report_data.h"
#include "ecology/window/evaluation_table.h"
#include "ecology/window/window_state.h"

namespace biobench {

class EvaluationDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1400;
    enum ControlId : int { kGrid = 101, kHelp = 102, kPrint = 103, kExport = 104 };
    // Rows of the table: the two name rows, then criterion i in row kFirstCriterionRow + i.
    static constexpr int kScenarioRow = EvaluationTable::kScenarioRow;
    static constexpr int kStrategyRow = EvaluationTable::kStrategyRow;
    static constexpr int kFirstCriterionRow = EvaluationTable::kFirstCriterionRow;

    EvaluationDialog(WindowState& state, ecoresults::PrintSettings& print,
                     QWidget* parent = nullptr);
    ~EvaluationDialog() override;

    // The cases as the table and the report show them, in collection order.
    [[nodiscard]] const std::vector<ecoresults::ReportCase>& Cases() const { return cases_; }
    [[nodiscard]] const std::vector<ecoresults::CaseMarks>& Marks() const { return marks_; }
    // What "Export..." writes, dated `exported`.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;
    // The report's clock; the local time unless a test sets one.
    void SetClock(ecoresults::ReportClock clock) { clock_ = clock; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildGrid();
    // Names the cases that could not be computed, once.
    void ReportUncomputedCases();
    void PrintReport();

    WindowState& state_;
    ecoresults::PrintSettings& print_;
    std::vector<ecoresults::ReportCase> cases_;
    std::vector<ecoresults::CaseMarks> marks_;
    EvaluationTable table_{cases_, marks_};
    std::optional<ecoresults::ReportClock> clock_;
    bool reported_ = false;
};

}  // namespace biobench

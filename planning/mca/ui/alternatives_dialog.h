// MCA step 2 (dialog 3100): the cases by strategy (rows) and scenario (columns), read
// only; the selected cases, which all share one scenario or one strategy. OK makes
// them the alternatives, placed under every criterion.
#pragma once

#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/model_grid.h"
#include "planning/data/case_pairs.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class AlternativesDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3100;
    enum ControlId : int { kHelp = 101, kCases = 102, kSelected = 103, kAdd = 104, kRemove = 105 };

    explicit AlternativesDialog(McaContext context, QWidget* parent = nullptr);
    ~AlternativesDialog() override;

  protected:
    bool Check() override;
    void Commit() override;

  private:
    void FillCases();
    void Mark(int row, int column);
    void Add();
    void Remove();
    void ShowSelected(int selectRow);

    McaContext context_;
    planning::CasePairs pairs_;  // the grid's cells, made when shown
    ui::TextCells cells_;
    std::vector<mca::SelectedCase> selected_;
};

}  // namespace mca_ui

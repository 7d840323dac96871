// MCA step 3 (dialog 3300): for every criterion with alternatives (row r = the r-th
// such criterion) a pair of columns per alternative (pair j = the criterion's j-th
// child): the rough value and the class, picked from "Class 1" ... "Class 5" (any other
// text: unclassified). Edits act on the model at once; OK and Cancel both close.
// "Set ranges" opens the class borders (dialog 4000), a record no computation uses.
#pragma once

#include <array>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "planning/mca/ui/mca_context.h"

namespace mca_ui {

class RatingsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3300;
    enum ControlId : int {
        kGrid = 101,
        kHelp = 102,
        kSetRanges = 103,
        kScenario = 104,
        kStrategy = 105,
        kDescription = 106,
    };

    explicit RatingsDialog(McaContext context, QWidget* parent = nullptr);

    // The class a text names (1 to 5, letter case ignored), else 0.
    [[nodiscard]] static std::int16_t ClassOf(const QString& text);

  protected:
    void OnOk() override;

  private:
    void Fill();
    void Moved(int row, int column);
    void Edited(int row, int column);

    McaContext context_;
    std::vector<mca::HierarchyNode*> criteria_;
};

class ClassBordersDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4000;
    enum ControlId : int { kGrid = 101 };

    explicit ClassBordersDialog(mca::McaModel& model, QWidget* parent = nullptr);

  protected:
    void Commit() override;

  private:
    mca::McaModel& model_;
    std::array<std::vector<double>, 5> borders_;  // column k + 1, row = catalogue entry
};

}  // namespace mca_ui

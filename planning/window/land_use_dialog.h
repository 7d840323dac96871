// "Land use development" (dialog 700): the land-use conversions [from][to] in a grid
// (an Initial row, one row per from-class, a Total row) and the irrigated shares. A
// click on an editable cell, or Enter on it, opens "Land use change" (dialog 1000) for
// that pair; its value goes into the cell and its negation into the mirror cell. OK
// applies the grid and the shares; Cancel changes nothing.
#pragma once

#include "planning/data/strategy_editing.h"
#include "planning/window/measure_dialog.h"

namespace workbench {

class LandUseDialog : public MeasureDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 700;
    enum ControlId : int { kGrid = 101, kWet = 103, kDry = 104 };
    // Grid rows: Initial, the six from-classes, Total.
    static constexpr int kInitialRow = 0;
    static constexpr int kTotalRow = planning::kLandUseCount + 1;

    LandUseDialog(planning::Strategy& copy, std::function<void()> changed,
                  QWidget* parent = nullptr);

    // Whether the cell of grid row `row` and column `column` is a conversion the user
    // may set.
    [[nodiscard]] bool Editable(int row, int column) const;
    // Runs dialog 1000 for the cell and writes its value and the mirror.
    void ChangeCell(int row, int column);
    [[nodiscard]] const planning::LandUseTable& Shifts() const { return choice_.shifts; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Commit() override;

  private:
    void ShowShift(int from, int to);
    void ShowTotals();

    planning::LandUseChoice choice_;
    bool sanctuary_;
};

}  // namespace workbench

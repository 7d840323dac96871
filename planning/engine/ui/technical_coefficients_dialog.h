// "Technical coefficients" (dialog 5100): set 0 of the technical and primary-input
// coefficients in one grid (7 sector rows, then the 3 primary inputs). A store needs
// every column to sum to 1 (or 0) and I - A to be invertible; it writes both sets and the
// working matrices.
#pragma once

#include "planning/engine/model_values.h"
#include "planning/engine/ui/grid_editor.h"

namespace engine_ui {

class TechnicalCoefficientsDialog : public GridEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5100;
    enum ControlId : int { kGrid = 101 };

    explicit TechnicalCoefficientsDialog(engine::ModelValues& values, QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override { values_.SetTechnicalCoefficients(edited_); }

  private:
    engine::ModelValues& values_;
    engine::TechnicalCoefficients edited_;  // set 0, as the grid shows and stores it
    Table& table_;
};

}  // namespace engine_ui

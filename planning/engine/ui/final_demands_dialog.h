// "Final demands base case" (dialog 5200): the base-case local consumption, investment
// and export per sector, stored as they are (no check).
#pragma once

#include "planning/engine/model_values.h"
#include "planning/engine/ui/grid_editor.h"

namespace engine_ui {

class FinalDemandsDialog : public GridEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5200;
    enum ControlId : int { kGrid = 101 };

    explicit FinalDemandsDialog(engine::ModelValues& values, QWidget* parent = nullptr);

  private:
    engine::ModelValues& values_;
    Table& table_;
};

}  // namespace engine_ui

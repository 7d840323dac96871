// "Water quality tables" (dialog 5800): the emission coefficients (7 sectors, then the
// population of "Old Town"), the discharge distribution over the locations (the same
// rows) and the dilution per area. A store needs every discharge row to sum to 1 within
// 1e-05; then all three grids are stored.
#pragma once

#include "planning/engine/model_values.h"
#include "planning/engine/ui/grid_editor.h"

namespace engine_ui {

class WaterQualityTablesDialog : public GridEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5800;
    enum ControlId : int { kEmissionGrid = 101, kDischargeGrid = 102, kDilutionGrid = 103 };

    explicit WaterQualityTablesDialog(engine::ModelValues& values, QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override;

  private:
    engine::ModelValues& values_;
    Table& emission_;
    Table& discharge_;
    Table& dilution_;
    engine::ModelValues edited_;
};

}  // namespace engine_ui

// "Investment costs" (dialog 5300) and its four editors (5400-5700): the distribution of
// a measure group's cost over the sectors (one column per measure, 7 sector rows) and
// its costs (row "TOTAL COSTS"). On opening an editor takes the working copies of its
// blocks afresh and shows them; a store needs every distribution column to sum to 1 or 0
// (the costs are outside the check) and writes the blocks and their working copies.
#pragma once

#include "common/ui/adaptive_dialog.h"
#include "planning/engine/investment_groups.h"
#include "planning/engine/model_values.h"
#include "planning/engine/ui/grid_editor.h"

namespace engine_ui {

using engine::InvestmentGroup;

class InvestmentDialog : public GridEditor {
    Q_OBJECT

  public:
    enum ControlId : int { kGrid = 101 };

    InvestmentDialog(InvestmentGroup group, engine::ModelValues& values, QWidget* parent = nullptr);

  protected:
    bool Check() override;
    void Commit() override;

  private:
    InvestmentGroup group_;
    engine::ModelValues& values_;
    engine::InvestmentTables edited_;
    Table& table_;
};

class InvestmentCostsDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5300;
    enum ControlId : int {
        kEnvironmental = 101,
        kLandUse = 102,
        kPublicWorks = 103,
        kEconomic = 104
    };

    explicit InvestmentCostsDialog(engine::ModelValues& values, QWidget* parent = nullptr);

  private:
    engine::ModelValues& values_;
};

}  // namespace engine_ui

// The model-constant editors: "Measures" (3000), "Economy" (3700) and "Sea level rise"
// (3100). Each grid cell is bound to one constant of a working copy; OK commits a cell
// still being edited, refuses a value outside the computation's domain naming its
// cell, and writes the copy back; Cancel changes nothing.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QString>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/working_copy.h"
#include "ecology/model/constants_domain.h"
#include "ecology/model/eco_model_constants.h"

namespace biobench {

class ConstantsEditor : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    // True after an OK that wrote the constants back.
    [[nodiscard]] bool Committed() const { return values_.Stored(); }

  protected:
    ConstantsEditor(int dialogId, ecology::EcoModelConstants& constants, QWidget* parent);

    // One grid column: `rows` constants from `values` (row r at values[r]).
    struct Column {
        int column;
        double* values;
        ecology::ConstantDomain domain;
        bool perMeasure = false;  // row r is measure r: its effect's domain applies
    };
    // Binds the columns of a grid; `cellName` names a cell in refusals.
    void BindGrid(int gridId, int rows, std::vector<Column> columns,
                  std::function<QString(int row, int column)> cellName);

    bool Check() override;
    void Commit() override;
    // Moves what the grids edit into `values_` before it is written back.
    virtual void Gather() {}

    ui::WorkingCopy<ecology::EcoModelConstants> values_;

  private:
    struct BoundGrid {
        int id;
        int rows;
        std::vector<Column> columns;
        std::function<QString(int, int)> cellName;
    };
    std::vector<BoundGrid> grids_;
};

class MeasuresEditor : public ConstantsEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3000;
    enum ControlId : int { kGrid = 101 };
    explicit MeasuresEditor(ecology::EcoModelConstants& constants, QWidget* parent = nullptr);

  protected:
    void Gather() override;

  private:
    // The effects by area, so that each grid column is one array.
    std::array<std::array<double, ecology::kConstantsMeasures>, ecology::kConstantsAreas>
        effects_{};
};

class EconomyEditor : public ConstantsEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3700;
    enum ControlId : int { kGrowth = 101, kBaseYield = 102, kFactors = 103 };
    explicit EconomyEditor(ecology::EcoModelConstants& constants, QWidget* parent = nullptr);
};

class SeaLevelEditor : public ConstantsEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 3100;
    enum ControlId : int { kFirst = 101, kSecond = 102 };
    explicit SeaLevelEditor(ecology::EcoModelConstants& constants, QWidget* parent = nullptr);
};

}  // namespace biobench

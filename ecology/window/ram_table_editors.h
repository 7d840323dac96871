// The RAM input tables: "Base intensities of potential exposure" (2400),
// "Disturbance-effect relation" (2500), "Ecological population-dynamic parameters" (2600)
// and "Distribution of species" (2700). Each grid row is a record of its table, filled
// afresh when the dialog opens; label columns are read-only. OK commits a cell still
// being edited, refuses a value outside the RAM library's domain naming its row, column
// and range with the cursor on the cell, and writes the whole working copy back (2500
// its record texts too); a value the user did not touch is written back to the bit.
// Cancel changes nothing. The cases are left to dialog 2300.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/working_copy.h"
#include "ecology/model/ram_constants.h"
#include "ecology/model/ram_constants_domain.h"

namespace biobench {

class RamTableEditor : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    // True after an OK that wrote the constants back.
    [[nodiscard]] bool Committed() const { return values_.Stored(); }

  protected:
    RamTableEditor(int dialogId, ecology::RamConstants& constants, QWidget* parent);

    // Shows `table` in grid `gridId`: row r starts with the texts `texts(r)`, its numbers
    // follow in the next columns.
    void AddTable(int gridId, ecology::RamTable table,
                  const std::function<std::vector<std::string>(int row)>& texts);

    bool Check() override;
    void Commit() override;
    // Moves edited texts into `values_` before it is written back.
    virtual void GatherTexts() {}

    ui::WorkingCopy<ecology::RamConstants> values_;

  private:
    struct Table {
        int gridId;
        ecology::RamTable table;
        int firstValueColumn;
    };
    std::vector<Table> tables_;
};

class BaseIntensitiesDialog : public RamTableEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2400;
    enum ControlId : int { kGrid = 101 };
    explicit BaseIntensitiesDialog(ecology::RamConstants& constants, QWidget* parent = nullptr);
};

class DisturbanceRelationDialog : public RamTableEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2500;
    enum ControlId : int { kSurvival = 101, kReproduction = 102 };
    explicit DisturbanceRelationDialog(ecology::RamConstants& constants, QWidget* parent = nullptr);

  protected:
    void GatherTexts() override;
};

class PopulationParametersDialog : public RamTableEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2600;
    enum ControlId : int { kGrid = 101 };
    explicit PopulationParametersDialog(ecology::RamConstants& constants,
                                        QWidget* parent = nullptr);
};

class SpeciesDistributionDialog : public RamTableEditor {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 2700;
    enum ControlId : int { kGrid = 101 };
    explicit SpeciesDistributionDialog(ecology::RamConstants& constants, QWidget* parent = nullptr);
};

}  // namespace biobench

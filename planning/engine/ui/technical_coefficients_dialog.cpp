/*
 * Edits set 0 of the coefficients on a private copy that is checked before it reaches the model
 * values. Check stores the table into edited_, and Commit hands edited_ over without storing
 * again, so it relies on Check having run.
 */
#include "planning/engine/ui/technical_coefficients_dialog.h"

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

TechnicalCoefficientsDialog::TechnicalCoefficientsDialog(engine::ModelValues& values,
                                                         QWidget* parent)
    : GridEditor(kDialogId, Text(kCaptionTechnical), parent),
      values_(values),
      edited_{values.technical[0], values.primaryInput[0]},
      table_(AddTable(kGrid, engine::SectorRows(engine::kPrimaryInputLabels), engine::kSectors)) {
    table_.LinkRows(edited_.a[0].data(), 0, engine::kSectors);
    // The primary inputs follow the sectors: with 7 sectors they take rows 7 to 9.
    table_.LinkRows(edited_.v[0].data(), engine::kSectors, engine::kPrimaryInputs);
    ShowTables();
}

bool TechnicalCoefficientsDialog::Check() {
    StoreTables();
    const engine::TechnicalCoefficients& c = edited_;
    if (const engine::ColumnCheck sums = engine::CheckTechnicalCoefficients(c.a, c.v); !sums) {
        return RefuseCheck(
            LabelText(kTextColumnSum,
                      engine::kSectorLabels[static_cast<std::size_t>(sums.failingColumn)]),
            Text(kCaptionTechnical));
    }
    // Correct sums don't settle this: a column with 1 on its own sector and 0 elsewhere sums to 1,
    // yet leaves a column of zeros in I - A.
    if (!engine::TechnicalCoefficientsSolvable(c.a))
        return RefuseCheck(Text(kTextTechnicalSingular), Text(kCaptionTechnical));
    return true;
}

}  // namespace engine_ui

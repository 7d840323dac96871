#include "planning/engine/ui/technical_coefficients_dialog.h"

#include "planning/engine/ui/engine_texts.h"

namespace engine_ui {

namespace {
std::vector<std::string_view> RowLabels() {
    std::vector<std::string_view> labels(engine::kSectorLabels.begin(),
                                         engine::kSectorLabels.end());
    labels.insert(labels.end(), engine::kPrimaryInputLabels.begin(),
                  engine::kPrimaryInputLabels.end());
    return labels;
}
}  // namespace

TechnicalCoefficientsDialog::TechnicalCoefficientsDialog(engine::ModelValues& values,
                                                         QWidget* parent)
    : GridEditor(kDialogId, Text(kCaptionTechnical), parent),
      values_(values),
      table_(AddTable(kGrid, RowLabels(), engine::kSectors)) {
    table_.Load(0, values_.technical[0][0].data(), engine::kSectors);
    table_.Load(engine::kSectors, values_.primaryInput[0][0].data(), engine::kPrimaryInputs);
    TransferToControls();
}

engine::TechnicalCoefficients TechnicalCoefficientsDialog::Read() const {
    engine::TechnicalCoefficients c;
    table_.Store(0, c.a[0].data(), engine::kSectors);
    table_.Store(engine::kSectors, c.v[0].data(), engine::kPrimaryInputs);
    return c;
}

bool TechnicalCoefficientsDialog::Check() {
    const engine::TechnicalCoefficients c = Read();
    if (const engine::ColumnCheck sums = engine::CheckTechnicalCoefficients(c.a, c.v); !sums) {
        return RefuseCheck(
            ColumnSumText(engine::kSectorLabels[static_cast<std::size_t>(sums.failingColumn)]),
            Text(kCaptionTechnical));
    }
    if (!engine::TechnicalCoefficientsSolvable(c.a))
        return RefuseCheck(Text(kTextTechnicalSingular), Text(kCaptionTechnical));
    return true;
}

}  // namespace engine_ui

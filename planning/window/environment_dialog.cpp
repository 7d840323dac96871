#include "planning/window/environment_dialog.h"

#include <QLineEdit>

#include <array>

namespace workbench {

namespace {
constexpr std::array<int, 3> kShareFields = {EnvironmentDialog::kShrimpFarming,
                                             EnvironmentDialog::kPortAndTransport,
                                             EnvironmentDialog::kGeneralIndustry};
}

EnvironmentDialog::EnvironmentDialog(planning::Strategy& copy, std::function<void()> changed,
                                     QWidget* parent)
    : MeasureDialog(kDialogId, copy, std::move(changed), parent),
      choice_(planning::EnvironmentOf(copy)) {
    Bind(kSanctuary, choice_.mangroveSanctuary);
    BindRadioGroup({kNoDrain, kDrain, kDrainWithTreatment}, choice_.collectorDrain);
    BindRadioGroup({kNoMunicipal, kMunicipal1, kMunicipal2}, choice_.municipalTreatment);
    Bind(kShrimpFarming, choice_.shrimpFarmingPercent);
    Bind(kPortAndTransport, choice_.portAndTransportPercent);
    Bind(kGeneralIndustry, choice_.generalIndustryPercent);
    OnClick(kSanctuary, [this] {
        planning::SetMangroveSanctuaryShifts(Copy(), IsChecked(kSanctuary));
        Changed();
    });
    for (const int radio :
         {kNoDrain, kDrain, kDrainWithTreatment, kNoMunicipal, kMunicipal1, kMunicipal2})
        OnClick(radio, [this] { ApplyShown(); });
    for (const int field : kShareFields) {
        if (auto* edit = ControlAs<QLineEdit>(field))
            connect(edit, &QLineEdit::editingFinished, this, [this] { ApplyShown(); });
    }
    TransferToControls();
}

void EnvironmentDialog::ApplyShown() {
    planning::EnvironmentChoice shown = planning::EnvironmentOf(Copy());
    shown.collectorDrain = IsChecked(kDrain) ? planning::CollectorDrainChoice::Drain
                           : IsChecked(kDrainWithTreatment)
                               ? planning::CollectorDrainChoice::DrainWithTreatment
                               : planning::CollectorDrainChoice::None;
    shown.municipalTreatment = IsChecked(kMunicipal1) ? 1 : IsChecked(kMunicipal2) ? 2 : 0;
    double* const percents[] = {&shown.shrimpFarmingPercent, &shown.portAndTransportPercent,
                                &shown.generalIndustryPercent};
    for (std::size_t k = 0; k < kShareFields.size(); ++k) {
        // Only a share the user typed in; a value the field refuses waits for OK.
        const auto* edit = ControlAs<QLineEdit>(kShareFields[k]);
        if (!edit || !edit->isModified())
            continue;
        const ui::FieldCheck check =
            ui::CheckField(Rules(kShareFields[k]), ui::FieldType::Real, edit->text().toStdString());
        if (check.ok)
            *percents[k] = check.number;
    }
    planning::ApplyEnvironment(Copy(), shown);
    Changed();
}

void EnvironmentDialog::Commit() {
    planning::ApplyEnvironment(Copy(), choice_);
    Changed();
}

}  // namespace workbench

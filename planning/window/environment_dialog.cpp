/*
 * Edits the environment measures of a strategy's working copy in two ways. Radio clicks and
 * finished share edits go through ApplyShown, which writes what the controls show straight to the
 * copy, while Commit writes the whole of choice_. Both end in Changed, so the caller can follow
 * the copy.
 */
#include "planning/window/environment_dialog.h"

#include <QLineEdit>

#include <algorithm>
#include <array>
#include <vector>

namespace workbench {

namespace {
using D = EnvironmentDialog;
// The order has to match the percents array in ApplyShown, which pairs the two by index.
constexpr std::array<int, 3> kShareFields = {D::kShrimpFarming, D::kPortAndTransport,
                                             D::kGeneralIndustry};
// The radio groups, radio k for choice k.
const std::vector<int> kDrainRadios = {D::kNoDrain, D::kDrain, D::kDrainWithTreatment};
const std::vector<int> kMunicipalRadios = {D::kNoMunicipal, D::kMunicipal1, D::kMunicipal2};
}  // namespace

EnvironmentDialog::EnvironmentDialog(planning::Strategy& copy, std::function<void()> changed,
                                     QWidget* parent)
    : MeasureDialog(kDialogId, copy, std::move(changed), parent),
      choice_(planning::EnvironmentOf(copy)) {
    Bind(kSanctuary, choice_.mangroveSanctuary);
    BindRadioGroup(kDrainRadios, choice_.collectorDrain);
    BindRadioGroup(kMunicipalRadios, choice_.municipalTreatment);
    Bind(kShrimpFarming, choice_.shrimpFarmingPercent);
    Bind(kPortAndTransport, choice_.portAndTransportPercent);
    Bind(kGeneralIndustry, choice_.generalIndustryPercent);
    OnClick(kSanctuary, [this] {
        planning::SetMangroveSanctuaryShifts(Copy(), IsChecked(kSanctuary));
        Changed();
    });
    // Radios apply on the click, the shares only on editingFinished, so a half-typed number is not
    // applied.
    for (const std::vector<int>* group : {&kDrainRadios, &kMunicipalRadios}) {
        for (const int radio : *group)
            OnClick(radio, [this] { ApplyShown(); });
    }
    for (const int field : kShareFields) {
        if (auto* edit = ControlAs<QLineEdit>(field))
            connect(edit, &QLineEdit::editingFinished, this, [this] { ApplyShown(); });
    }
    TransferToControls();
}

void EnvironmentDialog::ApplyShown() {
    // Starts from the copy, not from choice_, so whatever is not overwritten below, such as the
    // sanctuary, keeps its present value.
    planning::EnvironmentChoice shown = planning::EnvironmentOf(Copy());
    // A negative index counts as 0, the first radio, which is no drain.
    shown.collectorDrain =
        static_cast<planning::CollectorDrainChoice>(std::max(0, CheckedRadio(kDrainRadios)));
    shown.municipalTreatment = std::max(0, CheckedRadio(kMunicipalRadios));
    double* const percents[] = {&shown.shrimpFarmingPercent, &shown.portAndTransportPercent,
                                &shown.generalIndustryPercent};
    // With 40 typed in the first field and the others untouched, only shrimpFarmingPercent becomes
    // 40.
    for (std::size_t k = 0; k < kShareFields.size(); ++k) {
        // Only a share the user typed in; a value the field refuses waits for OK.
        const auto* edit = ControlAs<QLineEdit>(kShareFields[k]);
        if (const auto typed = FieldValue(kShareFields[k]); edit && edit->isModified() && typed)
            *percents[k] = *typed;
    }
    planning::ApplyEnvironment(Copy(), shown);
    Changed();
}

void EnvironmentDialog::Commit() {
    planning::ApplyEnvironment(Copy(), choice_);
    Changed();
}

}  // namespace workbench

// The step's values of one species per area (dialog 1600), for steps 3 to 5 of the RAM
// demonstration: "A" ... "E" with one or two values, captioned with the species; its
// "Export..." writes the table with the analysed case's provenance.
#pragma once

#include <ctime>

#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/results/ram_steps.h"
#include "ecology/results/ram_view_state.h"

namespace ecoresults {

class RamStepTableDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1600;
    enum ControlId : int { kGrid = 101, kExport = 102 };
    // For the step and species of `state` (steps 3 to 5).
    RamStepTableDialog(const core::RamResult& ram, const RamViewState& state,
                       QWidget* parent = nullptr);

    // "Export...": the table with the provenance `provenance` gives for the analysed
    // case (none: no provenance lines beside the step and the species).
    void SetProvenance(exporting::CaseRef analysed, exporting::ProvenanceSource provenance);
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;

  private:
    StepSummary summary_;
    int step_ = 0;
    exporting::CaseRef analysed_;
    exporting::ProvenanceSource provenance_;
};

}  // namespace ecoresults

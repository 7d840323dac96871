#include "ecology/window/case_evaluation.h"

#include "common/ui/progress_run.h"
#include "ecology/window/window_texts.h"

namespace biobench {

bool ComputeUncomputedCases(QWidget* parent, ecology::EcoDefinitions& definitions) {
    const std::vector<ecology::EcoCase*> cases = definitions.UncomputedCases();
    ui::ProgressRunOptions options;
    options.label = Text(kTextComputingCases);
    // A case is computed in microseconds: large chunks keep the shared counter quiet.
    options.chunk = 64;
    return static_cast<bool>(ui::RunWithProgress(
        parent, cases.size(), [&](std::size_t i) { definitions.EnsureCriteria(*cases[i]); },
        options));
}

}  // namespace biobench

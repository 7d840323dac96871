// kavratrv: the headless modes run without any display; everything else opens the
// window program (or, in a build without the window layer, the headless evaluation).
#include "planning/workbench/headless.h"

#ifdef KAVRATRV_HAS_GUI
#include "planning/workbench/gui.h"
#endif

int main(int argc, char** argv) {
    if (const auto status = workbench::RunHeadless(argc, argv))
        return *status;
#ifdef KAVRATRV_HAS_GUI
    return workbench::RunGui(argc, argv);
#else
    return workbench::RunDefaultEvaluation();
#endif
}

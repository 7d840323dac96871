// What the window program's dialogs work on: the planning objects, the MCA section of
// the user-selections file, the settings, the model values and the calculator that
// evaluates the cases with them, and the user-selections file they came from with
// what was last loaded or saved.
// Non-owning; the program owns them.
#pragma once

#include <filesystem>

#include "common/export/workbook.h"
#include "planning/data/mca_section.h"
#include "planning/data/planning_objects.h"
#include "planning/data/unsaved_changes.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/export/planning_provenance.h"
#include "planning/headless/program_settings.h"
#include "planning/mca/mca_model.h"

namespace workbench {

inline constexpr const char* kHelpFile = "TRV-HLP.HLP";
inline constexpr int kHelpTextDialog = 3800;

struct WorkbenchState {
    planning::PlanningObjects& objects;
    planning::McaSection& mca;
    ProgramSettings settings;
    engine::ModelValues& values;
    engine::Calculator& calculator;
    mca::McaModel* mcaModel = nullptr;  // the model the MCA section reads into; none: no MCA steps
    // The user-selections file last read or saved; empty: the predefined objects.
    std::filesystem::path file = {};
    // What the last load or save left on file; the main window marks it when it opens.
    planning::UnsavedChanges changes = {};
};

// Where the state's tables come from, for their exports' provenance.
[[nodiscard]] planning_export::PlanningSource ExportSource(const WorkbenchState& state);
// The provenance of a table of cases, as the window's exports write it.
[[nodiscard]] exporting::ProvenanceSource ProvenanceFor(const WorkbenchState& state);

}  // namespace workbench

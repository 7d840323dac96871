// The window program of kavratrv: start-up, settings, the main step menu and its
// message loop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "planning/data/mca_section.h"
#include "planning/data/planning_objects.h"

namespace workbench {

// `userSelectionsFile`: the file named on the command line, read instead of
// "TERVIK.TRV".
int RunGui(int argc, char** argv, const std::optional<std::string>& userSelectionsFile);

// The user selections the program starts with: `file`, or "TERVIK.TRV" in `workFolder`
// (none: the current directory) without one. A file that cannot be read gives the predefined
// objects and the built-in MCA state; a named file's failure is reported as a load from the main
// menu is, while a missing or damaged "TERVIK.TRV" is silent. Returns the file read; empty
// when the predefined objects were taken.
std::filesystem::path LoadStartUserSelections(
    const std::optional<std::string>& file, planning::PlanningObjects& objects,
    planning::McaSection& mca, bool modelDefinition,
    const std::optional<std::filesystem::path>& workFolder = {});

}  // namespace workbench

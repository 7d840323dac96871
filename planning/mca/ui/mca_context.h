// What the MCA dialogs work on: the program's one MCA model and the planning objects
// whose cases are the alternatives, and the provenance of an exported table of their
// cases (none: the export has no provenance lines). Non-owning.
#pragma once

#include "common/export/workbook.h"
#include "planning/data/planning_objects.h"
#include "planning/mca/mca_model.h"

namespace mca_ui {

struct McaContext {
    mca::McaModel& model;
    planning::PlanningObjects& objects;
    exporting::ProvenanceSource provenance = {};
};

}  // namespace mca_ui

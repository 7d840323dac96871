// What the MCA dialogs work on: the program's one MCA model and the planning objects
// whose cases are the alternatives. Non-owning.
#pragma once

#include "planning/data/planning_objects.h"
#include "planning/mca/mca_model.h"

namespace mca_ui {

struct McaContext {
    mca::McaModel& model;
    planning::PlanningObjects& objects;
};

}  // namespace mca_ui

// Shared pieces of the window-program tests: a planning state with the predefined
// objects, and an MCA section that writes and reads nothing (the MCA has its own tests).
#pragma once

#include <memory>

#include "common/ui/testing/dialog_testing.h"
#include "planning/data/planning_objects.h"
#include "planning/workbench/workbench_state.h"

namespace workbench::testing {

class EmptyMcaSection : public planning::McaSection {
  public:
    void Store(core::StreamWriter&) const override {}
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

struct Fixture {
    Fixture() {
        ui::testing::UseTestEnvironment(kHelpFile);
        objects.BuildPredefined();
    }
    planning::PlanningObjects objects;
    EmptyMcaSection mca;
    WorkbenchState state{objects, mca, ProgramSettings{}};
};

}  // namespace workbench::testing

// Shared pieces of the window-program tests: a planning state with the predefined
// objects, and an MCA section that writes and reads nothing (the MCA has its own tests).
#pragma once

#include <filesystem>
#include <memory>

#include "common/ui/testing/dialog_testing.h"
#include "planning/data/planning_objects.h"
#include "planning/window/workbench_state.h"

namespace workbench::testing {

class EmptyMcaSection : public planning::McaSection {
  public:
    void Store(core::StreamWriter&) const override {}
    bool Parse(core::StreamReader&, const planning::PlanningObjects&) override { return true; }
    void CommitParsed() override {}
    void ResetToBuiltIn() override {}
};

// The predefined objects, evaluated with the default model values and the shipped
// hydrology year files.
struct Fixture {
    Fixture() {
        ui::testing::UseTestEnvironment(kHelpFile);
        objects.BuildPredefined();
        objects.SetCalculator(&calculator);
    }
    planning::PlanningObjects objects;
    EmptyMcaSection mca;
    engine::ModelValues values;
    engine::Calculator calculator{
        values, objects,
        engine::HydrologyYearFiles::LoadFrom(std::filesystem::path(KAVRA_SOURCE_DIR) / "data")};
    WorkbenchState state{objects, mca, ProgramSettings{}, values, calculator};
};

}  // namespace workbench::testing

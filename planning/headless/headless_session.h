// What every headless mode of kavratrv opens first: the model values, the settings, the
// planning state (a user-selections file, or the predefined objects) and the calculator;
// and the check that the hydrology year files some pairs need could be read.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/file_io.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"

namespace workbench {

// One line on standard error, led by the program's name.
void Complain(const std::string& message);

// Tells that the results could not be written to `path`, and why; returns the exit
// status of an output that cannot be written.
int ReportOutputFailed(const std::filesystem::path& path, const std::string& why);
// As above, or status 130 and "interrupted" when the file was held back by an interrupt.
int ReportOutputFailed(const std::filesystem::path& path, const core::IoStatus& status);

// Everything one headless run works on.
struct Session {
    engine::ModelValues values;
    planning::PlanningObjects objects;
    mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection mcaSection{mcaModel};
    std::unique_ptr<engine::Calculator> calculator;
    bool modelDefinitionMode = false;
};

// Model values, settings, the planning state and the calculator. Returns an exit status
// on failure (told on standard error).
std::optional<int> OpenSession(Session& s, const std::optional<std::string>& input);

using ScenarioStrategyPairs =
    std::vector<std::pair<const planning::Scenario*, const planning::Strategy*>>;

// The first year file that one of the pairs needs and that could not be read: a case with
// the regulator is simulated with the year files its rainfall class weighs.
std::optional<std::string> MissingYearFile(const engine::HydrologyYearFiles& files,
                                           const ScenarioStrategyPairs& pairs);

}  // namespace workbench

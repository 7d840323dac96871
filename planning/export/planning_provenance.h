// Where a table of kavratrv came from, as the "Provenance" of its export: the program and
// its version, the user-selections file and when it was saved, the definitions of the
// scenarios and strategies of the table's cases, the model values in force (their file
// and the SHA-256 of their stored form) and the MCA weights and class weights.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/export/workbook.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/model_values.h"
#include "planning/mca/mca_model.h"

namespace planning_export {

struct PlanningSource {
    const planning::PlanningObjects& objects;
    const engine::ModelValues& values;
    std::filesystem::path file;             // the user-selections file; empty: predefined
    std::filesystem::path modelValuesFile;  // the file read; empty or missing: built in
    const mca::McaModel* mca = nullptr;     // none: no MCA lines
};

// The provenance of a table showing `cases` (indices into the case collection).
[[nodiscard]] exporting::Provenance PlanningProvenance(const PlanningSource& source,
                                                       const std::vector<std::size_t>& cases);
// The same for cases given by their names and those of their scenario and strategy (a
// case not saved, or one of another table).
[[nodiscard]] exporting::Provenance PlanningProvenance(
    const PlanningSource& source, const std::vector<exporting::CaseRef>& cases);
// The same with the definitions of further strategies, by name (a table of strategies
// over sampled futures, which has no cases).
[[nodiscard]] exporting::Provenance PlanningProvenance(
    const PlanningSource& source, const std::vector<exporting::CaseRef>& cases,
    const std::vector<std::string>& moreStrategies);

}  // namespace planning_export

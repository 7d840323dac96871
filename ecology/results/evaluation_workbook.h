// The export of the evaluation of cases (step 6): the table as the window shows it (a
// row per criterion, a column per case, the names of each case's scenario and strategy
// in the first two rows, each criterion at its decimals) and its provenance: the
// program, the user-definitions file and when it was saved, the model and RAM
// constants in force (the default files' names and the SHA-256 of the values), the
// scenarios and strategies of the cases. The window's "Export..." and
// `kavrabio --evaluate --xlsx` write this workbook.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "common/export/workbook.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "ecology/results/report_data.h"

namespace ecoresults {

inline constexpr const char* kEvaluationSheet = "Evaluation of cases";

struct EcologySource {
    const ecology::EcoDefinitions& definitions;
    const ecology::EcoModelConstants& model;
    const ecology::RamConstants& ram;
    std::filesystem::path file;             // the user-definitions file; empty: predefined
    std::filesystem::path constantsFolder;  // where the default constants files are read
};

// The table alone, named `name`: a row per criterion, a column per case.
[[nodiscard]] exporting::Table EvaluationTable(const std::vector<ReportCase>& cases,
                                               const std::string& name);
// The provenance alone, of a table showing `cases`.
[[nodiscard]] exporting::Provenance EcologyProvenance(const EcologySource& source,
                                                      const std::vector<exporting::CaseRef>& cases);
[[nodiscard]] std::vector<exporting::CaseRef> CaseRefs(const std::vector<ReportCase>& cases);

[[nodiscard]] exporting::Workbook EvaluationWorkbook(const std::vector<ReportCase>& cases,
                                                     const EcologySource& source,
                                                     std::time_t exported);

}  // namespace ecoresults

// The two files an export writes: an .xlsx workbook (the table on its first sheet, with
// bold titles, numbers stored as numbers at their decimals and columns wide enough, any
// further tables on sheets after it, and a "Provenance" sheet), or a .csv whose provenance
// comes first as comment lines ("# " and the line's fields) before the header, a further
// table after a blank line. Each file is written beside its target and
// renamed over it when whole, so a failed export leaves the earlier file as it was.
#pragma once

#include <string>

#include "common/core/file_io.h"
#include "common/export/workbook.h"

namespace exporting {

inline constexpr const char* kProvenanceSheet = "Provenance";

[[nodiscard]] core::IoStatus WriteXlsx(const std::string& path, const Workbook& workbook);
[[nodiscard]] core::IoStatus WriteCsv(const std::string& path, const Workbook& workbook);
// The CSV text of WriteCsv.
[[nodiscard]] std::string CsvText(const Workbook& workbook);
// WriteXlsx for a name ending in ".csv" (any case) WriteCsv, else WriteXlsx.
[[nodiscard]] core::IoStatus WriteExport(const std::string& path, const Workbook& workbook);

}  // namespace exporting

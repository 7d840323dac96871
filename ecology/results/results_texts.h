// The fixed texts of the ecology result dialogs, by number, from the string table
// resource "ecology_results" (each text once).
#pragma once

#include <QString>

namespace ecoresults {

enum TextId : int {
    kCaptionCaseAnalysis = 10,
    kTextSaveCaseFirst = 11,
    kTextCaseNotComputed = 12,
    kTextPleaseEnterName = 20,
    kTextCaseNameExists = 21,
    kCaptionPrintToPdf = 30,
    kTextPdfFiles = 31,
    kTextPrinting = 32,
    kTextCancel = 33,
    kCaptionFont = 34,
};

// The text of a number; empty when the table has none.
QString Text(int id);

}  // namespace ecoresults

// The program's fixed texts, from its string table resource (each text once).
#pragma once

#include <QString>

namespace workbench {

enum TextId : int {
    kTextPleaseEnterName = 30,
    kTextNameExists = 31,
    kCaptionInformation = 40,
    kCaptionWarning = 41,
    kCaptionErrorMessage = 42,
    kTextStepNotAvailable = 60,
    kTextSaveFailed = 61,  // %1: the whole sentence, with its reason
    kTextLoadFailed = 62,  // %1: the reason
    kTextExitQuestion = 70,
    kCaptionExit = 71,
    kCaptionIllegalNumber = 80,
    kTextNourishmentRange = 81,
    kTextGroundwaterRange = 82,
};

// The text of a number; empty when the table has none.
QString Text(int id);

}  // namespace workbench

// The window program's fixed texts, from its string table resource (each text once).
#pragma once

#include <QString>

#include "common/ui/removal_rules.h"

namespace biobench {

enum TextId : int {
    kTextRamLibraryMissing = 10,
    kCaptionSystemError = 11,
    kCaptionProgram = 12,
    kTextStepNotAvailable = 13,
    kTextExitQuestion = 14,
    kTextSaveFailed = 15,  // %1: the reason
    kTextLoadFailed = 16,  // %1: the reason
    kCaptionError = 17,
    kTextConstantsSaveFailed = 19,     // %1: the reason
    kTextRamConstantsSaveFailed = 20,  // %1: the reason
    kTextRamLibraryCopy = 21,
    kCaptionLoadConstants = 22,
    kCaptionSaveConstants = 23,
    kTextConstantsFiles = 24,
    kCaptionLoadRamConstants = 25,
    kCaptionSaveRamConstants = 26,
    kTextRamConstantsFiles = 27,
    kTextPleaseEnterName = 30,
    kTextScenarioNameExists = 31,
    kTextStrategyNameExists = 32,
    kCaptionRemoveScenario = 40,
    kTextPredefinedScenario = 41,
    kTextScenarioInUse = 42,   // %1: the name
    kTextRemoveScenario = 43,  // %1: the name
    kTextSaveScenarioFirst = 44,
    kCaptionAddScenario = 45,
    kCaptionRemoveStrategy = 50,
    kTextPredefinedStrategy = 51,
    kTextStrategyInUse = 52,   // %1: the name
    kTextRemoveStrategy = 53,  // %1: the name
    kTextSaveStrategyFirst = 54,
    kCaptionWarning = 55,
    kTextStrategyCaption = 56,         // %1: the name
    kTextStrategyCaptionChanged = 57,  // %1: the name
    kTextDischargeTooHigh = 58,
    kCaptionDischarge = 59,
    kTrendNegative = 60,
    kTrendNone = 61,
    kTrendPositive = 62,
    kCaptionBitmap = 70,
    kCaptionEvaluateCase = 80,
    kTextSelectField = 81,
    kCaptionRemoveCase = 82,
    kTextSelectDefinedCase = 83,
    kTextPredefinedCase = 84,
    kTextRemoveCase = 85,        // %1: the name
    kTextCasesNotComputed = 86,  // %1: the names
    kTextComputingCases = 87,
    kTextBestValue = 88,
    kTextWorstValue = 89,
};

// The text of a number; empty when the table has none.
QString Text(int id);

// The text with %1 replaced by `name` as it is (a "%1" in a name stays as typed).
QString TextWithName(int id, const std::string& name);

// The texts of a removal, by number (`inUse` 0: never in use).
ui::RemovalTexts RemovalTextsOf(int caption, int predefined, int question, int inUse = 0);

}  // namespace biobench

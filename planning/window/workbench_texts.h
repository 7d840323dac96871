// The program's fixed texts, from its string table resource (each text once).
#pragma once

#include <QString>

#include "common/ui/removal_rules.h"

namespace workbench {

enum TextId : int {
    kTextPleaseEnterName = 30,
    kTextNameExists = 31,
    kCaptionInformation = 40,
    kCaptionWarning = 41,
    kCaptionErrorMessage = 42,
    kTextStepNotAvailable = 60,
    kTextSaveFailed = 61,       // %1: the whole sentence, with its reason
    kTextLoadFailed = 62,       // %1: the reason
    kTextStartLoadFailed = 63,  // %1: the reason
    kTextExitQuestion = 70,
    kCaptionExit = 71,
    kTextSaveChangesTo = 72,  // %1: the file's name
    kTextSaveChangesToFile = 73,
    kCaptionIllegalNumber = 80,
    kTextNourishmentRange = 81,
    kTextGroundwaterRange = 82,
    kTextLandUseChangeRange = 83,  // %2: the largest change
    kCaptionChangeLandUse = 84,
    kCaptionEvaluateCase = 90,
    kTextSelectField = 91,
    kCaptionRemoveCase = 92,
    kTextSelectDefinedCase = 93,
    kTextPredefinedCase = 94,
    kTextRemoveCase = 95,  // %1: the name
    kCaptionRemoveScenario = 100,
    kTextPredefinedScenario = 101,
    kTextRemoveScenario = 102,  // %1: the name
    kTextScenarioInUse = 103,   // %1: the name
    kTextSaveScenarioFirst = 104,
    kCaptionAddScenario = 105,
    kCaptionRemoveStrategy = 110,
    kTextPredefinedStrategy = 111,
    kTextRemoveStrategy = 112,  // %1: the name
    kTextStrategyInUse = 113,   // %1: the name
    kTextSaveStrategyFirst = 114,
    kCaptionStrategy = 115,
    kTextStrategyCaption = 116,  // %1: the name
    kTextNoBlanksInName = 117,
    kTextBestOfAllCases = 120,  // a cell's accessible description in the overview
    kTextWorstOfAllCases = 121,
    kTextEvaluatingCases = 122,  // the progress of many cases' evaluation
};

// The text of a number; empty when the table has none.
QString Text(int id);

// The texts of a removal, by number (`inUse` 0: never in use).
ui::RemovalTexts RemovalTextsOf(int caption, int predefined, int question, int inUse = 0);

}  // namespace workbench

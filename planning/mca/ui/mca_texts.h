// The fixed texts and captions of the MCA dialogs (by number, from the string table
// resource "mca"), and their colours.
#pragma once

#include <QColor>
#include <QString>

#include "common/ui/data_table.h"

namespace mca_ui {

enum TextId : int {
    kCaptionWarning = 10,
    kCaptionError = 11,
    kTextClassValuesLost = 20,
    kTextObjectNotFound = 21,
    kTextCriterionNotFound = 22,
    kTextLastItem = 23,
    kTextPredefinedCriterion = 24,
    kTextUsedCriterion = 25,
    kTextCriterionInHierarchy = 26,
    kTextNameExists = 30,
    kTextEnterName = 31,
    kTextNewObjective = 32,
    kTextNewCriterion = 33,
    kTextNewScenario = 34,
    kTextNewStrategy = 35,
    kCaptionAddObjective = 36,  // then add criterion, change objective, change criterion
    kTextCaseNotCalculated = 40,
    kTextSameScenarioOrStrategy = 41,
    kTextCaseSelected = 42,
    kTextSelectCases = 43,
    kTextSaveCriterionWeights = 50,
    kTextSaveQuestion = 51,
    kTextWeightsRefused = 52,
    kClassLabelFirst = 60,  // "Class 1" to "Class 5"
    kTextRough = 65,
    kTextClass = 66,
    kTextWeights = 67,
    kTextNodes = 68,
    kTextRankColumn = 70,  // %1: the place
    kTextComputingRanks = 71,
    kTextCaseRemoved = 72,
};

// The text of a number, from the MCA string table; empty when the table has none.
QString Text(int id);
// The label of class k (0 to 4).
inline QString ClassLabel(int k) {
    return Text(kClassLabelFirst + k);
}

// The help-text dialog and the step-4 help text.
inline constexpr int kHelpTextDialog = 3800;
inline constexpr const char* kStep4HelpText = "mcastep4";

// Cell marks (background and text); the marked cell is the current one, so it looks the
// same with the selection on it.
inline const ui::CellColours kMarkSteps23{QColor(0, 0, 127), Qt::white, QColor(0, 0, 127),
                                          Qt::white};
inline const ui::CellColours kMarkStep4{QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 255, 0),
                                        QColor(0, 0, 255)};

}  // namespace mca_ui

// The fixed texts, captions and colours of the MCA dialogs.
#pragma once

#include <QColor>

#include "common/ui/data_table.h"

namespace mca_ui {

// These are inline constants, so each .cpp that includes the header shares one definition and no
// separate source file is needed.
inline constexpr const char* kCaptionWarning = "Warning";
inline constexpr const char* kCaptionError = "Error Message";

// Class values are kept on the alternative nodes below the criteria, and step 1 takes those nodes
// away when it opens, hence the question.
inline constexpr const char* kTextClassValuesLost = "All class values will be lost, continue?";
// Shown by step 1 when a chosen list row has no matching child under the goal.
inline constexpr const char* kTextObjectNotFound = "Object not found!";
inline constexpr const char* kTextCriterionNotFound = "Criterion not found!";
// Shared by two lists of step 1: the objectives and the criteria catalogue each refuse to lose
// their last row.
inline constexpr const char* kTextLastItem = "The last item in this list can not be deleted!";
inline constexpr const char* kTextPredefinedCriterion =
    "Criterium defined by TERVIK+ may not be deleted!";
inline constexpr const char* kTextUsedCriterion = "Used Criterion!";
inline constexpr const char* kTextCriterionInHierarchy =
    "This criterion already exists in the hierarchy!";
// This text and the next are the two refusals of the name check in the criterion modes; the dialog
// stays open after either.
inline constexpr const char* kTextNameExists = "This name exists already. Please try another name.";
inline constexpr const char* kTextEnterName = "Please enter a name.";
// Starting names for new entries. Adding an objective also hands the scenario and strategy names
// to the model, along with its own.
inline constexpr const char* kTextNewObjective = "New objective";
inline constexpr const char* kTextNewCriterion = "New Criterion";
inline constexpr const char* kTextNewScenario = "New Scenario";
inline constexpr const char* kTextNewStrategy = "New Strategy";

inline constexpr const char* kTextCaseNotCalculated =
    "This case has not yet been calculated, please select another case!";
inline constexpr const char* kTextSameScenarioOrStrategy =
    "All Cases in list must have same scenario or strategy!";
inline constexpr const char* kTextCaseSelected = "This case has already been selected!";
inline constexpr const char* kTextSelectCases = "Please select cases for ranking!";

inline constexpr const char* kTextSaveCriterionWeights = "Do you want to save criterion weights?";
inline constexpr const char* kTextSaveQuestion = "Do you want to save?";
inline constexpr const char* kTextWeightsRefused = "Weights must not be negative or all 0.";

// The order carries meaning: the label at index k stands for class k + 1, so "Class 3" is at index
// 2 and is stored as 3. The ratings table reads and writes classes by this position and counts on
// exactly five labels; 0 has no label and means unclassified.
inline constexpr const char* kClassLabels[] = {"Class 1", "Class 2", "Class 3", "Class 4",
                                               "Class 5"};
// This and the next text form the second line of the column titles in step 3, below the name of
// the case or alternative.
inline constexpr const char* kTextRough = "Rough";
inline constexpr const char* kTextClass = "Class";
inline constexpr const char* kTextWeights = "Weights";
inline constexpr const char* kTextNodes = "Nodes";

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

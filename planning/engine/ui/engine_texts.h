// The fixed texts of the model-value editors and result views, by number, from the
// string table resource "engine" (each text once).
#pragma once

#include <QString>

namespace engine_ui {

enum TextId : int {
    kCaptionError = 10,
    kTextContinueWithValues = 11,
    kTextColumnSum = 12,  // %1: the column's label
    kCaptionTechnical = 20,
    kTextTechnicalSingular = 21,
    kCaptionFinalDemands = 22,
    kCaptionWaterQuality = 23,
    kTextDischargeSum = 24,  // %1: the sector's label
    kCaptionDischarges = 25,
    // Per investment group, in the order environmental, land use, public works,
    // economic: the question's caption, then the refusal's.
    kCaptionInvestmentsFirst = 30,
    kCaptionSaveFile = 40,
    kCaptionOpenFile = 41,
    kTextModelValuesFiles = 42,
    kCaptionCalibrate = 50,
    kTextGreaterThanZero = 51,
    kCaptionCaseAnalysis = 52,
    kTextSaveCaseFirst = 53,
    kTextNewCase = 54,
    kTextBaseCase = 55,
    kTextAnalysisCaption = 56,  // %1: the scenario, %2: the strategy
};

// The text of a number; empty when the table has none.
QString Text(int id);

}  // namespace engine_ui

// "Criteria" (dialog 600): eighteen criteria of the case of a scenario and a strategy
// beside those of the base case, the better value of each row green and the worse red.
// Without a case of that pair a new case is evaluated, unsaved until the caller's save
// action adds it; an unsaved case dies with the dialog. Without a base case "BASE" the
// comparison is a fresh evaluation of "BAUCC0" with "AUTONOM" (the engine's stand-ins
// when those are gone), which is never added. "Export..." writes the criteria of both
// cases with the provenance the caller lends.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"

namespace engine_ui {

// What the caller lends the dialog: saving a new case (true when the collection took
// it), and the water-quality and erosion views of the current case.
struct CaseAnalysisActions {
    std::function<bool(std::unique_ptr<planning::Case>& unsaved)> save;
    std::function<void(planning::Case& current)> waterQuality;
    std::function<void(planning::Case& current)> erosion;
    exporting::ProvenanceSource provenance = {};
};

// One row: its label, the CaseResults index, whether higher is better, and the
// controls of the base and the current value.
struct CriterionRow {
    const char* label;
    int result;
    bool higherIsBetter;
    int baseControl;
    int currentControl;
};
extern const std::array<CriterionRow, 18> kCriterionRows;

class CaseAnalysisDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 600;
    enum ControlId : int {
        kSave = 101,
        kPrint = 102,
        kBaseTitle = 160,
        kCurrentTitle = 161,
        kPrintText = 162,
        kWaterQuality = 163,
        kErosion = 164,
        kExport = 165,
    };
    enum class Mark { Plain, Better, Worse };

    // `calculator` evaluates the comparison when there is no base case (may be null:
    // the comparison is then all zeros).
    CaseAnalysisDialog(planning::PlanningObjects& objects, const engine::Calculator* calculator,
                       const std::string& scenarioName, const std::string& strategyName,
                       CaseAnalysisActions actions, QWidget* parent = nullptr);
    ~CaseAnalysisDialog() override;

    // The name of the case shown, once it is in the collection; empty for an unsaved
    // case (or none).
    [[nodiscard]] std::string CurrentCaseName() const;
    [[nodiscard]] bool Unsaved() const { return unsaved_ != nullptr; }
    [[nodiscard]] Mark MarkOf(int control) const;

    // Runs the save action; true when the case is in the collection now.
    bool Save();
    // What "Export..." writes, dated `exported`: per criterion the base and the current
    // value, at the decimals the dialog shows.
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;

  protected:
    bool SaveChanges() override { return Save(); }

  private:
    void ShowValues(const planning::CaseResults& base);
    void ShowCurrentTitle();

    planning::PlanningObjects& objects_;
    CaseAnalysisActions actions_;
    std::unique_ptr<planning::Case> unsaved_;
    std::string savedName_;  // the case shown, when it is in the collection
    std::array<Mark, 160> marks_{};
    planning::CaseResults base_{};
    exporting::CaseRef baseRef_;
};

}  // namespace engine_ui

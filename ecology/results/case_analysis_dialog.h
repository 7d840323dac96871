// "Analysis of cases - Results" (dialog 1300), the case analysis window: the analysed
// case of a scenario and a strategy against its base case, criterion by criterion,
// the better and the worse value of each coloured. From here the user opens the water
// quality (2800), the socio-economic charts (1900), saves a new case (3200) and prints
// the analysis report (3500), and the RAM demonstration (1500). In the new-case state closing asks
// "Save case before closing?"; the temporary cases end with the window.
#pragma once

#include <array>
#include <ctime>
#include <memory>

#include <QColor>

#include "common/export/workbook.h"
#include "common/ui/adaptive_dialog.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/results/case_pair.h"
#include "ecology/results/print_settings.h"
#include "ecology/results/report_data.h"

namespace ecoresults {

// The colours of a value that is better or worse than the other case's, and of none.
inline const QColor kBetterColour(0, 192, 0);
inline const QColor kWorseColour(255, 0, 0);
inline const QColor kNoChangeColour(255, 255, 255);

inline constexpr const char* kNoRamResults = "No RAM results for case %1.";
inline constexpr const char* kRamHelpFile = "KBioInfo.HLP";
inline constexpr int kRamHelpContext = 624;

class CaseAnalysisDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 1300;
    enum ControlId : int {
        kBiodiversity = 101,
        kWaterQuality = 142,
        kSocioEconomic = 143,
        kSave = 144,
        kPrint = 145,
        kDescription = 146,
        kAnalysedFrame = 147,
        kNoChangeSample = 148,
        kWorseSample = 149,
        kBetterSample = 150,
        kExport = 153,
        kHelp = 998,
    };
    // Row r's value controls: analysed kFirstAnalysed + r, base kFirstBase + r.
    static constexpr int kFirstAnalysed = 116;
    static constexpr int kFirstBase = 129;

    CaseAnalysisDialog(ecology::EcoDefinitions& definitions, const ecology::EcoScenario& scenario,
                       const ecology::EcoStrategy& strategy, PrintSettings& print,
                       QWidget* parent = nullptr);
    ~CaseAnalysisDialog() override;

    [[nodiscard]] const CasePair& Pair() const { return *pair_; }
    // The report's clock; the local time unless a test sets one.
    void SetClock(ReportClock clock) { clock_ = clock; }
    [[nodiscard]] AnalysisReportData ReportData() const;
    // "Export...": the criteria of both cases (the analysed case first) with the
    // provenance `provenance` gives (none: no provenance lines).
    void SetProvenance(exporting::ProvenanceSource provenance) {
        provenance_ = std::move(provenance);
    }
    [[nodiscard]] exporting::Workbook Workbook(std::time_t exported) const;

  protected:
    bool SaveChanges() override { return SaveCase(); }

  private:
    void ShowValues();
    // The save action of button 144: true when the case was saved.
    bool SaveCase();
    void PrintReport();
    // Button 101: the RAM demonstration (1500) with its help, when both cases have results.
    void ShowRamDemonstration();

    std::unique_ptr<CasePair> pair_;
    PrintSettings& print_;
    std::array<double, ecology::kCriteriaCount> analysed_{};
    std::array<double, ecology::kCriteriaCount> base_{};
    std::optional<ReportClock> clock_;
    exporting::ProvenanceSource provenance_;
};

}  // namespace ecoresults

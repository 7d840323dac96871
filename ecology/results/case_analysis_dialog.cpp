/*
 * Shows an analysed case beside its base case, colours each criterion by which of the two does
 * better, and opens the further views, the export and the printed report from buttons. The pair of
 * cases is created in the constructor and shared by all the handlers. ShowValues copies its
 * criteria into the row arrays bound to the controls, and has to run again whenever the pair
 * changes, as SaveCase does. Export and printing both start from ReportData, so they report the
 * same two cases.
 */
#include "ecology/results/case_analysis_dialog.h"

#include "common/export/provenance_items.h"
#include "common/ui/export_request.h"
#include "ecology/results/evaluation_workbook.h"

#include "common/charts/ui/chart_server.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "ecology/results/analysis_report.h"
#include "ecology/results/criterion_properties.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/results_texts.h"
#include "ecology/results/save_case_dialog.h"
#include "ecology/results/socio_economic_dialog.h"
#include "ecology/results/water_quality_dialog.h"

namespace ecoresults {

CaseAnalysisDialog::CaseAnalysisDialog(ecology::EcoDefinitions& definitions,
                                       const ecology::EcoScenario& scenario,
                                       const ecology::EcoStrategy& strategy, PrintSettings& print,
                                       QWidget* parent)
    : ui::AdaptiveDialog(kDialogId, parent), print_(print) {
    {
        // The wait cursor lasts only for this block, while the pair is being made.
        const ui::WaitCursor wait;
        pair_ = std::make_unique<CasePair>(definitions, scenario, strategy);
    }
    // The arrays are indexed by table row, not by criterion number, and each column's control ids
    // must run on consecutively from its first one.
    for (int r = 0; r < ecology::kCriteriaCount; ++r) {
        Bind(kFirstAnalysed + r, analysed_[static_cast<std::size_t>(r)]);
        Bind(kFirstBase + r, base_[static_cast<std::size_t>(r)]);
    }
    OnClick(kBiodiversity, [this] { ShowRamDemonstration(); });
    OnClick(kWaterQuality, [this] {
        // The pointer is declared outside the inner block so that the dialog outlives the wait
        // cursor: the cursor covers the construction and is gone before the user works in the
        // dialog.
        std::unique_ptr<WaterQualityDialog> d;
        {
            const ui::WaitCursor wait;
            d = std::make_unique<WaterQualityDialog>(pair_->Analysed(), this);
        }
        d->Run();
    });
    OnClick(kSocioEconomic, [this] {
        // The socio-economic view is not opened unless the chart server is available.
        if (!charts::EnsureChartServer(this))
            return;
        SocioEconomicDialog d(pair_->Analysed(), pair_->Base(), this);
        d.Run();
    });
    OnClick(kSave, [this] { (void)SaveCase(); });
    OnClick(kPrint, [this] { PrintReport(); });
    OnClick(kExport, [this] {
        (void)ui::ExportWorkbook(this, [this] { return Workbook(exporting::ExportTime()); });
    });
    OnClick(1, [this] { CloseConfirmed(ui::kResultOk); });
    // Both functions look at the pair when they are called, not now, so a case saved in the
    // meantime no longer counts as new.
    SetConfirmation({Text(kTextSaveCaseFirst), Text(kCaptionCaseAnalysis), ui::Icon::Question,
                     [this] { return pair_->AnalysedIsNew(); },
                     [this] { pair_->ForgetAnalysedIfNew(); }});
    PaintControl(kNoChangeSample, Qt::black, kNoChangeColour);
    PaintControl(kBetterSample, Qt::black, kBetterColour);
    PaintControl(kWorseSample, Qt::black, kWorseColour);
    // Comes last because it transfers values through the bindings made above. It can already show
    // a message while the dialog is being constructed.
    ShowValues();
}

CaseAnalysisDialog::~CaseAnalysisDialog() = default;

void CaseAnalysisDialog::ShowRamDemonstration() {
    // Zeroed results would show as factors of 1 and areas of class 4.
    for (const ecology::EcoCase* c : {&pair_->Analysed(), &pair_->Base()}) {
        // The analysed case is tested first, and the first case without results is named in the
        // message and ends the attempt.
        if (!c->IsComputed()) {
            ui::ShowMessage(this, QString(kNoRamResults).arg(QString::fromStdString(c->Name())), {},
                            ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
    }
    std::unique_ptr<RamDemoDialog> d;
    {
        const ui::WaitCursor wait;
        ui::ShowHelp(this, kRamHelpFile, kRamHelpContext);
        d = std::make_unique<RamDemoDialog>(pair_->Analysed(), pair_->Base(), ProgramRamViews(),
                                            this);
        d->SetProvenance(provenance_);
    }
    d->Run();
}

void CaseAnalysisDialog::ShowValues() {
    const bool computed = pair_->Computed();
    for (int r = 0; r < ecology::kCriteriaCount; ++r) {
        // Rows are shown in an order of their own: `r` addresses cells and controls, `i` the
        // criterion. Mixing them up would put values beside the wrong label.
        const int i = kAnalysisRowCriterion[static_cast<std::size_t>(r)];
        analysed_[static_cast<std::size_t>(r)] = pair_->Analysed().Criteria()[i];
        base_[static_cast<std::size_t>(r)] = pair_->Base().Criteria()[i];
    }
    TransferToControls();
    for (int r = 0; r < ecology::kCriteriaCount; ++r) {
        const int i = kAnalysisRowCriterion[static_cast<std::size_t>(r)];
        QColor analysed = kNoChangeColour;
        QColor base = kNoChangeColour;
        // Decided on the values as the cells show them.
        const int decimals = Rules(kFirstAnalysed + r).decimals.value_or(CriterionDecimals(i));
        // The result describes the analysed case relative to the base. Decimals set for the
        // analysed cell take precedence over the criterion's default and serve both values: with 2
        // decimals, 0.501 and 0.499 both read 0.50 and count as equal.
        switch (Compare(i, analysed_[static_cast<std::size_t>(r)],
                        base_[static_cast<std::size_t>(r)], decimals)) {
            case Comparison::kBetter:
                // The base cell gets the opposite colour, so each cell tells how its own case
                // fares against the other.
                analysed = kBetterColour;
                base = kWorseColour;
                break;
            case Comparison::kWorse:
                analysed = kWorseColour;
                base = kBetterColour;
                break;
            case Comparison::kEqual:
                break;
        }
        // This has to follow the transfer and the comparison, since it overrides both: the texts
        // already placed in the cells and the colours just chosen.
        if (!computed) {
            // Not computable: empty cells rather than zeros.
            SetControlText(kFirstAnalysed + r, {});
            SetControlText(kFirstBase + r, {});
            analysed = base = kNoChangeColour;
        }
        PaintControl(kFirstAnalysed + r, Qt::black, analysed);
        PaintControl(kFirstBase + r, Qt::black, base);
    }
    SetControlText(kAnalysedFrame, QString::fromStdString(pair_->FrameTitle()));
    SetControlText(kDescription, QString::fromStdString(pair_->DescriptionLine()));
    EnableControl(kSave, pair_->AnalysedIsNew());
    // Shown after the loop, when the cells are already blank. As SaveCase also calls this method,
    // the message comes again for a pair that is still not computed.
    if (!computed) {
        ui::ShowMessage(this, Text(kTextCaseNotComputed), Text(kCaptionCaseAnalysis),
                        ui::Buttons::Ok, ui::Icon::Exclamation);
    }
}

bool CaseAnalysisDialog::SaveCase() {
    if (!pair_->AnalysedIsNew())
        return false;
    SaveCaseDialog d(*pair_, this);
    // An accepted dialog is not enough: the case must also have stopped being new, otherwise
    // nothing is reported as saved.
    if (d.Run() != ui::kResultOk || pair_->AnalysedIsNew())
        return false;
    // The frame title, the description and the state of the save button depend on the pair, which
    // the save has just changed.
    ShowValues();
    return true;
}

exporting::Workbook CaseAnalysisDialog::Workbook(std::time_t exported) const {
    const AnalysisReportData report = ReportData();
    // The analysed case goes first, and the table and the provenance are built from the same list.
    const std::vector<ReportCase> cases{report.analysed, report.base};
    exporting::Workbook w;
    w.exported = exported;
    w.table = EvaluationTable(cases, "Analysis of cases");
    // Provenance is optional; without a provider the workbook is returned with that part left at
    // its default.
    if (provenance_)
        w.provenance = provenance_(CaseRefs(cases));
    return w;
}

AnalysisReportData CaseAnalysisDialog::ReportData() const {
    AnalysisReportData result;
    result.analysed = ReportCaseOf(pair_->Definitions(), pair_->Analysed());
    result.base = ReportCaseOf(pair_->Definitions(), pair_->Base());
    // Left empty for a case without results, which the report prints as blank cells rather than as
    // zeros.
    if (pair_->Analysed().IsComputed())
        result.quality = WaterQualityOf(pair_->Analysed());
    return result;
}

void CaseAnalysisDialog::PrintReport() {
    // The options dialog works on the same `print_` that the printing below uses, so the user's
    // choices need no copying; cancelling it prints nothing.
    PrintOptionsDialog options(print_, this);
    if (options.Run() != ui::kResultOk)
        return;
    // A clock set on the dialog takes the place of the local time in the report's header.
    const AnalysisReport report(ReportData(), clock_.value_or(LocalClock()));
    (void)PrintInteractively(this, print_, report);
}

}  // namespace ecoresults

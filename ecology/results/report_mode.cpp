/*
 * Runs one report request from start to finish without a display. RunReportRequest reads the
 * printer font, starts an offscreen application, and then builds the evaluation report, the
 * charts, the RAM demonstration or the analysis report. The helpers share one ReportModeResult and
 * record problems in its status and messages instead of throwing. A case that could not be
 * computed does not stop a report, but an unknown scenario or strategy does, before the pair is
 * made.
 */
#include "ecology/results/report_mode.h"

#include <charconv>

#include <QApplication>
#include <QImage>

#include "common/charts/ui/chart_window.h"
#include "common/cli/results_csv.h"
#include "common/core/profile_file.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/quiet_runtime_folder.h"
#include "ecology/results/analysis_report.h"
#include "ecology/results/case_pair.h"
#include "ecology/results/evaluation_report.h"
#include "ecology/results/output_folder.h"
#include "ecology/results/ram_demo_mode.h"
#include "ecology/results/report_output.h"
#include "ecology/results/socio_economic_charts.h"

namespace ecoresults {
namespace {

inline constexpr QSize kChartImageSize(640, 400);

// A QApplication on the offscreen platform for the length of the mode.
class OffscreenApplication {
  public:
    // An application that already exists is used as it is: app_ then stays empty, and the platform
    // variable is left alone.
    OffscreenApplication() {
        if (!QCoreApplication::instance()) {
            ui::QuietRuntimeFolderWarning();
            // Must be set before the QApplication is constructed, because Qt chooses its platform
            // plugin there.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        UseWindowDialogsAtDesignSize();
    }

  private:
    // QApplication keeps referring to argc and argv for its whole life, so they are members. They
    // stand before app_ because members are destroyed in reverse order, which makes them outlive
    // it.
    int argc_ = 1;
    // Eight letters and the terminating null; a longer name needs a larger array.
    char name_[9] = "kavrabio";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Without a precision, to_chars writes the shortest text that reads back as the same double, with
// a decimal point in every locale: 0.1 becomes "0.1". A failed conversion gives an empty string
// and so an empty CSV field.
std::string Number(double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Returns null for an unknown name, after setting status 2 and adding a message, so the caller
// only has to stop.
const ecology::EcoScenario* Scenario(const ecology::EcoDefinitions& d, const std::string& name,
                                     ReportModeResult& result) {
    const ecology::EcoScenario* s = d.FindScenario(name);
    if (!s) {
        result.status = 2;
        result.messages.push_back("there is no scenario \"" + name + "\"");
    }
    return s;
}

const ecology::EcoStrategy* Strategy(const ecology::EcoDefinitions& d, const std::string& name,
                                     ReportModeResult& result) {
    const ecology::EcoStrategy* s = d.FindStrategy(name);
    if (!s) {
        result.status = 2;
        result.messages.push_back("there is no strategy \"" + name + "\"");
    }
    return s;
}

// Only records the problem: status 3 and a message, while the caller goes on to write the report.
void NoteUncomputed(const ReportCase& c, ReportModeResult& result) {
    if (!c.criteria) {
        result.status = 3;
        result.messages.push_back("case \"" + c.name +
                                  "\" could not be computed (its cells are left empty)");
    }
}

void WritePdf(const ReportRequest& request, const ecology::PrinterFont& font,
              const PrintableReport& report, ReportModeResult& result) {
    PdfPageSetup setup;
    // Any other paper name, or none, keeps the A4 default of PdfPageSetup.
    if (request.paper && *request.paper == "Letter")
        setup.size = QPageSize::Letter;
    if (request.landscape)
        setup.orientation = QPageLayout::Landscape;
    // The two callbacks have opposite senses: `interrupted` returns true to stop, the progress
    // returns true to go on. An empty `interrupted` lets the job run to its end.
    const PageProgress stopWhenInterrupted = [&request](int, int) {
        return !request.interrupted || !request.interrupted();
    };
    const PrintOutcome outcome =
        WriteReportPdf(request.pdf, setup, font, report, stopWhenInterrupted);
    // An interruption replaces the messages gathered so far, while a failed write adds its own
    // after them. Success leaves status and messages untouched, which the callers rely on.
    if (outcome == PrintOutcome::kCancelled) {
        result.status = kInterruptedStatus;
        result.messages = {"interrupted; " + request.pdf + " was not written"};
    } else if (outcome != PrintOutcome::kPrinted) {
        result.status = 1;
        result.messages.push_back("the report could not be written to \"" + request.pdf + "\"");
    }
}

void WriteCharts(const ReportRequest& request, const CasePair& pair, ReportModeResult& result) {
    OutputFolder folder(request.chartsDir, request.interrupted, result.status, result.messages);
    if (!folder.Make())
        return;
    const auto models = SocioEconomicCharts(pair.Analysed(), pair.Base());
    // One line for each value, point by point and set by set, with sets numbered from 0. The three
    // sector charts have 4 points and 2 sets, so 8 lines each; the government chart has 2 points
    // and 1 set, so 2 lines: 26 in all under the heading.
    std::string csv = "chart,title,point,set,legend,value\n";
    for (int i = 0; i < kSocioEconomicChartCount; ++i) {
        const charts::ChartModel& m = models[static_cast<std::size_t>(i)];
        if (!folder.Add(QString(SocioEconomicChartName(i)) + ".png",
                        charts::RenderChartImage(m, kChartImageSize)))
            return;
        for (int p = 0; p < m.points; ++p) {
            for (int j = 0; j < m.sets; ++j) {
                // The legend may name the points instead of the sets, as for the government chart,
                // whose single set has one legend text per case. A legend that is too short gives
                // an empty field.
                const std::size_t legend = static_cast<std::size_t>(m.LegendNamesPoints() ? p : j);
                csv += std::string(SocioEconomicChartName(i)) + "," + cli::CsvField(m.title) + "," +
                       cli::CsvField(m.labels[static_cast<std::size_t>(p)]) + "," +
                       std::to_string(j) + "," +
                       cli::CsvField(legend < m.legend.size() ? m.legend[legend] : "") + "," +
                       Number(m.Value(p, j)) + "\n";
            }
        }
    }
    // Commit comes last, once every image and the CSV have been added; each earlier return leaves
    // the folder uncommitted.
    if (folder.Add("charts.csv", csv))
        folder.Commit();
}

}  // namespace

// Starts from the current environment and changes two fields, so its other settings stay in force.
void UseWindowDialogsAtDesignSize() {
    ui::DialogEnvironment environment = ui::Environment();
    environment.variant = ui::AdaptVariant::Ecology;
    environment.adapt = false;
    ui::SetEnvironment(environment);
}

ReportModeResult RunReportRequest(const ReportRequest& request,
                                  ecology::EcoDefinitions& definitions,
                                  const std::filesystem::path& settingsFile) {
    ReportModeResult result;
    core::ProfileFile settings;
    (void)settings.Load(settingsFile);  // missing: the defaults
    ecology::PrinterFont font = ecology::ReadPrinterFont(settings);
    if (request.fontName)
        font.faceName = request.fontName->substr(0, ecology::kFaceNameCharacters);
    // The size is stored negated: 12 gives a height of -12.
    if (request.fontSize)
        font.height = -*request.fontSize;

    // Declared before the reports and the pair, so that it is destroyed after them and Qt is up
    // for all measuring and painting.
    OffscreenApplication app;
    if (request.kind == ReportRequest::Kind::kEvaluationReport) {
        const EvaluationReport report(EvaluationCases(definitions), LocalClock());
        for (const ReportCase& c : report.Cases())
            NoteUncomputed(c, result);
        const int status = result.status;
        // WritePdf changes the status only when it does not succeed. A report with an uncomputed
        // case therefore ends with 3 once written, but with 1 or 130 when the output fails or is
        // interrupted.
        WritePdf(request, font, report, result);
        if (result.status == 0)
            result.status = status;
        return result;
    }
    // Both names are looked up before either is tested, so one run can report both as unknown.
    const ecology::EcoScenario* scenario = Scenario(definitions, request.scenario, result);
    const ecology::EcoStrategy* strategy = Strategy(definitions, request.strategy, result);
    if (!scenario || !strategy)
        return result;
    const CasePair pair(definitions, *scenario, *strategy);
    if (request.kind == ReportRequest::Kind::kCharts) {
        WriteCharts(request, pair, result);
        return result;
    }
    if (request.kind == ReportRequest::Kind::kRamDemo) {
        result.status = WriteRamDemo(request.chartsDir, pair, result.messages, request.interrupted);
        return result;
    }
    AnalysisReportData data;
    data.analysed = ReportCaseOf(definitions, pair.Analysed());
    data.base = ReportCaseOf(definitions, pair.Base());
    // Water quality is derived from the results, so it is filled in only for a computed case.
    if (pair.Analysed().IsComputed())
        data.quality = WaterQualityOf(pair.Analysed());
    // The notes have to be taken here, since `data` is moved into the report below.
    NoteUncomputed(data.analysed, result);
    NoteUncomputed(data.base, result);
    const int status = result.status;
    WritePdf(request, font, AnalysisReport(std::move(data), LocalClock()), result);
    if (result.status == 0)
        result.status = status;
    return result;
}

}  // namespace ecoresults

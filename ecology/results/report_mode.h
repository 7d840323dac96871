// The headless printing and chart modes of kavrabio (no display needed: Qt runs on
// its offscreen platform): the evaluation or the analysis report as a PDF, and the
// four socio-economic charts of a pair as PNG files with their data in charts.csv,
// and the RAM demonstration of a pair (ram_demo_mode.h).
// The printer font comes from the settings file unless the request names one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ecology/model/eco_definitions.h"

namespace ecoresults {

struct ReportRequest {
    enum class Kind { kEvaluationReport, kAnalysisReport, kCharts, kRamDemo };
    Kind kind = Kind::kEvaluationReport;
    std::string pdf;        // the reports' output
    std::string chartsDir;  // the charts' folder (and the RAM demonstration's)
    std::string scenario;   // the pair of the analysis report and the charts
    std::string strategy;
    std::optional<std::string> fontName;
    std::optional<int> fontSize;       // pixels at 96 dpi
    std::optional<std::string> paper;  // "A4" or "Letter"
    bool landscape = false;
    // Asked between pages and files, on the calling thread: true once the run is
    // interrupted (Ctrl-C), which then ends with kInterruptedStatus and writes nothing.
    std::function<bool()> interrupted;
};

inline constexpr int kInterruptedStatus = 130;

struct ReportModeResult {
    // 0 written, 1 output failed, 2 bad input, 3 a case not computed, 130 interrupted
    int status = 0;
    std::vector<std::string> messages;  // for standard error, one line each
};

// What the modes draw (the RAM views, the charts' text) looks as the window program's
// dialogs at the design size: its dialog font, not the planning program's wider one,
// which cuts their texts. Every mode sets it.
void UseWindowDialogsAtDesignSize();

// `settingsFile` gives the printer font's defaults (section "Printer").
[[nodiscard]] ReportModeResult RunReportRequest(const ReportRequest& request,
                                                ecology::EcoDefinitions& definitions,
                                                const std::filesystem::path& settingsFile);

}  // namespace ecoresults

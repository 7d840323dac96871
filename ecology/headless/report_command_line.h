// The command line of kavrabio's printing and chart modes:
//   kavrabio --print evaluation [FILE.KAV] --pdf OUT.pdf [font and page options]
//   kavrabio --print analysis --scenario S --strategy T [FILE.KAV] --pdf OUT.pdf [...]
//   kavrabio --charts DIR --scenario S --strategy T [FILE.KAV]
//   kavrabio --ram-demo DIR --scenario S --strategy T [FILE.KAV]
// Font and page options: --font NAME, --font-size N (pixels at 96 dpi), --paper A4|Letter,
// --landscape. Parsed without Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecology/results/report_mode.h"

namespace biobench {

struct ReportCommand {
    ecoresults::ReportRequest request;
    std::optional<std::string> input;
};

struct ParsedReportCommand {
    std::optional<ReportCommand> command;
    std::string error;
};

// True when `args` ask for a printing or chart mode (first argument --print, --charts or
// --ram-demo).
[[nodiscard]] bool IsReportCommand(const std::vector<std::string>& args);
[[nodiscard]] ParsedReportCommand ParseReportCommand(const std::vector<std::string>& args);

}  // namespace biobench

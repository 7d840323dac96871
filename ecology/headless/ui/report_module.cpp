// The module's one export: parses the printing or chart command, reads the setup and
// the definitions as every headless mode does, and runs the request.
#include <csignal>
#include <string>
#include <type_traits>
#include <vector>

#include "common/cli/exit_status.h"
#include "common/cli/interrupt_watch.h"
#include "common/cli/module_entry.h"
#include "common/core/file_io.h"
#include "ecology/headless/headless_setup.h"
#include "ecology/headless/report_command_line.h"
#include "ecology/headless/report_module.h"
#include "ecology/results/report_mode.h"

namespace {

int RunReportEntry(int argc, const char* const* argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const biobench::ParsedReportCommand parsed = biobench::ParseReportCommand(args);
    if (!parsed.command) {
        biobench::Report(parsed.error);
        return cli::kExitBadInput;
    }
    const biobench::ReportCommand& command = *parsed.command;
    return biobench::WithDefinitions(
        command.input, [&command](ecology::EcoDefinitions& definitions,
                                  const biobench::ProgramSetup&, const ecology::EcoComputation&) {
            // Ctrl-C once the inputs are read is only noted (before Qt starts its threads):
            // the mode stops at the next page or file and puts nothing in place.
            cli::InterruptWatch watch({SIGINT, SIGTERM});
            const core::CommitGate gate([&watch] { return !watch.Interrupted(); });
            ecoresults::ReportRequest request = command.request;
            request.interrupted = [&watch] { return watch.Interrupted(); };
            const ecoresults::ReportModeResult result = ecoresults::RunReportRequest(
                request, definitions, biobench::SettingsFolder() / biobench::kSettingsFile);
            for (const std::string& message : result.messages)
                biobench::Report(message);
            return result.status;
        });
}

// The entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(RunReportEntry), biobench::RunReportFunction>);

}  // namespace

KAVRA_MODULE_ENTRY(KavrabioRunReport, RunReportEntry);

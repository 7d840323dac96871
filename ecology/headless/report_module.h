// The printing and chart modes of kavrabio draw with Qt, so they live in a module
// beside the program, loaded only for them: every other mode starts without the Qt
// libraries. The program checks the command line first (no Qt needed to refuse it),
// then hands the arguments over as they are.
#pragma once

namespace biobench {

inline constexpr const char* kReportsModuleFile = "kavrabio_reports.so";
inline constexpr const char* kRunReportSymbol = "KavrabioRunReport";

// The arguments without the program name (the first is --print or --charts); returns
// the exit status.
using RunReportFunction = int(int argc, const char* const* argv);

}  // namespace biobench

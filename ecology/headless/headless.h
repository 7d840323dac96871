// The headless modes of kavrabio (no display needed): --help, --evaluate and the
// --all-pairs sweep. Messages go to standard error as one line each, prefixed with the
// program name; CSV goes to standard output or to the --out file.
#pragma once

#include <string>
#include <vector>

#include "common/cli/exit_status.h"

namespace biobench {

// Exit statuses: those both programs share, and kavrabio's own for a case that could not
// be computed.
using cli::kExitBadInput;
using cli::kExitInterrupted;
using cli::kExitOk;
using cli::kExitOutputFailed;
inline constexpr int kExitNotComputed = 3;

// `args` without the program name. Returns the exit status.
int RunHeadless(const std::vector<std::string>& args);

}  // namespace biobench

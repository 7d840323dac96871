// The headless modes of kavrabio (no display needed): --help, --evaluate and the
// --all-pairs sweep. Messages go to standard error as one line each, prefixed with the
// program name; CSV goes to standard output or to the --out file.
#pragma once

#include <string>
#include <vector>

namespace biobench {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitNotComputed = 3;
inline constexpr int kExitInterrupted = 130;

// `args` without the program name. Returns the exit status.
int RunHeadless(const std::vector<std::string>& args);

}  // namespace biobench

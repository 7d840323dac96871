// The exit statuses both programs' headless modes share. A program may add its own
// (kavrabio: 3 when a case could not be computed).
#pragma once

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;  // an output could not be written
inline constexpr int kExitBadInput = 2;      // a usage error or an input that cannot be read
inline constexpr int kExitInterrupted = 130;

}  // namespace cli

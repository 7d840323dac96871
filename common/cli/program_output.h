// What a headless run writes: messages on standard error, one line each, led by the
// program's name; results on standard output, or to a file that is written only when
// complete (temporary file + rename), so a failed or interrupted run leaves no part of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/core/file_io.h"

namespace cli {

// "PROGRAM: MESSAGE" and a line break on standard error. Control characters (names read
// from a file may hold line breaks or terminal sequences) are shown as '?', so a message
// stays one plain line.
void Report(std::string_view program, std::string_view message);

// `message` with every control character replaced by '?'.
[[nodiscard]] std::string OneLine(std::string_view message);

// Writes `text` to standard output and flushes it; false when that fails (a closed pipe,
// a full disk).
[[nodiscard]] bool WriteStandardOutput(std::string_view text);

// `text` to the file `out` (atomically), or to standard output without one. On failure
// the message says why the file could not be written (empty for standard output).
[[nodiscard]] core::IoStatus WriteResults(std::string_view text,
                                          const std::optional<std::string>& out);

}  // namespace cli

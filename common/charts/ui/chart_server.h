// The chart server: opened on the first request and open for the rest of the run. The
// built-in charts always open; tests replace the opener to see the failure path.
// EnsureChartServer asks "Graphics Server not opened" (Retry, Cancel) while it fails.
#pragma once

#include <functional>

class QWidget;

namespace charts {

[[nodiscard]] bool ChartServerOpen();
// True when the server is open, after asking the user to retry while it fails.
bool EnsureChartServer(QWidget* owner);

// The opener (true: opened); by default always true. Tests also reset the flag.
void SetChartServerOpener(std::function<bool()> opener);
void ResetChartServer();

}  // namespace charts

// Progress of a long headless run on standard error: pairs done, pairs per second and
// the time left, on one line rewritten in place. Shown only when standard error is a
// terminal and the run has taken more than a second.
#pragma once

#include <chrono>
#include <cstddef>

namespace workbench {

class SweepProgress {
  public:
    SweepProgress();
    // Called now and then while the run goes on.
    void Update(std::size_t done, std::size_t total);
    // Ends the line when anything was shown.
    void Finish();

  private:
    bool terminal_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
};

// Ctrl-C during a headless run: the handler only sets a flag that the run polls.
class InterruptGuard {
  public:
    InterruptGuard();   // installs the handler
    ~InterruptGuard();  // puts the previous one back
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
    [[nodiscard]] static bool Interrupted();
};

}  // namespace workbench

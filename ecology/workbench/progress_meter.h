// Progress of a sweep on standard error: pairs done, pairs per second and time left,
// redrawn on one line. Shown only when standard error is a terminal and the run has
// taken longer than a second.
#pragma once

#include <chrono>
#include <cstddef>

namespace biobench {

class ProgressMeter {
  public:
    ProgressMeter();
    void Update(std::size_t done, std::size_t total);
    // Ends the progress line, when one was drawn.
    void Finish();

  private:
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace biobench

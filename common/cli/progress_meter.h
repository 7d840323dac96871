// Progress of a long headless run on standard error: pairs done, pairs per second and
// the time left, on one line rewritten in place. Shown only when standard error is a
// terminal and the run has taken more than a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

class ProgressMeter {
  public:
    // `between` stands between the pairs done and the total: " of " gives
    // "12 of 40 pairs", "/" gives "12/40 pairs".
    explicit ProgressMeter(std::string_view between);
    // Writes to `stream` when `terminal`, timing the run from `start` (for tests).
    ProgressMeter(std::string_view between, std::FILE* stream, bool terminal,
                  std::chrono::steady_clock::time_point start);

    // What the line counts: "12/40 samples, 300 cases/s" for ("samples", "cases", 10),
    // where each item done stands for `ratePerItem` of what the rate counts. The default
    // counts pairs.
    void SetUnits(std::string_view items, std::string_view rateUnit, double ratePerItem);

    // Called now and then while the run goes on.
    void Update(std::size_t done, std::size_t total);
    // Ends the line when anything was shown.
    void Finish();

  private:
    std::string between_;
    std::string items_ = "pairs";
    std::string rateUnit_ = "pairs";
    double ratePerItem_ = 1.0;
    std::FILE* stream_;
    bool terminal_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace cli

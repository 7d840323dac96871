// A sum of doubles kept exactly (a fixed-point accumulator over the whole range of the
// type), so that the total does not depend on the order of the additions: sums made on
// any number of threads or machines and merged give the same bits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ExactSum {
  public:
    void Add(double x);
    void Merge(const ExactSum& other);
    // The sum rounded to a double; infinite or NaN when an addend was.
    [[nodiscard]] double Value() const;

    // A text form that Parse reads back to the same sum.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool Parse(std::string_view text);

    bool operator==(const ExactSum& other) const;

  private:
    // Digits of 32 bits, digit k standing for 2^(32k - 1074); held in 64 bits so that
    // many additions fit before the carries are passed on.
    static constexpr int kDigits = 68;
    static constexpr std::uint32_t kCarryEvery = 1u << 30;

    void Normalise();
    [[nodiscard]] ExactSum Normalised() const;

    std::array<std::int64_t, kDigits> digits_{};
    std::uint32_t pending_ = 0;  // additions since the last normalisation
    bool positiveInfinity_ = false;
    bool negativeInfinity_ = false;
    bool nan_ = false;
};

}  // namespace engine

// The hydrology year files that drive the daily simulation of the river basin: "hyd1989.txt"
// (a dry year) and "hyd1988.txt" (a wet year).
//
// Text form: two header lines (skipped), then 366 data lines of four numbers separated by
// blanks: two ignored values, the river inflow of the day (10^6 m3) and the rainfall of
// the day (mm). Blank lines are skipped; lines after the 366th data line are ignored.
// Fewer than 366 data lines, a line without exactly four numbers, a non-number, a
// non-finite value, or an inflow or rainfall beyond +-kMaxDailyValue make the file
// malformed (the bound keeps every result of the daily model finite).
//
// A file is parsed once (per calculator) and shared read-only by every evaluation. Parsing
// also prepares the case-independent daily drivers of the simulation for each of the three
// climate variants (the rainfall factors of November and of the other months), so that an
// evaluation reads them without allocating or recomputing.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kDaysPerYear = 366;
// Largest magnitude of a day's inflow (10^6 m3) or rainfall (mm) a year file may hold.
inline constexpr double kMaxDailyValue = 1e6;

// Month 1..12 of day d (1..366) of the model year.
int MonthOfDay(int day);

// Rainfall factors of the climate variants: November fN and the other months fO.
enum class ClimateVariant : int {
    kUnchanged = 0,  // (1.0, 1.0): any climate change value other than exactly 0 or 1
    kLow = 1,        // (1.1, 0.9): climate change exactly 0
    kHigh = 2,       // (1.4, 0.6): climate change exactly 1
};
inline constexpr int kClimateVariants = 3;
ClimateVariant ClimateVariantOf(double climateChange);
double NovemberRainFactor(ClimateVariant v);
double OtherMonthsRainFactor(ClimateVariant v);

// Case-independent daily values of one year under one climate variant (index d - 1).
struct DailyDrivers {
    std::array<double, kDaysPerYear> inflow{};         // Q[d], 10^6 m3
    std::array<double, kDaysPerYear> rainfall{};       // R[d] x month factor, mm
    std::array<double, kDaysPerYear> rainVolume{};     // 0.001 x R[d] x 15, 10^6 m3
    std::array<double, kDaysPerYear> netDepth{};       // net irrigation depth n, mm
    std::array<double, kDaysPerYear> requiredDepth{};  // q = n / 1000, m
    std::array<double, 13> monthlyRainfall{};          // Rm (index = month), factor applied twice
    double rainFedDeficit = 0.0;  // sum of 0.8 x n over months 1, 2 and 10-12, mm
};

class HydrologyYearFile {
  public:
    // Parses the text of a year file; `name` is used in the message. On failure returns
    // nullopt and sets `error` to a message naming the file.
    static std::optional<HydrologyYearFile> Parse(std::string_view text, std::string_view name,
                                                  std::string& error);
    // A year from raw daily series (tests, generated data); values must be finite.
    static HydrologyYearFile FromSeries(std::string_view name,
                                        const std::array<double, kDaysPerYear>& inflow,
                                        const std::array<double, kDaysPerYear>& rainfall);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::array<double, kDaysPerYear>& Inflow() const { return inflow_; }
    [[nodiscard]] const std::array<double, kDaysPerYear>& Rainfall() const { return rainfall_; }
    [[nodiscard]] const DailyDrivers& Drivers(ClimateVariant v) const {
        return drivers_[static_cast<std::size_t>(v)];
    }

  private:
    HydrologyYearFile() = default;
    void Prepare();

    std::string name_;
    std::array<double, kDaysPerYear> inflow_{};
    std::array<double, kDaysPerYear> rainfall_{};
    std::vector<DailyDrivers> drivers_;  // one per climate variant (kept off the stack)
};

// The two year files of a calculator. A missing or malformed file is absent and has one
// problem message naming it; the files that could be read are still used.
class HydrologyYearFiles {
  public:
    enum Year : int { kDryYear = 0, kWetYear = 1 };
    static constexpr std::array<std::string_view, 2> kFileNames = {"hyd1989.txt", "hyd1988.txt"};

    HydrologyYearFiles() = default;
    // Looks each file up in the current directory first, then beside the program.
    static HydrologyYearFiles Load();
    // Reads both files from one directory.
    static HydrologyYearFiles LoadFrom(const std::filesystem::path& directory);
    // Reads one file from a path.
    void LoadFile(Year year, const std::filesystem::path& path);

    void Set(Year year, HydrologyYearFile file);

    // The parsed year, or nullptr when it is missing or malformed.
    [[nodiscard]] const HydrologyYearFile* File(Year year) const {
        return files_[year] ? &*files_[year] : nullptr;
    }
    // One message per file that is missing or malformed, in file order of discovery.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

  private:
    void Missing(Year year, std::string message);

    std::array<std::optional<HydrologyYearFile>, 2> files_;
    std::vector<std::string> problems_;
};

}  // namespace engine

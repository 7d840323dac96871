/*
 * Reads daily inflow and rainfall for a year of 366 days and derives from them the daily water
 * drivers for each climate variant. Text goes through Parse() and ready series through
 * FromSeries(); both end in Prepare(), so a finished HydrologyYearFile always has its drivers.
 * HydrologyYearFiles holds up to two such years and collects a message for each one that fails to
 * load, so one bad file doesn't stop the other.
 */
#include "planning/engine/year_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "common/core/file_io.h"

namespace engine {
namespace {

// Last day of months 1..11; month 12 ends on day 366.
constexpr std::array<int, 11> kMonthEnd = {31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Indexed by month number 1 to 12; entry 0 is a filler. The values repeat after six months.
constexpr std::array<double, 13> kCropCoefficient = {0.0, 1.0, 0.3, 1.0, 1.0, 1.1, 1.2,
                                                     1.0, 0.3, 1.0, 1.0, 1.1, 1.2};

// A year file is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxYearFileBytes = 1 << 20;

// The carriage return counts as blank, so files with Windows line ends parse the same. The newline
// is absent because Parse() has already split on it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Parses one number token; false for a non-number or a non-finite value.
bool ParseNumber(std::string_view token, double& value) {
    // std::from_chars doesn't accept a leading plus sign, so it is dropped first.
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    const char* first = token.data();
    const char* last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The end test rejects a token such as "12x", of which only the front is a number. The finite
    // test is needed because from_chars also accepts "inf" and "nan".
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

// Uses a leap-year calendar for every year: day 60 is still month 2, day 61 is month 3 and day 336
// is month 12. Days below 1 give 1 and days above 366 give 12.
int MonthOfDay(int day) {
    for (int m = 0; m < static_cast<int>(kMonthEnd.size()); ++m) {
        if (day <= kMonthEnd[m])
            return m + 1;
    }
    return 12;
}

// Only exactly 0 and exactly 1 select a changed climate; a value between them, such as 0.5, leaves
// it unchanged.
ClimateVariant ClimateVariantOf(double climateChange) {
    if (climateChange == 0.0)
        return ClimateVariant::kLow;
    if (climateChange == 1.0)
        return ClimateVariant::kHigh;
    return ClimateVariant::kUnchanged;
}

double NovemberRainFactor(ClimateVariant v) {
    switch (v) {
        case ClimateVariant::kLow:
            return 1.1;
        case ClimateVariant::kHigh:
            return 1.4;
        case ClimateVariant::kUnchanged:
            break;
    }
    return 1.0;
}

double OtherMonthsRainFactor(ClimateVariant v) {
    switch (v) {
        case ClimateVariant::kLow:
            return 0.9;
        case ClimateVariant::kHigh:
            return 0.6;
        case ClimateVariant::kUnchanged:
            break;
    }
    return 1.0;
}

// On failure returns nullopt with the reason in error; on success error isn't touched. Both header
// lines are skipped unread, blank lines don't count as data, and reading stops at the 366th data
// line, so text after it is ignored.
std::optional<HydrologyYearFile> HydrologyYearFile::Parse(std::string_view text,
                                                          std::string_view name,
                                                          std::string& error) {
    HydrologyYearFile file;
    file.name_ = std::string(name);
    int lineNumber = 0;
    int dataLines = 0;
    std::size_t pos = 0;
    while (pos < text.size() && dataLines < kDaysPerYear) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack a newline. pos then ends one past the text, which the loop
        // condition handles.
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (lineNumber <= 2)
            continue;  // the two header lines

        std::array<double, 4> numbers{};
        int count = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsBlank(line[i]))
                ++i;
            if (i == line.size())
                break;
            std::size_t j = i;
            while (j < line.size() && !IsBlank(line[j]))
                ++j;
            double value = 0.0;
            // The count is tested first, so a fifth token is reported as one too many even when it
            // isn't a number, and nothing is written past the array.
            if (count == 4 || !ParseNumber(line.substr(i, j - i), value)) {
                error = "The hydrology year file " + Quoted(name) + " is malformed: line " +
                        std::to_string(lineNumber) +
                        (count == 4 ? " has more than four numbers."
                                    : " holds a value that is not a finite number.");
                return std::nullopt;
            }
            numbers[static_cast<std::size_t>(count++)] = value;
            i = j;
        }
        if (count == 0)
            continue;  // a blank line
        if (count != 4) {
            error = "The hydrology year file " + Quoted(name) + " is malformed: line " +
                    std::to_string(lineNumber) + " has " + std::to_string(count) +
                    " numbers instead of four.";
            return std::nullopt;
        }
        // Only the third and fourth numbers are kept. The first two must be valid numbers but are
        // otherwise unused, so days are numbered by their order in the file.
        if (std::fabs(numbers[2]) > kMaxDailyValue || std::fabs(numbers[3]) > kMaxDailyValue) {
            error = "The hydrology year file " + Quoted(name) + " is malformed: line " +
                    std::to_string(lineNumber) + " holds an inflow or rainfall out of range.";
            return std::nullopt;
        }
        file.inflow_[static_cast<std::size_t>(dataLines)] = numbers[2];
        file.rainfall_[static_cast<std::size_t>(dataLines)] = numbers[3];
        ++dataLines;
    }
    if (dataLines < kDaysPerYear) {
        error = "The hydrology year file " + Quoted(name) + " is malformed: it has " +
                std::to_string(dataLines) + " data lines instead of 366.";
        return std::nullopt;
    }
    file.Prepare();
    return file;
}

// Takes the series as they are; the finite and range limits that Parse() enforces are up to the
// caller here.
HydrologyYearFile HydrologyYearFile::FromSeries(std::string_view name,
                                                const std::array<double, kDaysPerYear>& inflow,
                                                const std::array<double, kDaysPerYear>& rainfall) {
    HydrologyYearFile file;
    file.name_ = std::string(name);
    file.inflow_ = inflow;
    file.rainfall_ = rainfall;
    file.Prepare();
    return file;
}

// Works in two passes per variant, because the crop use of a day depends on the rainfall total of
// its whole month, which is known only once every day has been added.
void HydrologyYearFile::Prepare() {
    drivers_.assign(kClimateVariants, DailyDrivers{});
    for (int v = 0; v < kClimateVariants; ++v) {
        const auto variant = static_cast<ClimateVariant>(v);
        const double fN = NovemberRainFactor(variant);
        const double fO = OtherMonthsRainFactor(variant);
        DailyDrivers& dd = drivers_[static_cast<std::size_t>(v)];
        dd.monthlyRainfall.fill(0.0);
        // The month factor is applied to every day's rainfall as the file is read ...
        for (int d = 1; d <= kDaysPerYear; ++d) {
            const auto k = static_cast<std::size_t>(d - 1);
            const int m = MonthOfDay(d);
            dd.inflow[k] = inflow_[k];
            // For the high variant, 10 in the file becomes 14 in November and 6 in other months.
            dd.rainfall[k] = rainfall_[k] * (m == 11 ? fN : fO);
            dd.monthlyRainfall[static_cast<std::size_t>(m)] += dd.rainfall[k];
            dd.rainVolume[k] = 0.001 * dd.rainfall[k] * 15.0;
        }
        // ... and once more to the monthly sums.
        for (int m = 1; m <= 12; ++m)
            dd.monthlyRainfall[static_cast<std::size_t>(m)] *= (m == 11 ? fN : fO);

        // With both factors applied, a November total of 100 in the file stands at 100 * 1.4 * 1.4
        // = 196 for the high variant, while the daily values carry the factor once.
        dd.rainFedDeficit = 0.0;
        for (int d = 1; d <= kDaysPerYear; ++d) {
            const auto k = static_cast<std::size_t>(d - 1);
            const int m = MonthOfDay(d);
            const double rm = dd.monthlyRainfall[static_cast<std::size_t>(m)];
            // Drier months use more: 6 up to a total of 50, 4 from 200 upwards and 5 between, so
            // the 196 above gives 5.
            const double cropUse = rm <= 50.0 ? 6.0 : (rm >= 200.0 ? 4.0 : 5.0);
            const double e1 = cropUse * kCropCoefficient[static_cast<std::size_t>(m)];
            // The two spans are months 3 and 9 of the calendar above, and the demand doubles in
            // them.
            const bool preparation = (d >= 61 && d <= 91) || (d >= 245 && d <= 274);
            const double demand = e1 + (preparation ? e1 : 0.0);
            // In month 3 with a total of at most 50, demand is 6 * 1.0 doubled to 12; a day with
            // rainfall 4 then needs (12 - 2.8) / 0.8 = 11.5. With rainfall 20 the result is -2.5
            // and is raised to 0, so a surplus isn't carried to other days.
            double n = (demand - 0.7 * dd.rainfall[k]) / 0.8;
            if (n < 0.0)
                n = 0.0;
            dd.netDepth[k] = n;
            dd.requiredDepth[k] = n / 1000.0;
            // Sums over months 10 to 12 and 1 to 2 only. Multiplying by 0.8 undoes the division
            // above, so the sum holds the demand that rain didn't cover.
            if (m <= 2 || m >= 10)
                dd.rainFedDeficit += 0.8 * n;
        }
    }
}

// A year that isn't found is recorded and skipped, so the result may hold two years, one or none.
HydrologyYearFiles HydrologyYearFiles::Load() {
    HydrologyYearFiles files;
    for (int y = 0; y < 2; ++y) {
        const auto year = static_cast<Year>(y);
        const std::string name(kFileNames[static_cast<std::size_t>(y)]);
        const auto path = core::FindDataFile(name);
        if (!path) {
            files.Missing(year, "The hydrology year file " + Quoted(name) +
                                    " was not found in the current directory or beside the "
                                    "program.");
            continue;
        }
        files.LoadFile(year, *path);
    }
    return files;
}

HydrologyYearFiles HydrologyYearFiles::LoadFrom(const std::filesystem::path& directory) {
    HydrologyYearFiles files;
    for (int y = 0; y < 2; ++y) {
        files.LoadFile(static_cast<Year>(y),
                       directory / std::string(kFileNames[static_cast<std::size_t>(y)]));
    }
    return files;
}

// Each failure, in reading or in parsing, ends in Missing(), so the year is left empty with one
// message added. The size limit is handed to the read, before any parsing.
void HydrologyYearFiles::LoadFile(Year year, const std::filesystem::path& path) {
    std::string error;
    const auto bytes = core::ReadFileBytes(path, kMaxYearFileBytes, error);
    if (!bytes) {
        Missing(year, "The hydrology year file " + Quoted(path.string()) + " could not be read (" +
                          error + ").");
        return;
    }
    // A view into bytes, which must stay alive while Parse() runs; the parsed file keeps its own
    // copies.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto parsed = HydrologyYearFile::Parse(text, path.string(), error);
    if (!parsed) {
        Missing(year, error);
        return;
    }
    files_[year] = std::move(*parsed);
}

// Replaces what the year held and leaves problems_ as it is.
void HydrologyYearFiles::Set(Year year, HydrologyYearFile file) {
    files_[year] = std::move(file);
}

// Also drops a year loaded earlier, so old data can't stand in for a file that failed.
void HydrologyYearFiles::Missing(Year year, std::string message) {
    files_[year].reset();
    problems_.push_back(std::move(message));
}

}  // namespace engine

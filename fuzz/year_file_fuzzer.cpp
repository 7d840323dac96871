// Hydrology year files, read from a file as the programs read them: an accepted file,
// written back as text (two header lines, then the 366 days with each value in its
// shortest exact form), reads to the same days and the same prepared drivers bit for
// bit. One year is then simulated on it with and without the regulator's works, and the
// impact engine evaluates a pair with the regulator (daily hydrology) with it as the dry
// year. What the daily model's callers rely on holds for any accepted file: every day's
// inflow and rainfall is a number within the bound, and so every result of the year and
// of the evaluation is finite.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/planning_fixtures.h"
#include "planning/data/planning_objects.h"
#include "planning/engine/calculator.h"
#include "planning/engine/hydrology_model.h"
#include "planning/engine/year_file.h"

namespace {

template <std::size_t N>
bool SameBits(const std::array<double, N>& a, const std::array<double, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    }
    return true;
}

bool SameDrivers(const engine::DailyDrivers& a, const engine::DailyDrivers& b) {
    return SameBits(a.inflow, b.inflow) && SameBits(a.rainfall, b.rainfall) &&
           SameBits(a.rainVolume, b.rainVolume) && SameBits(a.netDepth, b.netDepth) &&
           SameBits(a.requiredDepth, b.requiredDepth) &&
           SameBits(a.monthlyRainfall, b.monthlyRainfall) &&
           std::bit_cast<std::uint64_t>(a.rainFedDeficit) ==
               std::bit_cast<std::uint64_t>(b.rainFedDeficit);
}

void Put(std::string& text, double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    fuzz::Check(ec == std::errc(), "number written");
    text.append(buffer, end);
}

std::string Write(const engine::HydrologyYearFile& year) {
    std::string text = "written back\nday x inflow rainfall\n";
    for (int d = 0; d < engine::kDaysPerYear; ++d) {
        text += std::to_string(d + 1) + " 0 ";
        Put(text, year.Inflow()[static_cast<std::size_t>(d)]);
        text += ' ';
        Put(text, year.Rainfall()[static_cast<std::size_t>(d)]);
        text += '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::HydrologyYearFiles;
    const auto path = fuzz::WriteScratch("hyd1989.txt", std::span(data, size));
    HydrologyYearFiles files;
    files.LoadFile(HydrologyYearFiles::kDryYear, path);
    const engine::HydrologyYearFile* year = files.File(HydrologyYearFiles::kDryYear);
    fuzz::Check((year == nullptr) == (files.Problems().size() == 1), "a refusal says why");
    if (year == nullptr)
        return 0;

    for (int d = 0; d < engine::kDaysPerYear; ++d) {
        for (const double v : {year->Inflow()[static_cast<std::size_t>(d)],
                               year->Rainfall()[static_cast<std::size_t>(d)]}) {
            fuzz::Check(std::isfinite(v) && std::fabs(v) <= engine::kMaxDailyValue,
                        "a day's value is a number within the bound");
        }
    }

    const std::string text = Write(*year);
    std::string error;
    const auto again = engine::HydrologyYearFile::Parse(text, "written", error);
    fuzz::Check(again.has_value(), "written file reads");
    fuzz::Check(
        SameBits(again->Inflow(), year->Inflow()) && SameBits(again->Rainfall(), year->Rainfall()),
        "written file reads to the same days");
    for (int v = 0; v < engine::kClimateVariants; ++v) {
        const auto variant = static_cast<engine::ClimateVariant>(v);
        fuzz::Check(SameDrivers(again->Drivers(variant), year->Drivers(variant)),
                    "same prepared drivers");
    }

    engine::HydrologyInputs in;
    in.climateChange = static_cast<double>(data[0] % 3) - 1.0;
    const auto checkYear = [](const engine::YearResults& r) {
        fuzz::Check(std::isfinite(r.agriculturalProduction) && std::isfinite(r.shrimpProduction) &&
                        std::isfinite(r.swampCondition) && std::isfinite(r.swampDeficit),
                    "a year's results are finite");
        fuzz::Check(r.shortageDays >= 0 && r.shortageDays <= engine::kDaysPerYear,
                    "shortage days are days of the year");
    };
    checkYear(engine::SimulateYear(*year, in));
    in.regulator = true;
    in.saltIntake = true;
    in.reservoir = true;
    in.reservoirVolume = 400.0;
    checkYear(engine::SimulateYear(*year, in));

    engine::HydrologyYearFiles both = fuzz::ShippedYearFiles();
    both.Set(HydrologyYearFiles::kDryYear, *year);
    const engine::ModelValues values;
    const engine::Calculator calculator(values, fuzz::Predefined(), std::move(both));
    if (const planning::Case* c = fuzz::Predefined().FindCaseFor("BAUCC0", "EXAMPLE1")) {
        for (const double r :
             calculator.Evaluate(c->ScenarioRef(), c->StrategyRef(), c->Measures()))
            fuzz::Check(std::isfinite(r), "the case's results are finite");
    }
    return 0;
}

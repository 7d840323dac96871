/*
 * Exercises the hydrology model in both its forms: the daily water and salt balance of a 366-day
 * year, and the tables that stand in when a needed year file is absent. Text or series become a
 * HydrologyYearFile, which holds drivers per climate variant; SimulateYear runs one such year, and
 * HydrologyModel weights the dry and wet results by rainfall. Expected values come from hand
 * calculation, from rules checked on the daily trace, or from comparing the two forms. Tests that
 * read the shipped data share one loaded set through a fixture.
 */
#include "planning/engine/hydrology_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Series = std::array<double, kDaysPerYear>;

Series Constant(double v) {
    Series s;
    s.fill(v);
    return s;
}

// Builds a well-formed year file: two header lines, then one line per day, so day d stands on line
// d + 2. Seventeen significant digits let each double survive the trip through text unchanged,
// which exact comparisons after parsing rely on.
std::string YearText(const Series& inflow, const Series& rain) {
    std::ostringstream out;
    out << "# test year\n# day month inflow rain\n";
    out.precision(17);
    for (int d = 1; d <= kDaysPerYear; ++d) {
        out << d << ' ' << MonthOfDay(d) << ' ' << inflow[static_cast<std::size_t>(d - 1)] << ' '
            << rain[static_cast<std::size_t>(d - 1)] << '\n';
    }
    return out.str();
}

using test_support::ReadText;

HydrologyInputs RegulatorCase() {
    HydrologyInputs in;
    in.regulator = true;
    return in;
}

// The shipped year files, parsed once for the tests that use them.
class ShippedYears : public ::testing::Test {
  protected:
    // The set is static because suite hooks are static and run outside any test object.
    // TearDownTestSuite deletes it after the last test, so no pointer into it may be kept beyond
    // that.
    static void SetUpTestSuite() {
        files_ = new HydrologyYearFiles(
            HydrologyYearFiles::LoadFrom(fs::path(KAVRA_SOURCE_DIR) / "data"));
    }
    static void TearDownTestSuite() {
        delete files_;
        files_ = nullptr;
    }
    // File returns null for a year that did not load, so both shipped files must have parsed
    // before these accessors are used.
    static const HydrologyYearFile& Dry() { return *files_->File(HydrologyYearFiles::kDryYear); }
    static const HydrologyYearFile& Wet() { return *files_->File(HydrologyYearFiles::kWetYear); }
    static HydrologyYearFiles* files_;
};
HydrologyYearFiles* ShippedYears::files_ = nullptr;

TEST(YearCalendar, MonthsOfTheModelYear) {
    struct Case {
        int day, month;
    };
    // Month lengths are those of a leap year: February runs from day 32 to day 60. Most cases sit
    // on the first or last day of a month, where an off-by-one error would show.
    const Case cases[] = {{1, 1},    {31, 1},   {32, 2},  {60, 2},   {61, 3},   {91, 3},
                          {92, 4},   {121, 4},  {152, 5}, {153, 6},  {182, 6},  {213, 7},
                          {244, 8},  {245, 9},  {274, 9}, {275, 10}, {305, 10}, {306, 11},
                          {335, 11}, {336, 12}, {366, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(MonthOfDay(c.day), c.month);
    }
}

TEST(YearFile, ParsesFourNumbersPerLineAndAppliesTheClimateFactorTwice) {
    Series inflow = Constant(1.5);
    Series rain = Constant(2.0);
    rain[320] = 7.0;  // day 321, November
    std::string error;
    auto text = YearText(inflow, rain);
    // Blank lines, tabs, CR line ends and a leading '+' are accepted.
    text.insert(text.find("\n1 1") + 1, "\n   \r\n");
    text += "\n";
    // Spaces become tabs only now, because the search for the first data line above looks for a
    // space between day and month.
    for (auto& c : text) {
        if (c == ' ')
            c = '\t';
    }
    const auto year = HydrologyYearFile::Parse(text, "test.txt", error);
    ASSERT_TRUE(year) << error;
    EXPECT_EQ(year->Inflow()[0], 1.5);
    EXPECT_EQ(year->Rainfall()[320], 7.0);

    const DailyDrivers& same = year->Drivers(ClimateVariant::kUnchanged);
    EXPECT_EQ(same.rainfall[320], 7.0);
    // Daily rainfall is indexed from 0 by day, but monthly sums by month number, so [1] is January
    // with its 31 days.
    EXPECT_DOUBLE_EQ(same.monthlyRainfall[1], 31 * 2.0);

    // High climate change: November x 1.4, other months x 0.6, on the days and again on
    // the monthly sums.
    const DailyDrivers& high = year->Drivers(ClimateVariant::kHigh);
    EXPECT_DOUBLE_EQ(high.rainfall[320], 7.0 * 1.4);
    EXPECT_DOUBLE_EQ(high.rainfall[0], 2.0 * 0.6);
    // November sums to 29 * 2 + 7 = 65, and 65 * 1.4 * 1.4 = 127.4; applying the factor once would
    // give 91.
    EXPECT_DOUBLE_EQ(high.monthlyRainfall[11], (29 * 2.0 + 7.0) * 1.4 * 1.4);
    EXPECT_DOUBLE_EQ(high.monthlyRainfall[1], 31 * 2.0 * 0.6 * 0.6);
    const DailyDrivers& low = year->Drivers(ClimateVariant::kLow);
    EXPECT_DOUBLE_EQ(low.monthlyRainfall[11], (29 * 2.0 + 7.0) * 1.1 * 1.1);
    // February has 29 days, so the low variant gives 58 * 0.9 * 0.9 = 46.98.
    EXPECT_DOUBLE_EQ(low.monthlyRainfall[2], 29 * 2.0 * 0.9 * 0.9);
}

TEST(YearFile, ClimateVariantsUseExactValuesOnly) {
    EXPECT_EQ(ClimateVariantOf(0.0), ClimateVariant::kLow);
    EXPECT_EQ(ClimateVariantOf(1.0), ClimateVariant::kHigh);
    // Values do not round to a neighbour: 0.999 is unchanged rather than high.
    for (double c : {-1.0, 0.5, 0.999, 2.0})
        EXPECT_EQ(ClimateVariantOf(c), ClimateVariant::kUnchanged) << c;
}

TEST(YearFile, MalformedTextIsRejectedWithTheFileName) {
    const std::string good = YearText(Constant(1), Constant(1));
    const auto lineStart = [&](int line) {  // 1-based line of the text
        std::size_t pos = 0;
        for (int i = 1; i < line; ++i)
            pos = good.find('\n', pos) + 1;
        return pos;
    };
    // Replaces the text of one line but keeps its line end, so the line count stays right and the
    // named defect is the only one.
    const auto replaceLine = [&](int line, const std::string& with) {
        std::string t = good;
        const std::size_t a = lineStart(line);
        t.replace(a, t.find('\n', a) - a, with);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"headers only", "a\nb\n"},
        {"365 data lines", good.substr(0, lineStart(368))},
        {"a non-number", replaceLine(100, "98 4 1.0 abc")},
        {"a number with trailing text", replaceLine(100, "98 4 1.0 2mm")},
        {"three numbers", replaceLine(5, "3 1 1.0")},
        {"five numbers", replaceLine(5, "3 1 1.0 2.0 3.0")},
        {"nan", replaceLine(200, "198 7 nan 1.0")},
        {"infinity", replaceLine(368, "366 12 1.0 inf")},
        {"minus infinity", replaceLine(150, "148 5 -infinity 1.0")},
        {"overflow", replaceLine(50, "48 2 1e999 1.0")},
        {"inflow out of range", replaceLine(50, "48 2 -1.7e308 1.0")},
        {"rainfall out of range", replaceLine(60, "58 2 1.0 1000001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(HydrologyYearFile::Parse(c.text, "hyd1989.txt", error));
        EXPECT_NE(error.find("\"hyd1989.txt\""), std::string::npos) << error;
    }
    std::string error;
    // Once 366 days are read the year is complete, so text behind them is no error.
    EXPECT_TRUE(HydrologyYearFile::Parse(good + "trailing text is ignored\n", "x", error));
}

// The largest inflows and rainfalls a year file may hold keep every result finite, also
// when the salinity balance of the basin runs away.
TEST(YearFile, ValuesAtTheBoundKeepTheResultsFinite) {
    const double b = kMaxDailyValue;
    struct Case {
        const char* what;
        double inflow, rain;
    };
    // Each sign pattern pushes the balance to a different extreme; with two salt settings and
    // three climates this makes 30 simulated years.
    const Case cases[] = {{"flood", b, b},
                          {"flood without rain", b, 0},
                          {"negative inflow", -b, 0},
                          {"negative rain", 1, -b},
                          {"both negative", -b, -b}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto year =
            HydrologyYearFile::Parse(YearText(Constant(c.inflow), Constant(c.rain)), "x", error);
        ASSERT_TRUE(year) << error;
        for (bool salt : {false, true}) {
            for (double climate : {-1.0, 0.0, 1.0}) {
                HydrologyInputs in = RegulatorCase();
                in.saltIntake = salt;
                in.climateChange = climate;
                const YearResults r = SimulateYear(*year, in);
                EXPECT_TRUE(std::isfinite(r.agriculturalProduction)) << salt << " " << climate;
                EXPECT_TRUE(std::isfinite(r.swampCondition)) << salt << " " << climate;
                EXPECT_TRUE(std::isfinite(r.shrimpProduction)) << salt << " " << climate;
            }
        }
    }
}

TEST(YearFiles, EachMissingOrMalformedFileIsReportedOnceByName) {
    const test_support::ScratchFolder dir("years");
    // The first 500 characters end long before day 366, so this file exists but is malformed,
    // while hyd1989.txt is not written at all.
    ASSERT_TRUE(test_support::WriteText(dir / "hyd1988.txt",
                                        YearText(Constant(1), Constant(1)).substr(0, 500)));
    const HydrologyYearFiles files = HydrologyYearFiles::LoadFrom(dir.Path());

    EXPECT_EQ(files.File(HydrologyYearFiles::kDryYear), nullptr);
    EXPECT_EQ(files.File(HydrologyYearFiles::kWetYear), nullptr);
    ASSERT_EQ(files.Problems().size(), 2u);
    EXPECT_NE(files.Problems()[0].find("hyd1989.txt"), std::string::npos);
    EXPECT_NE(files.Problems()[1].find("hyd1988.txt"), std::string::npos);
    EXPECT_NE(files.Problems()[1].find("malformed"), std::string::npos);

    // Evaluating many cases adds no further report; each falls back to the tables.
    HydrologyModel model(&files);
    HydrologyModel tables;
    // The three values need the dry year, both years and the wet year in turn, so the fallback is
    // checked for each weighting.
    for (double rainfall : {-1.0, 0.0, 1.0}) {
        SCOPED_TRACE(rainfall);
        HydrologyInputs in = RegulatorCase();
        in.rainfall = rainfall;
        model.Run(in);
        tables.RunTables(in);
        EXPECT_TRUE(model.FellBackToTables());
        EXPECT_FALSE(model.Results().daily);
        EXPECT_EQ(model.AgriculturalProduction(), tables.AgriculturalProduction());
        EXPECT_EQ(model.ShortageDays(), tables.ShortageDays());
    }
    EXPECT_EQ(files.Problems().size(), 2u);
}

TEST(DailyHydrology, WeightsByRainfallClass) {
    HydrologyYearFiles both;
    const auto dry = HydrologyYearFile::FromSeries("dry", Constant(0.2), Constant(1.0));
    const auto wet = HydrologyYearFile::FromSeries("wet", Constant(3.0), Constant(12.0));
    both.Set(HydrologyYearFiles::kDryYear, dry);
    both.Set(HydrologyYearFiles::kWetYear, wet);

    HydrologyInputs in = RegulatorCase();
    in.saltIntake = true;  // gives the dry year days without drinking water
    struct Case {
        double rainfall;
        int dryWeight, wetWeight;
    };
    // Only the sign of rainfall counts: below zero the dry year gets all 10 parts, at exactly zero
    // each year gets 5, above zero the wet year gets all 10. Even -0.01 is fully dry.
    const Case cases[] = {{-1.0, 10, 0}, {-0.01, 10, 0}, {0.0, 5, 5}, {0.5, 0, 10}, {1.0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rainfall);
        in.rainfall = c.rainfall;
        const YearWeights w = YearWeightsFor(c.rainfall);
        EXPECT_EQ(w.dry, c.dryWeight);
        EXPECT_EQ(w.wet, c.wetWeight);
        HydrologyModel model(&both);
        ASSERT_TRUE(model.RunDaily(in));
        const YearResults d = SimulateYear(dry, in);
        const YearResults v = SimulateYear(wet, in);
        // The comparison is exact, so it holds only while the model sums and divides in the same
        // order; multiplying by tenths instead could differ in the last bit.
        EXPECT_EQ(model.AgriculturalProduction(), (c.dryWeight * d.agriculturalProduction +
                                                   c.wetWeight * v.agriculturalProduction) /
                                                      10.0);
        EXPECT_EQ(model.SwampCondition(),
                  (c.dryWeight * d.swampCondition + c.wetWeight * v.swampCondition) / 10.0);
        // Days are divided by the integer 10 and lose any fraction: 5 * 101 / 10 gives 50, not
        // 50.5.
        EXPECT_EQ(model.ShortageDays(),
                  (c.dryWeight * d.shortageDays + c.wetWeight * v.shortageDays) / 10);
    }
    // Guards the loop above: with no shortage in the dry year, the day comparison could pass with
    // wrong weights.
    EXPECT_GT(SimulateYear(dry, in).shortageDays, 0);

    // A wet case needs only the wet year file; a dry case only the dry one.
    HydrologyYearFiles wetOnly;
    wetOnly.Set(HydrologyYearFiles::kWetYear, wet);
    HydrologyYearFiles dryOnly;
    dryOnly.Set(HydrologyYearFiles::kDryYear, dry);
    HydrologyModel w(&wetOnly);
    HydrologyModel d(&dryOnly);
    in.rainfall = 1.0;
    EXPECT_TRUE(w.RunDaily(in));
    EXPECT_EQ(w.AgriculturalProduction(), SimulateYear(wet, in).agriculturalProduction);
    EXPECT_FALSE(d.RunDaily(in));
    EXPECT_TRUE(d.FellBackToTables());
    in.rainfall = -1.0;
    EXPECT_TRUE(d.RunDaily(in));
    EXPECT_FALSE(w.RunDaily(in));
    // Both weights are 5 here, so each model lacks one of the years it needs.
    in.rainfall = 0.0;
    EXPECT_FALSE(d.RunDaily(in));
    EXPECT_FALSE(w.RunDaily(in));
}

TEST(DailyHydrology, IrrigationStopsAboveZoneSalinityFour) {
    struct Case {
        double z, factor;
    };
    // Between 2.5 and 4 the factor falls in a straight line, (4 - z) / 1.5: for 3.25 that is 0.75
    // / 1.5 = 0.5, and for 3.7 it is 0.2.
    const Case cases[] = {{0.0, 1.0}, {2.4999, 1.0}, {2.5, 1.0},    {3.25, 0.5},
                          {3.7, 0.2}, {4.0, 0.0},    {4.0001, 0.0}, {50.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_NEAR(ZoneIrrigationFactor(c.z), c.factor, 1e-12);
    }

    // No inflow and no rain: the reservoir runs dry, salt water is taken in and the zones
    // become saline one after the other.
    const auto year = HydrologyYearFile::FromSeries("salty", Constant(0.0), Constant(0.0));
    HydrologyInputs in = RegulatorCase();
    in.saltIntake = true;
    DailyTrace t;
    const YearResults r = SimulateYear(year, in, &t);
    int stoppedZoneDays = 0;
    int reducedZoneDays = 0;
    // The loop starts at the second day because a zone's withdrawal depends on the salinity of the
    // day before, and day 1 has no earlier entry in the trace.
    for (int k = 1; k < kDaysPerYear; ++k) {
        const double q = year.Drivers(ClimateVariant::kUnchanged).requiredDepth[k];
        for (int i = 0; i < 3; ++i) {
            const double previous = t.zoneSalinity[k - 1][i];
            // A previous value of exactly 4.0 falls into neither branch. Days with q = 0 are left
            // out of the second, since nothing needs to be withdrawn when nothing is required.
            if (previous > 4.0) {
                ++stoppedZoneDays;
                EXPECT_EQ(t.zoneWithdrawal[k][i], 0.0) << "day " << k + 1 << " zone " << i + 1;
            } else if (previous >= 2.5 && previous < 4.0 && q > 0.0) {
                ++reducedZoneDays;
                EXPECT_GT(t.zoneWithdrawal[k][i], 0.0) << "day " << k + 1 << " zone " << i + 1;
            }
        }
    }
    // The counters prove that both branches were entered; otherwise the loop could pass without
    // checking a single withdrawal.
    EXPECT_GT(stoppedZoneDays, 0);
    EXPECT_GT(reducedZoneDays, 0);
    EXPECT_GT(r.shortageDays, 250);
    EXPECT_TRUE(std::isfinite(r.agriculturalProduction));
}

TEST(DailyHydrology, SwampConditionIsZeroWhenTheLevelNeverFallsBelowZero) {
    const auto year = HydrologyYearFile::FromSeries("full", Constant(8.0), Constant(5.0));
    DailyTrace t;
    const YearResults r = SimulateYear(year, RegulatorCase(), &t);
    // Confirms the premise first, that the level really stays at or above 0, before the zero
    // deficit is checked.
    EXPECT_GE(*std::min_element(t.level.begin(), t.level.end()), 0.0);
    EXPECT_EQ(r.swampDeficit, 0.0);
    EXPECT_EQ(r.swampCondition, 0.0);

    // One dry spell below 0 gives a positive condition: 50 x sqrt(D / 366).
    const auto spell = HydrologyYearFile::FromSeries("spell", Constant(0.12), Constant(0.0));
    const YearResults s = SimulateYear(spell, RegulatorCase(), &t);
    EXPECT_GT(s.swampDeficit, 0.0);
    // The root makes small deficits count strongly: D = 91.5 gives 50 * sqrt(0.25) = 25.
    EXPECT_DOUBLE_EQ(s.swampCondition, 50.0 * std::sqrt(s.swampDeficit / 366.0));
}

// Hand-computed years: without rain the rain-fed deficit is 0.8 x the crop use of months
// 1, 2 and 10-12 (6 mm x crop coefficient per day): 186 + 52.2 + 186 + 198 + 223.2 mm.
// With 30 mm of rain every day nothing needs irrigating, the basin stays full, and the
// rain-fed yield is (1 + 14.418 / 100) x 180000.
TEST(DailyHydrology, HandComputedYears) {
    const auto dry = HydrologyYearFile::FromSeries("no rain", Constant(50.0), Constant(0.0));
    EXPECT_NEAR(dry.Drivers(ClimateVariant::kUnchanged).rainFedDeficit, 845.4, 1e-9);
    // Index 70 lies in March, where without rain the net depth is 2 * 6 / 0.8 = 15 mm.
    EXPECT_NEAR(dry.Drivers(ClimateVariant::kUnchanged).netDepth[70], 2 * 6.0 / 0.8, 1e-12);

    HydrologyInputs in = RegulatorCase();
    in.agricultureArea = 3000;
    const YearResults noRain = SimulateYear(dry, in);
    // Ample inflow: every requirement is met, only the rain-fed crop loses 33.816 %.
    const double yr = (1 - (0.04 * 845.4 - 14.418) / 100) * 180000;
    // The yield works out as (1 - 0.19398) * 180000 = 145083.6. Irrigated wet-season land (20 %),
    // rain-fed land (80 %) and irrigated dry-season land (2 %) then add up to 582200640, and the
    // factor 4.62 / 1e6 turns this into about 2689.77.
    EXPECT_NEAR(noRain.agriculturalProduction,
                (3000 * 0.2 * 350000 + 0.8 * 3000 * yr + 3000 * 0.02 * 400000) * 4.62 / 1e6, 1e-6);

    const auto wet = HydrologyYearFile::FromSeries("monsoon", Constant(5.0), Constant(30.0));
    const YearResults ample = SimulateYear(wet, in);
    const double yr0 = (1 + 14.418 / 100) * 180000;
    // The rain-fed yield rises to 205952.4 here, which lifts production to about 3364.68.
    EXPECT_NEAR(ample.agriculturalProduction,
                (3000 * 0.2 * 350000 + 0.8 * 3000 * yr0 + 3000 * 0.02 * 400000) * 4.62 / 1e6, 1e-6);
    EXPECT_EQ(ample.shortageDays, 0);
    EXPECT_EQ(ample.swampCondition, 0.0);
    // Of the 110 km2 of shrimp area 97 remain, giving 97 * 94.5 = 9166.5.
    EXPECT_NEAR(ample.shrimpProduction, (110 - 13) * 630000.0 * 150 / 1e6, 1e-9);
}

// A year with a wet season and a dry season, worked through day by day independently of
// this code: the cases pass through every branch of the level and salt
// balance (spill, reservoir release, release exhausted with the withdrawal cut below the
// lowest level, salt intake, zones reduced and stopped by salinity).
TEST(DailyHydrology, WorkedYear) {
    Series inflow{};
    Series rain{};
    for (int d = 1; d <= kDaysPerYear; ++d) {
        const int m = MonthOfDay(d);
        // Months 1 and 9 to 12 are wet. Remainders of the day number vary the values repeatably:
        // inflow runs from 4.0 to 5.5 in the wet season and from 0.04 to 0.08 in the dry one, rain
        // from 0 to 22 and from 0 to 2.
        const bool wet = m == 1 || m >= 9;
        const auto k = static_cast<std::size_t>(d - 1);
        inflow[k] = wet ? 4.0 + (d % 7) * 0.25 : 0.04 + (d % 5) * 0.01;
        rain[k] = wet ? (d * 37) % 23 : (d * 11) % 3;
    }
    const auto year = HydrologyYearFile::FromSeries("worked", inflow, rain);
    struct Case {
        double fw, fd, climate, volume;
        bool salt, reservoir;
        double agriculture, shrimp;
        int days;
        double swamp;
    };
    // The shrimp column can be checked by hand: 8221.5 / 94.5 = 87 km2, which is 110 less 13 and a
    // further 10 for low climate change; 6331.5 is 67 km2, after a further 30. The last row has
    // climate 0.5, which counts as unchanged, so it keeps 9166.5. The other figures must come from
    // a separate calculation; copying them from the model's output would leave nothing tested.
    const Case cases[] = {
        {0.2, 0.02, -1, 0, false, false, 3116.4577500672003, 9166.5, 0, 19.301847595058792},
        {0.2, 0.02, 0, 0, true, false, 3111.6544497561608, 8221.5, 0, 19.31616387130466},
        {0.6, 0.3, 1, 80, false, true, 3547.2229797312048, 6331.5, 0, 29.044390527764889},
        {0.6, 0.3, -1, 0, true, false, 3824.563094478151, 9166.5, 232, 20.712869921449261},
        {0.0, 0.0, 0.5, 0, false, false, 2609.0869875840003, 9166.5, 0, 11.40854184188785},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fw) + " / " + std::to_string(c.fd) + " / " +
                     std::to_string(c.climate));
        HydrologyInputs in = RegulatorCase();
        in.irrigatedWet = c.fw;
        in.irrigatedDry = c.fd;
        in.climateChange = c.climate;
        in.saltIntake = c.salt;
        in.reservoir = c.reservoir;
        in.reservoirVolume = c.volume;
        const YearResults r = SimulateYear(year, in);
        // The tolerance is relative, one part in 1e9, since the columns differ in size by more
        // than a hundredfold.
        EXPECT_NEAR(r.agriculturalProduction, c.agriculture, 1e-9 * c.agriculture);
        EXPECT_NEAR(r.shrimpProduction, c.shrimp, 1e-9 * c.shrimp);
        EXPECT_EQ(r.shortageDays, c.days);
        EXPECT_NEAR(r.swampCondition, c.swamp, 1e-9 * c.swamp);
    }
}

// Released water and salt intake belong to the day that set them: on a day whose level
// stays above the lowest level no water is released and no salt taken in.
TEST_F(ShippedYears, ReleaseAndSaltIntakeOnlyOnShortageDays) {
    for (bool salt : {false, true}) {
        SCOPED_TRACE(salt);
        HydrologyInputs in = RegulatorCase();
        in.saltIntake = salt;
        DailyTrace t;
        (void)SimulateYear(Dry(), in, &t);
        int shortageDaysSeen = 0;
        for (int k = 0; k < kDaysPerYear; ++k) {
            // The lowest level is -0.3; the added 1e-12 absorbs rounding when the level is held
            // there.
            const bool atLowest = t.level[k] <= -0.3 + 1e-12;
            shortageDaysSeen += atLowest;
            if (!atLowest) {
                EXPECT_EQ(t.released[k], 0.0) << "day " << k + 1;
                EXPECT_EQ(t.saltIntake[k], 0.0) << "day " << k + 1;
            }
            // Spilling means surplus water, so it must not coincide with release or salt intake,
            // which answer a shortage.
            if (t.spill[k] > 0.0) {
                EXPECT_EQ(t.released[k] + t.saltIntake[k], 0.0) << "day " << k + 1;
            }
        }
        // Makes sure the year reaches the lowest level at least once, so that the rule is tested
        // on a year with both kinds of day.
        EXPECT_GT(shortageDaysSeen, 0);
    }
}

TEST_F(ShippedYears, DryYearRunsShortAndTheWetYearSpills) {
    ASSERT_TRUE(files_->Problems().empty());
    for (int y = 0; y < 2; ++y) {
        const std::string head = ReadText(fs::path(KAVRA_SOURCE_DIR) / "data" /
                                          std::string(HydrologyYearFiles::kFileNames[y]))
                                     .substr(0, 200);
        // The shipped data must declare itself synthetic within its first 200 characters, so
        // rewording the file header can break this test.
        EXPECT_NE(head.find("synthetic"), std::string::npos);
    }
    HydrologyInputs in = RegulatorCase();
    in.saltIntake = true;
    DailyTrace t;
    const YearResults dry = SimulateYear(Dry(), in, &t);
    double released = 0, salt = 0;
    for (int k = 0; k < kDaysPerYear; ++k) {
        released += t.released[k];
        salt += t.saltIntake[k];
    }
    EXPECT_GT(released, 0.0);
    EXPECT_GT(salt, 0.0);
    // Storage on the last day must be empty up to rounding, showing that the releases used up the
    // reservoir.
    EXPECT_LT(t.reservoirStorage.back(), 0.0 + 1e-9);
    EXPECT_GT(dry.shortageDays, 0);

    const YearResults wet = SimulateYear(Wet(), in, &t);
    double spill = 0;
    for (int k = 0; k < kDaysPerYear; ++k)
        spill += t.spill[k];
    EXPECT_GT(spill, 100.0);
    EXPECT_EQ(wet.shortageDays, 0);
    EXPECT_GT(wet.agriculturalProduction, dry.agriculturalProduction);
}

TEST_F(ShippedYears, ResultsStayFiniteAtTheEdges) {
    struct Case {
        const char* what;
        double fw, fd, area;
    };
    // Shares of 0 and 1 and an area of 0 are the values at which dividing by a share, its
    // complement or the area would give infinity or nan.
    const Case cases[] = {{"no irrigation", 0.0, 0.0, 2856.0},
                          {"only wet irrigation", 0.2, 0.0, 2856.0},
                          {"all irrigated", 1.0, 1.0, 2856.0},
                          {"no agriculture", 0.2, 0.02, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HydrologyInputs in = RegulatorCase();
        in.irrigatedWet = c.fw;
        in.irrigatedDry = c.fd;
        in.agricultureArea = c.area;
        for (const HydrologyYearFile* year : {&Dry(), &Wet()}) {
            const YearResults r = SimulateYear(*year, in);
            EXPECT_TRUE(std::isfinite(r.agriculturalProduction));
            EXPECT_TRUE(std::isfinite(r.swampCondition));
        }
    }
}

// The daily model loses 13 km2 of shrimp area more than the tables; its climate loss uses
// the exact values 0 and 1 only, the tables use the climate class.
TEST_F(ShippedYears, ShrimpWithTheRegulatorLosesThirteenSquareKilometres) {
    struct Case {
        double climate;
        double tablesMinusDailyKm2;
    };
    // The difference is the daily loss less the tables' loss. At climate 0 both lose 10, leaving
    // 13. At 0.5 the tables lose 30 and the daily model only its 13, so 110 - 127 = -17 km2.
    const Case cases[] = {{-1.0, 13}, {0.0, 13}, {1.0, 13}, {0.5, 13 - 30}, {2.0, 13 - 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.climate);
        HydrologyInputs in = RegulatorCase();
        in.climateChange = c.climate;
        // An area of 140 km2 stays positive even after the largest loss, 30 + 13.
        in.shrimpArea = 140;
        HydrologyModel daily(files_);
        daily.Run(in);
        HydrologyModel tables(files_);
        tables.RunTables(in);
        EXPECT_TRUE(daily.Results().daily);
        EXPECT_NEAR(tables.ShrimpProduction() - daily.ShrimpProduction(),
                    c.tablesMinusDailyKm2 * 630000.0 * 150 / 1e6, 1e-9);
    }
}

TEST(TableHydrology, ShortageDaysYieldsAndShrimpByClass) {
    struct Case {
        double rainfall, climate;
        int days;
        double yieldChange, shrimpLoss;
    };
    // Classes go by sign for rainfall and climate alike: 0.5 and 1 both count as high climate
    // change, -0.5 as none, and 0.3 and 2 as the same wet class. Yield changes are percentages,
    // shrimp losses km2.
    const Case cases[] = {
        {-1, -1, 125, -30, 0}, {-1, 0, 225, -35, 10}, {-1, 1, 250, -40, 30},
        {0, -1, 75, -15, 0},   {0, 0, 125, -20, 10},  {0, 0.5, 150, -25, 30},
        {1, -0.5, 0, 0, 0},    {2, 0, 50, -5, 10},    {0.3, 1, 75, -10, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rainfall) + " / " + std::to_string(c.climate));
        HydrologyInputs in;
        in.rainfall = c.rainfall;
        in.climateChange = c.climate;
        in.agricultureArea = 2000;
        in.shrimpArea = 100;
        // This model has no year files, so Run goes to the tables.
        HydrologyModel m;
        m.Run(in);
        EXPECT_FALSE(m.Results().daily);
        EXPECT_EQ(m.ShortageDays(), c.days);
        EXPECT_EQ(m.SwampCondition(), 0.0);
        const double f = 1 + c.yieldChange / 100;
        // In the first row f is 0.7, so wet is 149800 and dry 280000, and production on 2000 km2
        // is 1435.896.
        const double wet = 0.2 * f * 350000 + 0.8 * f * 180000;
        const double dry = f * 400000;
        EXPECT_NEAR(m.AgriculturalProduction(),
                    (wet * 2000 * 4.62 + 2000 * 0.02 * dry * 4.62) / 1e6, 1e-9);
        EXPECT_NEAR(m.ShrimpProduction(), (100 - c.shrimpLoss) * 630000 * 150 / 1e6, 1e-9);
    }
}

TEST(TableHydrology, IrrigationSharesShapeTheSeasonYields) {
    // The 0.85 is the -15 % that the table above gives for rainfall 0 without climate change, the
    // class the default inputs select.
    const double Yw = 0.85 * 350000, Yd = 0.85 * 400000, Yr = 0.85 * 180000;
    struct Case {
        double fw, fd, wetYield, dryYield;
    };
    // The full wet yield is 0.2 * Yw + 0.8 * Yr = 181900. Beyond a share of 0.2 it is scaled by (1
    // - fw) / 0.8, so 0.6 gives half, 90950, and 1.0 gives 0. Beyond 0.02 the dry yield is scaled
    // by (0.04 - fd) / 0.02: 0.03 gives half, and 0.05 stops at 0 rather than turning negative.
    const Case cases[] = {
        {0.0, 0.0, Yr, Yd},
        {0.2, 0.02, 0.2 * Yw + 0.8 * Yr, Yd},
        // Above 20 % the wet-season yield falls.
        {0.3, 0.02, 0.7 * (0.2 * Yw + 0.8 * Yr) / 0.8, Yd},
        {0.6, 0.03, 0.4 * (0.2 * Yw + 0.8 * Yr) / 0.8, Yd * 0.5},
        {1.0, 0.04, 0.0, 0.0},
        {0.2, 0.05, 0.2 * Yw + 0.8 * Yr, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fw) + " / " + std::to_string(c.fd));
        HydrologyInputs in;
        in.irrigatedWet = c.fw;
        in.irrigatedDry = c.fd;
        in.agricultureArea = 1000;
        HydrologyModel m;
        m.RunTables(in);
        // The dry season counts only the share fd of the area, so the first row's dry yield has no
        // effect.
        EXPECT_NEAR(m.AgriculturalProduction(),
                    (c.wetYield * 1000 * 4.62 + 1000 * c.fd * c.dryYield * 4.62) / 1e6, 1e-9);
    }
    HydrologyModel m;
    HydrologyInputs in;
    m.RunTables(in);
    // The default wet share is 0.2, the point where the decline begins. At 0.25 the factor is 0.75
    // / 0.8 = 0.9375, so production falls although more land is irrigated.
    const double at20 = m.AgriculturalProduction();
    in.irrigatedWet = 0.25;
    m.RunTables(in);
    EXPECT_LT(m.AgriculturalProduction(), at20);
}

}  // namespace
}  // namespace engine

/*
 * Feeds map text, and a few files on disk, to the map reader and checks the regions, parts and
 * points that come back, then the functions that look up and change regions. Text is a run of
 * records, each a header of three integers (region id, an ignored number, point count) followed by
 * that many coordinate lines. On a fault the reader returns an error together with what it had
 * read until then. The last tests edit such a parsed layer in place.
 */
#include "common/map/map_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "common/map/map_variant.h"
#include "tests/support/scratch_folder.h"

namespace maps {
namespace {

const MapTransform kPlan = kPlanningTransform;

std::vector<MapPoint> Points(const MapPart& part) {
    return part.points;
}

// The transform gives trunc((x - 23) / 0.06) across and trunc((22.5 - y) / 0.06) down: x = 24
// becomes trunc(16.67) = 16 and y = 20 becomes trunc(41.67) = 41. The minus sign in -24 only marks
// the start of a part, so the stored point uses 24 and the flag is 1. The repeated last point is
// dropped.
TEST(MapFileTest, TransformAndThinningExample) {
    const auto r = ParseMapText("5 0 3\n-24 20\n25.5 21.2\n25.5 21.2\n", kPlan);
    ASSERT_TRUE(r.Ok()) << r.message;
    ASSERT_EQ(r.layer.regions.size(), 1u);
    const MapRegion& region = r.layer.regions[0];
    EXPECT_EQ(region.id, 5);
    ASSERT_EQ(region.parts.size(), 1u);
    EXPECT_EQ(Points(region.parts[0]), (std::vector<MapPoint>{{16, 41}, {41, 21}}));
    EXPECT_EQ(region.parts[0].flag, 1);
    EXPECT_FLOAT_EQ(region.parts[0].firstX, 24.0f);
    EXPECT_FLOAT_EQ(region.parts[0].firstY, 20.0f);
    // The two points left after thinning give (16 + 41) / 2 = 28.5 and (41 + 21) / 2 = 31.
    EXPECT_DOUBLE_EQ(region.centroidX, 28.5);
    EXPECT_DOUBLE_EQ(region.centroidY, 31.0);
    EXPECT_DOUBLE_EQ(region.minX, 16);
    EXPECT_DOUBLE_EQ(region.maxY, 41);
    // The file holds ramp A of 11 colours until a window sets the layer's own list.
    EXPECT_EQ(r.layer.colours.size(), 11u);
    EXPECT_EQ(r.layer.hatchStyle, kNoHatch);
}

TEST(MapFileTest, ThinningKeepsTheFirstTwoPointsAndReplacesLaterRepeats) {
    // Two equal points at the start are both kept (the part has fewer than two);
    // a repeat after that replaces the last point.
    const auto r =
        ParseMapText("1 0 5\n23.6 22.5\n23.6 22.5\n24.2 22.5\n24.2 22.5\n24.8 22.5\n", kPlan);
    ASSERT_TRUE(r.Ok()) << r.message;
    const auto& pts = r.layer.regions.at(0).parts.at(0).points;
    // Five lines leave four points: both copies of the first, then 24.2 once and 24.8, which lands
    // on 1.8 / 0.06 = 30.
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[0], pts[1]);
    EXPECT_EQ(pts[3].x, 30);
}

// Only a negative x starts a new part: a point at x = 0 continues the part.
TEST(MapFileTest, APointAtXZeroContinuesThePart) {
    const auto r = ParseMapText("4 0 3\n24 20\n0 20\n25 20\n", kPlan);
    ASSERT_TRUE(r.Ok()) << r.message;
    const MapRegion& region = r.layer.regions.at(0);
    ASSERT_EQ(region.parts.size(), 1u);
    EXPECT_EQ(region.parts[0].flag, 0);
    // X = 0 - 23 = -23, trunc(-23 / 0.06) = -383.
    EXPECT_EQ(Points(region.parts[0]), (std::vector<MapPoint>{{16, 41}, {-383, 41}, {33, 41}}));
}

TEST(MapFileTest, PartsRecordsAndClosedRings) {
    // Region 7: a ring in its first record and a line started by a negative x; a second
    // record of region 7 adds one more part after region 2 appeared.
    const char* text =
        "7 0 6\n"
        "24 20\n25 20\n25 21\n24 20\n"
        "-26 20\n27 20\n"
        "2 9 2\n"
        "30 20\n31 20\n"
        "\n"
        "7 0 2\n"
        "28 20\n29 20\n";
    const auto r = ParseMapText(text, kPlan);
    ASSERT_TRUE(r.Ok()) << r.message;
    ASSERT_EQ(r.layer.regions.size(), 2u);
    EXPECT_EQ(r.layer.regions[0].id, 7);
    EXPECT_EQ(r.layer.regions[1].id, 2);
    // Regions stand in the order their ids first appear, so the second record of region 7 adds to
    // index 0 instead of making a third region. A record's first point opens a part even without a
    // minus sign, which is why parts 0 and 2 have flag 0 and part 1 has flag 1.
    const MapRegion& seven = r.layer.regions[0];
    ASSERT_EQ(seven.parts.size(), 3u);
    EXPECT_TRUE(seven.parts[0].Closed());
    EXPECT_EQ(seven.parts[0].flag, 0);
    EXPECT_FALSE(seven.parts[1].Closed());
    EXPECT_EQ(seven.parts[1].flag, 1);
    EXPECT_EQ(seven.parts[2].flag, 0);
    EXPECT_FALSE(r.layer.regions[1].parts[0].Closed());
    // Geometry covers the parts of both records.
    EXPECT_DOUBLE_EQ(seven.maxX, 100);  // trunc(6 / 0.06)
}

struct DamagedCase {
    const char* label;
    const char* text;
    MapFileError error;
    std::size_t regions;      // regions read before the fault
    std::size_t firstPoints;  // points in the first region's parts
    int line;                 // line of the fault, blank lines counted; 0 when none
};

class DamagedMapFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedMapFileTest, ReadsWithoutCrashAndKeepsWhatWasRead) {
    const DamagedCase& c = GetParam();
    const auto r = ParseMapText(c.text, kPlan);
    EXPECT_EQ(r.error, c.error) << r.message;
    EXPECT_EQ(r.Ok(), c.error == MapFileError::kNone);
    EXPECT_EQ(r.message.empty(), r.Ok());
    EXPECT_EQ(r.line, c.line);
    if (!r.Ok()) {
        EXPECT_NE(r.message.find("line " + std::to_string(c.line) + ":"), std::string::npos)
            << r.message;
    }
    ASSERT_EQ(r.layer.regions.size(), c.regions);
    if (c.regions > 0) {
        std::size_t points = 0;
        for (const MapPart& p : r.layer.regions[0].parts)
            points += p.points.size();
        EXPECT_EQ(points, c.firstPoints);
    }
    // The default colours are there even when the text is empty or damaged, so callers find a
    // colour list whatever the outcome.
    EXPECT_EQ(r.layer.colours.size(), 11u);
}

// A fault in a header leaves no region for that record, while a fault in a point line leaves the
// region with the points before it. Numbers must stand on their own line: a short line is reported
// there and not filled from the next. A count of 30000 is accepted and runs out at the last line
// read, but 2000000000 is refused at the header. Stored points are 16-bit, so x = 5000 fails
// because (5000 - 23) / 0.06 = 82950 is above 32767, and y = -2000 gives about 33708.
const DamagedCase kDamaged[] = {
    {"empty", "", MapFileError::kNone, 0, 0, 0},
    {"blank lines only", "\n  \r\n\n", MapFileError::kNone, 0, 0, 0},
    {"zero points", "4 0 0\n", MapFileError::kNone, 1, 0, 0},
    {"truncated mid-record", "3 0 4\n24 20\n25 21\n", MapFileError::kReadPastEnd, 1, 2, 3},
    {"huge point count", "3 0 2000000000\n24 20\n", MapFileError::kOutOfRange, 0, 0, 1},
    {"count past the end", "3 0 30000\n24 20\n25 21\n", MapFileError::kReadPastEnd, 1, 2, 3},
    {"negative count", "3 0 -5\n24 20\n", MapFileError::kOutOfRange, 0, 0, 1},
    {"non-numeric header", "three 0 2\n24 20\n", MapFileError::kBadNumber, 0, 0, 1},
    {"real in header", "3.5 0 2\n24 20\n", MapFileError::kBadNumber, 0, 0, 1},
    {"short header", "3 0\n24 20\n", MapFileError::kReadPastEnd, 0, 0, 1},
    {"non-numeric point", "3 0 3\n24 20\n25 x\n26 20\n", MapFileError::kBadNumber, 1, 1, 3},
    {"point with one number", "3 0 2\n24 20\n25\n", MapFileError::kReadPastEnd, 1, 1, 3},
    {"nan coordinate", "3 0 2\n24 20\nnan 20\n", MapFileError::kBadNumber, 1, 1, 3},
    {"inf coordinate", "3 0 2\ninf 20\n", MapFileError::kBadNumber, 1, 0, 2},
    {"minus inf coordinate", "3 0 2\n24 20\n25 -inf\n", MapFileError::kBadNumber, 1, 1, 3},
    {"region id too large", "40000 0 1\n24 20\n", MapFileError::kOutOfRange, 0, 0, 1},
    {"x out of 16 bits", "3 0 3\n24 20\n5000 20\n25 20\n", MapFileError::kOutOfRange, 1, 1, 3},
    {"y out of 16 bits", "3 0 2\n24 20\n24 -2000\n", MapFileError::kOutOfRange, 1, 1, 3},
    {"huge coordinate", "3 0 1\n1e300 1e300\n", MapFileError::kOutOfRange, 1, 0, 2},
    {"second record damaged", "1 0 2\n24 20\n25 20\n2 0 2\n24 20\n", MapFileError::kReadPastEnd, 2,
     2, 5},
    {"fault after blank lines", "\n1 0 2\n24 20\n\r\n  \n25 x\n", MapFileError::kBadNumber, 1, 1,
     6},
    {"fault after CR LF lines", "1 0 2\r\n24 20\r\n25 x\r\n", MapFileError::kBadNumber, 1, 1, 3},
    {"binary bytes", "\x01\x02\xff\xfe 0 1\n", MapFileError::kBadNumber, 0, 0, 1},
    {"ignored integer far too large", "1 99999999999999999999999 1\n24 20\n",
     MapFileError::kBadNumber, 0, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedMapFileTest, testing::ValuesIn(kDamaged),
                         [](const testing::TestParamInfo<DamagedCase>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be distinct, so labels must differ in more
                             // than punctuation: "zero points" becomes zero_points. The cast
                             // matters because isalnum is undefined for a negative char.
                             std::string name = param.param.label;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(MapFileTest, MissingFileIsCannotOpen) {
    const auto r = ReadMapFile("/nonexistent/dir/BORDER.EXP", kPlan);
    EXPECT_EQ(r.error, MapFileError::kCannotOpen);
    EXPECT_TRUE(r.layer.regions.empty());
    EXPECT_FALSE(r.message.empty());
}

TEST(MapFileTest, ReadsFromDiskWithCrLfLines) {
    const test_support::ScratchFolder dir("map");
    const auto path = dir / "crlf.exp";
    // These are the numbers of the first example, so the carriage returns must not change the
    // result.
    ASSERT_TRUE(test_support::WriteText(path, "5 0 3\r\n-24 20\r\n25.5 21.2\r\n25.5 21.2\r\n"));
    const auto r = ReadMapFile(path, kPlan);
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_EQ(r.layer.regions.at(0).parts.at(0).points,
              (std::vector<MapPoint>{{16, 41}, {41, 21}}));
}

TEST(MapFileTest, AFileOfTheSizeLimitIsReadAndOneByteMoreIsRefused) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("map_file_test_limit_" + std::to_string(::getpid()) + ".exp");
    std::string text = "1 0 1\n24 20\n";
    text.resize(kMaxMapFileBytes, ' ');  // a blank last line
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "one byte more" : "exactly the limit");
        {
            // The inner block closes the stream, which flushes it, before ReadMapFile opens the
            // path. Binary mode stops newline translation from changing the byte count.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            if (over)
                out << ' ';
        }
        const auto r = ReadMapFile(path, kPlan);
        if (over) {
            EXPECT_EQ(r.error, MapFileError::kCannotOpen);
            EXPECT_NE(r.message.find("too large"), std::string::npos) << r.message;
        } else {
            EXPECT_TRUE(r.Ok()) << r.message;
            EXPECT_EQ(r.layer.regions.size(), 1u);
        }
    }
    std::filesystem::remove(path);
}

TEST(MapLayerTest, FindAndSetValues) {
    auto r = ParseMapText("6 0 1\n24 20\n8 0 1\n24 20\n6 0 1\n25 20\n", kPlan);
    ASSERT_TRUE(r.Ok());
    MapLayer& layer = r.layer;
    ASSERT_EQ(layer.regions.size(), 2u);
    // The pointer refers to the element inside the layer, so it lasts only as long as the regions
    // vector is not reallocated.
    EXPECT_EQ(FindRegion(layer, 6), &layer.regions[0]);
    EXPECT_EQ(FindRegion(layer, 99), nullptr);
    EXPECT_TRUE(SetRegionValue(layer, 8, 0.25));
    EXPECT_FALSE(SetRegionValue(layer, 99, 0.25));
    EXPECT_DOUBLE_EQ(layer.regions[1].value, 0.25);
    SetAllValues(layer, -1000.0);
    EXPECT_DOUBLE_EQ(layer.regions[0].value, -1000.0);
    const std::int16_t ids[] = {8, 99, 6};
    const double values[] = {1, 2, 3};
    // Values go to ids by position: 8 takes 1 and 6 takes 3. The unknown id 99 is passed over with
    // its value 2, yet the call still succeeds; unequal lengths, as in the last check, are
    // refused.
    EXPECT_TRUE(SetValuesInOrder(layer, ids, values));
    EXPECT_DOUBLE_EQ(layer.regions[0].value, 3);
    EXPECT_DOUBLE_EQ(layer.regions[1].value, 1);
    EXPECT_FALSE(SetValuesInOrder(layer, ids, std::span<const double>(values, 2)));
}

TEST(MapLayerTest, MovingPointsTouchesOnlyExistingPointsAndClamps) {
    auto r = ParseMapText("2 0 3\n24 20\n25 20\n26 20\n", kPlan);
    ASSERT_TRUE(r.Ok());
    MapRegion& coast = r.layer.regions.at(0);
    EXPECT_TRUE(SetRegionPoint(coast, 0, 1, 40.5, 41.5));  // halves to even
    EXPECT_EQ(coast.parts[0].points[1], (MapPoint{40, 42}));
    EXPECT_DOUBLE_EQ(coast.maxY, 42);
    EXPECT_TRUE(SetRegionPoint(coast, 0, 2, 1e9, -1e9));
    EXPECT_EQ(coast.parts[0].points[2], (MapPoint{32767, -32768}));
    // Infinity is clamped like a huge number, but NaN has no nearest value and is refused further
    // down.
    EXPECT_TRUE(SetRegionPoint(coast, 0, 0, std::numeric_limits<double>::infinity(), 0));
    EXPECT_EQ(coast.parts[0].points[0].x, 32767);

    const auto before = coast.parts[0].points;
    // Index 3 is one past the last point and part 1 does not exist; a refused move must leave the
    // points as they were.
    EXPECT_FALSE(SetRegionPoint(coast, 0, 3, 1, 1));
    EXPECT_FALSE(SetRegionPoint(coast, 1, 0, 1, 1));
    EXPECT_FALSE(SetRegionPoint(coast, 0, 0, std::nan(""), 1));
    EXPECT_EQ(coast.parts[0].points, before);
}

}  // namespace
}  // namespace maps

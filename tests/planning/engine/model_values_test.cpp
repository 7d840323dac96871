/*
 * Pins down how ModelValues behaves on disk, in its checks and in its editor stores. The model
 * tables are turned into 3360 bytes, 420 eight-byte doubles in 19 consecutive blocks, and the
 * tests look at those bytes directly as well as through save and load. A load either replaces the
 * values or leaves them as they were, and a successful one also refreshes the working copies the
 * engine reads. The later tests cover the sum rules for columns and rows, then the stores that
 * write an edited group together with its working copy. File tests each use a scratch folder, and
 * the one that installs a write hook has to remove it again.
 */
#include "planning/engine/model_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/core/file_io.h"
#include "tests/support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::WriteBytes;

// Builds the number from its eight bytes, least significant first, by starting at offset + 7 and
// shifting downwards, so the result doesn't depend on the byte order of the machine. For 1.0 the
// byte at offset + 7 is 0x3F, the one at offset + 6 is 0xF0 and the rest are zero. There is no
// bounds check: the caller must make sure that offset + 8 lies within the vector.
double RealAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return std::bit_cast<double>(bits);
}

// The inverse of RealAt: overwrites eight bytes in place without growing the vector, so they must
// exist already. Working on the bit pattern lets a test plant NaN or infinity in an otherwise
// valid image.
void PutRealAt(std::vector<std::uint8_t>& bytes, std::size_t offset, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
}

TEST(ModelValuesFile, DefaultsRoundTripThroughAFileOf3360Bytes) {
    const test_support::ScratchFolder dir("values");
    const fs::path file = dir.Path() / "TERVIK.VAL";
    const ModelValues defaults;
    ASSERT_EQ(SaveModelValues(defaults, file).kind, ModelValuesFileStatus::Kind::kWritten);
    EXPECT_EQ(fs::file_size(file), 3360u);

    // Two values are moved off their defaults first. Without that, a load that stored nothing
    // would still compare equal to the defaults.
    ModelValues read;
    read.baseLocalConsumption[0] = 1.0;  // replaced by the file
    read.investments.economicCost = 1.0;
    const auto status = LoadModelValues(read, file);
    EXPECT_EQ(status.kind, ModelValuesFileStatus::Kind::kRead) << status.message;
    EXPECT_EQ(read, defaults);
    // The load also has to take the working copies, so the 1.0 put into investments above must
    // survive in neither table.
    EXPECT_EQ(read.workingInvestments, read.investments);
}

TEST(ModelValuesFile, BlocksSitAtTheirOffsets) {
    // The first value of every block, at the offset of the layout table.
    const ModelValues v;
    // RealAt doesn't check bounds, which is why the size is asserted before any offset is used.
    const auto bytes = ModelValuesBytes(v);
    ASSERT_EQ(bytes.size(), ModelValues::kFileBytes);
    struct Case {
        int block;
        std::size_t offset;
        double first;
    };
    // Each offset is the sum of the sizes before it. Block 1 has 7 x 7 doubles, 392 bytes, so
    // block 2 starts at 392; block 3 has 3 x 7 doubles, 168 bytes, which puts block 4 at 784 + 168
    // = 952.
    const Case cases[] = {
        {1, 0, 0.219},    {2, 392, 0.219},  {3, 784, 0.21875}, {4, 952, 0.21875}, {5, 1120, 1956},
        {6, 1176, 115},   {7, 1288, 0.02},  {8, 1568, 0.5},    {9, 1608, 1},      {10, 2000, 0.5},
        {11, 2056, 0.05}, {12, 2336, 0},    {13, 2784, 0},     {14, 3120, 0},     {15, 3176, 0},
        {16, 3232, 0},    {17, 3296, 2200}, {18, 3344, 700},   {19, 3352, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.block));
        // Blocks are numbered from 1, the offset table from 0. Checking both the table and the
        // bytes catches a writer that doesn't follow its own table.
        EXPECT_EQ(ModelValues::kBlockOffset[static_cast<std::size_t>(c.block - 1)], c.offset);
        EXPECT_EQ(RealAt(bytes, c.offset), c.first);
    }
    // Interleaving and row order inside blocks: block 6 investment then export per sector,
    // block 12 eight measures per sector row, block 16 the eight costs.
    EXPECT_EQ(RealAt(bytes, 1176 + 8), 230);                  // Agriculture export
    EXPECT_EQ(RealAt(bytes, 1176 + 16), 961);                 // Shrimp investment
    // Tables are stored row by row, so an entry sits at (row * columns + column) * 8 from the
    // start of its block. Here row 3, column 1 of eight columns gives 25 * 8 = 200, that is byte
    // 2536.
    EXPECT_EQ(RealAt(bytes, 2336 + (3 * 8 + 1) * 8), 0.9);    // General Industry, OnSitePort
    EXPECT_EQ(RealAt(bytes, 2336 + (6 * 8 + 7) * 8), 1.0);    // Retail, Mang.Sanct.
    // This block has six columns, not eight: (4 * 6 + 3) * 8 = 216, byte 3000.
    EXPECT_EQ(RealAt(bytes, 2784 + (4 * 6 + 3) * 8), 0.8);    // Port, Retreat
    EXPECT_EQ(RealAt(bytes, 3232 + 4 * 8), 3900);             // ColDrainWith cost
    EXPECT_EQ(RealAt(bytes, 3296 + 2 * 8), 5.5);              // Reservoir cost
    EXPECT_EQ(RealAt(bytes, 1608 + (1 * 7 + 5) * 8), 0.2);    // Shrimp to North 1
    EXPECT_EQ(RealAt(bytes, 2056 + (4 * 7 + 0) * 8), 0.017);  // E, River
}

// Every built-in value, block by block in file order, as the tables of the model give
// them: the file written from the defaults holds exactly these 420 doubles.
TEST(ModelValuesFile, DefaultsHoldEveryTableValueInFileOrder) {
    // Used for blocks 1 and 2, since both coefficient sets start out the same. Each column here
    // and the same column of the primary table below sum to 1 together: for the first, 0.5005 +
    // 0.4995. A changed default must keep that or the column checks reject it.
    const std::vector<double> technical = {
        0.219,  0,     0,     0.033, 0,     0,     0.005,  // Agriculture
        0,      0,     0,     0.099, 0,     0,     0.005,  // Shrimp farming
        0,      0,     0,     0.033, 0,     0,     0,      // Fisheries
        0.073,  0.072, 0.045, 0.02,  0.07,  0.069, 0,      // General Industry
        0.044,  0.048, 0.067, 0.025, 0.053, 0.052, 0,      // Port and Transport
        0.0545, 0.036, 0.034, 0.02,  0.106, 0.103, 0,      // Building and Construction
        0.11,   0.144, 0.134, 0.05,  0.211, 0.206, 0.01,   // Retail and Services
    };
    const std::vector<double> primary = {
        0.21875, 0.3171, 0.2702, 0.2821, 0.28, 0.1813, 0.5264,  // Household Income
        0.09375, 0.1359, 0.1158, 0.1209, 0.12, 0.0777, 0.2256,  // Other Income
        0.187,   0.247,  0.334,  0.317,  0.16, 0.311,  0.228,   // Imports
    };
    // The values are listed in file order, row after row, and the length of the list is taken as
    // the size of the block.
    struct Block {
        int block;
        std::vector<double> values;
    };
    const Block blocks[] = {
        {1, technical},
        {2, technical},
        {3, primary},
        {4, primary},
        {5, {1956, 481, 410, 171, 575, 2600, 4393}},
        {6, {115, 230, 961, 8172, 137, 2185, 171, 1197, 105, 314, 1891, 0, 3295, 2197}},
        {7,
         {
             0.02, 0.002, 0.02, 0,    0.002,  // Agriculture
             0.08, 0.002, 0.04, 0,    0.001,  // Shrimp farming
             0,    0,     0,    0.03, 0.003,  // Fisheries
             0,    0.001, 0.02, 0,    0.004,  // General Industry
             0.01, 0,     0,    0.02, 0,      // Port and Transport
             0.01, 0,     0,    0,    0,      // Building and Construction
             0.01, 0,     0.02, 0,    0.001,  // Retail and Services
         }},
        {8, {0.5, 0.05, 1, 1, 0.01}},
        {9,
         {
             1,   0,    0,    0, 0,   0,   0,    // Agriculture
             0.1, 0.25, 0.25, 0, 0,   0.2, 0.2,  // Shrimp farming
             0,   0,    0,    0, 1,   0,   0,    // Fisheries
             0,   0,    0,    0, 1,   0,   0,    // General Industry
             0.3, 0,    0,    0, 0.7, 0,   0,    // Port and Transport
             0.3, 0,    0,    0, 0.7, 0,   0,    // Building and Construction
             0.3, 0,    0,    0, 0.7, 0,   0,    // Retail and Services
         }},
        {10, {0.5, 0, 0, 0, 0.5, 0, 0}},
        {11,
         {
             0.05,  0,      0,    0,     0.025, 0, 0,  // A
             0,     0.03,   0.02, 0.01,  0,     0, 0,  // B
             0,     0.015,  0.03, 0.02,  0,     0, 0,  // C
             0.02,  0.005,  0.01, 0.03,  0.005, 0, 0,  // D
             0.017, 0.0025, 0.05, 0.015, 0.015, 0, 0,  // E
         }},
        {12,
         {
             0,   0,   0,   0,   0,   0,   0,   0,  // Agriculture
             0,   0,   0,   0,   0,   0,   0,   0,  // Shrimp farming
             0,   0,   0,   0,   0,   0,   0,   0,  // Fisheries
             0.7, 0.9, 0.7, 0,   0.2, 0.6, 0.7, 0,  // General Industry
             0,   0,   0,   0,   0,   0,   0,   0,  // Port and Transport
             0.2, 0,   0.1, 0.7, 0.6, 0.3, 0.2, 0,  // Building and Construction
             0.1, 0.1, 0.2, 0.3, 0.2, 0.1, 0.1, 1,  // Retail and Services
         }},
        {13,
         {
             0,   0,   0,    0,   0,   0,    // Agriculture
             0,   0,   0,    0,   0,   0,    // Shrimp farming
             0,   0,   0,    0,   0,   0,    // Fisheries
             0.2, 0.3, 0.2,  0,   0,   0.1,  // General Industry
             0.1, 0.1, 0.05, 0.8, 0.8, 0.3,  // Port and Transport
             0.6, 0.5, 0.7,  0,   0,   0.4,  // Building and Construction
             0.1, 0.1, 0.05, 0.2, 0.2, 0.2,  // Retail and Services
         }},
        {14, {0, 0, 0, 0.1, 0.2, 0.4, 0.3}},
        {15, {0, 0, 0, 0.2, 0, 0.5, 0.3}},
        {16, {0, 0, 0, 1800, 3900, 900, 3000, 100}},
        {17, {2200, 5600, 5.5, 0, 500, 3700}},
        {18, {700}},
        {19, {0}},
    };
    // Expected values are compared exactly, without a tolerance, because the file holds the full
    // bit pattern of each double.
    const auto bytes = ModelValuesBytes(ModelValues{});
    ASSERT_EQ(bytes.size(), ModelValues::kFileBytes);
    std::size_t offset = 0;
    std::size_t count = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE("block " + std::to_string(b.block));
        // The running offset comes from the lengths of the lists above, so one value too many or
        // too few shows up at the start of the next block. The assertion ends the test there, as
        // later comparisons would all be shifted.
        ASSERT_EQ(ModelValues::kBlockOffset[static_cast<std::size_t>(b.block - 1)], offset);
        for (std::size_t k = 0; k < b.values.size(); ++k) {
            EXPECT_EQ(RealAt(bytes, offset), b.values[k]) << "value " << k;
            offset += 8;
        }
        count += b.values.size();
    }
    // The last block has no successor to expose a wrong length, so the totals are checked too: 420
    // * 8 = 3360.
    EXPECT_EQ(count, 420u);
    EXPECT_EQ(offset, ModelValues::kFileBytes);
}

TEST(ModelValuesFile, EditedValuesRoundTrip) {
    const test_support::ScratchFolder dir("values");
    const fs::path file = dir.Path() / "EDITED.VAL";
    ModelValues edited;
    // The edits use the second coefficient set and entries late in their tables, so a load that
    // mixed up the two sets or stopped early in a block would be noticed.
    edited.technical[1][2][3] = 0.125;
    edited.primaryInput[1][2][6] = 0.5;
    edited.dilution[4][6] = 0.75;
    edited.investments.landUseCost = 42;
    edited.investments.publicWorksDistribution[6][5] = 0.3;
    ASSERT_FALSE(SaveModelValues(edited, file).Failed());
    ModelValues read;
    ASSERT_FALSE(LoadModelValues(read, file).Failed());
    // Tables are compared one by one because edited never had its working copies taken: they still
    // hold the costs from before the edit.
    EXPECT_EQ(read.technical, edited.technical);
    EXPECT_EQ(read.primaryInput, edited.primaryInput);
    EXPECT_EQ(read.dilution, edited.dilution);
    EXPECT_EQ(read.investments, edited.investments);
    // The 42 was set in investments only, so it can reach the working table only by the copy made
    // during the load.
    EXPECT_EQ(read.workingInvestments.landUseCost, 42);
}

TEST(ModelValuesFile, MissingFileKeepsTheValuesInForce) {
    const test_support::ScratchFolder dir("values");
    ModelValues v;
    v.sectorEmission[0][0] = 9;
    v.investments.economicCost = 123;
    // A missing file has its own status kind, apart from a damaged one. The values stay, but the
    // step after reading still runs, which is how 123 reaches the working table.
    const auto status = LoadModelValues(v, dir.Path() / "NONE.VAL");
    EXPECT_EQ(status.kind, ModelValuesFileStatus::Kind::kMissing);
    EXPECT_EQ(v.sectorEmission[0][0], 9);
    EXPECT_EQ(v.workingInvestments.economicCost, 123);  // working copies still taken
}

// A damaged file changes nothing at all and the message names the file.
TEST(ModelValuesFile, DamagedFilesChangeNothing) {
    const test_support::ScratchFolder dir("values");
    const auto good = ModelValuesBytes(ModelValues{});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"one byte short", {good.begin(), good.end() - 1}});
    // 1680 bytes are exactly 210 doubles, so this cut falls between two values and only the total
    // length gives it away.
    cases.push_back({"half", {good.begin(), good.begin() + 1680}});
    auto nan = good;
    // Only the very last value is bad. The load therefore has to check all 420 before it stores
    // the first, or the earlier blocks would already be replaced.
    PutRealAt(nan, 3352, std::numeric_limits<double>::quiet_NaN());  // last block
    cases.push_back({"NaN in block 19", nan});
    auto inf = good;
    PutRealAt(inf, 0, std::numeric_limits<double>::infinity());
    cases.push_back({"infinity in block 1", inf});
    auto minusInf = good;
    // Byte 1680 lies inside block 9, 72 bytes after its start at 1608, so a bad value is also
    // tried in the middle of a table.
    PutRealAt(minusInf, 1680, -std::numeric_limits<double>::infinity());
    cases.push_back({"minus infinity halfway", minusInf});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.Path() / "BAD.VAL";
        WriteBytes(file, c.bytes);
        ModelValues v;
        v.baseLocalConsumption[6] = -1;  // a value in force, not the default
        // Differs from the cost in investments, so taking the working copies after a failed read
        // would overwrite it. This is the difference from a missing file, where that step does
        // run.
        v.workingInvestments.economicCost = -2;
        // The snapshot is taken after both edits, so the comparison is with the values in force
        // and not with the defaults.
        const ModelValues before = v;
        const auto status = LoadModelValues(v, file);
        EXPECT_TRUE(status.Failed());
        EXPECT_NE(status.message.find(file.string()), std::string::npos) << status.message;
        EXPECT_EQ(v, before);
    }
}

TEST(ModelValuesFile, UnreadablePathIsReportedWithItsName) {
    const test_support::ScratchFolder dir("values");
    const fs::path file = dir.Path() / "ADIR.VAL";
    fs::create_directories(file);  // exists, but cannot be read as a file
    ModelValues v;
    // The path exists, so this must not come back as a missing file, which would quietly keep the
    // values without a failure.
    const auto status = LoadModelValues(v, file);
    EXPECT_TRUE(status.Failed());
    EXPECT_NE(status.message.find("ADIR.VAL"), std::string::npos);
    EXPECT_EQ(v, ModelValues{});

    // A path whose state cannot be found out is not taken for a missing file.
    const fs::path unknowable = dir.Path() / (std::string(300, 'x') + ".VAL");
    // The name is 304 characters long, beyond the 255 that common file systems allow. Asking for
    // its state then gives an error instead of a plain "not found", and the load has to report
    // that as a failure.
    const auto unknown = LoadModelValues(v, unknowable);
    EXPECT_TRUE(unknown.Failed());
    EXPECT_NE(unknown.message.find(".VAL"), std::string::npos);
    EXPECT_EQ(v, ModelValues{});
}

TEST(ModelValuesFile, LongerFileIsReadFromItsFirst3360Bytes) {
    const test_support::ScratchFolder dir("values");
    const fs::path file = dir.Path() / "LONG.VAL";
    ModelValues edited;
    edited.populationEmission[4] = 0.25;
    auto bytes = ModelValuesBytes(edited);
    // Eight 0xFF bytes read as a double are a NaN, so the load would fail if its check for finite
    // values went past byte 3360.
    bytes.resize(bytes.size() + 100, 0xFF);
    WriteBytes(file, bytes);
    ModelValues v;
    ASSERT_FALSE(LoadModelValues(v, file).Failed());
    EXPECT_EQ(v.populationEmission[4], 0.25);
}

TEST(ModelValuesFile, FailedSaveKeepsThePreviousFile) {
    const test_support::ScratchFolder dir("values");
    const fs::path file = dir.Path() / "KEEP.VAL";
    ASSERT_FALSE(SaveModelValues(ModelValues{}, file).Failed());
    ModelValues edited;
    edited.baseLocalConsumption[0] = 1;
    // The hook refuses the write, which makes the save fail after a good file is already in place.
    // The old file has to remain whole, so a save must not empty or overwrite it before the new
    // data is written.
    core::SetWriteHookForTesting([](std::size_t) { return false; });
    const auto status = SaveModelValues(edited, file);
    // Removed before any assertion that can end the test, since a hook left in place would also
    // affect later writes in the same process.
    core::SetWriteHookForTesting({});
    EXPECT_TRUE(status.Failed());
    EXPECT_NE(status.message.find("KEEP.VAL"), std::string::npos);
    ModelValues read;
    ASSERT_FALSE(LoadModelValues(read, file).Failed());
    EXPECT_EQ(read, ModelValues{});
}

TEST(ColumnChecks, DefaultsPassEveryCheck) {
    const ModelValues v;
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        // Each set is checked as a pair: the technical and primary tables must come from the same
        // set, because a column sum runs over both.
        EXPECT_TRUE(CheckTechnicalCoefficients(v.technical[set], v.primaryInput[set]));
    }
    EXPECT_TRUE(v.investments.CheckEnvironmentalDistribution());
    EXPECT_TRUE(v.investments.CheckPublicWorksDistribution());
    EXPECT_TRUE(v.investments.CheckEconomicDistribution());
    EXPECT_TRUE(v.investments.CheckLandUseDistribution());
}

TEST(ColumnChecks, ToleranceAndZeroColumns) {
    // Column 2 of a 7 x 3 distribution carries the sum under test; columns 0 and 1 pass.
    struct Case {
        double sum;
        bool ok;
    };
    // The limit lies between 0.00004 and 0.00006 on either side of 1. A sum of 0 passes as an
    // unused column, while -1 fails, so the sign isn't dropped.
    const Case cases[] = {{1.0, true},      {0.99996, true}, {1.00004, true}, {0.99994, false},
                          {1.00006, false}, {0.0, true},     {0.5, false},    {-1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        double table[7][3] = {};
        table[0][0] = 1.0;
        // The sum is split over two rows, one of them the last, so the check has to add up the
        // whole column. Halving and adding again gives back the same double.
        table[3][2] = c.sum / 2;
        table[6][2] = c.sum / 2;
        // The table is passed as a pointer to its first element with rows and columns after it.
        // Swapping 7 and 3 would still compile but would add up the wrong entries.
        const ColumnCheck check = CheckDistribution(&table[0][0], 7, 3);
        EXPECT_EQ(check.ok, c.ok);
        // -1 stands for no failing column, as 0 is a valid index.
        EXPECT_EQ(check.failingColumn, c.ok ? -1 : 2);
    }
}

TEST(ColumnChecks, TechnicalCheckSumsTenEntriesAndNamesTheFirstFailingColumn) {
    ModelValues v;
    TechnicalMatrix a = v.technical[0];
    PrimaryInputMatrix pv = v.primaryInput[0];
    // Moving weight between A and V inside one column keeps the sum.
    a[0][4] += 0.1;
    // Column 4 gets 0.1 more in A and 0.1 less in V (0.16 becomes 0.06), so its ten entries, seven
    // from A and three from V, still sum to 1.
    pv[2][4] -= 0.1;
    EXPECT_TRUE(CheckTechnicalCoefficients(a, pv));
    // Imports alone decide: columns 5 and 3 broken, 3 is reported.
    pv[2][5] += 0.001;
    pv[2][3] -= 0.001;
    // Both columns are off by 0.001, far outside the tolerance. The lowest index is reported,
    // whatever the order of the edits.
    const ColumnCheck check = CheckTechnicalCoefficients(a, pv);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.failingColumn, 3);
    // A zero column passes.
    for (auto& row : a)
        row[3] = 0;
    for (auto& row : pv)
        row[3] = 0;
    // With column 3 zeroed the scan moves on. Column 4 still balances after the shift above, so
    // column 5, at 1.001, is the next to fail.
    EXPECT_EQ(CheckTechnicalCoefficients(a, pv).failingColumn, 5);
}

TEST(TechnicalCoefficients, StoreOnlyWhenTheColumnsPass) {
    ModelValues v;
    TechnicalMatrix a = v.technical[1];
    a[6][0] += 0.01;  // column 0 no longer sums to 1
    // The check comes before the store, so a rejected pair leaves the set as it was.
    EXPECT_FALSE(v.StoreTechnicalCoefficients(1, a, v.primaryInput[1]));
    EXPECT_EQ(v.technical[1], kDefaultTechnical);

    PrimaryInputMatrix pv = v.primaryInput[1];
    // Takes the 0.01 back from the same column, 0.09375 to 0.08375, so the sum is 1 again and the
    // pair can be stored.
    pv[1][0] -= 0.01;
    EXPECT_TRUE(v.StoreTechnicalCoefficients(1, a, pv));
    EXPECT_EQ(v.technical[1], a);
    EXPECT_EQ(v.primaryInput[1], pv);
    EXPECT_EQ(v.technical[0], kDefaultTechnical);  // set 0 untouched

    // Storing a set and making it the working one are separate steps: the engine's copy changes
    // with this call.
    EXPECT_TRUE(v.CopyTechnicalCoefficients(1));
    EXPECT_EQ(v.working.a, a);
    EXPECT_EQ(v.TechnicalSet(0).a, kDefaultTechnical);
}

TEST(WorkingCopies, EngineReadsTheWorkingInvestmentTables) {
    ModelValues v;
    v.investments.environmentalCosts[kWwtp1] = 1;
    // Until the working copies are taken, the engine still sees the earlier costs.
    EXPECT_EQ(v.TreatmentCosts(1, 0)[0], 900);
    v.TakeWorkingCopies();
    // The first element is the municipal cost. It changes from 900 to 1 only once the working
    // copies are taken.
    EXPECT_EQ(v.TreatmentCosts(1, 0)[0], 1);

    struct Case {
        int municipal, collector;
        double c0, c2;
    };
    // Working copies are never taken here, so the costs below also show that a new object starts
    // with them filled in.
    const ModelValues d;
    // Municipal choices 1 and 2 cost 900 and 3000, collector choices 1 and 2 cost 1800 and 3900,
    // and each lands in its own element. Any other number tried here, 0, 3 or -1, costs nothing
    // instead of reading outside the table.
    const Case cases[] = {{0, 0, 0, 0},    {1, 0, 900, 0},     {2, 0, 3000, 0}, {0, 1, 0, 1800},
                          {0, 2, 0, 3900}, {2, 2, 3000, 3900}, {3, 3, 0, 0},    {-1, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.municipal) + "/" + std::to_string(c.collector));
        const auto cost = d.TreatmentCosts(c.municipal, c.collector);
        EXPECT_EQ(cost[0], c.c0);
        EXPECT_EQ(cost[1], 0.0);
        EXPECT_EQ(cost[2], c.c2);
    }
}

TEST(WorkingCopies, TreatmentDistributionFollowsTheEnvironmentalEditor) {
    ModelValues v;
    EXPECT_EQ(v.treatmentDistribution, kDefaultTreatmentDistribution);
    // Copies two columns of the working environmental table into columns 0 and 2 and leaves column
    // 1 alone. For General Industry that gives 0.6 in column 0 and 0.2 in column 2.
    v.UpdateTreatmentDistribution();
    for (int i = 0; i < kSectors; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.treatmentDistribution[i][0],
                  v.workingInvestments.environmentalDistribution[i][kWwtp1]);
        EXPECT_EQ(v.treatmentDistribution[i][1], kDefaultTreatmentDistribution[i][1]);
        EXPECT_EQ(v.treatmentDistribution[i][2],
                  v.workingInvestments.environmentalDistribution[i][kColDrainWith]);
    }
}

TEST(EditorChecks, DischargeRowsSumToOneWithin1e05) {
    struct Case {
        const char* name;
        int row;  // 7: the population
        double delta;
        bool zeroRow;
        bool ok;
        int failing;
    };
    // Rows are held to a tighter limit than columns: 2e-05 over fails here. A row of zeros fails
    // as well, whereas a zero column passes the column checks.
    const Case cases[] = {
        {"defaults", 0, 0, false, true, -1},
        {"9e-06 over", 4, 9e-06, false, true, -1},
        {"2e-05 over (within the column tolerance)", 4, 2e-05, false, false, 4},
        {"2e-05 under", 1, -2e-05, false, false, 1},
        {"zero sector row", 2, 0, true, false, 2},
        {"zero population row", 7, 0, true, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelValues v;
        // Both choices have the same array type, so this is a reference into v and the edits below
        // change the tables being checked. Row 7 stands for the population, which is stored apart
        // from the seven sectors.
        auto& row = c.row < kSectors ? v.sectorDischarge[c.row] : v.populationDischarge;
        row[0] += c.delta;
        if (c.zeroRow)
            row.fill(0.0);
        const ColumnCheck check = CheckDischargeRows(v.sectorDischarge, v.populationDischarge);
        EXPECT_EQ(check.ok, c.ok);
        // failingColumn carries a row number in this check, with 7 for the population.
        EXPECT_EQ(check.failingColumn, c.failing);
    }
}

TEST(EditorChecks, ASingularInputOutputSystemIsFoundThoughItsColumnsPass) {
    EXPECT_TRUE(TechnicalCoefficientsSolvable(kDefaultTechnical));
    TechnicalMatrix a = kDefaultTechnical;
    PrimaryInputMatrix v = kDefaultPrimaryInput;
    // Gives the Fisheries column a 1 on the diagonal and zeros elsewhere. Its sum is 1, so the
    // column check passes, but the same column of I - A is all zeros and that matrix has no
    // inverse. Passing the sums is therefore not enough; solvability needs its own check.
    for (int i = 0; i < kSectors; ++i)
        a[i][kFisheries] = i == kFisheries ? 1.0 : 0.0;
    for (int k = 0; k < kPrimaryInputs; ++k)
        v[k][kFisheries] = 0.0;
    EXPECT_TRUE(CheckTechnicalCoefficients(a, v));
    EXPECT_FALSE(TechnicalCoefficientsSolvable(a));
}

TEST(EditorStores, EachWritesItsBlocksAndTheirWorkingCopies) {
    ModelValues v;
    TechnicalCoefficients c{kDefaultTechnical, kDefaultPrimaryInput};
    c.a[0][0] = 0.2;
    // One call writes both stored sets and the working pair, unlike StoreTechnicalCoefficients,
    // which changes a single set.
    v.SetTechnicalCoefficients(c);
    EXPECT_EQ(v.technical[0], c.a);
    EXPECT_EQ(v.technical[1], c.a);
    EXPECT_EQ(v.primaryInput[1], c.v);
    EXPECT_EQ(v.working, c);

    InvestmentTables edited;
    // Moves 0.1 from General Industry (0.6) to Retail and Services (0.1), so the column still sums
    // to 1 with the 0.3 of Building and Construction.
    edited.environmentalDistribution[kGeneralIndustry][kWwtp1] = 0.5;
    edited.environmentalDistribution[kRetailAndServices][kWwtp1] = 0.2;
    // Belongs to another group but travels in the same argument, to show that each store takes its
    // own part and ignores the rest.
    edited.publicWorksCosts[kAdapt] = 1;
    v.SetEnvironmentalInvestments(edited);
    EXPECT_EQ(v.investments.environmentalDistribution, edited.environmentalDistribution);
    EXPECT_EQ(v.workingInvestments.environmentalDistribution, edited.environmentalDistribution);
    // The environmental store also has to refresh the treatment distribution, which is derived
    // from the working table and would otherwise keep the old 0.6.
    EXPECT_EQ(v.treatmentDistribution[kGeneralIndustry][0], 0.5);
    EXPECT_EQ(v.workingInvestments.publicWorksCosts[kAdapt], 500);  // not this group's
    v.SetPublicWorksInvestments(edited);
    EXPECT_EQ(v.investments.publicWorksCosts[kAdapt], 1);
    EXPECT_EQ(v.workingInvestments.publicWorksCosts[kAdapt], 1);
    edited.economicCost = 3;
    edited.landUseCost = 4;
    // Both costs are changed in edited before this call, yet only the economic one may be stored;
    // the land use cost stays 0 until its own store runs.
    v.SetEconomicInvestment(edited);
    EXPECT_EQ(v.workingInvestments.economicCost, 3);
    EXPECT_EQ(v.workingInvestments.landUseCost, 0);
    v.SetLandUseInvestment(edited);
    EXPECT_EQ(v.investments.landUseCost, 4);
}

TEST(Labels, ListsHaveTheirTextsInIndexOrder) {
    // The labels are looked up with the same constants that index the tables, so reordering a list
    // would put the wrong name on a row or column without any compile error.
    EXPECT_EQ(kSectorLabels[kBuildingAndConstruction], "Building and Construction");
    EXPECT_EQ(kLocationLabels[kCapeR], "Cape R.");
    EXPECT_EQ(kPollutantLabels[kNutrients], "Nutrients");
    EXPECT_EQ(kEnvironmentalMeasureLabels[kMangSanct], "Mang.Sanct.");
    EXPECT_EQ(kPublicWorksMeasureLabels[kAdapt], "Adapt");
    EXPECT_EQ(kLandUseLabels[5], "Abandoned");
    EXPECT_EQ(kSingleMeasureLabels[1], "New.res.area");
}

}  // namespace
}  // namespace engine

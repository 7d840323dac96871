// The model-constants (*.KVB) and RAM constants (*.RAM) files: layout, partial and
// longer files, failed reads and failed saves, and the start-up read of the defaults.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "ecology/model/default_constants.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using ecology::EcoModelConstants;
using ecology::RamConstants;
using test_support::WriteBytes;

// Puts the value together from its highest byte down, so the file is read as little-endian
// whatever the byte order of the machine. Bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000,
// which is 1.0. An offset too near the end makes at() throw instead of reading past the data.
double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes.at(offset + static_cast<std::size_t>(i));
    return std::bit_cast<double>(bits);
}

// Counts everything in the folder, so a leftover temporary file shows whatever its name.
std::size_t Entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Every value of the model constants shifted, so each one differs from its default.
EcoModelConstants ShiftedModel() {
    // The shift itself grows with the position: value 0 moves by 1000, value 123 by 1123.
    // Neighbours with equal defaults therefore end up different, and a value read into the wrong
    // place shows.
    EcoModelConstants c;
    for (std::size_t i = 0; i < EcoModelConstants::kValueCount; ++i)
        *c.Slot(i) += 1000.0 + static_cast<double>(i);
    return c;
}

// Shifts the 111 numbers that are stored in the file; the texts of the relations are not among the
// slots and keep their defaults.
RamConstants ShiftedRam() {
    RamConstants c;
    for (std::size_t i = 0; i < RamConstants::kValueCount; ++i)
        *core::RamConstantSlot(c, i) += 1000.0 + static_cast<double>(i);
    return c;
}

TEST(ConstantsFiles, DefaultsSaveToTheDocumentedLayout) {
    const test_support::ScratchFolder d("constants");
    const fs::path kvb = d.Path() / "defaults.KVB";
    const fs::path ram = d.Path() / "defaults.RAM";
    ASSERT_TRUE(ecology::WriteModelConstants(kvb, EcoModelConstants{}));
    ASSERT_TRUE(ecology::WriteRamConstants(ram, RamConstants{}));

    const std::vector<std::uint8_t> k = test_support::ReadBytes(kvb);
    // 124 values of 8 bytes. The offsets below follow from the table sizes: MeasureEffect takes 15
    // x 5 = 75 values, so Growth starts at byte 8 * 75 = 600, and its 6 values put HYF at position
    // 81.
    ASSERT_EQ(k.size(), 992u);
    EXPECT_EQ(DoubleAt(k, 0), 0.0);          // MeasureEffect[0][A]
    EXPECT_EQ(DoubleAt(k, 8), 1.0);          // MeasureEffect[0][B]
    EXPECT_EQ(DoubleAt(k, 8 * 50), 0.2);     // MeasureEffect[10][A]
    EXPECT_EQ(DoubleAt(k, 8 * 51), 0.0);     // MeasureEffect[10][B]
    EXPECT_EQ(DoubleAt(k, 600), 1.1);        // Growth[shipping]
    EXPECT_EQ(DoubleAt(k, 8 * 81), 1200.0);  // HYF
    EXPECT_EQ(DoubleAt(k, 8 * 91), 6.6);     // BaseYield[A]
    EXPECT_EQ(DoubleAt(k, 8 * 100), -1.1);   // A
    EXPECT_EQ(DoubleAt(k, 8 * 105), 7.5);    // CRT
    EXPECT_EQ(DoubleAt(k, 8 * 109), 3.0);    // MeasureCost[0]
    EXPECT_EQ(DoubleAt(k, 8 * 119), 120.0);  // MeasureCost[10]
    EXPECT_EQ(DoubleAt(k, 984), 1.0);        // MeasureCost[14]

    const std::vector<std::uint8_t> r = test_support::ReadBytes(ram);
    // 111 values of 8 bytes. The 4 x 5 abundances fill positions 0 to 19 and the 10 x 5
    // intensities 20 to 69, so the first survival relation has its Minimum at 70 and its Survival
    // at 71. Byte 880 is position 110, the last value.
    ASSERT_EQ(r.size(), 888u);
    EXPECT_EQ(DoubleAt(r, 0), 100.0);
    EXPECT_EQ(DoubleAt(r, 8 * 20), 0.015);  // BaseIntensity[0][A]
    EXPECT_EQ(DoubleAt(r, 8 * 71), 0.2);    // SurvivalRelation[0].Survival
    EXPECT_EQ(DoubleAt(r, 8 * 84), 0.5);    // ReproductionRelation[0].EC50
    EXPECT_EQ(DoubleAt(r, 8 * 91), 0.368);  // PopulationParameters[0].repro
    EXPECT_EQ(DoubleAt(r, 880), 8.11);
}

// Every default in file order, row by row as the tables list them.
TEST(ConstantsFiles, EveryDefaultInFileOrder) {
    // clang-format off
    const double model[] = {
        // MeasureEffect[15][5] (measure 10 has 0.2 in area A)
        0, 1, 0, 1.5, 1.5,     0, 0, 0, 0, 0,     0, 0, 0, 2, 2,     1, 1, 1, 0.8, 1.2,
        0.8, 0.8, 0.8, 0.8, 0.8,     0.9, 0.9, 0.9, 0.9, 0.9,     0.95, 0, 0, 0, 0,
        0.3, 0.3, 0.3, 0.3, 0.3,     1, 0.5, 0.5, 1.5, 1.5,     0, 0, 0, 0, 0,
        0.2, 0, 0, 0, 0,     0, 0, 0, 0, 0,     0, 0, 0, 0, 0,     0, 0, 0, 0, 0,
        0, 0, 0, 0, 0,
        // Growth
        1.1, 0.9, 0.9, 1.1, 1.1, 1.2,
        // HYF, EYF, TYF, TBF, TWFv, TWFo, FLC, HLC, ELC, TLC
        1200, 4.8, 150, 0.15, 0.03, 0.03, 30.3, 12.5, 6.25, 16.6,
        // BaseYield
        6.6, 6.6, 6.6, 6.6, 6.6,
        // TCC, EPT, G, DOLP, A, HCRIT, CRC, SAFLEV, CCAT
        10, 500, 1.1, 40000, -1.1, 3.2, 9000, 0.001, 0.9,
        // CRT, CHa, CPRM, CPT
        7.5, 25, 60, 2000,
        // MeasureCost
        3, 1, 1, 15, 4, 1.5, 110, 10, 2, 1, 120, 1, 1, 1, 1,
    };
    // The numbers are written out here and not taken from RamConstants, so a default changed by
    // mistake fails the comparison. Position counts: 20 abundances, 50 intensities, 6 x 2
    // survival, 3 x 3 reproduction and 4 x 5 population values, 111 in all.
    const double ram[] = {
        // SpeciesAbundance[4][5]
        100, 2000, 1000, 150, 1500,     5000, 7000, 4000, 10000, 9000,
        10000, 13000, 4000, 300, 900,     10000, 10000, 10000, 7000, 7000,
        // BaseIntensity[10][5]
        0.015, 0.015, 0.00225, 0.00225, 0.00225,     0.3, 0.3, 0.45, 0.45, 0.45,
        0.1, 0.24, 0.15, 0.09, 0.09,     0, 0.08, 0.05, 0.03, 0.03,
        0, 0.006, 0.00375, 0.00225, 0.00225,     0.015, 0.006, 0, 0, 0,
        0.05, 0.025, 0.012, 0, 0,     0.09, 0.05, 0.025, 0, 0,
        0.03, 0.01, 0.005, 0, 0,     0.01, 0.005, 0.003, 0, 0,
        // SurvivalRelation: Minimum, Survival
        0.01, 0.2,     0.01, 0.3,     0.01, 0.6,     0.01, 0.0,     0.01, 0.2,     0.01, 0.0,
        // ReproductionRelation: Minimum, Slope, EC50
        0.01, 1.51, 0.5,     0.01, 1.51, 0.72,     0.01, 1.51, 4.4,
        // PopulationParameters: repro, c_young, c_adult, t_young, t_adult
        0.368, 0.7502, 0.9015, 4.17, 26.43,     5.13, 0.3162, 0.9048, 3.41, 45.09,
        1508.64, 0.0103, 0.9032, 2.08, 24.13,     12.26, 0.3198, 0.6024, 2.78, 8.11,
    };
    // clang-format on
    static_assert(std::size(model) == EcoModelConstants::kValueCount);
    // A constant added to or removed from the class without its entry in the list stops the build
    // here.
    static_assert(std::size(ram) == RamConstants::kValueCount);

    const test_support::ScratchFolder d("constants");
    ASSERT_TRUE(ecology::WriteModelConstants(d.Path() / "defaults.KVB", EcoModelConstants{}));
    ASSERT_TRUE(ecology::WriteRamConstants(d.Path() / "defaults.RAM", RamConstants{}));
    const std::vector<std::uint8_t> k = test_support::ReadBytes(d.Path() / "defaults.KVB");
    const std::vector<std::uint8_t> r = test_support::ReadBytes(d.Path() / "defaults.RAM");
    // The sizes are asserted before the loops, because DoubleAt throws on a file that is too
    // short.
    ASSERT_EQ(k.size(), 8 * std::size(model));
    ASSERT_EQ(r.size(), 8 * std::size(ram));
    for (std::size_t i = 0; i < std::size(model); ++i)
        EXPECT_EQ(DoubleAt(k, 8 * i), model[i]) << "model constant " << i;
    for (std::size_t i = 0; i < std::size(ram); ++i)
        EXPECT_EQ(DoubleAt(r, 8 * i), ram[i]) << "RAM constant " << i;
}

TEST(ConstantsFiles, RoundTripReplacesEveryValue) {
    const test_support::ScratchFolder d("constants");
    const EcoModelConstants model = ShiftedModel();
    const RamConstants ram = ShiftedRam();
    ASSERT_TRUE(ecology::WriteModelConstants(d.Path() / "m.KVB", model));
    ASSERT_TRUE(ecology::WriteRamConstants(d.Path() / "r.RAM", ram));

    // Starts at the defaults, all of which differ from the shifted values, so a value the read
    // left out would break the equality below.
    EcoModelConstants readModel;
    const ecology::ConstantsReadStatus m =
        ecology::ReadModelConstants(d.Path() / "m.KVB", readModel);
    EXPECT_TRUE(m.ok) << m.detail;
    // The flag says that at least one value differs from what was held before the read, which the
    // second read at the end turns to false.
    EXPECT_TRUE(m.changed);
    EXPECT_EQ(m.valuesRead, 124u);
    EXPECT_EQ(readModel, model);

    RamConstants readRam;
    const ecology::ConstantsReadStatus r = ecology::ReadRamConstants(d.Path() / "r.RAM", readRam);
    EXPECT_TRUE(r.ok) << r.detail;
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(readRam, ram);  // the relation texts are not in the file and stay

    // Reading the same values again changes nothing: no cases to invalidate.
    EXPECT_FALSE(ecology::ReadModelConstants(d.Path() / "m.KVB", readModel).changed);
    EXPECT_FALSE(ecology::ReadRamConstants(d.Path() / "r.RAM", readRam).changed);
}

// File lengths against what a read replaces. Shifted values are written; a read into
// the defaults replaces every value or, from a file that cannot be read whole, none.
TEST(ConstantsFiles, PartialAndLongerFiles) {
    // One table serves both kinds of file: ram picks the reader and the writer, length is the size
    // the file is cut or extended to, and replaced is the number of values the read must take
    // over.
    struct Case {
        const char* what;
        bool ram;
        std::size_t length;
        std::size_t replaced;
        bool ok;
    } const cases[] = {
        {"RAM 400 bytes", true, 400, 0, false},
        {"RAM empty", true, 0, 0, false},
        {"RAM 7 bytes", true, 7, 0, false},
        {"RAM 9 bytes of garbage", true, 9, 0, false},
        {"RAM one value and a half", true, 12, 0, false},
        {"RAM one value short", true, 880, 0, false},
        {"RAM complete", true, 888, 111, true},
        {"RAM longer", true, 888 + 40, 111, true},
        {"KVB 600 bytes", false, 600, 0, false},
        {"KVB one value short", false, 984, 0, false},
        {"KVB complete", false, 992, 124, true},
        {"KVB longer", false, 4096, 124, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test_support::ScratchFolder d("constants");
        const fs::path file = d.Path() / "values.bin";
        std::size_t count = 0;
        if (c.ram) {
            ASSERT_TRUE(ecology::WriteRamConstants(file, ShiftedRam()));
            count = RamConstants::kValueCount;
        } else {
            ASSERT_TRUE(ecology::WriteModelConstants(file, ShiftedModel()));
            count = EcoModelConstants::kValueCount;
        }
        std::vector<std::uint8_t> bytes = test_support::ReadBytes(file);
        // Cuts a complete file or extends it with filler bytes. The extra bytes come after the
        // last value, so a longer file must still give the values that were written: 888 + 40
        // bytes are read as the same 111 values.
        bytes.resize(c.length, 0x3F);
        WriteBytes(file, bytes);

        // Both sets are made for each row, though only the one that c.ram selects is read into and
        // compared.
        RamConstants ram;
        EcoModelConstants model;
        const ecology::ConstantsReadStatus st =
            c.ram ? ecology::ReadRamConstants(file, ram) : ecology::ReadModelConstants(file, model);
        EXPECT_EQ(st.ok, c.ok) << st.detail;
        EXPECT_EQ(st.valuesRead, c.replaced);
        // A file that cannot be read whole changes nothing, so even 880 bytes, with 110 complete
        // values, must report no change.
        EXPECT_EQ(st.changed, c.replaced > 0);
        // The message is the same for each length that fails; what went wrong in particular
        // belongs in detail.
        EXPECT_EQ(st.message, c.ok ? "" : "Could not read values");
        const RamConstants ramDefaults;
        const EcoModelConstants modelDefaults;
        for (std::size_t i = 0; i < count; ++i) {
            const double got = c.ram ? *core::RamConstantSlot(ram, i) : *model.Slot(i);
            const double def =
                c.ram ? *core::RamConstantSlot(ramDefaults, i) : *modelDefaults.Slot(i);
            // Positions below replaced must hold the shifted value and the rest the default; as
            // replaced is 0 or the full count, a read is all or nothing. The brackets repeat the
            // order of addition used when shifting, so the sums are equal to the last bit: adding
            // 1000 first and i afterwards could round differently.
            ASSERT_EQ(got, i < c.replaced ? def + (1000.0 + static_cast<double>(i)) : def)
                << "value " << i;
        }
    }
}

TEST(ConstantsFiles, UnreadableFilesKeepEveryValue) {
    const test_support::ScratchFolder d("constants");
    fs::create_directory(d.Path() / "folder.RAM");
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a reader that simply opened it would hang the test rather than fail it.
    ASSERT_EQ(mkfifo((d.Path() / "pipe.RAM").c_str(), 0600), 0);  // must not wait on it
    for (const fs::path& p :
         {d.Path() / "missing.RAM", d.Path() / "folder.RAM", d.Path() / "pipe.RAM"}) {
        SCOPED_TRACE(p.string());
        RamConstants ram;
        EcoModelConstants model;
        // Both readers get the same path, since neither may depend on the extension to turn it
        // down.
        const ecology::ConstantsReadStatus r = ecology::ReadRamConstants(p, ram);
        const ecology::ConstantsReadStatus m = ecology::ReadModelConstants(p, model);
        for (const ecology::ConstantsReadStatus& st : {r, m}) {
            EXPECT_FALSE(st.ok);
            EXPECT_FALSE(st.changed);
            EXPECT_EQ(st.message, "Could not read values");
            // A detail is required for each of the three paths, besides the fixed message.
            EXPECT_FALSE(st.detail.empty());
        }
        // The sets were at their defaults before the read and must be so after it.
        EXPECT_EQ(ram, RamConstants{});
        EXPECT_EQ(model, EcoModelConstants{});
    }
}

class FailingWrites : public testing::Test {
  protected:
    // The hook stays installed until it is replaced, and the one set below captures local
    // variables by reference. Clearing it here covers a test that ends early, where a later write
    // would otherwise call a hook whose variables are gone.
    void TearDown() override { core::SetWriteHookForTesting({}); }
};

TEST_F(FailingWrites, FailedSaveKeepsTheEarlierFile) {
    // 0 refuses the first write of a save; 1 lets one through and refuses the next, so the save
    // fails with part of its data already written.
    for (const std::size_t failAt : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(testing::Message() << "fail after " << failAt << " writes");
        const test_support::ScratchFolder d("constants");
        const fs::path kvb = d.Path() / "KAVRABIO.KVB";
        const fs::path ram = d.Path() / "KAVRABIO.RAM";
        ASSERT_TRUE(ecology::WriteModelConstants(kvb, EcoModelConstants{}));
        ASSERT_TRUE(ecology::WriteRamConstants(ram, RamConstants{}));
        // Taken as bytes, so the check after the failed saves covers the whole file and not just
        // the values a reader would accept.
        const std::vector<std::uint8_t> kvbBefore = test_support::ReadBytes(kvb);
        const std::vector<std::uint8_t> ramBefore = test_support::ReadBytes(ram);

        std::size_t calls = 0;
        // Returning false makes the write fail. With failAt 1 the first call compares 0 < 1 and
        // passes, the second 1 < 1 and fails.
        core::SetWriteHookForTesting([&](std::size_t) { return calls++ < failAt; });
        const core::IoStatus k = ecology::WriteModelConstants(kvb, ShiftedModel());
        // Each save gets its own count; without the reset the second would start with its
        // allowance already used up, and failAt 1 would repeat the case of 0.
        calls = 0;
        const core::IoStatus r = ecology::WriteRamConstants(ram, ShiftedRam());
        // Removed before failAt and calls go out of use, and before the next round, which has to
        // save its files normally first.
        core::SetWriteHookForTesting({});

        EXPECT_FALSE(k.ok);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(k.message.empty());
        EXPECT_EQ(test_support::ReadBytes(kvb), kvbBefore);
        EXPECT_EQ(test_support::ReadBytes(ram), ramBefore);
        // The two entries are the KVB and RAM files saved at the start of the round.
        EXPECT_EQ(Entries(d.Path()), 2u) << "no temporary file is left behind";
    }
}

TEST(ConstantsFiles, SaveIntoAMissingFolderFails) {
    const test_support::ScratchFolder d("constants");
    // The folder "no" was not created, and a save must report that instead of making the folder
    // itself.
    EXPECT_FALSE(ecology::WriteRamConstants(d.Path() / "no" / "x.RAM", RamConstants{}).ok);
    EXPECT_FALSE(ecology::WriteModelConstants(d.Path() / "no" / "x.KVB", EcoModelConstants{}).ok);
}

TEST(DefaultConstants, ReadsTheFilesThatExist) {
    struct Case {
        const char* what;
        bool withRam;
        bool withModel;
    } const cases[] = {
        {"none", false, false},
        {"RAM only", true, false},
        {"KVB only", false, true},
        {"both", true, true},
    };
    // The two files are independent: the absence of one must neither stop the other from being
    // read nor change the values it gives.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test_support::ScratchFolder d("constants");
        if (c.withRam) {
            ASSERT_TRUE(ecology::WriteRamConstants(d.Path() / "KAVRABIO.RAM", ShiftedRam()));
        }
        if (c.withModel) {
            ASSERT_TRUE(ecology::WriteModelConstants(d.Path() / "KAVRABIO.KVB", ShiftedModel()));
        }
        EcoModelConstants model;
        RamConstants ram;
        const ecology::DefaultConstantsStatus st =
            ecology::LoadDefaultConstants(d.Path(), d.Path() / "KAVRABIO.RAM", model, ram);
        EXPECT_EQ(st.ramFound, c.withRam);
        EXPECT_EQ(st.modelFound, c.withModel);
        // A missing file counts as not found and also as not ok, so in these four rows the two
        // flags agree.
        EXPECT_EQ(st.ram.ok, c.withRam);
        EXPECT_EQ(st.model.ok, c.withModel);
        // The pair of comparisons rules out a mixture: the set is entirely the shifted one when
        // its file exists and entirely the defaults when it does not.
        EXPECT_EQ(ram == ShiftedRam(), c.withRam);
        EXPECT_EQ(ram == RamConstants{}, !c.withRam);
        EXPECT_EQ(model == ShiftedModel(), c.withModel);
        EXPECT_EQ(model == EcoModelConstants{}, !c.withModel);
    }
}

}  // namespace

// Copies of the built library beside crafted "KAVRABIO.RAM" files: the library reads
// the file from its own directory when it is loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "tests/risklib/risklib_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using risklib_test::BuiltLibrary;
using risklib_test::LoadedLibrary;
using risklib_test::Zeros;
using test_support::ScratchFolder;
using test_support::WriteBytes;

// Species 0's population risk with the built-in constants, zero intensities and the default trend
// and horizon of Run. It is rounded to six decimals, so it may be off by 5e-7; doubling it doubles
// that error, hence the tolerance of 1e-6 wherever a doubled risk is possible.
constexpr double kGuillemotRisk = 1.001402;

// Cuts or pads the encoded constants to `length` bytes. 165 keeps 20 whole values and 5 bytes of
// the next; 988 keeps all 888 bytes and adds 100 of 0xEE. Taking the smaller size keeps the copy
// inside both buffers.
std::vector<std::uint8_t> FileOf(const core::RamConstantValues& v, std::size_t length) {
    const auto all = core::EncodeRamConstants(v);
    std::vector<std::uint8_t> bytes(length, 0xEE);
    std::copy_n(all.begin(), std::min(length, all.size()), bytes.begin());
    return bytes;
}

// A copy of the library in a fresh directory, optionally beside a constants file.
struct LibraryCopy {
    // Declared before `lib` and so destroyed after it: the library is closed while its folder
    // object still exists.
    const ScratchFolder dir{"risklib"};
    std::unique_ptr<LoadedLibrary> lib;
    // A null `ramFile` leaves the constants file out altogether, while an empty vector writes a
    // file of 0 bytes.
    explicit LibraryCopy(const std::vector<std::uint8_t>* ramFile) {
        // dlopen gives the same handle again for a file that is already open. A copy is a
        // different file, so it is loaded separately, with its own constants.
        fs::copy_file(BuiltLibrary(), dir.Path() / "librisklib.so");
        if (ramFile != nullptr)
            WriteBytes(dir.Path() / "KAVRABIO.RAM", *ramFile);
        // Loading comes last because the constants file must be in place by then; one written
        // later would not be seen.
        lib = std::make_unique<LoadedLibrary>(dir.Path() / "librisklib.so");
    }
};

TEST(RiskLibraryConstantsFile, CopyBesideACraftedFileChangesItsResults) {
    core::RamConstantValues crafted;
    crafted.PopulationParameters[0].repro *= 2;     // guillemot risk doubles
    crafted.SpeciesAbundance[1] = {1, 1, 1, 1, 1};  // plaice evenly spread
    const std::vector<std::uint8_t> file = FileOf(crafted, 888);
    LibraryCopy copy(&file);
    ASSERT_TRUE(copy.lib->Bound()) << copy.lib->Error();
    const core::RamResult r = copy.lib->Run(Zeros());
    EXPECT_NEAR(r.PopulationRisk[0], 2 * kGuillemotRisk, 1e-6);
    // Five equal abundances give each area 1/5, and 1.0 / 5 is the same double as the literal 0.2,
    // so exact equality can be asked for.
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(r.CurrentDistribution[1][a], 0.2);

    // The built library, loaded at the same time, keeps its own constants.
    LoadedLibrary built(BuiltLibrary());
    ASSERT_TRUE(built.Bound());
    EXPECT_NEAR(built.Run(Zeros()).PopulationRisk[0], kGuillemotRisk, 5e-7);
}

TEST(RiskLibraryConstantsFile, LengthsOfTheFile) {
    // The two edits lie far apart, so taking part of a short file would show: 160 bytes already
    // hold the new abundances, and 736 bytes reach to the end of value 91 (bytes 728 to 735).
    core::RamConstantValues crafted;
    crafted.SpeciesAbundance[0] = {1, 1, 1, 1, 1};  // values 0..4
    crafted.PopulationParameters[0].repro *= 2;     // value 91
    struct Case {
        const char* what;
        bool present;
        std::size_t length;
        bool evenGuillemots;
        bool doubledRisk;
    } const cases[] = {
        {"absent", false, 0, false, false},
        {"empty", true, 0, false, false},
        // A file that does not hold every value is not taken, as the program does.
        {"abundances only", true, 8 * 20, false, false},
        {"abundances and a partial value", true, 8 * 20 + 5, false, false},
        {"up to the first population parameter", true, 8 * 92, false, false},
        {"one byte short", true, 887, false, false},
        {"complete", true, 888, true, true},
        {"longer than the layout", true, 888 + 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> file = FileOf(crafted, c.length);
        LibraryCopy copy(c.present ? &file : nullptr);
        ASSERT_TRUE(copy.lib->Bound()) << copy.lib->Error();
        const core::RamResult r = copy.lib->Run(Zeros());
        // The abundance edit shows here and the `repro` edit in the next check, so each is judged
        // on its own.
        EXPECT_NEAR(r.CurrentDistribution[0][0], c.evenGuillemots ? 0.2 : 0.021053, 5e-7);
        EXPECT_NEAR(r.PopulationRisk[0], (c.doubledRisk ? 2 : 1) * kGuillemotRisk, 1e-6);
        // Species 2 is not edited, so its risk keeps the built-in value in every case, also when
        // padding follows the last constant.
        EXPECT_NEAR(r.PopulationRisk[2], 0.996717, 5e-7);
    }
}

// The program names the file the library reads (the user's copy): taken only when it
// is a regular file holding every value, named by an absolute path.
TEST(RiskLibraryConstantsFile, TheProgramNamesTheFile) {
    core::RamConstantValues crafted;
    crafted.PopulationParameters[0].repro *= 2;
    const ScratchFolder files("risklib-files");
    const fs::path whole = files.Path() / "whole.RAM";
    const fs::path shortFile = files.Path() / "short.RAM";
    WriteBytes(whole, FileOf(crafted, 888));
    // Nine bytes are one whole value and one byte of the second, so the file exists and is
    // readable but far too short.
    WriteBytes(shortFile, FileOf(crafted, 9));
    fs::create_directory(files.Path() / "folder.RAM");
    struct Case {
        const char* what;
        std::string path;
        // What UseConstants must return: 1 when the file is taken, 0 when it is refused. The -1
        // for a library without the function matches neither, so it fails every case.
        int answer;
        bool doubledRisk;
    } const cases[] = {
        {"a whole file", whole.string(), 1, true},
        {"nine bytes", shortFile.string(), 0, false},
        {"a folder", (files.Path() / "folder.RAM").string(), 0, false},
        {"missing", (files.Path() / "missing.RAM").string(), 0, false},
        {"a relative path", "whole.RAM", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No constants file lies beside this copy, so a doubled risk can only come from the named
        // one. A new copy per case keeps constants taken in one case out of the next.
        LibraryCopy copy(nullptr);
        ASSERT_TRUE(copy.lib->Bound()) << copy.lib->Error();
        // Called before Run, which must then use the named constants. After a refusal the built-in
        // ones must still be in force, not a partly read mixture.
        EXPECT_EQ(copy.lib->UseConstants(c.path.c_str()), c.answer);
        EXPECT_NEAR(copy.lib->Run(Zeros()).PopulationRisk[0],
                    (c.doubledRisk ? 2 : 1) * kGuillemotRisk, 1e-6);
    }
}

TEST(RiskLibraryConstantsFile, OnlyARegularFileIsRead) {
    struct Case {
        const char* what;
        // ASSERT_EQ returns from the function it stands in, which must therefore return void. A
        // failed mkfifo ends only the lambda, and the loop goes on.
        void (*make)(const fs::path&);
    } const cases[] = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder dir("risklib");
        // Made before the library is loaded. Nothing ever writes to the pipe, so a plain blocking
        // open for reading would hang inside dlopen.
        c.make(dir.Path() / "KAVRABIO.RAM");
        fs::copy_file(BuiltLibrary(), dir.Path() / "librisklib.so");
        LoadedLibrary lib(dir.Path() / "librisklib.so");  // must not wait on the pipe
        ASSERT_TRUE(lib.Bound()) << lib.Error();
        EXPECT_NEAR(lib.Run(Zeros()).PopulationRisk[0], kGuillemotRisk, 5e-7);
    }
}

TEST(RiskLibraryConstantsFile, EditedConstantsOutsideTheDomainGiveNaN) {
    struct Case {
        const char* what;
        void (*edit)(core::RamConstantValues&);
        int species;   // the one species whose expected distribution is NaN
        bool riskNaN;  // its population risk too
    } const cases[] = {
        {"zero EC50", [](core::RamConstantValues& v) { v.ReproductionRelation[2].EC50 = 0; }, 2,
         true},
        {"adult survival 1",
         [](core::RamConstantValues& v) { v.PopulationParameters[1].c_adult = 1; }, 1, true},
        {"adult survival 0",
         [](core::RamConstantValues& v) { v.PopulationParameters[3].c_adult = 0; }, 3, true},
        {"no guillemots",
         [](core::RamConstantValues& v) {
             // The total is then 0 as well, and a share of 0 / 0 is NaN.
             v.SpeciesAbundance[0] = {0, 0, 0, 0, 0};
         },
         0, true},
        {"young stadium 0",
         [](core::RamConstantValues& v) { v.PopulationParameters[2].t_young = 0; }, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RamConstantValues crafted;
        c.edit(crafted);
        // All 888 bytes are written, since a shorter file would be ignored and the edit never
        // reach the calculation.
        const std::vector<std::uint8_t> file = FileOf(crafted, 888);
        LibraryCopy copy(&file);
        ASSERT_TRUE(copy.lib->Bound()) << copy.lib->Error();
        core::IntensityTable in = Zeros();
        in.Value[1][0] = 0.5;  // some TBT, so the zero EC50 is met
        const core::RamResult r = copy.lib->Run(in);
        // All four species are checked, so a NaN that spreads from the edited species to another
        // one fails the test.
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "species " << s);
            EXPECT_EQ(std::isnan(r.ExpectedDistribution[s][0]), s == c.species);
            // With `riskNaN` false, as for "young stadium 0", the edited species must still have a
            // number as its risk although its expected distribution is NaN.
            EXPECT_EQ(std::isnan(r.PopulationRisk[s]), c.riskNaN && s == c.species);
        }
    }
}

}  // namespace

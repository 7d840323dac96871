// kavrabio --ram-demo: the RAM demonstration of a pair against the committed golden
// files, a picture of every chart and map; and, with library constants outside the
// computation's domain, status 3 and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "risklib/ram_layout.h"
#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench::testing {
namespace {

std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(KAVRA_SOURCE_DIR) / "tests/ecology/results/golden/ram_demo" / name;
}

using KavrabioRamDemoTest = ScratchTest;

TEST_F(KavrabioRamDemoTest, WritesTheDemonstrationOfAPair) {
    const auto out = dir / "ram";
    const ProgramRun run = RunProgram(ProgramPath(), {"--ram-demo", out.string(), "--scenario",
                                                      "SCENHIGH", "--strategy", "STRATCOM"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"tables.csv", "maps.csv", "charts.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadText(out / name), ReadText(Golden(name)));
    }
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() != ".png")
            continue;
        ++pictures;
        const auto bytes = test_support::ReadBytes(entry.path());
        ASSERT_GT(bytes.size(), 8u) << entry.path();
        EXPECT_EQ(bytes[1], 'P') << entry.path();
    }
    // The charts, the maps of steps 4 and 5 for four species, and the views of 1500.
    EXPECT_EQ(pictures, 23 + 8 + 23);
}

// The library reads its constants beside it: a guillemot present in no area leaves its
// distribution without a value, so no case has RAM results.
TEST_F(KavrabioRamDemoTest, ConstantsOutsideTheDomainWriteNothing) {
    const auto program = CopyProgram(/*withLibrary=*/true);
    const auto bin = program.parent_path();
    // The demonstration is drawn by the report module, beside the program.
    (void)test_support::CopyBuiltFiles(bin, {"kavrabio_reports.so"});
    // A whole file (a shorter one is not read): the defaults, no guillemot anywhere.
    core::RamConstantValues values;
    values.SpeciesAbundance[0] = {0, 0, 0, 0, 0};
    {
        const auto bytes = core::EncodeRamConstants(values);
        std::ofstream ram(bin / "KAVRABIO.RAM", std::ios::binary);
        ram.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const auto out = dir / "ram";
    const ProgramRun run = RunProgram(
        program, {"--ram-demo", out.string(), "--scenario", "SCENHIGH", "--strategy", "STRATCOM"});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(run.err.find("nan"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
}

// The map is the installation's own: a KAVRA.MOS in the current folder is never read,
// and a damaged one of the installation ends the mode with one line (no message box,
// which nobody could answer here) and nothing written.
TEST_F(KavrabioRamDemoTest, TheMapComesFromTheInstallationOnly) {
    const auto program = CopyProgram(/*withLibrary=*/true);
    const auto bin = program.parent_path();
    (void)test_support::CopyBuiltFiles(bin, {"kavrabio_reports.so", "KAVRA.MOS"});
    const auto work = dir / "work";
    std::filesystem::create_directories(work);
    std::ofstream(work / "KAVRA.MOS", std::ios::binary) << "a damaged map in the current folder";
    const std::vector<std::string> args = {"--ram-demo", "ram",        "--scenario",
                                           "SCENHIGH",   "--strategy", "STRATCOM"};
    const ProgramRun fine = RunProgram(program, args, work);
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
    EXPECT_EQ(ReadText(work / "ram" / "maps.csv"), ReadText(Golden("maps.csv")));

    std::ofstream(bin / "KAVRA.MOS", std::ios::binary | std::ios::trunc) << "damaged";
    const ProgramRun damaged = RunProgram(
        program, {"--ram-demo", "other", "--scenario", "SCENHIGH", "--strategy", "STRATCOM"}, work);
    EXPECT_EQ(damaged.status, 2);
    EXPECT_EQ(std::count(damaged.err.begin(), damaged.err.end(), '\n'), 1) << damaged.err;
    EXPECT_NE(damaged.err.find("kavrabio: the map KAVRA.MOS of the installation cannot be read"),
              std::string::npos)
        << damaged.err;
    EXPECT_FALSE(std::filesystem::exists(work / "other"));
}

}  // namespace
}  // namespace biobench::testing

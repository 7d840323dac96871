// kavrabio --picture-info FILE, run as a subprocess without a display.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench {
namespace {

using testing::ProgramPath;
using testing::RunProgram;

// Runs --picture-info on pictures and compares what it says. A readable picture gives one line on
// standard output and status 0, an unusable input one line on standard error and status 2, and a
// description that cannot be written status 1.
class KavrabioPictureInfo : public testing::ScratchTest {};

TEST_F(KavrabioPictureInfo, ShippedPictures) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"OPENSCR", "480x360 8 256\n"},
        {"PLAICE2", "300x240 4 12\n"},
        {"URCHIN2", "300x240 8 16\n"},
        {"WULK2", "300x240 4 16\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read from the source tree, whose path the build passes in as KAVRA_SOURCE_DIR.
        const auto path = std::string(KAVRA_SOURCE_DIR) + "/data/BITMAPS/" + c.name + ".BMP";
        const auto run = RunProgram(ProgramPath(), {"--picture-info", path}, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.line);
    }
}

TEST_F(KavrabioPictureInfo, RefusalsEndWithStatusTwo) {
    {
        // The file starts with the two letters of a bitmap, so it is not turned down for its
        // signature alone. The block closes the stream before the program reads the file.
        std::ofstream bad(dir / "bad.BMP", std::ios::binary);
        bad << "BM not a picture at all, but long enough to hold the headers of one......";
    }
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--picture-info", (dir / "bad.BMP").string()},
         "Unable to create Windows 3.0 bitmap from file"},
        {{"--picture-info", (dir / "missing.BMP").string()}, "Cannot open bitmap file"},
        {{"--picture-info"}, "takes one picture file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = RunProgram(ProgramPath(), c.args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // One line, with the break at its very end; the search above has already ruled out empty
        // text.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// A description that cannot be written (a full disk) says so in one line, status 1.
TEST_F(KavrabioPictureInfo, UnwritableOutputIsTold) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const std::filesystem::path picture = ProgramPath().parent_path() / "BITMAPS" / "OPENSCR.BMP";
    ASSERT_TRUE(std::filesystem::exists(picture)) << picture;
    // The shell takes the first argument after the script as $0 and the next as $1, so paths with
    // spaces need no quoting of their own. Only standard output goes to /dev/full, which opens
    // normally and fails on writing, so the message still arrives on standard error. With exec the
    // program replaces the shell, and the status is its own.
    const auto run = RunProgram(
        "/bin/sh", {"-c", "exec \"$0\" --picture-info \"$1\" >/dev/full", ProgramPath(), picture},
        dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kavrabio: the description of " + picture.string() +
                           " could not be written to standard output\n");
}

}  // namespace
}  // namespace biobench

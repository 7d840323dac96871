/*
 * Checks how text leaves the headless programs: messages are reduced to one printable line, and
 * results are written to a named file or reported as failed through the returned status.
 */
#include "common/cli/program_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

TEST(ProgramOutput, MessagesStayOnePlainLine) {
    // One question mark replaces each control byte, so of the escape sequence only ESC goes and
    // its printable tail "[2J" stays.
    EXPECT_EQ(cli::OneLine("file \"a\nb\x1b[2J\x7f\" is damaged"), "file \"a?b?[2J?\" is damaged");
    EXPECT_EQ(cli::OneLine("caf\xC3\xA9"), "caf\xC3\xA9") << "UTF-8 text is kept";
}

TEST(ProgramOutput, ResultsGoToTheFileOnlyWhenItCanBeWritten) {
    const test_support::ScratchFolder scratch("cli-output");
    const fs::path& dir = scratch.Path();
    const fs::path file = dir / "out.csv";

    ASSERT_TRUE(WriteResults("a,b\n1,2\n", file.string())) << "written";
    EXPECT_EQ(test_support::ReadText(file), "a,b\n1,2\n");

    // The folder "no" was never made, so the file cannot be created there.
    const core::IoStatus failed = WriteResults("x\n", (dir / "no" / "out.csv").string());
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.message, "");
}

}  // namespace
}  // namespace cli

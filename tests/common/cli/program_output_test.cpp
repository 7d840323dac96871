#include "common/cli/program_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace cli {
namespace {

namespace fs = std::filesystem;

TEST(ProgramOutput, MessagesStayOnePlainLine) {
    EXPECT_EQ(cli::OneLine("file \"a\nb\x1b[2J\x7f\" is damaged"), "file \"a?b?[2J?\" is damaged");
    EXPECT_EQ(cli::OneLine("caf\xC3\xA9"), "caf\xC3\xA9") << "UTF-8 text is kept";
}

TEST(ProgramOutput, ResultsGoToTheFileOnlyWhenItCanBeWritten) {
    const fs::path dir =
        fs::temp_directory_path() / ("common_cli_output_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(fs::create_directory(dir));
    const fs::path file = dir / "out.csv";

    ASSERT_TRUE(WriteResults("a,b\n1,2\n", file.string())) << "written";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a,b\n1,2\n");

    const core::IoStatus failed = WriteResults("x\n", (dir / "no" / "out.csv").string());
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.message, "");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cli

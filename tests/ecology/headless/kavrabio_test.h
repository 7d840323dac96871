// kavrabio run as a child process, and a fixture with a scratch folder per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace biobench::testing {

using test_support::ProgramRun;
using test_support::ReadText;
using test_support::RunningProgram;
using test_support::RunProgram;

inline std::filesystem::path ProgramPath() {
    return test_support::BuildOutput() / "kavrabio";
}

class ScratchTest : public ::testing::Test {
  protected:
    // A copy of the program (and, when asked, the RAM library) in its own folder, so
    // files beside it can be arranged.
    std::filesystem::path CopyProgram(bool withLibrary) {
        if (withLibrary)
            return test_support::CopyBuiltFiles(dir / "bin", {"kavrabio", "librisklib.so"});
        return test_support::CopyBuiltFiles(dir / "bin", {"kavrabio"});
    }

    const test_support::ScratchFolder scratch_{"kavrabio"};
    const std::filesystem::path& dir = scratch_.Path();
};

}  // namespace biobench::testing

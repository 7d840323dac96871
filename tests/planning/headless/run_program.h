// kavratrv (or a copy of it) run as a child process for the command-line tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace workbench_test {

using test_support::ProgramRun;
using test_support::ReadText;
using test_support::RunningProgram;
using test_support::ScratchFolder;

inline std::filesystem::path ProgramPath() {
    return test_support::BuildOutput() / "kavratrv";
}

// Runs the program in `workDir`, where it looks for its files first.
inline ProgramRun RunProgram(const std::vector<std::string>& args,
                             const std::filesystem::path& workDir,
                             const std::filesystem::path& program = ProgramPath()) {
    return test_support::RunProgram(program, args, workDir);
}

}  // namespace workbench_test

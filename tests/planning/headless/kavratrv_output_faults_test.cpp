// kavratrv's output files (the results table of --all-pairs --out, the user-selections
// file of --save) when the folder is read-only, the disk is full or fills up while
// writing: the program ends with status 1 and a message, and the earlier file is kept.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/common/core/write_faults.h"
#include "tests/planning/headless/run_program.h"

namespace {

using write_faults::Fault;
using Path = std::filesystem::path;

// Picks both the name of the target file and the options that make the program write it, so a new
// value needs a branch in each of those two places and in the suffix of the test name.
enum class Output { kSweepTable, kSavedSelections };

class KavratrvOutputFaults : public ::testing::TestWithParam<std::tuple<Output, Fault>> {};

// Two callbacks take the path to write: the first puts the earlier content there from this
// process, the second has kavratrv write its own output there as a child process.
TEST_P(KavratrvOutputFaults, FailedWriteEndsWithStatusOneAndKeepsTheEarlierFile) {
    const auto [output, fault] = GetParam();
    const workbench_test::ScratchFolder work("output-faults");
    // 101 bytes of plain filler, which cannot be mistaken for a results table or a selections
    // file.
    const std::string earlier = std::string(100, 'e') + "\n";
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        fault, output == Output::kSweepTable ? "pairs.csv" : "OUT.TRV",
        [&](const Path& p) {
            return write_faults::Outcome(core::WriteFileAtomically(p, std::string_view(earlier)));
        },
        [&](const Path& p) {
            const std::vector<std::string> args =
                output == Output::kSweepTable
                    ? std::vector<std::string>{"--evaluate", "--all-pairs", "--jobs",
                                               "2",          "--out",       p.string()}
                    : std::vector<std::string>{"--evaluate", "--save", p.string()};
            const workbench_test::ProgramRun run = workbench_test::RunProgram(args, work.Path());
            // Checked here because the outcome returned below carries just success or failure; a
            // run ending with status 2 would otherwise pass as an ordinary failed save.
            EXPECT_EQ(run.status, 1) << run.err;
            return write_faults::SaveOutcome{run.status == 0, run.err};
        });
}

INSTANTIATE_TEST_SUITE_P(Faults, KavratrvOutputFaults,
                         ::testing::Combine(::testing::Values(Output::kSweepTable,
                                                              Output::kSavedSelections),
                                            ::testing::ValuesIn(write_faults::kProgramFaults)),
                         [](const auto& p) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so both parameters go into the suffix: SweepTable or
                             // SavedSelections, then the fault's name.
                             return std::string(std::get<0>(p.param) == Output::kSweepTable
                                                    ? "SweepTable"
                                                    : "SavedSelections") +
                                    write_faults::FaultName(std::get<1>(p.param));
                         });

}  // namespace

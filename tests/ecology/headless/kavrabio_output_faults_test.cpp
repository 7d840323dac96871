// kavrabio's output files (the results table of --all-pairs --out, the definitions of
// --save) when the folder is read-only, the disk is full or fills up while writing: the
// program ends with status 1 and a message, and the earlier file is kept.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/common/core/write_faults.h"
#include "tests/ecology/headless/kavrabio_test.h"

namespace biobench {
namespace {

using write_faults::Fault;
using Path = std::filesystem::path;

enum class Output { kSweepTable, kSavedDefinitions };

class KavrabioOutputFaults : public ::testing::TestWithParam<std::tuple<Output, Fault>> {};

TEST_P(KavrabioOutputFaults, FailedWriteEndsWithStatusOneAndKeepsTheEarlierFile) {
    const auto [output, fault] = GetParam();
    const std::string earlier = std::string(100, 'e') + "\n";
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        fault, output == Output::kSweepTable ? "pairs.csv" : "out.KAV",
        [&](const Path& p) {
            return write_faults::Outcome(core::WriteFileAtomically(p, std::string_view(earlier)));
        },
        [&](const Path& p) {
            const std::vector<std::string> args =
                output == Output::kSweepTable
                    ? std::vector<std::string>{"--evaluate", "--all-pairs", "--out", p.string()}
                    : std::vector<std::string>{"--evaluate", "--save", p.string()};
            const testing::ProgramRun run = testing::RunProgram(testing::ProgramPath(), args);
            EXPECT_EQ(run.status, 1) << run.err;
            return write_faults::SaveOutcome{run.status == 0, run.err};
        });
}

INSTANTIATE_TEST_SUITE_P(Faults, KavrabioOutputFaults,
                         ::testing::Combine(::testing::Values(Output::kSweepTable,
                                                              Output::kSavedDefinitions),
                                            ::testing::ValuesIn(write_faults::kProgramFaults)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param) == Output::kSweepTable
                                                    ? "SweepTable"
                                                    : "SavedDefinitions") +
                                    write_faults::FaultName(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace biobench

// A settings file that cannot be saved keeps its earlier contents, and the caller knows.
#include <gtest/gtest.h>

#include "common/core/profile_file.h"
#include "tests/common/core/write_faults.h"

namespace {

using write_faults::Fault;

// The parameter is the fault, so the same test runs once for each entry of kAllFaults.
class ProfileFileWriteFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(ProfileFileWriteFaults, FailedSaveKeepsTheEarlierFile) {
    core::ProfileFile p;
    p.SetInt("Screen", "Adapt", 1);
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        GetParam(), "KAVRATRV.INI",
        [&](const std::filesystem::path& path) { return write_faults::Outcome(p.Save(path)); },
        [&](const std::filesystem::path& path) {
            // Changes the settings before the second save; with equal text, a file replaced in
            // spite of the fault would pass the byte comparison.
            p.SetInt("MODEL", "Define", 1);
            return write_faults::Outcome(p.Save(path));
        });
}

// The last argument names each case after its fault.
INSTANTIATE_TEST_SUITE_P(Faults, ProfileFileWriteFaults,
                         ::testing::ValuesIn(write_faults::kAllFaults),
                         [](const auto& p) { return write_faults::FaultName(p.param); });

}  // namespace

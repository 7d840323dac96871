// core::AtomicFileWriter: a file written in pieces replaces the target only on Commit;
// a writer dropped before it, or one that failed, leaves the earlier file and no
// temporary file behind.
#include <gtest/gtest.h>

#include <string>

#include "common/core/file_io.h"
#include "tests/common/core/write_faults.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Pieces of which one fits the small file system of the faults and three do not.
const std::string kPiece(40000, 'p');

write_faults::SaveOutcome SaveInPieces(const fs::path& p, int pieces) {
    core::AtomicFileWriter file;
    core::IoStatus status = file.Open(p);
    for (int i = 0; status && i < pieces; ++i) {
        status = file.Write(kPiece);
        if (status && i % 2 == 0)
            status = file.Sync();
    }
    if (status)
        status = file.Commit();
    return write_faults::Outcome(status);
}

std::size_t Entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class AtomicFileWriterFaults : public ::testing::TestWithParam<write_faults::Fault> {};

TEST_P(AtomicFileWriterFaults, FailedWriteKeepsTheEarlierFile) {
    write_faults::ExpectFailedSaveKeepsEarlierFile(
        GetParam(), "pieces.csv", [](const fs::path& p) { return SaveInPieces(p, 1); },
        [](const fs::path& p) { return SaveInPieces(p, 3); });
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFileWriterFaults,
                         ::testing::ValuesIn(write_faults::kAllFaults),
                         [](const auto& p) { return write_faults::FaultName(p.param); });

TEST(AtomicFileWriter, CommitPutsThePiecesInPlaceAndDroppingLeavesTheEarlierFile) {
    const test_support::ScratchFolder scratch("pieces");
    const fs::path& dir = scratch.Path();
    const fs::path target = dir / "out.csv";

    ASSERT_TRUE(SaveInPieces(target, 3).ok);
    EXPECT_EQ(test_support::ReadBytes(target).size(), 3 * kPiece.size());
    EXPECT_EQ(Entries(dir), 1u);

    {
        core::AtomicFileWriter dropped;
        ASSERT_TRUE(dropped.Open(target));
        ASSERT_TRUE(dropped.Write("replacement"));
        EXPECT_EQ(Entries(dir), 2u) << "the temporary file beside the target";
    }
    EXPECT_EQ(test_support::ReadBytes(target).size(), 3 * kPiece.size());
    EXPECT_EQ(Entries(dir), 1u);

    // After a commit, and without an open file, nothing more is taken.
    core::AtomicFileWriter file;
    EXPECT_FALSE(file.Write("x"));
    ASSERT_TRUE(file.Open(target));
    ASSERT_TRUE(file.Write("short"));
    ASSERT_TRUE(file.Commit());
    EXPECT_FALSE(file.Write("more"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(test_support::ReadBytes(target).size(), 5u);

    // A special file is never replaced.
    EXPECT_FALSE(file.Open(dir));
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace

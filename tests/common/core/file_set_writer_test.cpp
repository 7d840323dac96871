// core::FileSetWriter and the commit gate: the files of one output replace the earlier
// ones all together or not at all, and an interrupted run replaces none.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/core/file_io.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadText;

const char* const kNames[] = {"a.png", "b.png", "tables.csv"};

// The folder's entries, temporary files included.
std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

class FileSetWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames)
            ASSERT_TRUE(core::WriteFileAtomically(dir / name, std::string_view("earlier")));
    }
    void TearDown() override { core::SetWriteHookForTesting({}); }

    // Every file as it was before, and nothing else in the folder.
    void ExpectEarlierFiles() const {
        EXPECT_EQ(Entries(dir), std::set<std::string>(std::begin(kNames), std::end(kNames)));
        for (const char* name : kNames)
            EXPECT_EQ(ReadText(dir / name), "earlier") << name;
    }

    const test_support::ScratchFolder scratch{"file-set"};
    const fs::path& dir = scratch.Path();
};

TEST_F(FileSetWriterTest, CommitPutsEveryFileInPlace) {
    core::FileSetWriter set;
    for (const char* name : kNames)
        ASSERT_TRUE(set.Add(dir / name, std::string("new ") + name));
    ASSERT_TRUE(set.Add(dir / "fresh.csv", "fresh"));
    for (const char* name : kNames)
        EXPECT_EQ(ReadText(dir / name), "earlier") << "nothing is replaced before the commit";
    ASSERT_TRUE(set.Commit());
    for (const char* name : kNames)
        EXPECT_EQ(ReadText(dir / name), std::string("new ") + name);
    EXPECT_EQ(ReadText(dir / "fresh.csv"), "fresh");
    EXPECT_EQ(Entries(dir).size(), 4u);
}

// A file written in pieces joins the set: renamed with the others at the commit, and
// removed with their temporary files when the set is given up.
TEST_F(FileSetWriterTest, FileWrittenInPiecesJoinsTheSet) {
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "given up");
        {
            core::FileSetWriter set;
            ASSERT_TRUE(set.Add(dir / "a.png", "new a"));
            auto rows = std::make_unique<core::AtomicFileWriter>();
            ASSERT_TRUE(rows->Open(dir / "tables.csv"));
            ASSERT_TRUE(rows->Write("row 1\n"));
            ASSERT_TRUE(rows->Write("row 2\n"));
            ASSERT_TRUE(set.Add(std::move(rows)));
            EXPECT_EQ(ReadText(dir / "tables.csv"), "earlier");
            if (commit) {
                ASSERT_TRUE(set.Commit());
            }
        }
        if (!commit) {
            ExpectEarlierFiles();
            continue;
        }
        EXPECT_EQ(ReadText(dir / "a.png"), "new a");
        EXPECT_EQ(ReadText(dir / "tables.csv"), "row 1\nrow 2\n");
        EXPECT_EQ(Entries(dir), std::set<std::string>(std::begin(kNames), std::end(kNames)));
    }
}

// A set that fails part-way, or is given up, or is refused by the gate, leaves every
// earlier file as it was and no temporary file.
TEST_F(FileSetWriterTest, UnfinishedSetsReplaceNothing) {
    const std::string big(100000, 'x');
    {
        SCOPED_TRACE("the disk fills with the second file");
        core::FileSetWriter set;
        ASSERT_TRUE(set.Add(dir / kNames[0], big));
        core::SetWriteHookForTesting([](std::size_t written) { return written < 65536; });
        EXPECT_FALSE(set.Add(dir / kNames[1], big));
        core::SetWriteHookForTesting({});
        EXPECT_FALSE(set.Add(dir / kNames[2], "x")) << "the first failure stays";
        EXPECT_FALSE(set.Commit());
        ExpectEarlierFiles();
    }
    {
        SCOPED_TRACE("given up before the commit");
        core::FileSetWriter set;
        for (const char* name : kNames)
            ASSERT_TRUE(set.Add(dir / name, "new"));
    }
    ExpectEarlierFiles();
    {
        SCOPED_TRACE("interrupted before the commit");
        core::FileSetWriter set;
        for (const char* name : kNames)
            ASSERT_TRUE(set.Add(dir / name, "new"));
        const core::CommitGate gate([] { return false; });
        const core::IoStatus status = set.Commit();
        EXPECT_FALSE(status);
        EXPECT_TRUE(status.interrupted);
        ExpectEarlierFiles();
    }
}

// The gate holds back single files too, and only while it is set.
TEST_F(FileSetWriterTest, GateHoldsBackEveryWholeFile) {
    bool interrupted = true;
    {
        const core::CommitGate gate([&interrupted] { return !interrupted; });
        const core::IoStatus refused = core::WriteFileAtomically(dir / kNames[0], "new");
        EXPECT_FALSE(refused);
        EXPECT_TRUE(refused.interrupted);
        core::AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(dir / kNames[1]));
        ASSERT_TRUE(writer.Write("new"));
        EXPECT_TRUE(writer.Commit().interrupted);
        ExpectEarlierFiles();
        interrupted = false;
        EXPECT_TRUE(core::WriteFileAtomically(dir / kNames[2], "allowed"));
        EXPECT_EQ(ReadText(dir / kNames[2]), "allowed");
        interrupted = true;
    }
    EXPECT_TRUE(core::WriteFileAtomically(dir / kNames[0], "after")) << "the gate is gone";
    EXPECT_EQ(ReadText(dir / kNames[0]), "after");
}

}  // namespace

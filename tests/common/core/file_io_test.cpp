/*
 * Runs the whole-file write and the bounded reads against a real file system, mostly inside a
 * scratch folder made new for each test. A typical test saves an earlier version, provokes a
 * failure or an unusual target, saves again, then checks the returned status, the content on disk
 * and which names remain in the folder. Failures come from the write hook, from folder permissions
 * or from small tmpfs mounts. The hook and the umask belong to the whole process, so a test sets
 * them just before the save concerned and puts them back before its checks.
 */
#include "common/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "tests/common/core/write_faults.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::ReadText;

TEST(FileIo, AtomicWriteReplacesAndLeavesNoTemporary) {
    const test_support::ScratchFolder d("io");
    const fs::path f = d.Path() / "a.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("first")));
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("second")));
    EXPECT_EQ(ReadText(f), "second");
    // One entry means the file alone; a temporary file left by either save would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Path()), fs::directory_iterator()), 1);

    std::string err;
    auto bytes = core::ReadFileBytes(f, 100, err);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    // The file holds the 6 bytes of "second", so a limit of 5 is one too small and gives no bytes
    // at all rather than the first 5.
    EXPECT_FALSE(core::ReadFileBytes(f, 5, err)) << "larger than the limit";
    EXPECT_FALSE(core::ReadFileBytes(d.Path() / "missing", 100, err));
    EXPECT_NE(err.find("missing"), std::string::npos);
    EXPECT_FALSE(core::ReadFileBytes(d.Path(), 100, err)) << "a directory";
}

// A file of exactly the limit is read whole, one byte more is refused, also when the
// file is read in more than one piece.
TEST(FileIo, ReadLimitIsInclusive) {
    const test_support::ScratchFolder d("io");
    const fs::path f = d.Path() / "sized.bin";
    struct Case {
        std::size_t size;
        std::size_t limit;
        bool read;
    };
    const Case cases[] = {
        {0, 0, true},         {1, 0, false},         {6, 6, true},         {7, 6, false},
        {65536, 65536, true}, {65537, 65536, false}, {70000, 70000, true}, {70000, 69999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit);
        // Every case saves to the same path, so the size on disk is that of the current case and
        // not of the one before.
        ASSERT_TRUE(core::WriteFileAtomically(f, std::string(c.size, 'x')));
        std::string err;
        const auto bytes = core::ReadFileBytes(f, c.limit, err);
        EXPECT_EQ(bytes.has_value(), c.read) << err;
        if (bytes) {
            EXPECT_EQ(bytes->size(), c.size);
        } else {
            // The reason is checked too, so that a read failing for another cause does not pass as
            // a refusal by size.
            EXPECT_NE(err.find("too large"), std::string::npos) << err;
        }
    }
}

TEST(FileIo, FailedWritesKeepTheEarlierFile) {
    const test_support::ScratchFolder d("io");
    const fs::path f = d.Path() / "keep.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
    const std::string big(200000, 'x');

    // A write that fails halfway.
    core::SetWriteHookForTesting([](std::size_t written) { return written < 65536; });
    // The hook lets the write go on while the count it is given is below 65536, so these 200000
    // bytes are stopped partway. The status is kept in a variable because the hook has to be
    // cleared before the checks.
    const auto halfway = core::WriteFileAtomically(f, big);
    core::SetWriteHookForTesting({});
    EXPECT_FALSE(halfway);
    EXPECT_FALSE(halfway.message.empty());
    EXPECT_EQ(ReadText(f), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Path()), fs::directory_iterator()), 1);

    // A read-only directory (root ignores permissions, so only check when it applies).
    fs::permissions(d.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // access() asks whether this very process may write here; for root it succeeds in spite of the
    // mode, and the save would then rightly work.
    if (access(d.Path().c_str(), W_OK) != 0) {
        EXPECT_FALSE(core::WriteFileAtomically(f, std::string_view("new")));
        EXPECT_EQ(ReadText(f), "earlier");
    }
    // Without write permission on the folder its entries could not be deleted at clean-up.
    fs::permissions(d.Path(), fs::perms::owner_all);
}

// fs::status follows symbolic links, so for a link this gives the mode of its target.
fs::perms Mode(const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::mask;
}

// The names in a folder.
std::set<std::string> Names(const fs::path& dir) {
    // Directory iteration has no fixed order; a set lets the tests compare names without depending
    // on it.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(FileIo, SavingKeepsThePermissionBits) {
    const test_support::ScratchFolder d("io");
    const fs::path f = d.Path() / "mode.bin";
    // With a common umask of 022 a newly made file gets 0644, which is none of these modes, so a
    // save that forgot to carry the old bits over would show.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
        fs::permissions(f, mode);
        ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("later")));
        EXPECT_EQ(Mode(f), mode);
        EXPECT_EQ(ReadText(f), "later");
        // The next round must begin with a new file, not with one that still has this round's
        // mode.
        fs::remove(f);
    }
    // A new file gets what the umask leaves of 0666.
    const mode_t previous = ::umask(027);
    // 0666 without the bits of 027 is 0640: the group loses write and others lose everything. The
    // umask is restored before the assertion, which could leave the test early.
    const auto created = core::WriteFileAtomically(d.Path() / "new.bin", std::string_view("new"));
    ::umask(previous);
    ASSERT_TRUE(created);
    EXPECT_EQ(Mode(d.Path() / "new.bin"), fs::perms(0640));
}

TEST(FileIo, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    const test_support::ScratchFolder d("io");
    fs::create_directory(d.Path() / "links");
    fs::create_directory(d.Path() / "files");
    const fs::path target = d.Path() / "files" / "target.bin";
    ASSERT_TRUE(core::WriteFileAtomically(target, std::string_view("earlier")));
    fs::permissions(target, fs::perms(0600));
    const fs::path link = d.Path() / "links" / "link.bin";
    const fs::path chained = d.Path() / "links" / "chained.bin";
    fs::create_symlink("../files/target.bin", link);  // relative to the link's folder
    // This makes two hops, chained.bin to link.bin to target.bin, so following just one link would
    // replace link.bin.
    fs::create_symlink(link, chained);

    for (const fs::path& through : {link, chained}) {
        SCOPED_TRACE(through.filename().string());
        // The temporary file is made beside the target, not beside the link.
        std::set<std::string> beside;
        std::set<std::string> besideLink;
        // The temporary file exists only during the save, so both folders are listed from inside
        // the hook. Returning true lets the write carry on.
        core::SetWriteHookForTesting([&](std::size_t) {
            beside = Names(d.Path() / "files");
            besideLink = Names(d.Path() / "links");
            return true;
        });
        // The text saved is the name of the link used, first "link.bin" and then "chained.bin", so
        // the second round cannot pass on content left by the first.
        const auto status = core::WriteFileAtomically(through, through.filename().string());
        core::SetWriteHookForTesting({});
        ASSERT_TRUE(status) << status.message;
        EXPECT_EQ(beside.size(), 2u) << "the target and the temporary file";
        EXPECT_EQ(besideLink, (std::set<std::string>{"chained.bin", "link.bin"}));

        EXPECT_TRUE(fs::is_symlink(link));
        // read_symlink returns the stored text unresolved, which shows that the link still holds
        // its relative path and was not made anew.
        EXPECT_EQ(fs::read_symlink(link), "../files/target.bin");
        EXPECT_TRUE(fs::is_symlink(chained));
        EXPECT_EQ(ReadText(target), through.filename().string());
        EXPECT_EQ(Mode(target), fs::perms(0600));
        EXPECT_EQ(Names(d.Path() / "files"), std::set<std::string>{"target.bin"});
    }

    // A link to a file not yet made gives that file; a loop of links is refused.
    const fs::path dangling = d.Path() / "links" / "dangling.bin";
    fs::create_symlink("../files/later.bin", dangling);
    ASSERT_TRUE(core::WriteFileAtomically(dangling, std::string_view("made")));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadText(d.Path() / "files" / "later.bin"), "made");
    const fs::path loop = d.Path() / "links" / "loop.bin";
    // The link names itself, so resolving it never arrives at a file.
    fs::create_symlink("loop.bin", loop);
    const auto looped = core::WriteFileAtomically(loop, std::string_view("x"));
    EXPECT_FALSE(looped);
    EXPECT_FALSE(looped.message.empty());
    EXPECT_TRUE(fs::is_symlink(loop));
}

// A failure is told as one clause with the system's reason, to follow the caller's
// "... could not be saved in NAME: "; it speaks of the earlier file only when there was
// one.
TEST(FileIo, FailureMessagesGiveTheReasonAndMentionOnlyAnEarlierFileThatWasThere) {
    enum class Fault { kFailsHalfway, kReadOnlyFolder };
    for (const Fault fault : {Fault::kFailsHalfway, Fault::kReadOnlyFolder}) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(fault == Fault::kFailsHalfway ? "halfway" : "read-only") +
                         (earlier ? ", earlier file" : ", new file"));
            // Only the read-only case asks for a tmpfs. The folder's destructor clears the hook
            // and unmounts, which also covers an assertion that leaves the test early.
            write_faults::detail::Folder folder(fault == Fault::kReadOnlyFolder);
            ASSERT_FALSE(folder.Path().empty());
            const fs::path f = folder.Path() / "keep.bin";
            if (earlier) {
                ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
            }
            std::string reason;
            if (fault == Fault::kFailsHalfway) {
                core::SetWriteHookForTesting([](std::size_t) { return false; });
                // A write refused by the hook is expected to be reported like a full disk.
                reason = std::strerror(ENOSPC);
            } else if (folder.MakeReadOnly()) {
                // A read-only mount gives EROFS, whereas a folder without write permission gives
                // EACCES, so the expected reason depends on which of the two this machine allowed.
                reason = std::strerror(EROFS);
            } else {
                fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
                if (access(folder.Path().c_str(), W_OK) == 0)
                    continue;  // permissions do not stop this user
                reason = std::strerror(EACCES);
            }
            const auto status = core::WriteFileAtomically(f, std::string_view("later"));
            core::SetWriteHookForTesting({});
            ASSERT_FALSE(status);
            const std::string& m = status.message;
            EXPECT_NE(m.find("(" + reason + ")"), std::string::npos) << m;
            EXPECT_EQ(m.find("keep.bin"), std::string::npos) << "the caller names the file: " << m;
            if (fault == Fault::kReadOnlyFolder) {
                // The folder is what refuses the save here, so the message names it, though still
                // not the file.
                EXPECT_NE(m.find(folder.Path().string()), std::string::npos) << m;
            }
            EXPECT_EQ(m.find('\n'), std::string::npos) << m;
            EXPECT_NE(m.back(), '.') << m;
            const bool toldEarlier =
                m.find("the earlier file was not changed") != std::string::npos;
            EXPECT_EQ(toldEarlier, earlier) << m;
            // With no earlier file, the failed save must not leave a new or partial one under the
            // final name.
            EXPECT_EQ(fs::exists(f), earlier);
        }
    }
}

TEST(FileIo, SpecialFilesAreNeverReplaced) {
    // A rename over /dev/full would replace the device node itself.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP();
    EXPECT_FALSE(core::WriteFileAtomically("/dev/full", std::string_view("x")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(FileIo, FullDiskIsReported) {
    // A 16 KiB tmpfs when this process may mount one (root); skipped otherwise.
    const test_support::ScratchFolder d("io");
    const fs::path mnt = d.Path() / "small";
    fs::create_directory(mnt);
    const std::string cmd = "mount -t tmpfs -o size=16k tmpfs " + mnt.string() + " 2>/dev/null";
    // The user is tested first, so the mount command is not even run for anyone but root.
    if (geteuid() != 0 || std::system(cmd.c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs";
    const fs::path f = mnt / "keep.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
    // 1 MiB is 64 times the size of the mount, so the write is bound to run out of room.
    const auto status = core::WriteFileAtomically(f, std::string(1 << 20, 'x'));
    EXPECT_FALSE(status);
    EXPECT_EQ(ReadText(f), "earlier");
    // A folder that is still a mount point cannot be removed, so this comes before the scratch
    // folder goes.
    EXPECT_EQ(std::system(("umount " + mnt.string()).c_str()), 0);
}

// Every reader of an outside file goes through these two: a name that is not a regular
// file is refused at once, and never waited on (a pipe with no writer would hang a
// blocking open, a terminal or a device would be read for ever).
TEST(FileIo, OnlyRegularFilesAreRead) {
    const test_support::ScratchFolder d("io");
    const fs::path fifo = d.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = d.Path() / "folder";
    fs::create_directory(folder);
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"a pipe with no writer", fifo},
        {"a folder", folder},
        {"a character device that never ends", "/dev/zero"},
        {"a character device", "/dev/null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_FALSE(core::ReadFileBytes(c.path, 1 << 20, err));
        EXPECT_EQ(err, "not a regular file: " + c.path.string());
        // Cleared so that the next check sees the message of ReadFilePrefix and not the one left
        // by ReadFileBytes.
        err.clear();
        // This reader returns a plain vector, which is also empty for a limit of 0, so the error
        // text is what tells a refusal from an empty result.
        EXPECT_TRUE(core::ReadFilePrefix(c.path, 1 << 20, err).empty());
        EXPECT_EQ(err, "not a regular file: " + c.path.string());
    }
}

TEST(FileIo, PrefixReadStopsAtTheLimitOrTheEnd) {
    const test_support::ScratchFolder d("io");
    const fs::path f = d.Path() / "prefix.bin";
    // The letters repeat every 26 bytes. Since 65536 leaves 16 when divided by 26, a block of that
    // size lost or read twice would shift the letters and be noticed.
    std::string text(200000, 'x');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(core::WriteFileAtomically(f, text));
    for (const std::size_t limit :
         {std::size_t{0}, std::size_t{8}, std::size_t{65536}, std::size_t{199999},
          std::size_t{200000}, std::size_t{1} << 30}) {
        SCOPED_TRACE(limit);
        std::string err;
        const std::vector<std::uint8_t> bytes = core::ReadFilePrefix(f, limit, err);
        // A file shorter than the limit is no error: with a limit of 1 << 30 all 200000 bytes come
        // back and the message stays empty.
        EXPECT_EQ(err, "");
        const std::size_t want = std::min(limit, text.size());
        // This has to stop the test on a mismatch, because std::equal below takes the length from
        // bytes alone and would run past the end of a shorter text.
        ASSERT_EQ(bytes.size(), want);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), text.begin()));
    }
}

}  // namespace

#include "common/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "kavra-io-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileIo, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempDir d;
    const fs::path f = d.path / "a.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("first")));
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("second")));
    EXPECT_EQ(Slurp(f), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);

    std::string err;
    auto bytes = core::ReadFileBytes(f, 100, err);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_FALSE(core::ReadFileBytes(f, 5, err)) << "larger than the limit";
    EXPECT_FALSE(core::ReadFileBytes(d.path / "missing", 100, err));
    EXPECT_NE(err.find("missing"), std::string::npos);
    EXPECT_FALSE(core::ReadFileBytes(d.path, 100, err)) << "a directory";
}

// A file of exactly the limit is read whole, one byte more is refused, also when the
// file is read in more than one piece.
TEST(FileIo, ReadLimitIsInclusive) {
    TempDir d;
    const fs::path f = d.path / "sized.bin";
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
        ASSERT_TRUE(core::WriteFileAtomically(f, std::string(c.size, 'x')));
        std::string err;
        const auto bytes = core::ReadFileBytes(f, c.limit, err);
        EXPECT_EQ(bytes.has_value(), c.read) << err;
        if (bytes) {
            EXPECT_EQ(bytes->size(), c.size);
        } else {
            EXPECT_NE(err.find("too large"), std::string::npos) << err;
        }
    }
}

TEST(FileIo, FailedWritesKeepTheEarlierFile) {
    TempDir d;
    const fs::path f = d.path / "keep.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
    const std::string big(200000, 'x');

    // A write that fails halfway.
    core::SetWriteHookForTesting([](std::size_t written) { return written < 65536; });
    const auto halfway = core::WriteFileAtomically(f, big);
    core::SetWriteHookForTesting({});
    EXPECT_FALSE(halfway);
    EXPECT_FALSE(halfway.message.empty());
    EXPECT_EQ(Slurp(f), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);

    // A read-only directory (root ignores permissions, so only check when it applies).
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
    if (access(d.path.c_str(), W_OK) != 0) {
        EXPECT_FALSE(core::WriteFileAtomically(f, std::string_view("new")));
        EXPECT_EQ(Slurp(f), "earlier");
    }
    fs::permissions(d.path, fs::perms::owner_all);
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
    TempDir d;
    const fs::path mnt = d.path / "small";
    fs::create_directory(mnt);
    const std::string cmd = "mount -t tmpfs -o size=16k tmpfs " + mnt.string() + " 2>/dev/null";
    if (geteuid() != 0 || std::system(cmd.c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs";
    const fs::path f = mnt / "keep.bin";
    ASSERT_TRUE(core::WriteFileAtomically(f, std::string_view("earlier")));
    const auto status = core::WriteFileAtomically(f, std::string(1 << 20, 'x'));
    EXPECT_FALSE(status);
    EXPECT_EQ(Slurp(f), "earlier");
    std::system(("umount " + mnt.string()).c_str());
}

}  // namespace

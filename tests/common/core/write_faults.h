// Fault injection for the tests of the writers: a save into a folder that cannot be
// written, onto a full file system, and a write that fails after its first chunk (in
// process, through the write hook; for a writer run as another program, a file system
// that fills up after one page of the new file). The
// earlier file is saved there first; after the failed save it must be unchanged, no
// temporary file may be left, and the caller must have been told.
//
// The read-only folder and the full disk are small tmpfs mounts when this process may
// mount one (root); without that the read-only folder is a folder without write
// permission, which only applies when access() says so, and the full disk is skipped.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "tests/support/scratch_folder.h"

namespace write_faults {

enum class Fault { kReadOnlyFolder, kFullDisk, kFailsHalfway, kDiskFillsHalfway };
// The faults of a writer in this process, and of a writer run as another program (whose
// output must be longer than one page).
inline constexpr Fault kAllFaults[] = {Fault::kReadOnlyFolder, Fault::kFullDisk,
                                       Fault::kFailsHalfway};
inline constexpr Fault kProgramFaults[] = {Fault::kReadOnlyFolder, Fault::kFullDisk,
                                           Fault::kDiskFillsHalfway};
inline constexpr std::size_t kRoomLeft = 4096;

inline const char* FaultName(Fault f) {
    switch (f) {
        case Fault::kReadOnlyFolder:
            return "ReadOnlyFolder";
        case Fault::kFullDisk:
            return "FullDisk";
        case Fault::kFailsHalfway:
            return "FailsHalfway";
        case Fault::kDiskFillsHalfway:
            return "DiskFillsHalfway";
    }
    return "?";
}

// What a save told its caller.
struct SaveOutcome {
    bool ok = false;
    std::string message;
};
using Save = std::function<SaveOutcome(const std::filesystem::path&)>;

inline SaveOutcome Outcome(const core::IoStatus& s) {
    return {s.ok, s.message};
}

namespace detail {

inline constexpr const char* kFiller = "filler";

class Folder {
  public:
    explicit Folder(bool mounted)
        : mounted_(mounted &&
                   ::mount("tmpfs", scratch_.Path().c_str(), "tmpfs", 0, "size=64k") == 0) {}
    ~Folder() {
        core::SetWriteHookForTesting({});
        if (mounted_)
            ::umount2(scratch_.Path().c_str(), MNT_DETACH);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return scratch_.Path(); }
    [[nodiscard]] bool Mounted() const { return mounted_; }

    // Remounts the tmpfs read-only.
    [[nodiscard]] bool MakeReadOnly() const {
        return mounted_ &&
               ::mount("tmpfs", Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }

    // Writes a filler file until the file system has no room left, then frees `room`
    // bytes of it.
    [[nodiscard]] bool Fill(std::size_t room) const {
        const int fd = ::open((Path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(4096, 'f');
        for (std::size_t n : {block.size(), std::size_t{1}}) {
            while (::write(fd, block.data(), n) == static_cast<ssize_t>(n)) {
            }
        }
        bool full = errno == ENOSPC;
        if (full && room > 0) {
            const off_t size = ::lseek(fd, 0, SEEK_END);
            full = size >= static_cast<off_t>(room) &&
                   ::ftruncate(fd, size - static_cast<off_t>(room)) == 0;
        }
        ::close(fd);
        return full;
    }

  private:
    test_support::ScratchFolder scratch_{"faults"};
    bool mounted_ = false;
};

}  // namespace detail

// Saves with `saveEarlier` into a fresh folder, puts `fault` in place, saves again with
// `saveLater` and checks the failure, the earlier file and the folder. Skips the test
// when this machine cannot provide the fault.
inline void ExpectFailedSaveKeepsEarlierFile(Fault fault, const std::string& fileName,
                                             const Save& saveEarlier, const Save& saveLater) {
    SCOPED_TRACE(FaultName(fault));
    detail::Folder folder(fault != Fault::kFailsHalfway);
    ASSERT_FALSE(folder.Path().empty());
    if ((fault == Fault::kFullDisk || fault == Fault::kDiskFillsHalfway) && !folder.Mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const std::filesystem::path file = folder.Path() / fileName;
    const SaveOutcome first = saveEarlier(file);
    ASSERT_TRUE(first.ok) << first.message;
    const std::vector<std::uint8_t> earlier = test_support::ReadBytes(file);
    ASSERT_FALSE(earlier.empty());

    switch (fault) {
        case Fault::kReadOnlyFolder:
            if (!folder.MakeReadOnly()) {
                std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_exec);
                if (::access(folder.Path().c_str(), W_OK) == 0)
                    GTEST_SKIP() << "folder permissions do not apply to this user";
            }
            break;
        case Fault::kFullDisk:
            ASSERT_TRUE(folder.Fill(0));
            break;
        case Fault::kDiskFillsHalfway:
            ASSERT_TRUE(folder.Fill(kRoomLeft));
            break;
        case Fault::kFailsHalfway:
            core::SetWriteHookForTesting([](std::size_t written) { return written == 0; });
            break;
    }
    const SaveOutcome later = saveLater(file);
    core::SetWriteHookForTesting({});

    EXPECT_FALSE(later.ok) << "the failure reaches the caller";
    EXPECT_NE(later.message.find("the earlier file was not changed"), std::string::npos)
        << "with a message that says so: " << later.message;
    EXPECT_EQ(test_support::ReadBytes(file), earlier) << "the earlier file survives";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == fileName || name == detail::kFiller) << "left behind: " << name;
    }
}

}  // namespace write_faults

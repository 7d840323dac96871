// Scratch folders for tests, and whole-file reads and writes to fill and check them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// A fresh, empty folder of its own under the system's temporary folder, removed with
// everything in it when the object goes, even where a test took the owner's permissions
// away. Throws std::runtime_error when no folder can be made.
class ScratchFolder {
  public:
    // The folder's name starts with "kavra-" and `name`, so that one left behind by a
    // crashed test tells where it comes from.
    explicit ScratchFolder(std::string_view name = "scratch");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

// A whole file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Writes a whole file, replacing one that is there; false when it cannot.
bool WriteText(const std::filesystem::path& path, std::string_view text);
bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The folder the build puts the programs, libraries and data files in.
std::filesystem::path BuildOutput();

// Copies files of the build output into `folder` (made when missing), so that a test can
// arrange what lies beside a program. Returns the copy of the first.
std::filesystem::path CopyBuiltFiles(const std::filesystem::path& folder,
                                     std::initializer_list<std::string_view> names);

}  // namespace test_support

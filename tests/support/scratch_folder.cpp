/*
 * Makes uniquely named folders through mkdtemp and clears them away in the destructor, which first
 * restores owner permissions because removal needs them. The read and write helpers open files in
 * binary mode, so bytes pass unchanged, and report failure by their result, while CopyBuiltFiles
 * throws on a filesystem error.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// Gives the owner every permission on `dir` and the folders in it, so that it can be removed.
void GiveBack(const fs::path& dir) {
    std::error_code ec;
    // Must come before the listing: a folder without read and search permission cannot be walked.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // is_directory follows links, so the second test keeps permissions outside the scratch
        // folder untouched.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            GiveBack(it->path());
    }
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view name) {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    // mkdtemp overwrites the six X characters in place, so this must be a writable string;
    // "scratch" gives /tmp/kavra-scratch-XXXXXX before the call.
    std::string pattern =
        ((ec ? fs::path("/tmp") : tmp) / ("kavra-" + std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    GiveBack(path_);
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteText(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a late write error still reaches the result below.
    out.close();
    return static_cast<bool>(out);
}

bool WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteText(path,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

fs::path BuildOutput() {
    return KAVRA_OUTPUT_DIR;
}

fs::path CopyBuiltFiles(const fs::path& folder, std::initializer_list<std::string_view> names) {
    fs::create_directories(folder);
    for (const std::string_view name : names)
        fs::copy_file(BuildOutput() / name, folder / name, fs::copy_options::overwrite_existing);
    // An empty list has no first element to dereference, so the folder itself is returned.
    return names.size() == 0 ? folder : folder / *names.begin();
}

}  // namespace test_support

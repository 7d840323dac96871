#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "common/core/program_folders.h"

namespace core {

namespace {

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

std::function<bool(std::size_t)>& Hook() {
    static std::function<bool(std::size_t)> hook;
    return hook;
}

bool HookAllows(std::size_t written) {
    std::lock_guard lock(HookMutex());
    return !Hook() || Hook()(written);
}

std::string Why(const std::string& what, const std::filesystem::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

void SetWriteHookForTesting(std::function<bool(std::size_t)> hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path.string();
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = Why("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = "file too large: " + path.string();
            ::close(fd);
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

IoStatus WriteFileAtomically(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes) {
    AtomicFileWriter writer;
    if (IoStatus opened = writer.Open(path); !opened)
        return opened;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IoStatus written = writer.Write(text); !written)
        return written;
    return writer.Commit();
}

IoStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Discard() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
    fd_ = -1;
}

IoStatus AtomicFileWriter::Fail(const std::string& what, int err) {
    Discard();
    failure_ = IoStatus::Failure(Why(what, path_, err));
    return failure_;
}

IoStatus AtomicFileWriter::Closed() const {
    return failure_ ? IoStatus::Failure("not open for writing: " + path_.string()) : failure_;
}

IoStatus AtomicFileWriter::Open(const std::filesystem::path& path) {
    Discard();
    path_ = path;
    written_ = 0;
    failure_ = IoStatus::Success();
    // Never replace a device, directory or other special file by a rename.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        failure_ = IoStatus::Failure("not a regular file: " + path.string());
        return failure_;
    }
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) {
        failure_ = IoStatus::Failure(Why("cannot write to", dir, errno));
        return failure_;
    }
    tmp_ = name.data();
    if (::fchmod(fd_, NewFileMode()) != 0)
        return Fail("cannot write", errno);
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Write(std::string_view text) {
    if (fd_ < 0)
        return Closed();
    std::size_t done = 0;
    while (done < text.size()) {
        if (!HookAllows(written_))
            return Fail("cannot write", ENOSPC);
        const std::size_t n = std::min<std::size_t>(text.size() - done, 65536);
        const ssize_t k = ::write(fd_, text.data() + done, n);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return Fail("cannot write", errno);
        }
        done += static_cast<std::size_t>(k);
        written_ += static_cast<std::size_t>(k);
    }
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Sync() {
    if (fd_ < 0)
        return Closed();
    if (::fdatasync(fd_) != 0)
        return Fail("cannot write", errno);
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Commit() {
    if (fd_ < 0)
        return Closed();
    if (!HookAllows(written_))
        return Fail("cannot write", ENOSPC);
    if (::fsync(fd_) != 0)
        return Fail("cannot write", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        failure_ = IoStatus::Failure(Why("cannot write", path_, err));
        return failure_;
    }
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        failure_ = IoStatus::Failure(Why("cannot replace", path_, err));
        return failure_;
    }
    return IoStatus::Success();
}

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path();
}

std::optional<std::filesystem::path> FindDataFile(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec))
        return std::filesystem::path(name);
    return FindShippedFile(ShippedKind::kData, name);
}

}  // namespace core

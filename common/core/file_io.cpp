#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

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

std::mutex& GateMutex() {
    static std::mutex m;
    return m;
}

std::function<bool()>& Gate() {
    static std::function<bool()> gate;
    return gate;
}

bool GateAllows() {
    std::function<bool()> gate;
    {
        std::lock_guard lock(GateMutex());
        gate = Gate();
    }
    return !gate || gate();
}

// The hook runs with the mutex held, so it must not write through an AtomicFileWriter or set the
// hook itself: the mutex is not recursive. Without a hook every write is allowed.
bool HookAllows(std::size_t written) {
    std::lock_guard lock(HookMutex());
    return !Hook() || Hook()(written);
}

std::string Why(const std::string& what, const std::filesystem::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

constexpr const char* kNotWritten = "writing failed";

// A save's failure: what went wrong, the system's reason and, when the target existed,
// that it was left as it was.
std::string Reason(const std::string& what, int err, bool hadEarlier) {
    std::string reason = what + " (" + std::strerror(err) + ")";
    if (hadEarlier)
        reason += "; the earlier file was not changed";
    return reason;
}

// The file a save replaces: `path` with its chain of symbolic links followed (a link
// that points nowhere yet gives the file it names). Empty when the chain does not end.
std::filesystem::path ResolveLinks(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec)
            return path;
        // A relative link is read from the link's own folder: data/current pointing to v2.txt
        // gives data/v2.txt.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
// 0644.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

CommitGate::CommitGate(std::function<bool()> mayCommit) {
    std::lock_guard lock(GateMutex());
    previous_ = std::exchange(Gate(), std::move(mayCommit));
}

CommitGate::~CommitGate() {
    std::lock_guard lock(GateMutex());
    Gate() = std::move(previous_);
}

void SetWriteHookForTesting(std::function<bool(std::size_t)> hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

namespace {

// Opens `path` for reading only if it is a regular file. The open does not wait (a pipe
// or a device of that name would otherwise stall it until a writer comes) and the type
// is checked on what was opened, so nothing changes between the check and the read.
// Returns the descriptor, or -1 with `error` set.
int OpenRegularFile(const std::filesystem::path& path, struct stat& st, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = Why("cannot open", path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path.string();
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads into `buffer` until it is full or the file ends; the bytes read, or -1 with
// `error` set when a read fails.
ssize_t ReadUpTo(int fd, const std::filesystem::path& path, std::uint8_t* buffer,
                 std::size_t capacity, std::string& error) {
    std::size_t got = 0;
    while (got < capacity) {
        const ssize_t n = ::read(fd, buffer + got, capacity - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Why("cannot read", path, errno);
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error) {
    struct stat st {};
    const int fd = OpenRegularFile(path, st, error);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    // Sized once from the file's size: a growing buffer would be copied (and its fresh
    // pages touched) about twice over.
    out.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), maxBytes));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ReadUpTo(fd, path, chunk, sizeof chunk, error);
        if (n < 0) {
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

std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
    std::vector<std::uint8_t> bytes;
    struct stat st {};
    const int fd = OpenRegularFile(path, st, error);
    if (fd < 0)
        return bytes;
    bytes.resize(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), maxBytes));
    std::size_t got = 0;
    // A file that grew since it was looked at is read up to the limit all the same.
    for (;;) {
        const ssize_t n = ReadUpTo(fd, path, bytes.data() + got, bytes.size() - got, error);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
        if (got < bytes.size() || bytes.size() == maxBytes)
            break;
        bytes.resize(std::min(maxBytes, bytes.size() + 65536));
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

IoStatus WriteFileAtomically(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes) {
    // An early return leaves the cleaning up to the writer's destructor.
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

// Does nothing once fd_ is negative, so it can be called again, and after a successful Commit it
// does not touch the file in place.
void AtomicFileWriter::Discard() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
    fd_ = -1;
}

// `err` is passed by value, so the close and unlink in Discard cannot overwrite the errno being
// reported.
IoStatus AtomicFileWriter::Fail(const std::string& what, int err) {
    Discard();
    failure_ = IoStatus::Failure(Reason(what, err, hadEarlier_));
    return failure_;
}

// failure_ is true while nothing has failed: then the writer was never opened or has already
// committed. Otherwise the earlier failure is returned again.
IoStatus AtomicFileWriter::Closed() const {
    return failure_ ? IoStatus::Failure("it is not open for writing") : failure_;
}

IoStatus AtomicFileWriter::Open(const std::filesystem::path& path) {
    // Reopening drops a save that was not committed.
    Discard();
    written_ = 0;
    hadEarlier_ = false;
    failure_ = IoStatus::Success();
    // A symbolic link stays a link: its final target is replaced.
    target_ = ResolveLinks(path);
    if (target_.empty()) {
        failure_ = IoStatus::Failure(Reason("its symbolic links do not end", ELOOP, false));
        return failure_;
    }
    // Never replace a device, directory or other special file by a rename.
    mode_t mode = NewFileMode();
    struct stat target {};
    if (::stat(target_.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode)) {
            failure_ = IoStatus::Failure("it is not a regular file");
            return failure_;
        }
        hadEarlier_ = true;
        // The new file takes over the permissions of the one it replaces, without the set-user and
        // set-group bits: 04755 becomes 0755.
        mode = target.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID);
    }
    const std::filesystem::path dir =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    // Made in the target's own folder because rename does not work across file systems. For
    // out.csv the name is .out.csv. and six characters chosen by mkstemp, which writes them into
    // the buffer.
    std::string tmpl = (dir / ("." + target_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) {
        failure_ = IoStatus::Failure(
            Reason("no file can be made in the folder " + dir.string(), errno, hadEarlier_));
        return failure_;
    }
    tmp_ = name.data();
    // mkstemp creates the file with mode 0600, so the intended mode has to be set.
    if (::fchmod(fd_, mode) != 0)
        return Fail(kNotWritten, errno);
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Write(std::string_view text) {
    if (fd_ < 0)
        return Closed();
    std::size_t done = 0;
    while (done < text.size()) {
        if (!HookAllows(written_))
            return Fail(kNotWritten, ENOSPC);
        // Slices let the hook see the running total: a first write of 150000 bytes, with no short
        // writes, asks it at 0, 65536 and 131072.
        const std::size_t n = std::min<std::size_t>(text.size() - done, 65536);
        const ssize_t k = ::write(fd_, text.data() + done, n);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return Fail(kNotWritten, errno);
        }
        // A write may take fewer bytes than asked; the loop goes on from there.
        done += static_cast<std::size_t>(k);
        written_ += static_cast<std::size_t>(k);
    }
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Sync() {
    if (fd_ < 0)
        return Closed();
    if (::fdatasync(fd_) != 0)
        return Fail(kNotWritten, errno);
    return IoStatus::Success();
}

IoStatus AtomicFileWriter::Commit() {
    return Commit(true);
}

IoStatus AtomicFileWriter::Commit(bool askGate) {
    if (fd_ < 0)
        return Closed();
    if (!HookAllows(written_))
        return Fail(kNotWritten, ENOSPC);
    if (::fsync(fd_) != 0)
        return Fail(kNotWritten, errno);
    if (askGate && !GateAllows()) {
        Discard();
        failure_ = IoStatus::Interrupted();
        return failure_;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        failure_ = IoStatus::Failure(Reason(kNotWritten, err, hadEarlier_));
        return failure_;
    }
    if (::rename(tmp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        failure_ =
            IoStatus::Failure(Reason("putting the new file in place failed", err, hadEarlier_));
        return failure_;
    }
    return IoStatus::Success();
}

IoStatus FileSetWriter::Add(const std::filesystem::path& path, std::string_view bytes) {
    if (!failure_)
        return failure_;
    auto file = std::make_unique<AtomicFileWriter>();
    failure_ = file->Open(path);
    if (failure_)
        failure_ = file->Write(bytes);
    if (!failure_) {
        files_.clear();  // their temporary files go
        return failure_;
    }
    return Take(std::move(file));
}

IoStatus FileSetWriter::Add(std::unique_ptr<AtomicFileWriter> written) {
    if (!failure_)
        return failure_;
    if (!written) {
        failure_ = IoStatus::Failure("it is not open for writing");
        files_.clear();
        return failure_;
    }
    return Take(std::move(written));
}

IoStatus FileSetWriter::Take(std::unique_ptr<AtomicFileWriter> file) {
    // Flushed now, so that the renames of the commit follow one another closely.
    failure_ = file->Sync();
    if (!failure_) {
        files_.clear();  // their temporary files go
        return failure_;
    }
    files_.push_back(std::move(file));
    return failure_;
}

IoStatus FileSetWriter::Commit() {
    if (!failure_)
        return failure_;
    if (!GateAllows()) {
        files_.clear();
        failure_ = IoStatus::Interrupted();
        return failure_;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        failure_ = files_[i]->Commit(false);
        if (!failure_) {
            files_.clear();  // the rest are not put in place
            return failure_;
        }
    }
    files_.clear();
    return failure_;
}

// Relies on Linux's /proc; the path is empty when the link cannot be read.
std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path();
}

std::optional<std::filesystem::path> FindDataFile(const std::string& name) {
    std::error_code ec;
    // A relative name is looked up from the current directory first, so a file there takes
    // precedence over the shipped one.
    if (std::filesystem::is_regular_file(name, ec))
        return std::filesystem::path(name);
    return FindShippedFile(ShippedKind::kData, name);
}

}  // namespace core

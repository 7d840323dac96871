/*
 * Moves constants between memory and a bare sequence of 8-byte doubles, where position alone says
 * which constant a value belongs to. The order of `slots` on reading must therefore match the
 * order of `values` on writing.
 */
#include "ecology/model/constants_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "common/core/object_stream.h"

namespace ecology {

std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
    std::vector<std::uint8_t> bytes;
    // The open does not wait, so a pipe of that name cannot stall; only regular files
    // are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return bytes;
    }
    // Checks the descriptor already open, not the path again, so the file tested is the file read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path.string();
        ::close(fd);
        return bytes;
    }
    bytes.resize(maxBytes);
    std::size_t got = 0;
    // One read may return fewer bytes than asked, so it goes on until the limit, the end of the
    // file or an error.
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = "cannot read " + path.string() + ": " + std::strerror(errno);
            break;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

ConstantsReadStatus ReadConstantsFile(const std::filesystem::path& path,
                                      std::span<double* const> slots) {
    ConstantsReadStatus status;
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFilePrefix(path, slots.size() * 8, error);
    core::StreamReader reader(bytes);
    // Only whole values count: 20 bytes give 2 values and the last 4 bytes are ignored. The
    // bounded read keeps this count within `slots`.
    const std::size_t available = bytes.size() / 8;
    for (std::size_t i = 0; i < available; ++i) {
        const double value = reader.Real();
        double& slot = *slots[i];
        // Compares bits, not numbers: 0.0 replaced by -0.0 counts as a change, and a NaN replaced
        // by the same NaN does not.
        if (std::bit_cast<std::uint64_t>(slot) != std::bit_cast<std::uint64_t>(value))
            status.changed = true;
        slot = value;
    }
    status.valuesRead = available;
    // A short file still replaces the leading slots, so after a failure the first `valuesRead`
    // constants are new and the others old.
    status.ok = error.empty() && reader.Ok() && available == slots.size();
    if (!status.ok) {
        status.message = kCouldNotReadValues;
        status.detail = !error.empty() ? error
                                       : path.string() + ": " + std::to_string(available) + " of " +
                                             std::to_string(slots.size()) + " values";
    }
    return status;
}

core::IoStatus WriteConstantsFile(const std::filesystem::path& path,
                                  std::span<const double> values) {
    core::StreamWriter writer;
    for (const double v : values)
        writer.PutReal(v);
    return core::WriteFileAtomically(path, writer.Bytes());
}

}  // namespace ecology

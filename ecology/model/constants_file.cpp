/*
 * Moves model constants between memory and plain files of 8-byte reals with no header. Reading
 * goes through a copy and overwrites the caller's variables only once every value has arrived;
 * writing collects all bytes first and hands them over in one atomic file write.
 */
#include "ecology/model/constants_file.h"

#include <bit>

#include "common/core/object_stream.h"

namespace ecology {

ConstantsReadStatus ReadConstantsFile(const std::filesystem::path& path,
                                      std::span<double* const> slots) {
    ConstantsReadStatus status;
    std::string error;
    const std::vector<std::uint8_t> bytes = core::ReadFilePrefix(path, slots.size() * 8, error);
    core::StreamReader reader(bytes);
    // Whole values only: with three slots, a 20-byte file gives 20 / 8 = 2 and is refused as "2 of
    // 3 values".
    const std::size_t available = bytes.size() / 8;
    // Read into a copy: a file that cannot be read whole changes no value.
    std::vector<double> values;
    values.reserve(available);
    for (std::size_t i = 0; i < available; ++i)
        values.push_back(reader.Real());
    status.ok = error.empty() && reader.Ok() && available == slots.size();
    if (!status.ok) {
        status.message = kCouldNotReadValues;
        status.detail = !error.empty() ? error
                                       : path.string() + ": " + std::to_string(available) + " of " +
                                             std::to_string(slots.size()) + " values";
        return status;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        double& slot = *slots[i];
        // Compares bits, not numbers: a NaN read again over the same NaN is no change, while 0.0
        // replaced by -0.0 is one.
        if (std::bit_cast<std::uint64_t>(slot) != std::bit_cast<std::uint64_t>(values[i]))
            status.changed = true;
        slot = values[i];
    }
    status.valuesRead = values.size();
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

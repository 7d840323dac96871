/*
 * Reads and writes the RAM constants by collecting one slot per value in file order, addresses for
 * reading and copies for writing. RamConstantSlot alone sets the order, and the relation texts
 * take no part.
 */
#include "ecology/model/ram_constants.h"

namespace ecology {

ConstantsReadStatus ReadRamConstants(const std::filesystem::path& path, RamConstants& constants) {
    std::array<double*, RamConstants::kValueCount> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = core::RamConstantSlot(constants, i);
    return ReadConstantsFile(path, slots);
}

core::IoStatus WriteRamConstants(const std::filesystem::path& path, const RamConstants& constants) {
    std::array<double, RamConstants::kValueCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = *core::RamConstantSlot(constants, i);
    return WriteConstantsFile(path, values);
}

}  // namespace ecology

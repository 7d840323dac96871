// RAM constants files (*.RAM), read both ways they are read: by the program from a file
// (ReadRamConstants) and by the RAM library at load (core::DecodeRamConstants on the
// bytes). Both take a file only whole, and then the same values; a complete file, written
// back, gives the input's first 888 bytes, which read to the same values bit for bit. The
// library's preparation and calculation then run on those values for the predefined cases.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/core/file_io.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/ram_constants.h"
#include "fuzz/fuzz_support.h"
#include "risklib/ram_layout.h"

namespace {

bool SameBits(const core::RamConstantValues& a, const core::RamConstantValues& b) {
    for (std::size_t i = 0; i < core::kRamConstantCount; ++i) {
        if (std::bit_cast<std::uint64_t>(*core::RamConstantSlot(a, i)) !=
            std::bit_cast<std::uint64_t>(*core::RamConstantSlot(b, i)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ecology::RamConstants;
    const auto path = fuzz::WriteScratch("input.RAM", std::span(data, size));
    RamConstants constants;
    const ecology::ConstantsReadStatus status = ecology::ReadRamConstants(path, constants);
    fuzz::Check(status.ok == (size >= RamConstants::kFileBytes), "complete read");
    fuzz::Check(status.valuesRead == (status.ok ? RamConstants::kValueCount : 0), "values read");
    fuzz::Check(status.ok || SameBits(constants, RamConstants{}), "a short file changes nothing");

    // The library, like the program, takes a file only whole.
    core::RamConstantValues library;
    if (status.ok) {
        const std::size_t decoded =
            core::DecodeRamConstants(std::span(data, RamConstants::kFileBytes), library);
        fuzz::Check(decoded == status.valuesRead, "the library decodes every value");
    }
    fuzz::Check(SameBits(library, constants), "the library reads the same values");

    if (status.ok) {
        const auto out = fuzz::ScratchPath("output.RAM");
        fuzz::Check(static_cast<bool>(ecology::WriteRamConstants(out, constants)), "written");
        std::string error;
        const auto bytes = core::ReadFileBytes(out, 1 << 20, error);
        fuzz::Check(bytes && bytes->size() == RamConstants::kFileBytes &&
                        std::equal(bytes->begin(), bytes->end(), data),
                    "written bytes equal the input");
        RamConstants again;
        fuzz::Check(ecology::ReadRamConstants(out, again).ok && SameBits(again, constants),
                    "written file reads to the same values");
    }

    fuzz::SetRamConstants(library);
    ecology::EcoDefinitions definitions;
    definitions.CreatePredefinedSet();
    const ecology::EcoModelConstants model;
    const ecology::EcoComputation computation(model, constants, &fuzz::CalculateRam);
    definitions.SetComputation(&computation);
    for (ecology::EcoCase& c : definitions.Cases().Items())
        (void)definitions.GetCriteria(c);
    return 0;
}

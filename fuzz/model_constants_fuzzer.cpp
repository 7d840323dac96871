// Model-constants files (*.KVB), read from a file as the program reads them: a file is
// taken only whole (a short one changes no value); a complete file, written back, gives the
// input's first 992 bytes, which read to the same values bit for bit. The predefined
// cases are then computed with the values the program then holds.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/core/file_io.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "fuzz/fuzz_support.h"

namespace {

bool SameBits(const ecology::EcoModelConstants& a, const ecology::EcoModelConstants& b) {
    for (std::size_t i = 0; i < ecology::EcoModelConstants::kValueCount; ++i) {
        if (std::bit_cast<std::uint64_t>(*a.Slot(i)) != std::bit_cast<std::uint64_t>(*b.Slot(i)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ecology::EcoModelConstants;
    const auto path = fuzz::WriteScratch("input.KVB", std::span(data, size));
    EcoModelConstants constants;
    const ecology::ConstantsReadStatus status = ecology::ReadModelConstants(path, constants);
    fuzz::Check(status.ok == (size >= EcoModelConstants::kFileBytes), "complete read");
    fuzz::Check(status.valuesRead == (status.ok ? EcoModelConstants::kValueCount : 0),
                "values read");
    fuzz::Check(status.ok || SameBits(constants, EcoModelConstants{}),
                "a short file changes nothing");
    if (status.ok) {
        const auto out = fuzz::ScratchPath("output.KVB");
        fuzz::Check(static_cast<bool>(ecology::WriteModelConstants(out, constants)), "written");
        std::string error;
        const auto bytes = core::ReadFileBytes(out, 1 << 20, error);
        fuzz::Check(bytes && bytes->size() == EcoModelConstants::kFileBytes &&
                        std::equal(bytes->begin(), bytes->end(), data),
                    "written bytes equal the input");
        EcoModelConstants again;
        fuzz::Check(ecology::ReadModelConstants(out, again).ok && SameBits(again, constants),
                    "written file reads to the same values");
    }

    ecology::EcoDefinitions definitions;
    definitions.CreatePredefinedSet();
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(constants, ram, &fuzz::CalculateRam);
    definitions.SetComputation(&computation);
    for (ecology::EcoCase& c : definitions.Cases().Items())
        (void)definitions.GetCriteria(c);
    return 0;
}

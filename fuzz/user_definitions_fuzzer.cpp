// User-definitions files (*.KAV): an accepted file, written back, reads again and writes
// the same bytes as the first write. (The first read normalises: every case is
// uncomputed and the Define and Recalc options of the input's last byte apply, so the
// first write need not equal the input.) The cases read are then computed, as the
// program does on first use, to keep the computation safe on any stored values, and the
// definitions saved with their computed cases must read again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/user_definitions_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ecology::EcoStreamOptions options;
    if (size > 0) {
        options.define = (data[size - 1] & 1) != 0;
        options.recalc = (data[size - 1] & 2) != 0;
    }
    ecology::EcoDefinitions first;
    std::string error;
    if (!ecology::DecodeUserDefinitions(std::span(data, size), options, first, error))
        return 0;
    const std::vector<std::uint8_t> once = ecology::EncodeUserDefinitions(first, {});
    ecology::EcoDefinitions second;
    fuzz::Check(ecology::DecodeUserDefinitions(once, {}, second, error), "written file reads");
    fuzz::Check(ecology::EncodeUserDefinitions(second, {}) == once, "second write equals first");

    const ecology::EcoModelConstants model;
    const ecology::RamConstants ram;
    const ecology::EcoComputation computation(model, ram, &fuzz::CalculateRam);
    second.SetComputation(&computation);
    int computed = 0;
    for (ecology::EcoCase& c : second.Cases().Items()) {
        if (++computed > 4)
            break;
        (void)second.GetCriteria(c);
    }
    // Saved with its computed cases (as --save does), the file reads again.
    ecology::EcoDefinitions third;
    fuzz::Check(ecology::DecodeUserDefinitions(ecology::EncodeUserDefinitions(second, {}), {},
                                               third, error),
                "file with computed cases reads");
    // The removals the dialogs offer, on whatever the file held.
    if (second.Scenarios().Count() > 0)
        second.RemoveScenario(second.Scenarios().At(0));
    if (second.Strategies().Count() > 0)
        second.RemoveStrategy(second.Strategies().At(0));
    return 0;
}

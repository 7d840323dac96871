// The MCA section of the user-selections file: an accepted section stores back to the
// same bytes it was read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "planning/mca/mca_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::StreamReader r(std::span(data, size));
    auto m = mca::McaModel::Load(r);
    if (!m)
        return 0;
    core::StreamWriter w;
    m->Store(w);
    const std::span<const std::uint8_t> consumed(data, r.Position());
    if (!std::equal(consumed.begin(), consumed.end(), w.Bytes().begin(), w.Bytes().end())) {
        std::abort();
    }
    // The operations must stay safe on any accepted hierarchy.
    m->PlaceAlternatives({});
    m->RemoveAlternativeNodes();
    m->RemoveEmptyObjectives();
    return 0;
}

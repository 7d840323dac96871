// The MCA section of the user-selections file: an accepted section stores back to the
// same bytes it was read from; after the operations the MCA dialogs apply to it, it is
// stored again and must read back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "planning/mca/mca_model.h"
#include "planning/mca/ranking.h"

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
    // A section saved after placing reads again, and so does one after the removals.
    for (int step = 0; step < 2; ++step) {
        core::StreamWriter placed;
        m->Store(placed);
        core::StreamReader back(placed.Bytes());
        if (!mca::McaModel::Load(back)) {
            std::fprintf(stderr, "stored section does not read back (step %d): %s\n", step,
                         back.Error().c_str());
            std::abort();
        }
        // As MCA steps 1 and 2 do before they place the alternatives again.
        m->RemoveAlternativeNodes();
        m->AlternativesPlaced = false;
        m->RemoveEmptyObjectives();
    }
    // Step 2's OK, then step 1 opened and closed: still a section that reads back, and
    // every score a number (stored weights are finite and not negative).
    m->ReplaceAlternatives({{"A", "", "S", "T"}, {"B", "", "S", "U"}}, {});
    m->OpenObjectivesStep();
    m->CloseObjectivesStep({});
    for (const double score : mca::ScoreAlternatives(*m, m->Weights)) {
        if (!std::isfinite(score))
            std::abort();
    }
    core::StreamWriter again;
    m->Store(again);
    core::StreamReader back(again.Bytes());
    if (!mca::McaModel::Load(back)) {
        std::fprintf(stderr, "stored section does not read back after the steps: %s\n",
                     back.Error().c_str());
        std::abort();
    }
    return 0;
}

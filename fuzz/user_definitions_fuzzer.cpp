// User-definitions files (*.KAV): an accepted file, written back, reads again and writes
// the same bytes as the first write. (The first read normalises: every case is
// uncomputed and the Define and Recalc options of the input's last byte apply, so the
// first write need not equal the input.) The cases read are then computed, as the
// program does on first use, to keep the computation safe on any stored values, and the
// definitions saved with their computed cases must read again. What the dialogs rely on
// holds for any file: a case is bound to a scenario and a strategy of the file (or to
// none, when its name was not found), under their names; and once a scenario or a
// strategy is removed, no case is left bound to it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/user_definitions_file.h"
#include "fuzz/fuzz_support.h"

namespace {

template <class Collection, class Item>
bool Holds(const Collection& items, const Item* item) {
    for (int i = 0; i < items.Count(); ++i) {
        if (items.At(i) == item)
            return true;
    }
    return false;
}

void CheckBindings(const ecology::EcoDefinitions& d) {
    for (int i = 0; i < d.Cases().Count(); ++i) {
        const ecology::EcoCase& c = *d.Cases().At(i);
        if (c.Scenario()) {
            fuzz::Check(Holds(d.Scenarios(), c.Scenario()), "a case's scenario is the file's");
            fuzz::Check(c.ScenarioName() == c.Scenario()->Name(), "a case names its scenario");
        }
        if (c.Strategy()) {
            fuzz::Check(Holds(d.Strategies(), c.Strategy()), "a case's strategy is the file's");
            fuzz::Check(c.StrategyName() == c.Strategy()->Name(), "a case names its strategy");
        }
    }
}

}  // namespace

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
    CheckBindings(second);
    if (second.Scenarios().Count() > 0)
        second.RemoveScenario(second.Scenarios().At(0));
    CheckBindings(second);
    if (second.Strategies().Count() > 0)
        second.RemoveStrategy(second.Strategies().At(0));
    CheckBindings(second);
    return 0;
}

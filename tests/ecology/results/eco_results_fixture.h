// The predefined set with the default constants and the built RAM library installed.
#pragma once

#include <memory>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"
#include "tests/ecology/model/ram_library_for_tests.h"

namespace ecoresults::testing {

// Bundles the model inputs, the computation built from them and the definitions that use it. The
// order of the members matters: computation is constructed from model and ram, and definitions
// comes last, so it is destroyed before the computation whose address it was given.
struct PredefinedSet {
    explicit PredefinedSet(bool withLibrary = true)
        : computation(model, ram,
                      withLibrary ? ecology::testing::BuiltRamLibrary().Function() : nullptr) {
        definitions.SetComputation(&computation);
        definitions.CreatePredefinedSet();
    }
    // The lookup's result is dereferenced unchecked, so name must be one of the predefined set.
    [[nodiscard]] const ecology::EcoScenario& Scenario(const char* name) const {
        return *definitions.FindScenario(name);
    }
    [[nodiscard]] const ecology::EcoStrategy& Strategy(const char* name) const {
        return *definitions.FindStrategy(name);
    }

    ecology::EcoModelConstants model;
    ecology::RamConstants ram;
    ecology::EcoComputation computation;
    ecology::EcoDefinitions definitions;
};

}  // namespace ecoresults::testing

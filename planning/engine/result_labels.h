// What each of the 42 case results holds: the criterion it serves (its code, empty when
// no criterion reads it) and a short description, for outputs that name the results.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "planning/data/case.h"

namespace engine {

struct ResultLabel {
    std::string_view criterion;    // "RI", or empty
    std::string_view description;  // "regional income"
};

[[nodiscard]] const std::array<ResultLabel, planning::kCaseResultCount>& ResultLabels();

// A result's name in outputs: "r4 RI regional income" ("r<index>", the criterion when
// there is one, the description).
[[nodiscard]] std::string ResultTitle(std::size_t index);

}  // namespace engine

/*
 * Names the case results for output by their position in one constant table. ResultLabels hands
 * out that table, and ResultTitle turns an index into a printable name from the index, the
 * criterion code if there is one, and the description.
 */
#include "planning/engine/result_labels.h"

namespace engine {

// The position in the table is the result index, so a new entry belongs at the place of its index;
// inserting one earlier would shift the labels of those after it. Entries left out at the end
// would compile and come out as empty labels.
const std::array<ResultLabel, planning::kCaseResultCount>& ResultLabels() {
    static constexpr std::array<ResultLabel, planning::kCaseResultCount> kLabels = {{
        {"", "income (household plus other)"},
        {"", "other income"},
        {"", "imports"},
        {"", "environmental cost"},
        {"RI", "regional income"},
        {"", "total exports"},
        {"BT", "balance of trade"},
        {"", "locations violating the strict standards"},
        {"", "employment of kind 0"},
        {"", "employment of kind 1"},
        {"", "total employment"},
        {"WQii", "water quality violations in the mangrove sanctuary"},
        {"", "sanctuary without violations"},
        {"", "protection value"},
        {"", "protection value in % of regional income"},
        {"", "(not used)"},
        {"", "(not used)"},
        {"", "regional income per person"},
        {"UR", "unemployment rate"},
        {"HI", "household income"},
        {"IL", "investment level"},
        {"MA", "mangrove area"},
        {"WQi", "water quality violations along the coast"},
        {"PRT", "change in people affected by typhoons"},
        {"PRF", "change in people affected by floods"},
        {"CRT", "change in capital affected by typhoons"},
        {"CRF", "change in capital affected by floods"},
        {"ARF", "change in agricultural area affected by floods"},
        {"PH", "people homeless due to coastal erosion"},
        {"DSD", "days without drinking water"},
        {"YA", "yield agriculture"},
        {"SW", "swamp condition"},
        {"YS", "yield shrimps"},
        {"EC2", "erosion cell 2"},
        {"EC3", "erosion cell 3"},
        {"EC9", "erosion cell 9"},
        {"OGF", "fulfilment of oil and gas demand"},
        {"BNC", "costs of beach nourishment"},
        {"DRC", "costs of dredging"},
        {"L10", "loss of area in the next 10 years"},
        {"L100", "loss of area in the next 100 years"},
        {"", "(not used)"},
    }};
    return kLabels;
}

// The index is used unchecked and must be below planning::kCaseResultCount.
std::string ResultTitle(std::size_t index) {
    const ResultLabel& label = ResultLabels()[index];
    std::string name = "r" + std::to_string(index);
    // Skipping an empty criterion also skips its blank, so index 5 gives "r5 total exports" with
    // single spaces.
    if (!label.criterion.empty())
        name += " " + std::string(label.criterion);
    return name + " " + std::string(label.description);
}

}  // namespace engine

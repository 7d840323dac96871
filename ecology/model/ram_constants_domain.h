// The RAM constants as tables of rows and numeric fields (as the input dialogs show
// them), and the values the RAM library's computation is defined for: intensities and
// abundances not negative, with each species present somewhere (its distribution
// divides by the sum); a relation's Minimum in (0, 1], so that every factor is at
// least a positive Minimum and every logarithm has a positive argument; Survival in
// [0, 1], which keeps S <= 1 and so S * c_adult < 1; Slope, EC50, repro and the stadium
// durations above 0; c_young and c_adult in (0, 1). Every value must be finite.
#pragma once

#include <optional>
#include <string>

#include "ecology/model/constants_domain.h"
#include "risklib/ram_layout.h"

namespace ecology {

enum class RamTable {
    SpeciesAbundance,      // [species][area]
    BaseIntensity,         // [intensity code][area]
    SurvivalRelation,      // [record]: Minimum, Survival
    ReproductionRelation,  // [record]: Minimum, Slope, EC50
    PopulationParameters,  // [species]: repro, c_young, c_adult, t_young, t_adult
};

[[nodiscard]] int RamTableRows(RamTable table);
[[nodiscard]] int RamTableFields(RamTable table);

// The value of field `field` in row `row`; both must lie within the table.
[[nodiscard]] double& RamTableValue(core::RamConstantValues& values, RamTable table, int row,
                                    int field);
[[nodiscard]] double RamTableValue(const core::RamConstantValues& values, RamTable table, int row,
                                   int field);

[[nodiscard]] ConstantDomain RamFieldDomain(RamTable table, int field);

// The first value of a table outside the domain, in row order. `field` is -1 when the
// row as a whole is refused (abundances summing to 0); `reason` completes "the value "
// for a field, and stands alone for a row.
struct RamValueRefusal {
    int row = 0;
    int field = 0;
    std::string reason;
};
[[nodiscard]] std::optional<RamValueRefusal> RefuseRamTable(const core::RamConstantValues& values,
                                                            RamTable table);

}  // namespace ecology

// The four groups of investment tables (environmental measures, land use, public works,
// economic measures), each edited on its own: its blocks of InvestmentTables (the
// distribution over the sectors and the costs), its measures' labels, taking its
// working copy afresh and storing an edited group.
#pragma once

#include <span>
#include <string_view>

#include "planning/engine/model_values.h"

namespace engine {

enum class InvestmentGroup { kEnvironmental, kLandUse, kPublicWorks, kEconomic };

// A group's blocks in one set of tables: the distribution [sector][measure] stored row
// by row (kSectors rows of `columns` values), and one cost per measure.
struct InvestmentBlocks {
    double* distribution;
    double* costs;
    int columns;
};
[[nodiscard]] InvestmentBlocks BlocksOf(InvestmentGroup group, InvestmentTables& tables);

// The labels of the group's measures, one per distribution column.
[[nodiscard]] std::span<const std::string_view> MeasureLabels(InvestmentGroup group);

// The group's working copies are taken afresh from its file tables; the other groups'
// stay as they are.
void TakeWorkingCopy(InvestmentGroup group, ModelValues& values);

// Stores the group's blocks of `edited` in the file tables and their working copies.
void SetInvestments(InvestmentGroup group, ModelValues& values, const InvestmentTables& edited);

}  // namespace engine

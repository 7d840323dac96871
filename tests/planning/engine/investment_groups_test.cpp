#include "planning/engine/investment_groups.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr InvestmentGroup kGroups[] = {InvestmentGroup::kEnvironmental, InvestmentGroup::kLandUse,
                                       InvestmentGroup::kPublicWorks, InvestmentGroup::kEconomic};

// Each group reaches its own blocks only: a changed cost or distribution of one group,
// taken afresh or stored, leaves the other groups' tables and working copies alone.
TEST(InvestmentGroups, EachGroupKeepsToItsBlocks) {
    for (const InvestmentGroup group : kGroups) {
        SCOPED_TRACE(static_cast<int>(group));
        ModelValues values;
        InvestmentBlocks file = BlocksOf(group, values.investments);
        EXPECT_EQ(static_cast<std::size_t>(file.columns), MeasureLabels(group).size());

        // The working copy of every group differs; only this group's is taken afresh.
        for (const InvestmentGroup g : kGroups)
            BlocksOf(g, values.workingInvestments).costs[0] = -1;
        TakeWorkingCopy(group, values);
        for (const InvestmentGroup g : kGroups) {
            const double working = BlocksOf(g, values.workingInvestments).costs[0];
            if (g == group) {
                EXPECT_EQ(working, file.costs[0]);
            } else {
                EXPECT_EQ(working, -1);
            }
        }

        // An edit of every group; only this group's is stored, in both sets.
        InvestmentTables edited = values.investments;
        for (const InvestmentGroup g : kGroups) {
            BlocksOf(g, edited).costs[0] = 42;
            BlocksOf(g, edited).distribution[0] = 1;
        }
        const InvestmentTables before = values.investments;
        SetInvestments(group, values, edited);
        for (const InvestmentGroup g : kGroups) {
            InvestmentTables copy = before;
            const double expected = g == group ? 42 : BlocksOf(g, copy).costs[0];
            EXPECT_EQ(BlocksOf(g, values.investments).costs[0], expected);
            EXPECT_EQ(BlocksOf(g, values.investments).distribution[0],
                      g == group ? 1 : BlocksOf(g, copy).distribution[0]);
        }
        EXPECT_EQ(BlocksOf(group, values.workingInvestments).costs[0], 42);
    }
}

}  // namespace
}  // namespace engine

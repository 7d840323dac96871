/*
 * Checks a table that fills its cells from linked arrays on Load and writes them back on Store,
 * and a list of row labels that puts the sectors before the names passed in. Links come first
 * because Load and Store work through them, and edits made between the two calls are expected in
 * the arrays afterwards.
 */
#include "planning/engine/value_table.h"

#include <gtest/gtest.h>

#include <array>

#include "planning/engine/model_values.h"

namespace engine {
namespace {

// Blocks at their places: whole rows, one short row, a block beside a column; what
// does not fit the table is refused and stays unlinked.
TEST(ValueTable, LinksLoadAndStoreTheirBlocks) {
    std::array<std::array<double, 3>, 2> rows = {{{1, 2, 3}, {4, 5, 6}}};
    std::array<double, 2> shortRow = {7, 8};
    std::array<double, 3> column = {10, 20, 30};
    std::array<std::array<double, 2>, 3> pairs = {{{11, 12}, {21, 22}, {31, 32}}};
    ValueTable t(3, 3);
    ASSERT_TRUE(t.LinkRows(rows[0].data(), 0, 2));
    ASSERT_TRUE(t.LinkRow(shortRow, 2));
    ValueTable side(3, 3);
    // The numbers are first row, row count, first column and column count, so pairs covers columns
    // 1 and 2, and pairs[2][1] is cell (2, 2).
    ASSERT_TRUE(side.Link(column.data(), 0, 3, 0, 1));
    ASSERT_TRUE(side.Link(pairs[0].data(), 0, 3, 1, 2));
    double stray = 99;
    // Two rows from row 2 would need row 3, but the table ends at row 2.
    EXPECT_FALSE(t.Link(&stray, 2, 2, 0, 1)) << "beyond the last row";
    EXPECT_FALSE(t.Link(&stray, 0, 1, 2, 2)) << "beyond the last column";
    EXPECT_FALSE(t.Link(nullptr, 0, 1, 0, 1));

    t.Load();
    side.Load();
    // The short row has two values, so no block covers cell (2, 2) of t, which must read 0.
    const struct {
        const ValueTable* table;
        int row;
        int column;
        double value;
    } cells[] = {{&t, 0, 0, 1},     {&t, 0, 2, 3},     {&t, 1, 1, 5},     {&t, 2, 0, 7},
                 {&t, 2, 1, 8},     {&t, 2, 2, 0},     {&side, 0, 0, 10}, {&side, 2, 0, 30},
                 {&side, 0, 1, 11}, {&side, 1, 2, 22}, {&side, 2, 1, 31}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        EXPECT_EQ((*c.table)(c.row, c.column), c.value);
    }
    // A column's values follow each other, as a grid column binds them.
    EXPECT_EQ(t.ColumnData(1)[2], 8);

    t(1, 2) = -6;
    t(2, 1) = -8;
    side(2, 2) = -32;
    t.Store();
    side.Store();
    EXPECT_EQ(rows[1][2], -6);
    EXPECT_EQ(shortRow[1], -8);
    EXPECT_EQ(pairs[2][1], -32);
    EXPECT_EQ(rows[0][0], 1);
    // Store must not write through a refused link.
    EXPECT_EQ(stray, 99);
}

TEST(ValueTable, SectorRowsComeFirst) {
    constexpr std::string_view kTown[] = {"Old Town"};
    const std::vector<std::string_view> rows = SectorRows(kTown);
    ASSERT_EQ(rows.size(), kSectorLabels.size() + 1);
    EXPECT_EQ(rows.front(), kSectorLabels.front());
    EXPECT_EQ(rows[kSectorLabels.size() - 1], kSectorLabels.back());
    EXPECT_EQ(rows.back(), "Old Town");
    // Without extra names the sectors alone remain.
    EXPECT_EQ(SectorRows({}).size(), kSectorLabels.size());
}

}  // namespace
}  // namespace engine

// The RAM constants as the input dialogs' tables, and the values the library's
// computation is defined for.
#include "ecology/model/ram_constants_domain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ecology/model/ram_constants.h"

namespace ecology {
namespace {

// Each table's corners land on the right constants of the file layout.
TEST(RamConstantsDomain, TablesMapOntoTheConstants) {
    // The expected numbers below are the values a default-constructed RamConstants holds, so
    // changing a default means changing its row here too.
    const RamConstants defaults;
    struct Case {
        RamTable table;
        int rows, fields, row, field;
        double value;
    };
    // Rows and fields count from 0, so the last cell of the 4 by 5 abundance table is 3/4. The two
    // BaseIntensity rows stay in field 2 and check the first and the last of its 10 rows.
    const Case cases[] = {
        {RamTable::SpeciesAbundance, 4, 5, 0, 0, 100},
        {RamTable::SpeciesAbundance, 4, 5, 3, 4, 7000},
        {RamTable::BaseIntensity, 10, 5, 0, 2, 0.00225},
        {RamTable::BaseIntensity, 10, 5, 9, 2, 0.003},
        {RamTable::SurvivalRelation, 6, 2, 2, 1, 0.6},
        {RamTable::SurvivalRelation, 6, 2, 5, 0, 0.01},
        {RamTable::ReproductionRelation, 3, 3, 1, 2, 0.72},
        {RamTable::ReproductionRelation, 3, 3, 2, 1, 1.51},
        {RamTable::PopulationParameters, 4, 5, 2, 0, 1508.64},
        {RamTable::PopulationParameters, 4, 5, 3, 4, 8.11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.table) << " " << c.row << "/" << c.field);
        EXPECT_EQ(RamTableRows(c.table), c.rows);
        EXPECT_EQ(RamTableFields(c.table), c.fields);
        EXPECT_EQ(RamTableValue(defaults, c.table, c.row, c.field), c.value);
        RamConstants edited;
        // On a non-const object RamTableValue gives a reference, so this assignment changes the
        // constant itself. None of the expected defaults is -7, so reading it back proves that the
        // write arrived.
        RamTableValue(edited, c.table, c.row, c.field) = -7;
        EXPECT_EQ(RamTableValue(edited, c.table, c.row, c.field), -7);
    }
}

// The first value outside the domain is named by row and field; the defaults pass.
TEST(RamConstantsDomain, RefusesValuesOutsideTheDomain) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        RamTable table;
        int row, field;
        double value;
        const char* reason;  // nullptr: accepted
    };
    // The limits depend on the field. In SurvivalRelation field 0 excludes 0 but allows 1, while
    // field 1 allows both ends. In PopulationParameters fields 1 and 2 exclude both ends, and the
    // other fields only have to be above 0. There is no tolerance at a limit: -1e-12 is already
    // negative. NaN and infinity get a reason of their own, which matters because NaN compares
    // false with every bound.
    const Case cases[] = {
        {RamTable::BaseIntensity, 4, 1, -1e-12, "must not be negative"},
        {RamTable::BaseIntensity, 4, 1, 0, nullptr},
        {RamTable::BaseIntensity, 0, 0, std::nan(""), "must be a finite number"},
        {RamTable::SpeciesAbundance, 2, 3, -1, "must not be negative"},
        {RamTable::SpeciesAbundance, 2, 3, inf, "must be a finite number"},
        {RamTable::SurvivalRelation, 0, 0, 0, "must lie above 0 and at most 1"},
        {RamTable::SurvivalRelation, 0, 0, 1, nullptr},
        {RamTable::SurvivalRelation, 3, 1, 1.01, "must lie between 0 and 1"},
        {RamTable::SurvivalRelation, 3, 1, 1, nullptr},
        {RamTable::ReproductionRelation, 1, 0, 1.5, "must lie above 0 and at most 1"},
        {RamTable::ReproductionRelation, 1, 1, 0, "must be above 0"},
        {RamTable::ReproductionRelation, 2, 2, -4.4, "must be above 0"},
        {RamTable::PopulationParameters, 0, 0, 0, "must be above 0"},
        {RamTable::PopulationParameters, 1, 1, 1, "must lie above 0 and below 1"},
        {RamTable::PopulationParameters, 1, 2, 0, "must lie above 0 and below 1"},
        {RamTable::PopulationParameters, 3, 3, -2.78, "must be above 0"},
        {RamTable::PopulationParameters, 3, 4, 0, "must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.table) << " " << c.row << "/"
                                        << c.field << " = " << c.value);
        // Only one cell departs from the defaults, which pass on their own, so a refusal can come
        // from nothing but that cell.
        RamConstants values;
        RamTableValue(values, c.table, c.row, c.field) = c.value;
        const auto refusal = RefuseRamTable(values, c.table);
        // This has to stop the test on a mismatch, because a missing refusal has no row, field or
        // reason to look at.
        ASSERT_EQ(refusal.has_value(), c.reason != nullptr);
        if (refusal) {
            EXPECT_EQ(refusal->row, c.row);
            EXPECT_EQ(refusal->field, c.field);
            EXPECT_EQ(refusal->reason, c.reason);
        }
    }
    for (const RamTable t :
         {RamTable::SpeciesAbundance, RamTable::BaseIntensity, RamTable::SurvivalRelation,
          RamTable::ReproductionRelation, RamTable::PopulationParameters})
        EXPECT_FALSE(RefuseRamTable(RamConstants{}, t)) << static_cast<int>(t);
}

// Zero is allowed in a single abundance field, but not in all five fields of a species. No single
// field is to blame then, so the refusal names the row and gives -1 as the field.
TEST(RamConstantsDomain, ASpeciesPresentNowhereIsRefusedAsARow) {
    RamConstants values;
    values.SpeciesAbundance[2] = {0, 0, 0, 0, 0};
    const auto refusal = RefuseRamTable(values, RamTable::SpeciesAbundance);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->row, 2);
    EXPECT_EQ(refusal->field, -1);
    values.SpeciesAbundance[2][4] = 1;  // one animal somewhere is enough
    EXPECT_FALSE(RefuseRamTable(values, RamTable::SpeciesAbundance));
}

}  // namespace
}  // namespace ecology

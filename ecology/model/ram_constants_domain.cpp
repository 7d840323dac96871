/*
 * Gives row and field access to the RAM tables that lie one after another in file order, and
 * checks their values. Shape describes where each table starts and how large it is; the accessors
 * turn a row and field into a file index through it, and RefuseRamTable walks the same shape,
 * testing each value against the domain of its field.
 */
#include "ecology/model/ram_constants_domain.h"

#include <cassert>

namespace ecology {

namespace {

struct TableShape {
    std::size_t firstIndex;  // of the table's first value in file order
    int rows;
    int fields;
};

// The starts must agree with the file order: the survival relations begin at 70 and fill 6 rows of
// 2, so the next table begins at 82, and its 3 rows of 3 lead to 91.
TableShape Shape(RamTable table) {
    switch (table) {
        case RamTable::SpeciesAbundance:
            return {0, core::kRamSpecies, core::kRamAreas};
        case RamTable::BaseIntensity:
            return {20, core::kRamIntensityCodes, core::kRamAreas};
        case RamTable::SurvivalRelation:
            return {70, core::kSurvivalRelations, 2};
        case RamTable::ReproductionRelation:
            return {82, core::kReproductionRelations, 3};
        case RamTable::PopulationParameters:
            return {91, core::kRamSpecies, 5};
    }
    // A value outside the enumeration gets an empty shape, so RefuseRamTable has no rows to test.
    return {0, 0, 0};
}

std::size_t FileIndex(RamTable table, int row, int field) {
    const TableShape shape = Shape(table);
    assert(row >= 0 && row < shape.rows && field >= 0 && field < shape.fields);
    // Row 2, field 1 of the reproduction relations is 82 + 2 * 3 + 1 = 89. The range is checked by
    // the assert alone, which is absent when NDEBUG is defined.
    return shape.firstIndex + static_cast<std::size_t>(row * shape.fields + field);
}

}  // namespace

int RamTableRows(RamTable table) {
    return Shape(table).rows;
}

int RamTableFields(RamTable table) {
    return Shape(table).fields;
}

double& RamTableValue(core::RamConstantValues& values, RamTable table, int row, int field) {
    return *core::RamConstantSlot(values, FileIndex(table, row, field));
}

double RamTableValue(const core::RamConstantValues& values, RamTable table, int row, int field) {
    return *core::RamConstantSlot(values, FileIndex(table, row, field));
}

ConstantDomain RamFieldDomain(RamTable table, int field) {
    switch (table) {
        case RamTable::SpeciesAbundance:
        case RamTable::BaseIntensity:
            return ConstantDomain::NotNegative;
        case RamTable::SurvivalRelation:
            return field == 0 ? ConstantDomain::PositiveFraction : ConstantDomain::Fraction;
        case RamTable::ReproductionRelation:
            return field == 0 ? ConstantDomain::PositiveFraction : ConstantDomain::Positive;
        case RamTable::PopulationParameters:
            return field == 1 || field == 2 ? ConstantDomain::OpenFraction
                                            : ConstantDomain::Positive;
    }
    return ConstantDomain::Finite;
}

// Stops at the first refusal, going row by row and field by field, so later ones show up only
// after that value is changed.
std::optional<RamValueRefusal> RefuseRamTable(const core::RamConstantValues& values,
                                              RamTable table) {
    const TableShape shape = Shape(table);
    for (int r = 0; r < shape.rows; ++r) {
        double sum = 0;
        for (int f = 0; f < shape.fields; ++f) {
            const double value = RamTableValue(values, table, r, f);
            if (auto reason = RefuseConstant(value, RamFieldDomain(table, f)))
                return RamValueRefusal{r, f, std::move(*reason)};
            sum += value;
        }
        // Tested after the row's values have passed one by one. Field -1 marks a refusal of the
        // whole row, and the negated comparison also catches a NaN sum.
        if (table == RamTable::SpeciesAbundance && !(sum > 0))
            return RamValueRefusal{r, -1, "the abundances of the five areas must not sum to 0"};
    }
    return std::nullopt;
}

}  // namespace ecology

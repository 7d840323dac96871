/*
 * Looks up the display texts of the criteria in two constant tables, both indexed by
 * CriterionIndex. Both lookups share one range check and return an empty view for an index outside
 * it.
 */
#include "ecology/model/eco_criteria.h"

#include <cstddef>

namespace ecology {

namespace {
// Entries must stay in CriterionIndex order. Leaving one out still compiles: the later labels move
// up and the last becomes empty.
constexpr std::array<std::string_view, kCriteriaCount> kLabels = {
    "Contr. of CZM activities to GRP(mln$/yr)",
    "Contr. to employment(jobs)",
    "Add. costs env. measures priv. sector(mln$/yr)",
    "Add. costs CZM strategies governm.(mln $/yr)",
    "Fraction of the area covered with oil(%)",
    "Total no. viol. water quality standards(#)",
    "Population risk value whelk",
    "Population risk value common heart-urchin",
    "Population risk value plaice",
    "Population risk value guillemot",
    "People at risk(#people/yr)",
    "Capital at risk(mln$/yr)",
    "Additional CZM-costs to government(mln$)",
};

constexpr std::array<std::string_view, kCriteriaCount> kDialogLabels = {
    "Contribution of CZM activities to GRP (mln$/year)",
    "Contribution to employment (jobs)",
    "Additional costs of environmental measures for private sector (mln$/year)",
    "Additional costs of CZM strategies for the government (mln$/year)",
    "Fraction of the area covered with oil (%)",
    "Total number of violations of water quality standards (#)",
    "Population risk value whelk",
    "Population risk value common heart-urchin",
    "Population risk value plaice",
    "Population risk value guillemot",
    "People at risk (# people/year)",
    "Capital at risk (mln$/year)",
    "Additional CZM-costs to government (mln$)",
};

// Runs before the cast to an unsigned index, which would turn -1 into a huge position.
bool InRange(int i) {
    return i >= 0 && i < kCriteriaCount;
}
}  // namespace

// The view refers to a string literal, so callers may keep it for the life of the program.
std::string_view CriterionLabel(int i) {
    return InRange(i) ? kLabels[static_cast<std::size_t>(i)] : std::string_view{};
}

std::string_view CriterionDialogLabel(int i) {
    return InRange(i) ? kDialogLabels[static_cast<std::size_t>(i)] : std::string_view{};
}

}  // namespace ecology

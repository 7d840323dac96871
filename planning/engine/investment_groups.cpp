/*
 * Maps an investment group to its part of the investment tables. BlocksOf yields pointers into the
 * tables it is given, and TakeWorkingCopy copies through them from the file tables to the working
 * ones. SetInvestments goes through the setters of ModelValues instead.
 */
#include "planning/engine/investment_groups.h"

#include <algorithm>

namespace engine {

InvestmentBlocks BlocksOf(InvestmentGroup group, InvestmentTables& tables) {
    switch (group) {
        case InvestmentGroup::kEnvironmental:
            return {tables.environmentalDistribution[0].data(), tables.environmentalCosts.data(),
                    kEnvironmentalMeasures};
        case InvestmentGroup::kLandUse:
            return {tables.landUseDistribution.data(), &tables.landUseCost, 1};
        case InvestmentGroup::kPublicWorks:
            return {tables.publicWorksDistribution[0].data(), tables.publicWorksCosts.data(),
                    kPublicWorksMeasures};
        case InvestmentGroup::kEconomic:
            break;
    }
    // Also reached by a value outside the enum; the single cost is passed as an array of one.
    return {tables.economicDistribution.data(), &tables.economicCost, 1};
}

std::span<const std::string_view> MeasureLabels(InvestmentGroup group) {
    switch (group) {
        case InvestmentGroup::kEnvironmental:
            return kEnvironmentalMeasureLabels;
        case InvestmentGroup::kLandUse:
            // Relies on the label order: land use first, economic last.
            return std::span(kSingleMeasureLabels).first(1);
        case InvestmentGroup::kPublicWorks:
            return kPublicWorksMeasureLabels;
        case InvestmentGroup::kEconomic:
            break;
    }
    return std::span(kSingleMeasureLabels).last(1);
}

void TakeWorkingCopy(InvestmentGroup group, ModelValues& values) {
    const InvestmentBlocks file = BlocksOf(group, values.investments);
    const InvestmentBlocks working = BlocksOf(group, values.workingInvestments);
    // Copies 7 x 8 = 56 values for the environmental group, 7 for a single-measure group. Earlier
    // working values are overwritten, while treatmentDistribution stays as it was.
    std::copy(file.distribution, file.distribution + kSectors * file.columns, working.distribution);
    std::copy(file.costs, file.costs + file.columns, working.costs);
}

void SetInvestments(InvestmentGroup group, ModelValues& values, const InvestmentTables& edited) {
    switch (group) {
        case InvestmentGroup::kEnvironmental:
            // Unlike TakeWorkingCopy, this setter also brings the treatment distribution in line.
            values.SetEnvironmentalInvestments(edited);
            break;
        case InvestmentGroup::kLandUse:
            values.SetLandUseInvestment(edited);
            break;
        case InvestmentGroup::kPublicWorks:
            values.SetPublicWorksInvestments(edited);
            break;
        case InvestmentGroup::kEconomic:
            values.SetEconomicInvestment(edited);
            break;
    }
}

}  // namespace engine

// The thirteen criteria of an ecology case, by index, with their table and dialog
// labels.
#pragma once

#include <array>
#include <string_view>

namespace ecology {

inline constexpr int kCriteriaCount = 13;
using EcoCriteria = std::array<double, kCriteriaCount>;

enum CriterionIndex : int {
    kContributionToGrp = 0,
    kContributionToEmployment = 1,
    kPrivateMeasureCosts = 2,
    kGovernmentMeasureCosts = 3,
    kOilCoveredFraction = 4,
    kWaterQualityViolations = 5,
    kRiskWhelk = 6,
    kRiskHeartUrchin = 7,
    kRiskPlaice = 8,
    kRiskGuillemot = 9,
    kPeopleAtRisk = 10,
    kCapitalAtRisk = 11,
    kAdditionalCostsGovernment = 12,
};

// Labels used in tables and charts; empty outside 0..12.
std::string_view CriterionLabel(int i);
// Labels used in dialogs; empty outside 0..12.
std::string_view CriterionDialogLabel(int i);

}  // namespace ecology

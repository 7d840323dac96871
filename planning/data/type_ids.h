// Stream type ids of the planning objects in the user-selections file. The ids of the
// named-object base (999) and of the sorted collection (998) are in common/core.
#pragma once

#include <cstdint>

namespace planning {

inline constexpr std::uint16_t kPlainCollectionTypeId = 50;  // registered, never written
inline constexpr std::uint16_t kScenarioTypeId = 1002;
inline constexpr std::uint16_t kWaterQualityMeasuresTypeId = 1004;
inline constexpr std::uint16_t kTreatmentSettingTypeId = 1005;  // base, never written alone
inline constexpr std::uint16_t kOnSiteTreatmentTypeId = 1006;
inline constexpr std::uint16_t kCaseTypeId = 1007;
inline constexpr std::uint16_t kCoastalProtectionTypeId = 1008;
inline constexpr std::uint16_t kMunicipalTreatmentTypeId = 1010;
inline constexpr std::uint16_t kTreatmentOptionTypeId = 1011;
inline constexpr std::uint16_t kCollectorDrainTypeId = 1013;
inline constexpr std::uint16_t kMcaNodeTypeId = 1014;
inline constexpr std::uint16_t kMcaNodeCollectionTypeId = 1015;
inline constexpr std::uint16_t kScenarioBaseTypeId = 1100;  // never written alone
inline constexpr std::uint16_t kStrategyBaseTypeId = 1101;  // never written alone
inline constexpr std::uint16_t kStrategyTypeId = 1102;
inline constexpr std::uint16_t kCaseBaseTypeId = 1103;  // never written alone

}  // namespace planning

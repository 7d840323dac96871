// The names the user sees for the indices of the RAM tables: areas, species and
// intensity codes (the row order of the intensity table and the base intensities).
#pragma once

#include <array>
#include <string_view>

#include "risklib/ram_layout.h"

namespace ecology {

inline constexpr std::array<std::string_view, core::kRamAreas> kRamAreaNames = {"A", "B", "C", "D",
                                                                                "E"};

inline constexpr std::array<std::string_view, core::kRamSpecies> kRamSpeciesNames = {
    "Guillemot", "Plaice", "Whelk", "Common heart-urchin"};

inline constexpr std::array<std::string_view, core::kRamIntensityCodes> kIntensityCodeLabels = {
    "I_SOBASEi/Oil - Shipping",      "I_STBASEi/Shipping - TBT", "I_FTBASEi/Fishing - TBT",
    "I_FGBASEi/Fishing - Gear",      "I_FOBASEi/Fishing - Oil",  "I_EBASEi/Sand extraction",
    "I_HBASEi/Harbour - TBT",        "I_IPBASEi/Industry - PCB", "I_BPBASEi/Transbnd poll - PCB",
    "I_BTBASEi/Transbnd poll - TBT",
};

}  // namespace ecology

// The program's copy of the RAM constants: the numeric values shared with the RAM
// library (layout, defaults and file order in risklib/ram_layout.h) and the texts
// of the relation records, which belong to the store but not to the file.
//
// The program uses BaseIntensity itself; the RAM library holds its own copy of the
// other tables, read from "KAVRABIO.RAM" beside it when it is loaded.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "ecology/model/constants_file.h"
#include "risklib/ram_layout.h"

namespace ecology {

using core::IntensityTable;
using core::RamResult;

// Species and exposure (or substance) text of a relation record; at most 39
// characters each.
struct RelationTexts {
    std::string Species;
    std::string Exposure;
    bool operator==(const RelationTexts&) const = default;
};

inline constexpr std::size_t kRelationTextCapacity = 40;  // including the terminator

struct RamConstants : core::RamConstantValues {
    std::array<RelationTexts, core::kSurvivalRelations> SurvivalTexts = {{
        {"guillemot", "oil"},
        {"plaice", "beamtrawl"},
        {"whelk", "beamtrawl"},
        {"whelk", "sand extraction"},
        {"common heart-urchin", "beamtrawl"},
        {"common heart-urchin", "sand extraction"},
    }};
    std::array<RelationTexts, core::kReproductionRelations> ReproductionTexts = {{
        {"guillemot", "PCB"},
        {"plaice", "PCB"},
        {"whelk", "TBT"},
    }};

    static constexpr std::size_t kValueCount = core::kRamConstantCount;
    static constexpr std::size_t kFileBytes = core::kRamConstantsFileBytes;

    bool operator==(const RamConstants&) const = default;
};

// Reads a RAM constants file into `constants`, value by value in file order (no
// staging copy). A shorter file replaces what it holds and fails with
// "Could not read values"; a longer one is read up to the layout's length.
[[nodiscard]] ConstantsReadStatus ReadRamConstants(const std::filesystem::path& path,
                                                   RamConstants& constants);

// Saves through a temporary file; a failure leaves the earlier file as it was.
[[nodiscard]] core::IoStatus WriteRamConstants(const std::filesystem::path& path,
                                               const RamConstants& constants);

}  // namespace ecology

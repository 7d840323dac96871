// Start-up read of the default constants files from the program's directory:
// "KAVRABIO.RAM" then "KAVRABIO.KVB", each only when it exists. A missing file keeps
// the defaults silently.
#pragma once

#include <filesystem>

#include "ecology/model/eco_model_constants.h"
#include "ecology/model/ram_constants.h"

namespace ecology {

inline constexpr const char* kDefaultRamConstantsFile = "KAVRABIO.RAM";
inline constexpr const char* kDefaultModelConstantsFile = "KAVRABIO.KVB";

struct DefaultConstantsStatus {
    ConstantsReadStatus ram;    // ok=false, valuesRead=0 when the file is absent
    ConstantsReadStatus model;  // likewise
    bool ramFound = false;
    bool modelFound = false;
};

// Reads the default files from `directory` (the program's directory). The outcome may
// be ignored; it is returned for callers that invalidate cases or want to know.
DefaultConstantsStatus LoadDefaultConstants(const std::filesystem::path& directory,
                                            EcoModelConstants& model, RamConstants& ram);

}  // namespace ecology

// Typed reads shared by the ecology records: a flag byte must be 0 or 1.
#pragma once

#include <string>

#include "common/core/object_stream.h"

namespace ecology {

inline bool ReadFlag(core::StreamReader& r, const char* what) {
    const std::uint8_t b = r.Byte();
    if (r.Ok() && b > 1)
        r.Fail(std::string(what) + " is neither 0 nor 1");
    return b == 1;
}

}  // namespace ecology

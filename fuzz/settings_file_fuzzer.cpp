// Settings files: any bytes parse; writing the parsed lines back and parsing again gives
// the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/core/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::ProfileFile p;
    p.Parse(text);
    const std::string once = p.Text();
    core::ProfileFile again;
    again.Parse(once);
    if (again.Text() != once)
        std::abort();
    for (const char* key : {"Adapt", "Define", "Recalc"}) {
        if (p.GetInt("MODEL", key, 7) != again.GetInt("MODEL", key, 7))
            std::abort();
    }
    p.SetInt("Screen", "Adapt", 1);
    return 0;
}

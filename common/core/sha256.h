// SHA-256 of bytes, as the lower-case hexadecimal text that names a file's contents in
// an export's provenance.
#pragma once

#include <string>
#include <string_view>

namespace core {

[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

}  // namespace core

// CRC-32C, the Castagnoli checksum of iSCSI (RFC 3720) and ext4: polynomial 0x1EDC6F41
// (bit-reflected 0x82F63B78), initial value and final xor 0xFFFFFFFF. It detects every
// burst error of up to 32 bits and every error of up to 5 bits in messages of up to
// about 5 KiB; it guards files that travel between machines against damage, not against
// someone who means to change them.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// The checksum of `bytes`; pass the checksum of the bytes before them as `previous` to
// go on over more (Crc32c(ab) == Crc32c(b, Crc32c(a))).
[[nodiscard]] std::uint32_t Crc32c(std::string_view bytes, std::uint32_t previous = 0);

}  // namespace core

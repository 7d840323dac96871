// kavrabio --picture-info FILE: the size, bits per pixel and palette length of a
// picture file ("WIDTHxHEIGHT BITS COLOURS"), or why it cannot be shown (status 2).
// Needs no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace biobench {

inline constexpr const char* kPictureInfoOption = "--picture-info";

// The exit status when `args` (without the program name) ask for picture information;
// nullopt otherwise.
[[nodiscard]] std::optional<int> RunPictureInfo(const std::vector<std::string>& args);

}  // namespace biobench

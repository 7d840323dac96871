// A picture as the bytes of a PNG file, so that it can be written the way every output
// file is (whole, through a temporary file: common/core/file_io.h) rather than in place.
#pragma once

#include <optional>
#include <string>

class QImage;

namespace ui {

// Empty when the picture cannot be encoded (a null image).
[[nodiscard]] std::optional<std::string> PngBytes(const QImage& image);

}  // namespace ui

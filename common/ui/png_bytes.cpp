/*
 * Encodes an image as PNG in memory through a buffer over a byte array, giving nullopt if any step
 * fails.
 */
#include "common/ui/png_bytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ui {

std::optional<std::string> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace ui

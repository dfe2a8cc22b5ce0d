#pragma once

#include <QSize>

#include <memory>

class QImage;

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::sprites {

// No picture the client decodes is larger than this along either side.
constexpr int MaximumDecodedImageSide = 4096;

// The blob's bytes decoded into premultiplied ARGB32. The image header is read
// first: a picture of another size than requiredSize (when that is valid) or
// larger than maximumSide is refused before any pixel memory is allocated.
// Throws std::runtime_error for a refused size; bytes that are no picture give
// a null image; errors of the blob pass through.
std::shared_ptr<QImage> decodeSpritesheetImage(const ::shared::TReadOnlyMemoryBlob &blob,
    const QSize &requiredSize, int maximumSide = MaximumDecodedImageSide);

} // namespace dravo::sprites

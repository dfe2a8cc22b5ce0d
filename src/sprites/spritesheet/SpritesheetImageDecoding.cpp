/*
 * Decodes a picture held in memory and checks its size twice: from the header before any pixels
 * are read, and again on the decoded image. The first check throws, whereas the second yields a
 * null image, so callers have to handle both outcomes.
 */
#include "sprites/spritesheet/SpritesheetImageDecoding.h"

#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <stdexcept>

namespace dravo::sprites {

std::shared_ptr<QImage> decodeSpritesheetImage(
    const ::shared::TReadOnlyMemoryBlob &blob, const QSize &requiredSize, int maximumSide)
{
    // The buffer points to these bytes and the reader to the buffer, so both must outlive the
    // read.
    QByteArray bytes = blob.getData();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    // An invalid size means that the header gave none or the bytes are no known format; read()
    // decides then.
    if (declared.isValid()) {
        const bool tooLarge = declared.width() > maximumSide || declared.height() > maximumSide;
        if (tooLarge || (requiredSize.isValid() && declared != requiredSize)) {
            // Without a requiredSize the limit is reported for both sides: 5000 x 10 is refused
            // where 4096 x 4096 were expected.
            throw std::runtime_error(QStringLiteral("Image of %1 x %2 pixels where %3 x %4 were expected")
                                         .arg(declared.width())
                                         .arg(declared.height())
                                         .arg(requiredSize.isValid() ? requiredSize.width() : maximumSide)
                                         .arg(requiredSize.isValid() ? requiredSize.height() : maximumSide)
                                         .toStdString());
        }
    }
    QImage image = reader.read();
    // A format that declares no size in its header is measured once read.
    const bool outOfBounds = image.width() > maximumSide || image.height() > maximumSide;
    if (outOfBounds || (!image.isNull() && requiredSize.isValid() && image.size() != requiredSize))
        image = QImage();
    // Converted where it lies when the format allows, without a second buffer.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The pointer itself is never null; a failed decode shows only in the image's isNull().
    return std::make_shared<QImage>(std::move(image));
}

} // namespace dravo::sprites

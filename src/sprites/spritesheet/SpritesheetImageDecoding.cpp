#include "sprites/spritesheet/SpritesheetImageDecoding.h"

#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <stdexcept>

namespace dravo::sprites {

std::shared_ptr<QImage> decodeSpritesheetImage(
    const ::shared::TReadOnlyMemoryBlob &blob, const QSize &requiredSize)
{
    QByteArray bytes = blob.getData();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (declared.isValid()) {
        const bool tooLarge =
            declared.width() > MaximumDecodedImageSide || declared.height() > MaximumDecodedImageSide;
        if (tooLarge || (requiredSize.isValid() && declared != requiredSize)) {
            throw std::runtime_error(
                QStringLiteral("Image of %1 x %2 pixels where %3 x %4 were expected")
                    .arg(declared.width())
                    .arg(declared.height())
                    .arg(requiredSize.isValid() ? requiredSize.width() : MaximumDecodedImageSide)
                    .arg(requiredSize.isValid() ? requiredSize.height() : MaximumDecodedImageSide)
                    .toStdString());
        }
    }
    QImage image = reader.read();
    if (!image.isNull() && requiredSize.isValid() && image.size() != requiredSize)
        image = QImage();
    return std::make_shared<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace dravo::sprites

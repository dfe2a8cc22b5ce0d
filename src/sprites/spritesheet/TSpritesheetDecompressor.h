#pragma once

#include "sprites/spritesheet/SpritesheetImageDecoding.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>
#include <QSize>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::sprites {

using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// Turns a compressed sheet into an image and reports it with
// decompressingSpritesheetFinished; an empty or null image means it failed.
class TSpritesheetDecompressor : public QObject {
    Q_OBJECT

public:
    // requiredImageSize: the size every decoded picture must have; an invalid
    // size accepts any picture up to maximumImageSide along either side.
    explicit TSpritesheetDecompressor(
        const QSize &requiredImageSize, int maximumImageSide = MaximumDecodedImageSide);

    virtual void decompressSpritesheet(
        const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet) = 0;

    const QSize &getRequiredImageSize() const { return m_RequiredImageSize; }
    int getMaximumImageSide() const { return m_MaximumImageSide; }

signals:
    void decompressingSpritesheetFinished(dravo::sprites::TSpritesheetID SpritesheetID,
        dravo::sprites::TSpritesheetPointer pDecompressedSpritesheet);

private:
    QSize m_RequiredImageSize;
    int m_MaximumImageSide;
};

} // namespace dravo::sprites

Q_DECLARE_METATYPE(dravo::sprites::TCompressedSpritesheetPointer)

#pragma once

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
    // size accepts any picture up to the decoding maximum.
    explicit TSpritesheetDecompressor(const QSize &requiredImageSize);

    virtual void decompressSpritesheet(
        const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet) = 0;

    const QSize &getRequiredImageSize() const { return m_RequiredImageSize; }

signals:
    void decompressingSpritesheetFinished(dravo::sprites::TSpritesheetID SpritesheetID,
        dravo::sprites::TSpritesheetPointer pDecompressedSpritesheet);

private:
    QSize m_RequiredImageSize;
};

} // namespace dravo::sprites

Q_DECLARE_METATYPE(dravo::sprites::TCompressedSpritesheetPointer)

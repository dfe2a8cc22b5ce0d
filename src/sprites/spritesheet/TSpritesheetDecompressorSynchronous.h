#pragma once

#include "sprites/spritesheet/TSpritesheetDecompressor.h"

namespace dravo::sprites {

// Decodes on the calling thread and reports before returning; errors of the
// blob and refused image sizes reach the caller.
class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor {
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorSynchronous(
        const QSize &requiredImageSize, int maximumImageSide = MaximumDecodedImageSide);

    void decompressSpritesheet(const TSpritesheetID &spritesheetID,
        const TCompressedSpritesheetPointer &pCompressedSpritesheet) override;
};

} // namespace dravo::sprites

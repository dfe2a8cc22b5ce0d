#pragma once

#include "sprites/spritesheet/TSpritesheetDecompressor.h"

class QThreadPool;

namespace dravo::sprites {

// Decodes on a thread pool (Qt's global one unless another is given) and
// reports on the thread this object lives in.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor {
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorThreadpool(const QSize &requiredImageSize,
        QThreadPool *pThreadPool = nullptr, int maximumImageSide = MaximumDecodedImageSide);

    void decompressSpritesheet(const TSpritesheetID &spritesheetID,
        const TCompressedSpritesheetPointer &pCompressedSpritesheet) override;

private:
    QThreadPool *m_pThreadPool;
};

} // namespace dravo::sprites

#pragma once

#include "sprites/sprite/TSprite.h"

namespace dravo::sprites {

// A sprite that owns its picture.
class TSingleSprite : public TSprite {
public:
    explicit TSingleSprite(const QImage &image, double scale = 1.0);

    QImage image() const override;

private:
    QImage m_Image;
};

} // namespace dravo::sprites

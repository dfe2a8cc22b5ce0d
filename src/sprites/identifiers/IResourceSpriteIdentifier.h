#pragma once

#include "sprites/identifiers/ISpriteIdentifier.h"

namespace dravo::sprites {

// An identifier of a picture among the program's own resources.
class IResourceSpriteIdentifier : public ISpriteIdentifier {
public:
    static constexpr int ImageResourceKind = 1;

    virtual int resourceKind() const = 0;
};

} // namespace dravo::sprites

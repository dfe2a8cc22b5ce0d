#pragma once

#include "sprites/identifiers/ISpriteIdentifier.h"

#include <QRect>
#include <QSize>

namespace dravo::appearances {

enum ESpriteInfoKind : int {
    SPRITE_INFO_SPRITESHEET = 0,
    SPRITE_INFO_MASKED = 1,
    SPRITE_INFO_LAYERED = 2,
    SPRITE_INFO_CREATURE_MARK = 3,
    SPRITE_INFO_WORLDMAP_HIGHLIGHT_BASEPLATE = 5,
    SPRITE_INFO_DUMMY = 7,
};

// The picture of one animation phase of an appearance instance; immutable.
class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier {
public:
    static constexpr int Kind = 2;

    virtual int getSpriteInfoKind() const = 0;
    // The part of the sprite that counts as the instance, in sprite pixels.
    virtual QRect getBoundingRect() const = 0;
    virtual QSize getSpriteSize() const = 0;
};

// Kind, sprite-info kind, clone and the kind checks of equals for every sprite info.
template<typename Derived, int SpriteInfoKind>
class TAppearanceInstanceSpriteInfoBase : public IAppearanceInstanceSpriteInfo {
public:
    int kind() const final { return Kind; }
    int getSpriteInfoKind() const final { return SpriteInfoKind; }

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const final
    {
        return std::make_unique<Derived>(static_cast<const Derived &>(*this));
    }

    bool equals(const sprites::ISpriteIdentifier &other) const final
    {
        if (other.kind() != Kind)
            return false;
        const auto &info = static_cast<const IAppearanceInstanceSpriteInfo &>(other);
        if (info.getSpriteInfoKind() != SpriteInfoKind)
            return false;
        return static_cast<const Derived &>(*this).equalsSameKind(static_cast<const Derived &>(info));
    }
};

} // namespace dravo::appearances

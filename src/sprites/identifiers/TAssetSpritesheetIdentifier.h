#pragma once

#include "sprites/identifiers/ISpriteIdentifier.h"
#include "sprites/spritesheet/TSpritesheetID.h"

namespace dravo::sprites {

// A whole decoded sprite sheet. The scale travels with the identifier but is
// no part of its identity: one sheet has one texture whatever scale asks for it.
class TAssetSpritesheetIdentifier : public ISpriteIdentifier {
public:
    static constexpr int Kind = 3;

    TAssetSpritesheetIdentifier(const TSpritesheetID &spritesheetID, float scale);

    int kind() const override;
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier &other) const override;
    std::uint64_t hash() const override;

    const TSpritesheetID &getSpritesheetID() const { return m_SpritesheetID; }
    float getScale() const { return m_Scale; }

private:
    TSpritesheetID m_SpritesheetID;
    float m_Scale;
};

} // namespace dravo::sprites

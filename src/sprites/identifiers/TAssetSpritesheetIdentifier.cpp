/*
 * Implements a sheet key in which equals and hash read the sheet ID alone, while clone copies the
 * scale too. A lookup with scale 2 can therefore match a key stored with scale 1.
 */
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::sprites {

TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier(const TSpritesheetID &spritesheetID, float scale)
    : m_SpritesheetID(spritesheetID)
    , m_Scale(scale)
{
}

int TAssetSpritesheetIdentifier::kind() const
{
    return Kind;
}

std::unique_ptr<ISpriteIdentifier> TAssetSpritesheetIdentifier::clone() const
{
    return std::make_unique<TAssetSpritesheetIdentifier>(*this);
}

bool TAssetSpritesheetIdentifier::equals(const ISpriteIdentifier &other) const
{
    if (other.kind() != Kind)
        return false;
    return m_SpritesheetID == static_cast<const TAssetSpritesheetIdentifier &>(other).m_SpritesheetID;
}

std::uint64_t TAssetSpritesheetIdentifier::hash() const
{
    // Must cover no field that equals ignores, or equal keys would get different hashes.
    return hashCombine(0, hashValue(m_SpritesheetID));
}

} // namespace dravo::sprites

/*
 * Records which sheets a type's sprites lie in, so that later queries need no walk through its
 * frame groups. Types must be added before they are asked for, since a query for an unknown one
 * yields an empty set. Both methods pick the list by category and the entry by type id.
 */
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"

#include "appearances/types/TAppearanceType.h"

namespace dravo::sprites {

namespace {

const TSpritesheetID InvalidSpritesheetID = QStringLiteral("invalid_spritesheet_id");

} // namespace

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping() = default;
TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

void TAppearanceTypeSpritesheetMapping::addAppearanceType(
    const TSpritesheetsMetadataManager &, const appearances::TAppearanceType &type)
{
    // A set, because many sprites of a type usually share a sheet and each sheet should be listed
    // once.
    std::set<TSpritesheetID> spritesheets;
    for (const auto &[key, group] : type.m_FrameGroups) {
        for (const auto &sprite : group.m_Sprites) {
            if (sprite && !sprite->m_SpritesheetFile.isEmpty() &&
                sprite->m_SpritesheetFile != InvalidSpritesheetID)
                spritesheets.insert(sprite->m_SpritesheetFile);
        }
    }
    // A negative category becomes a huge index in the cast, so at() throws for it too.
    auto &byID = m_Mapping.at(static_cast<std::size_t>(type.m_Category));
    // Adding id 500 to an empty list makes 501 entries, the first 500 of them null.
    if (type.m_ID >= byID.size())
        byID.resize(std::size_t(type.m_ID) + 1);
    // Adding a type again replaces the contents of its existing set, so references handed out
    // earlier stay valid and show the new sheets.
    std::unique_ptr<std::set<TSpritesheetID>> &pSpritesheets = byID[type.m_ID];
    if (!pSpritesheets)
        pSpritesheets = std::make_unique<std::set<TSpritesheetID>>();
    *pSpritesheets = std::move(spritesheets);
}

const std::set<TSpritesheetID> &TAppearanceTypeSpritesheetMapping::getSpritesheetIDsForAppearanceType(
    const appearances::TAppearanceType &type) const
{
    // Static, so that the reference returned for an unknown type outlives the call.
    static const std::set<TSpritesheetID> none;
    const auto &byID = m_Mapping.at(static_cast<std::size_t>(type.m_Category));
    return type.m_ID < byID.size() && byID[type.m_ID] ? *byID[type.m_ID] : none;
}

} // namespace dravo::sprites

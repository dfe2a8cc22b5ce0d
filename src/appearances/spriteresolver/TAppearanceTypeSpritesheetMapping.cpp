#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"

#include "appearances/types/TAppearanceType.h"

namespace dravo::sprites {

namespace {

const TSpritesheetID InvalidSpritesheetID = QStringLiteral("invalid_spritesheet_id");

} // namespace

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const int category :
        { appearances::APPEARANCE_CATEGORY_OBJECT, appearances::APPEARANCE_CATEGORY_OUTFIT,
            appearances::APPEARANCE_CATEGORY_EFFECT, appearances::APPEARANCE_CATEGORY_MISSILE })
        m_Mapping[category];
}

TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

void TAppearanceTypeSpritesheetMapping::addAppearanceType(
    const TSpritesheetsMetadataManager &, const appearances::TAppearanceType &type)
{
    std::set<TSpritesheetID> spritesheets;
    for (const auto &[key, group] : type.m_FrameGroups) {
        for (const auto &sprite : group.m_Sprites) {
            if (sprite && !sprite->m_SpritesheetFile.isEmpty() &&
                sprite->m_SpritesheetFile != InvalidSpritesheetID)
                spritesheets.insert(sprite->m_SpritesheetFile);
        }
    }
    m_Mapping[type.m_Category][type.m_ID] = std::move(spritesheets);
}

const std::set<TSpritesheetID> &TAppearanceTypeSpritesheetMapping::getSpritesheetIDsForAppearanceType(
    const appearances::TAppearanceType &type) const
{
    static const std::set<TSpritesheetID> none;
    const auto &byID = m_Mapping.at(type.m_Category);
    const auto it = byID.find(type.m_ID);
    return it == byID.end() ? none : it->second;
}

} // namespace dravo::sprites

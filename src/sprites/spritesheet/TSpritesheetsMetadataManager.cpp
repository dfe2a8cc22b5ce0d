/*
 * Keeps the sheets sorted by first sprite id with no shared ids, which lets both adding and
 * looking up use a binary search. addSpritesheet guards that order, and the look-ups depend on it.
 * A look-up outside the remembered sheet rewrites m_LastLookup, so reading changes state too.
 */
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::sprites {

TSpritesheetsMetadataManager::TSpritesheetsMetadataManager()
    : m_LastLookup(TSpritesheetMetadata::invalid())
{
}

TSpritesheetsMetadataManager::~TSpritesheetsMetadataManager() = default;

void TSpritesheetsMetadataManager::addSpritesheet(const TSpritesheetID &id, std::uint32_t firstSpriteID,
    std::uint32_t lastSpriteID, std::int32_t spriteType)
{
    if (m_SpritesheetIDs.count(id) != 0)
        throw std::invalid_argument("Spritesheet already stored");
    if (firstSpriteID > lastSpriteID)
        throw std::invalid_argument(
            "Spritesheet '" + id.toStdString() + "' has its first sprite id above its last");

    // next is the first sheet starting above firstSpriteID. As the stored ranges are sorted and
    // disjoint, checking the sheets on either side of this position is enough.
    const auto next = std::upper_bound(m_Spritesheets.begin(), m_Spritesheets.end(), firstSpriteID,
        [](std::uint32_t first, const std::shared_ptr<TSpritesheetMetadata> &sheet) {
            return first < sheet->m_FirstSpriteID;
        });
    const bool overlapsPrevious =
        next != m_Spritesheets.begin() && (*std::prev(next))->m_LastSpriteID >= firstSpriteID;
    // With sheets 100-199 and 300-399 stored, a new 200-299 fits, while 200-300 collides with the
    // second.
    const bool overlapsNext = next != m_Spritesheets.end() && (*next)->m_FirstSpriteID <= lastSpriteID;
    if (overlapsPrevious || overlapsNext) {
        const TSpritesheetID &other =
            overlapsPrevious ? (*std::prev(next))->m_SpritesheetID : (*next)->m_SpritesheetID;
        throw std::invalid_argument(
            "Spritesheet '" + id.toStdString() + "' shares sprite ids with '" + other.toStdString() + "'");
    }

    // Nothing is stored before all checks have passed, so a refused sheet leaves the id set and
    // the list as they were.
    m_SpritesheetIDs.insert(id);
    m_Spritesheets.insert(next,
        std::make_shared<TSpritesheetMetadata>(
            TSpritesheetMetadata { id, firstSpriteID, lastSpriteID, spriteType }));
}

std::vector<TSpritesheetID> TSpritesheetsMetadataManager::getSpritesheetIDs() const
{
    std::vector<TSpritesheetID> ids;
    ids.reserve(m_Spritesheets.size());
    for (const auto &sheet : m_Spritesheets)
        ids.push_back(sheet->m_SpritesheetID);
    return ids;
}

TSpritesheetID TSpritesheetsMetadataManager::getSpritesheetIDForSpriteID(std::uint32_t spriteID)
{
    return getSpritesheetMetadata(spriteID).m_SpritesheetID;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadata(std::uint32_t spriteID)
{
    // Sheets added later cannot make a remembered valid sheet wrong, because their ranges may not
    // overlap it.
    if (m_LastLookup.m_FirstSpriteID <= spriteID && spriteID <= m_LastLookup.m_LastSpriteID)
        return m_LastLookup;

    // Disjoint sorted ranges have sorted last ids as well, so this finds the first sheet ending at
    // or after spriteID.
    const auto found = std::lower_bound(m_Spritesheets.begin(), m_Spritesheets.end(), spriteID,
        [](const std::shared_ptr<TSpritesheetMetadata> &sheet, std::uint32_t id) {
            return sheet->m_LastSpriteID < id;
        });
    // That sheet may still start too late: with 100-199 and 300-399, id 250 finds the second
    // sheet, whose first id 300 shows that 250 lies in a gap.
    if (found == m_Spritesheets.end() || (*found)->m_FirstSpriteID > spriteID)
        m_LastLookup = TSpritesheetMetadata::invalid();
    else
        m_LastLookup = **found;
    return m_LastLookup;
}

} // namespace dravo::sprites

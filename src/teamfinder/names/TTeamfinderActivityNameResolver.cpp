/*
 * Finds the display texts for a team's activity: its type, its target and its alias. The type name
 * comes from translated texts alone, while the target is looked up by the variant's alternative in
 * the boss, map or quest data. Hunting places need the static map data and give empty texts
 * without it.
 */
#include "teamfinder/names/TTeamfinderActivityNameResolver.h"

#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "shared/textformatting/DisplayNames.h"
#include "teamfinder/values/TeamFinderRecords.h"

#include <array>

namespace dravo::teamfinder {

namespace {

QString unspecified()
{
    return qtTrId("teamfinder_unspecified_activity");
}

// Works for areas and subareas alike, as long as the records are a map whose entries have an
// alias. An unknown id gives an empty string.
template<typename TRecords>
QString aliasOf(const TRecords &records, std::uint16_t id)
{
    const auto found = records.find(id);
    return found == records.end() ? QString() : found->second.alias;
}

} // namespace

QString teamFinderActivityTypeName(std::uint32_t activityType)
{
    // The order must follow TTeamActivity::EType from Boss on, since the type less Boss is the
    // index: Quest, 3, reads entry 2. The range check below keeps None and unknown types from
    // indexing outside the array.
    static const std::array<const char *, 4> TextIds { "teamfinder_activty_boss", "teamfinder_activty_hunt",
        "teamfinder_activty_quest", "teamfinder_activty_other" };
    if (activityType < TTeamActivity::Boss || activityType > TTeamActivity::Other)
        return qtTrId("dummy_unknown");
    return qtTrId(TextIds[activityType - TTeamActivity::Boss]);
}

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticMapData)
    : m_pStaticMapData(std::move(pStaticMapData))
{
}

QString TTeamfinderActivityNameResolver::teamFinderActivityTargetName(const TTeamActivity &activity) const
{
    if (std::holds_alternative<TTeamActivity::TNone>(activity.value))
        return {};
    if (const auto *pBoss = std::get_if<TTeamActivity::TBoss>(&activity.value)) {
        if (pBoss->raceId == 0)
            return unspecified();
        return shared::capitalizeWords(cyclopedia::getBossRaceInfo(pBoss->raceId).m_Name).trimmed();
    }
    if (const auto *pHunt = std::get_if<TTeamActivity::THunt>(&activity.value)) {
        // The area decides whether a place was chosen at all, so a subarea with area 0 still reads
        // as unspecified. Otherwise a subarea takes precedence over its area.
        if (pHunt->areaId == 0)
            return unspecified();
        if (!m_pStaticMapData)
            return {};
        return (pHunt->subAreaId != 0 ? m_pStaticMapData->getSubareaName(pHunt->subAreaId)
                                      : m_pStaticMapData->getAreaName(pHunt->areaId))
            .trimmed();
    }
    if (const auto *pQuest = std::get_if<TTeamActivity::TQuest>(&activity.value)) {
        if (pQuest->questId == 0)
            return unspecified();
        return cyclopedia::getQuestNames().value(pQuest->questId).trimmed();
    }
    // Only TOther gets here; unlike TNone, which gives an empty text, it is shown as unspecified.
    return unspecified();
}

QString TTeamfinderActivityNameResolver::teamFinderActivityAlias(const TTeamActivity &activity) const
{
    const auto *pHunt = std::get_if<TTeamActivity::THunt>(&activity.value);
    if (!pHunt || !m_pStaticMapData)
        return {};
    return (pHunt->subAreaId != 0 ? aliasOf(m_pStaticMapData->getSubAreas(), pHunt->subAreaId)
                                  : aliasOf(m_pStaticMapData->getAreas(), pHunt->areaId))
        .trimmed();
}

} // namespace dravo::teamfinder

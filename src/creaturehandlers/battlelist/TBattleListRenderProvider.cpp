/*
 * Builds one battle-list row for each creature the storage reports in view, combining the
 * creature's own state with the client options, the temporary selection and the tutorial markers.
 * The viewport and the player's position give the range that is queried, and the same range later
 * decides each row's viewport flag. The set of known ids carries over from one build to the next:
 * it tells newcomers, which get a new serial, from creatures that were already there. Each build
 * therefore changes state, and its result depends on the builds before it.
 */
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"

#include "config/clientoptions/TClientOptions.h"
#include "creatures/battlelist/BattleListOrdering.h"
#include "creatures/battlelist/BattleListRows.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <algorithm>
#include <cstdlib>

namespace dravo::creatures {

namespace {

using worldmap::TWorldMapCoordinate;

// The visible fields around the player on the floors the view shows, in the
// coordinates of the top floor: each floor further down is seen one field
// further east and south.
TCreatureStorage::TViewRange visibleRange(
    const worldmap::TWorldMapViewport &viewport, const TWorldMapCoordinate &player)
{
    const worldmap::TWorldMapCuboid visible = viewport.visibleFloorCuboid();
    const worldmap::TWorldMapCuboid volume = viewport.worldMapVolume();
    const TWorldMapCoordinate centre = viewport.centerField();
    // This is how many floors the player stands below the top shown floor, and so how far the
    // player's own floor is displaced in top-floor coordinates.
    const std::int32_t floorShift = player.z - volume.origin().z;
    // For a player at (100, 100, 7), a top floor of 5, a centre x of 8 and a visible origin x of
    // 1, low.x is 100 - 7 + 2 = 95. With a width of 15, high.x is 110. A creature on floor 7 is
    // shifted by 2 in the test below, so it is visible from x 93 to 107, seven fields to either
    // side of the player.
    const TWorldMapCoordinate low(player.x - (centre.x - visible.origin().x) + floorShift,
        player.y - (centre.y - visible.origin().y) + floorShift, volume.origin().z);
    // The upper bounds are exclusive on all three axes, as the comparisons in isInVisibleRange
    // expect.
    const TWorldMapCoordinate high(
        low.x + visible.extent().width(), low.y + visible.extent().height(), volume.end().z);
    return { low, high };
}

// Floors below the top are seen one field further east and south per floor.
bool isInVisibleRange(const TWorldMapCoordinate &position, const TCreatureStorage::TViewRange &range)
{
    const auto &[low, high] = range;
    // The 64-bit shift also widens the sums below, so coordinates near the limits of their type do
    // not overflow.
    const std::int64_t shift = static_cast<std::int64_t>(position.z) - low.z;
    const std::int64_t x = position.x + shift;
    const std::int64_t y = position.y + shift;
    return low.z <= position.z && position.z < high.z && low.x <= x && x < high.x && low.y <= y && y < high.y;
}

// The larger of the two axis distances counts, so a diagonal step is as long as a straight one: 3
// fields east and 5 north give 5. Floors are ignored.
std::uint32_t fieldDistance(const TWorldMapCoordinate &a, const TWorldMapCoordinate &b)
{
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(a.x) - b.x);
    const std::int64_t dy = std::llabs(static_cast<std::int64_t>(a.y) - b.y);
    return static_cast<std::uint32_t>(std::max(dx, dy));
}

} // namespace

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

void TBattleListRenderProvider::setTutorialMarker(std::uint32_t creatureID, std::int32_t markerID)
{
    // Nothing here removes a marker when its creature leaves the view; it shows again on the
    // creature's row if the creature returns before the markers are cleared.
    m_TutorialMarkers[creatureID] = markerID;
}

void TBattleListRenderProvider::clearTutorialMarkers()
{
    m_TutorialMarkers.clear();
}

std::vector<TBattleListDrawCommand> TBattleListRenderProvider::createDrawCommands()
{
    const std::shared_ptr<TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature();
    if (!pPlayer || !m_pViewport)
        return {};
    const TWorldMapCoordinate playerPosition = pPlayer->getPosition();
    const TCreatureStorage::TViewRange range = visibleRange(*m_pViewport, playerPosition);
    // One snapshot serves the whole build, so the rows and the pruning of known ids at the end
    // work on the same creatures.
    const TCreatureStorage::TCreatureMap inView = m_pCreatureStorage->getCreaturesInView(range);

    // The creatures of the first build keep the serials they were made with.
    if (m_KnownCreatureIDs.empty()) {
        // Recording the ids now makes the insert in the row loop fail for them, which is what
        // keeps their serials. The test is for an empty set, so it also holds after a build that
        // found no creature in view.
        for (const auto &entry : inView)
            m_KnownCreatureIDs.insert(entry.first);
    }
    // The list shows the target frame under either option, whatever the
    // world map does; the switches go to the creatures as an argument.
    TCreatureMarkSwitches switches;
    // Without client options the switches keep their default values.
    if (m_pClientOptions) {
        switches.targetFrame =
            m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTragetFrame) ||
            m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight);
        switches.permanentMark = m_pClientOptions->getBoolOption(config::EClientOption::combatShowPvpFrames);
        switches.temporaryMark = m_pClientOptions->getBoolOption(config::EClientOption::combatShowFrames);
    }
    const TCreatureID selected = m_pCreatureStorage->getTemporarySelection();
    const TCreatureID playerID = m_pCreatureStorage->getPlayerCreatureID();

    std::vector<TBattleListDrawCommand> rows;
    rows.reserve(inView.size());
    for (const auto &[id, pCreature] : inView) {
        TBattleListDrawCommand row;
        row.creatureID = id;
        // 1 marks the user's own summon and 2 somebody else's; a creature of another type keeps
        // the row's default.
        if (pCreature->getType() == CREATURE_TYPE_SUMMON)
            row.summonType = pCreature->getSummonerID() == playerID ? 1 : 2;
        const auto marker = m_TutorialMarkers.find(id);
        // 0 stands for no marker.
        row.tutorialMarkerID = marker != m_TutorialMarkers.end() ? marker->second : 0;
        row.icons = pCreature->getIcons();
        row.isFiendishMonster = std::any_of(row.icons.begin(), row.icons.end(), isFiendishMonsterIcon);
        // The insert succeeds only for an id the previous build did not list. If one build sees 5
        // and 9 and the next sees 5 and 7, then 7 gets a new serial and 9 is forgotten, so 9 gets
        // one too when it returns. This has to run before the serial is copied into the row.
        if (m_KnownCreatureIDs.insert(id).second)
            pCreature->assignNewSerial();
        row.creatureBecomesVisibleOrder = pCreature->getSerial();
        row.creatureName = pCreature->getName();
        row.healthProgressbarPercent = pCreature->getHealthRatio();
        row.healthColor = battleListHealthColor(row.healthProgressbarPercent);
        row.manaRatio = pCreature->getManaRatio();
        // Mana is shown for players in the party only, though the ratio is filled in for every
        // row.
        row.showMana = pCreature->isPartyMember() && pCreature->isPlayer();
        row.pOutfit = pCreature->getOutfitAppearanceInstance();
        const TWorldMapCoordinate position = pCreature->getPosition();
        row.distanceToPlayer = fieldDistance(position, playerPosition);
        row.frameColors = getCreatureMarkColors(pCreature->getMarks(), switches, false);
        row.frameColorNames = battleListFrameColorNames(row.frameColors);
        row.isTemporarySelected = id == selected;
        row.guildFlag = pCreature->getGuildFlag();
        row.partyFlag = pCreature->getPartyFlag();
        row.playerKillerMark = pCreature->getPlayerKillerMark();
        // This reads fields of the row itself, so the icons, summon type, flags and killer mark
        // must be set before it.
        row.statusIcons = battleListStatusIcons(
            row.icons, row.summonType, row.guildFlag, row.partyFlag, row.playerKillerMark);
        row.isInSharedXPDistance = pCreature->isInSharedExperienceDistance();
        // A creature outside the visible fields or off the map still gets its row; only this flag
        // tells it apart.
        row.isInViewport = pCreature->isOnMap() && isInVisibleRange(position, range);
        row.playerVocation = pCreature->getVocation();
        rows.push_back(std::move(row));
    }
    // A creature that leaves the view and comes back later counts as new.
    for (auto it = m_KnownCreatureIDs.begin(); it != m_KnownCreatureIDs.end();)
        it = inView.count(*it) != 0 ? std::next(it) : m_KnownCreatureIDs.erase(it);
    return rows;
}

} // namespace dravo::creatures

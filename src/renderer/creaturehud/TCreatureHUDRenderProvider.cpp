/*
 * Builds the records behind the names, bars, arcs and marks over creatures. The options are copied
 * into m_Options at construction and on each later applyClientOptions call, and a frame reads that
 * copy alone. For a frame, getCreatureHUDRenderInfos gathers the creatures on the centre's floor,
 * adds the own character if it is missing and leaves out whoever the options switch off. It hands
 * each remaining creature to createCreatureHUDRenderInfo, which fills one record from the
 * creature's type, outfit, position and light.
 */
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "shared/textformatting/ShortenedText.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <algorithm>
#include <utility>

namespace dravo::worldmap {

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<game::TPlayerData> pPlayerData, std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    // Has to run after the members are set, because it dereferences m_pClientOptions, which must
    // not be null.
    applyClientOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::applyClientOptions()
{
    using config::EClientOption;
    const config::TClientOptions &options = *m_pClientOptions;
    m_Options.playerHudEnabled = options.getBoolOption(EClientOption::playerHudEnabled);
    m_Options.playerHudShowBars = options.getBoolOption(EClientOption::playerHudShowBars);
    m_Options.playerHudShowArcs = options.getBoolOption(EClientOption::playerHudShowArcs);
    m_Options.arcDistance = options.getFloatOption(EClientOption::playerHudArcDistance);
    m_Options.arcOpacity = options.getFloatOption(EClientOption::playerHudArcOpacity);
    m_Options.arcHeight = options.getFloatOption(EClientOption::playerHudArcHeight);
    m_Options.arcWidth = options.getIntOption(EClientOption::playerHudArcWidth);
    m_Options.playerShowName = options.getBoolOption(EClientOption::playerShowName);
    m_Options.playerShowHealth = options.getBoolOption(EClientOption::playerShowHealth);
    m_Options.playerShowMana = options.getBoolOption(EClientOption::playerShowMana);
    m_Options.playerShowMarks = options.getBoolOption(EClientOption::playerShowMarks);
    m_Options.creatureHudEnabled = options.getBoolOption(EClientOption::creatureHudEnabled);
    m_Options.creatureShowName = options.getBoolOption(EClientOption::creatureShowName);
    m_Options.creatureShowHealth = options.getBoolOption(EClientOption::creatureShowHealth);
    m_Options.creatureShowMarks = options.getBoolOption(EClientOption::creatureShowMarks);
    m_Options.creatureShowNpcIcon = options.getBoolOption(EClientOption::creatueShowNpcIcon);
}

const TCreatureHUDOptions &TCreatureHUDRenderProvider::getOptions() const
{
    return m_Options;
}

namespace creaturehud {

// The map window's 15 x 11 fields around the centre.
constexpr int VisibleFieldsLeftOfCentre = 7;
constexpr int VisibleFieldsAboveCentre = 5;
// 7 + 1 + 7 columns and 5 + 1 + 5 rows: counts and offsets have to change together, or the centre
// leaves the middle.
constexpr int VisibleFieldColumns = 15;
constexpr int VisibleFieldRows = 11;
// Even in the dark the player can read the own character's HUD.
constexpr int OwnCharacterMinimumLight = 102;

// These outfits draw their head higher than the field's corner.
bool isTallOutfit(std::uint32_t typeId)
{
    return typeId == 1102 || typeId == 1103 || typeId == 1173 || typeId == 1174;
}

// A subset of the tall outfits, so its shift comes on top of the one for isTallOutfit.
bool isTallMountedOutfit(std::uint32_t typeId)
{
    return typeId == 1173 || typeId == 1174;
}

std::vector<TCreatureOtherIcon> otherIconsOf(const creatures::TCreature &creature)
{
    std::vector<TCreatureOtherIcon> icons;
    icons.reserve(creature.getIcons().size());
    // Group, icon and count fill kind, icon and value by position, so the order of the struct's
    // fields matters.
    for (const creatures::TCreatureIcon &icon : creature.getIcons())
        icons.push_back(TCreatureOtherIcon { icon.group, icon.icon, icon.count });
    return icons;
}

} // namespace creaturehud

std::vector<TCreatureHUDRenderInfo> TCreatureHUDRenderProvider::getCreatureHUDRenderInfos() const
{
    const TWorldMapCoordinate centre = m_pViewport->centerField();
    // For centre (100, 100, 7) this covers x 93 to 107 and y 95 to 105, on floor 7 alone.
    const TWorldMapCuboid cuboid(TWorldMapCoordinate(centre.x - creaturehud::VisibleFieldsLeftOfCentre,
                                     centre.y - creaturehud::VisibleFieldsAboveCentre, centre.z),
        TWorldMapExtent(creaturehud::VisibleFieldColumns, creaturehud::VisibleFieldRows, 1));
    std::vector<std::shared_ptr<creatures::TCreature>> creatures =
        m_pWorldMapStorage->creaturesInVolume(cuboid);
    const creatures::TCreatureID playerId = m_pCreatureStorage->getPlayerCreatureID();
    const bool hasOwnCharacter = std::any_of(creatures.begin(), creatures.end(),
        [playerId](const auto &pCreature) { return pCreature && pCreature->getID() == playerId; });
    // Guards against a second record for the own character. If the storage does not know the
    // creature either, the list stays as it is.
    if (!hasOwnCharacter) {
        if (auto pPlayer = m_pCreatureStorage->getCreature(playerId))
            creatures.push_back(std::move(pPlayer));
    }
    // Worked out once from the centre, as all creatures of the frame are tested against the same
    // floor.
    const int visibleFloor = firstVisibleFloor(*m_pWorldMapStorage, centre);
    // The switches for bars and arcs do not count here: with name, health, mana and marks all off,
    // the own character gets no record.
    const bool ownCharacterTaken = m_Options.playerHudEnabled &&
        (m_Options.playerShowName || m_Options.playerShowHealth || m_Options.playerShowMana ||
            m_Options.playerShowMarks);
    // One test for NPCs, monsters, summons and other players alike, so with only the NPC icon on,
    // a monster still gets a record, with name and health off.
    const bool othersTaken = m_Options.creatureHudEnabled &&
        (m_Options.creatureShowName || m_Options.creatureShowHealth || m_Options.creatureShowMarks ||
            m_Options.creatureShowNpcIcon);

    std::vector<TCreatureHUDRenderInfo> infos;
    infos.reserve(creatures.size());
    for (const auto &pCreature : creatures) {
        // createCreatureHUDRenderInfo dereferences its pointer unchecked, so empty entries have to
        // be dropped here.
        if (!pCreature)
            continue;
        const bool taken = pCreature->getID() == playerId ? ownCharacterTaken : othersTaken;
        if (taken)
            infos.push_back(createCreatureHUDRenderInfo(pCreature, visibleFloor));
    }
    return infos;
}

TCreatureHUDRenderInfo TCreatureHUDRenderProvider::createCreatureHUDRenderInfo(
    const std::shared_ptr<creatures::TCreature> &pCreature, int firstVisibleFloor) const
{
    const creatures::TCreature &creature = *pCreature;
    const creatures::TCreatureID playerId = m_pCreatureStorage->getPlayerCreatureID();
    TCreatureHUDRenderInfo info;
    info.creatureId = creature.getID();
    // Every frame draws the name over the map glyph by glyph.
    info.name = shared::shortenedText(creature.getName());
    // Set for everyone first; the own character's branch below replaces it with the player option.
    info.showName = m_Options.creatureShowName;
    info.isOwnCharacter = creature.getID() == playerId;

    // The light is sampled at this unshifted position; the outfit offsets below move the anchor
    // alone. The cover test goes by getPosition instead.
    const TWorldMapSubfieldCoordinate drawn = creature.getDrawPosition();
    info.anchor = drawn;
    if (const auto pOutfit = creature.getOutfitAppearanceInstance()) {
        const std::uint32_t typeId = pOutfit->getAppearanceType().m_ID;
        // Outfit 1102 moves up 12 on foot and 17 mounted; 1173 mounted takes the further 5 below
        // and reaches 22. Without an outfit the anchor stays at the draw position.
        if (creaturehud::isTallOutfit(typeId)) {
            info.anchor.x -= 5;
            info.anchor.y -= creature.isMounted() ? 17 : 12;
        }
        if (creature.isMounted() && creaturehud::isTallMountedOutfit(typeId))
            info.anchor.y -= 5;
    }
    info.covered = !hasNoGroundAbove(*m_pWorldMapStorage, creature.getPosition(), firstVisibleFloor);
    const int lightness =
        m_pWorldMapRenderProvider ? m_pWorldMapRenderProvider->lightnessAtSubfield(drawn) : -1;
    // A negative value, as when there is no render provider, counts as full light. The cap
    // precedes the cast because 300 would wrap to 44.
    info.light = lightness < 0 ? 255 : static_cast<std::uint8_t>(std::min(lightness, 255));

    // The percentage is filled in even with the option off; showHealth alone follows the option.
    const auto showHealthOf = [&] {
        info.showHealth = m_Options.creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
    };
    // Shared by the own character and other players; each caller tests its own marks option first.
    const auto playerMarks = [&] {
        info.marks.guild = creature.getGuildFlag();
        info.marks.party = creature.getPartyFlag();
        info.marks.playerKiller = creature.getPlayerKillerMark();
        info.marks.otherIcons = creaturehud::otherIconsOf(creature);
    };
    switch (creature.getType()) {
    // NPCs skip showHealthOf, so showHealth stays false and healthPercent keeps its initial 255.
    case creatures::CREATURE_TYPE_NPC:
        if (m_Options.creatureShowNpcIcon)
            info.marks.speech = creature.getNpcCategory();
        break;
    case creatures::CREATURE_TYPE_SUMMON:
        showHealthOf();
        if (m_Options.creatureShowMarks) {
            // 1 for a summon of the own character, 2 for one of anybody else.
            info.marks.summon = creature.getSummonerID() == playerId ? 1 : 2;
            info.marks.party = creature.getPartyFlag();
        }
        break;
    case creatures::CREATURE_TYPE_MONSTER:
        showHealthOf();
        if (m_Options.creatureShowMarks)
            info.marks.otherIcons = creaturehud::otherIconsOf(creature);
        break;
    case creatures::CREATURE_TYPE_PLAYER:
        if (info.isOwnCharacter) {
            info.showBars = m_Options.playerHudShowBars;
            info.showArcs = m_Options.playerHudShowArcs;
            info.arcOpacity = m_Options.arcOpacity;
            info.arcDistance = m_Options.arcDistance;
            info.arcHeight = m_Options.arcHeight;
            // Clamped before narrowing, as 70000 would wrap to 4464 and -1 to 65535.
            info.arcWidth = static_cast<std::uint16_t>(std::clamp(m_Options.arcWidth, 0, 0xFFFF));
            info.showName = m_Options.playerShowName;
            info.showHealth = m_Options.playerShowHealth;
            info.showMana = m_Options.playerShowMana;
            // The own percentages come from the player data, not from the creature. Without it
            // they keep their initial values and the mana shield stays off.
            if (m_pPlayerData) {
                info.healthPercent = m_pPlayerData->getHitpointsPercent();
                info.manaPercent = m_pPlayerData->getManaPercent();
                info.manaShieldPercent = m_pPlayerData->getManaShieldPercent();
                info.showManaShield = m_pPlayerData->getShowManaShield();
            }
            // Raises but never lowers: 30 becomes 102, 200 stays. The type is spelled out because
            // the two arguments differ in theirs.
            info.light = std::max<std::uint8_t>(info.light, creaturehud::OwnCharacterMinimumLight);
            if (m_Options.playerShowMarks)
                playerMarks();
        } else {
            showHealthOf();
            if (m_Options.creatureShowMarks)
                playerMarks();
        }
        break;
    // Any other type keeps its name, anchor, cover and light, with no health and no marks.
    default:
        break;
    }
    return info;
}

} // namespace dravo::worldmap

/*
 * Builds the world map's draw list and, when lighting is on, its light map for each frame. An
 * update gathers the fields of the render volume and turns their things, then the effects and the
 * highlighted field's baseplate, into elements; on the way it collects lights, opaque covers,
 * drawn types and distance counts. After the last element is placed, covered ones are hidden and
 * the rest sorted into the shared draw list. The light map is made at the end from the lights
 * collected. Targets and the highlighted coordinate set between updates show with the next one,
 * while lightness queries read the latest map.
 */
#include "renderer/provider/TWorldMapRenderProvider.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/spriteinfo/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/TAppearanceType.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <algorithm>
#include <cstdlib>

namespace dravo::worldmap {

namespace {

using appearances::TAppearanceInstanceSpriteDrawCommandInfo;
using appearances::TAppearanceType;
using config::EClientOption;

// One row for each value of a 16-bit type ID, so an ID can index the table without a range check.
constexpr std::size_t DistanceTableRows = 65536;
// Must stay a power of two, because the phase is cut out with a bit mask.
constexpr int BaseplatePhases = 8;
// An icon the server gives creatures that carry their own small light.
constexpr std::uint8_t LightBearerIcon = 5;
constexpr std::uint8_t MinimumGlow = 2;

// Shared by all providers of the process, as its setter and getter are static.
int g_DistanceFloorWeight = 1;

constexpr std::size_t CacheLineSize = 64;
// The size is rounded up to lines, plus one because an object need not begin at a line's start:
// 200 bytes fill four lines, but may touch five.
constexpr std::size_t InstanceCacheLines =
    (sizeof(appearances::TObjectAppearanceInstance) + CacheLineSize - 1) / CacheLineSize + 1;

// A hint to the processor only: what is asked for early is there when needed.
void prefetch(const void *pAddress)
{
    __builtin_prefetch(pAddress);
}

// The things of a frame and their pictures lie scattered over the heap, and
// a frame spends most of its time waiting for them. While one field is drawn,
// the memory is asked for the pictures of the next field's things, for the
// things of the field after it, for that one's thing list and for the field
// beyond, so that each has arrived when it is read.
void prefetchFieldsAhead(const TFieldsInVolume &fields, std::size_t current)
{
    const auto entriesOf = [&fields](std::size_t ahead) -> const TWorldMapFieldEntries & {
        return fields[ahead].second->appearanceInstancesInDrawOrder();
    };
    // Every step reads what an earlier field's step asked for: the field requested at distance 4
    // is read at 3, its list at 2, its things at 1. Changing one distance alone would make the
    // prefetching itself wait. The tests against the count keep the last fields from reading past
    // the end.
    const std::size_t count = fields.size();
    if (current + 4 < count)
        prefetch(fields[current + 4].second);
    if (current + 3 < count)
        prefetch(entriesOf(current + 3).data());
    if (current + 2 < count) {
        // A thing takes more than one cache line.
        for (const auto &pInstance : entriesOf(current + 2)) {
            const auto *pBytes = reinterpret_cast<const char *>(pInstance.get());
            for (std::size_t line = 0; line < InstanceCacheLines; ++line)
                prefetch(pBytes + line * CacheLineSize);
        }
    }
    if (current + 1 < count) {
        for (const auto &pInstance : entriesOf(current + 1))
            prefetch(pInstance->getCurrentSpriteInfo().get());
    }
}

TWorldMapSubfieldCoordinate lightPosition(
    const TWorldMapCoordinate &field, const QPoint &displacement, int height)
{
    // The height moves the light up-left, so it comes off both axes: field x 100, displacement -8
    // and height 4 give 3200 - 8 - 4 = 3188.
    return TWorldMapSubfieldCoordinate(SubfieldsPerField * field.x + displacement.x() - height,
        SubfieldsPerField * field.y + displacement.y() - height, field.z);
}

bool glowsFaintly(const creatures::TCreature &creature)
{
    // Players glow whatever their icons are; other creatures need the icon with a count that is
    // not zero.
    if (creature.isPlayerCreature())
        return true;
    const auto &icons = creature.getIcons();
    return std::any_of(icons.begin(), icons.end(),
        [](const creatures::TCreatureIcon &icon) { return icon.icon == LightBearerIcon && icon.count != 0; });
}

} // namespace

void TLyingObjectNeighbours::clear()
{
    m_Entries.clear();
}

void TLyingObjectNeighbours::add(const TWorldMapCoordinate &lyingObjectField, std::uint8_t stackIndex)
{
    // The size before adding serves as a running number: 0, 3, 6 and so on. The three entries of
    // one object share it but differ in neighbour, so the sort meets no ties.
    const auto order = static_cast<std::uint32_t>(m_Entries.size());
    const TWorldMapCoordinate &c = lyingObjectField;
    for (const TWorldMapCoordinate &neighbour : { TWorldMapCoordinate(c.x, c.y - 1, c.z),
             TWorldMapCoordinate(c.x - 1, c.y, c.z), TWorldMapCoordinate(c.x - 1, c.y - 1, c.z) })
        m_Entries.push_back({ neighbour, c, stackIndex, order });
}

void TLyingObjectNeighbours::finish()
{
    // By neighbour, the latest entry first, so that a look-up finds it first.
    std::sort(m_Entries.begin(), m_Entries.end(), [](const TEntry &a, const TEntry &b) {
        if (a.neighbour < b.neighbour)
            return true;
        if (b.neighbour < a.neighbour)
            return false;
        return a.order > b.order;
    });
}

const TLyingObjectNeighbours::TEntry *TLyingObjectNeighbours::find(const TWorldMapCoordinate &neighbour) const
{
    // Gives the first entry not below the key, which is the latest lying object filed for that
    // field.
    const auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), neighbour,
        [](const TEntry &entry, const TWorldMapCoordinate &key) { return entry.neighbour < key; });
    // The first entry not below the key may belong to a later field; if the key is not below it
    // either, the two are equal. The pointer returned below holds until the entries are next
    // changed.
    if (it == m_Entries.end() || neighbour < it->neighbour)
        return nullptr;
    return &*it;
}

TWorldMapRenderProvider::TWorldMapRenderProvider(
    std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pDrawList(std::make_shared<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearanceInstanceTracker(std::move(pAppearanceInstanceTracker))
    , m_AppearanceTypeDistanceCounts(DistanceTableRows, TAppearanceTypeDistanceRow {})
    , m_DistanceRowCounted(DistanceTableRows, false)
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

const std::shared_ptr<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>> &
TWorldMapRenderProvider::drawCommandInfos() const
{
    // The vector is the same one for the provider's whole life, and each update rewrites its
    // contents in place. Whoever keeps the pointer sees the next frame's list in it.
    return m_pDrawList;
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::lightMap() const
{
    return m_pLightMap;
}

const TAppearanceTypeDistanceCounts &TWorldMapRenderProvider::appearanceTypeDistanceCounts() const
{
    return m_AppearanceTypeDistanceCounts;
}

void TWorldMapRenderProvider::update(::shared::TMilliseconds frameTimestamp)
{
    m_FrameTimestamp = frameTimestamp;
    // Comes before anything is drawn, since drawing a record counts it into the table.
    resetDistanceCounts();
    // Without a player creature the last known position stays in use for the distance counts.
    if (const auto pPlayer = m_pCreatureStorage->getPlayerCreature())
        m_PlayerPosition = pPlayer->getPosition();

    const TWorldMapCuboid volume = m_pRenderVolumeProvider->renderVolume();
    // An invalid volume leaves the draw list and the light map of the last frame standing, though
    // the distance counts are already zero.
    if (!volume.isValid())
        return;

    m_Fields.clear();
    m_pWorldMapStorage->forEachFieldInVolume(
        volume, [this](const TWorldMapCoordinate &coordinate, const TWorldMapField &field) {
            m_Fields.emplace_back(coordinate, &field);
        });
    // Just the count goes back to zero. The elements stay, so that this frame can write over them.
    m_ElementCount = 0;
    m_LightSources.clear();
    m_CoverGrid.reset(volume.extent().width(), volume.extent().height());
    m_FrameTypes.clear();
    // Must be emptied together with the frame's type list. A type remembered from the last frame
    // would be taken as already noted and be missing from this one.
    m_RecentTypes.fill(nullptr);
    m_ShowTargetHighlight = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowTargetHighlight);
    m_AttackTargetID = m_pCreatureStorage->getAttackTarget();
    m_FollowTargetID = m_pCreatureStorage->getFollowTarget();
    m_ShowLootHighlight = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowLootHighlighting);

    drawFields(m_Fields);
    drawGraphicalEffects(volume);
    addHighlightBaseplate(frameTimestamp);
    // Cuts off what a longer last frame left behind the elements written now; otherwise the steps
    // below would hide and sort stale sprites into the list.
    m_Elements.resize(m_ElementCount);
    hideCoveredDrawCommandInfos();

    // The types were noted while drawing, before the cover test, so those of hidden sprites are
    // asked for too. The tracker may be null.
    if (m_pAppearanceInstanceTracker)
        m_pAppearanceInstanceTracker->requestSpritesheets(drawnTypes());
    sortIntoDrawList(m_Elements, m_SortScratch, *m_pDrawList);
    // Keep no field pointer or effect beyond the frame that read them.
    m_Fields.clear();
    m_Effects.clear();

    // Without a light map the lightness queries answer -1. The lights were collected in any case,
    // so switching the option needs no other step.
    const bool lightEffects = m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled);
    if (lightEffects && !renderer::isSoftwareSceneGraph())
        m_pLightMap = createLightMap(m_LightSources);
    else
        m_pLightMap.reset();
}

void TWorldMapRenderProvider::drawFields(const TFieldsInVolume &fields)
{
    m_LyingObjects.clear();
    m_NextToLyingObject.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        prefetchFieldsAhead(fields, i);
        drawField(fields[i]);
    }
    // Things north and west of a lying object sort right after it; which
    // fields hold lying objects is only known once every field was seen.
    m_LyingObjects.finish();
    // The list holds indices and not pointers, because the elements may have moved in memory while
    // the vector grew.
    for (const auto &[index, field] : m_NextToLyingObject) {
        if (const auto *pLying = m_LyingObjects.find(field)) {
            std::uint64_t &key = m_Elements[index].m_Key;
            // A creature at (99, 100) beside an object lying at (100, 100) would be drawn before
            // it, its diagonal being one smaller. With the object's field and stack index its
            // higher layer puts it on top.
            key = drawOrderKeyOnField(key, pLying->field, pLying->stackIndex);
        }
    }
}

void TWorldMapRenderProvider::drawField(const TFieldInVolume &field)
{
    TLootHighlight loot;
    const TWorldMapFieldEntries &entries = field.second->appearanceInstancesInDrawOrder();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const appearances::TWorldMapAppearanceInstance &instance = *entries[i];
        const auto stackIndex = static_cast<std::uint8_t>(i);
        // Noted even if the thing yields no sprite to draw.
        if (instance.getAppearanceType().m_IsLyingObject)
            m_LyingObjects.add(field.first, stackIndex);
        drawAppearanceInstance(field, stackIndex, entries[i]);
        // The first thing of the field with a loot highlight provides it. The later ones are still
        // drawn, but no longer asked.
        if (!m_ShowLootHighlight || loot.pInstance != nullptr)
            continue;
        const appearances::TAppearanceInstance *pHighlight = instance.getLootHighlight();
        if (pHighlight == nullptr)
            continue;
        const TWorldMapSubfieldExtent movement = instance.getMovementOffset();
        // A plain pointer is enough, as the field's entries outlive this call.
        loot.pInstance = pHighlight;
        loot.displacement = pixelDisplacement(instance.getSpriteOffset(), movement);
        loot.height = movement.z;
    }
    // Added after the loop, so a field gets at most one highlight however many things offer one.
    if (loot.pInstance != nullptr)
        addLootHighlight(field.first, loot);
}

void TWorldMapRenderProvider::addLootHighlight(
    const TWorldMapCoordinate &field, const TLootHighlight &highlight)
{
    const std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> &pSpriteInfo =
        highlight.pInstance->getCurrentSpriteInfo();
    // A highlight without a current picture adds neither a sprite nor a light in this frame.
    if (!pSpriteInfo)
        return;
    const TAppearanceType &type = highlight.pInstance->getAppearanceType();
    placeFieldSprite(
        nextElement(), pSpriteInfo, field, highlight.displacement, 0, type.drawOrderClass(false), 0);
    addTypeLight(lightPosition(field, highlight.displacement, highlight.height), type);
}

void TWorldMapRenderProvider::drawAppearanceInstance(const TFieldInVolume &field, std::uint8_t stackIndex,
    const std::shared_ptr<appearances::TWorldMapAppearanceInstance> &pInstance)
{
    m_SpriteDrawRecords.clear();
    pInstance->collectSpriteDrawCommandInfos(field.first, m_SpriteDrawRecords);
    if (m_SpriteDrawRecords.empty())
        return;
    // Only creature placeholders stand on the map as outfits; asking first
    // spares the many objects a failing cast.
    const auto *pPlaceholder = pInstance->isOutfit()
        ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance *>(pInstance.get())
        : nullptr;

    std::shared_ptr<creatures::TCreature> pCreature;
    std::uint8_t highlightKind = 0;
    if (pPlaceholder != nullptr) {
        pCreature = pPlaceholder->getCreature();
        if (pCreature && m_ShowTargetHighlight) {
            // The attack target is asked first, so a creature both attacked and followed is marked
            // as attacked.
            if (pCreature->getID() == m_AttackTargetID)
                highlightKind = 2;
            else if (pCreature->getID() == m_FollowTargetID)
                highlightKind = 3;
        }
    }
    // Compares addresses and never reads the target, which this class does not own.
    const bool isGameActionTarget = pInstance.get() == m_pGameActionTarget;
    bool creatureLightAdded = false;

    for (TAppearanceInstanceSpriteDrawCommandInfo &record : m_SpriteDrawRecords) {
        if (!record.m_pSpriteInfo)
            continue;
        const TAppearanceType *pType = record.m_pAppearanceType;
        // Counted per record with a sprite, before it is known whether something covers it.
        countDistance(record.m_Field, pType);
        // A record without a type is sorted like a ground, below the other things of its field.
        const int drawOrderClass =
            pType != nullptr ? pType->drawOrderClass(record.m_IsOutfit) : DRAW_ORDER_GROUND;
        const QPoint displacement = pixelDisplacement(record.m_SpriteOffset, record.m_MovementOffset);
        const int height = record.m_MovementOffset.z;
        // The current count is the index the next element will get, so this must happen before
        // nextElement raises it.
        if (drawOrderClass == DRAW_ORDER_TOP || drawOrderClass == DRAW_ORDER_CREATURE)
            m_NextToLyingObject.emplace_back(static_cast<std::uint32_t>(m_ElementCount), record.m_Field);
        // The reference holds until nextElement is called again, which may move the vector.
        // Nothing else in this pass of the loop may add an element.
        TAppearanceInstanceSpriteDrawCommandInfoCompact &element = nextElement();
        // The record gives up its sprite info here; from now on it has to be read through the
        // element.
        placeFieldSprite(element, std::move(record.m_pSpriteInfo), record.m_Field, displacement, stackIndex,
            drawOrderClass, record.m_Layer);
        // Placing the sprite has just reset the highlight kind, so it is set afterwards.
        element.m_HighlightKind = highlightKind;
        if (isGameActionTarget) {
            // The action target's mark replaces that of an attacked or followed creature. Creature
            // marks and baseplates drawn with the target are left out and keep the kind set above.
            const int spriteInfoKind = element.m_pSpriteInfo->getSpriteInfoKind();
            if (spriteInfoKind != appearances::SPRITE_INFO_CREATURE_MARK &&
                spriteInfoKind != appearances::SPRITE_INFO_WORLDMAP_HIGHLIGHT_BASEPLATE)
                element.m_HighlightKind = 1;
        }

        // Works out the position when a light is really added, which spares the many things that
        // give none.
        const auto light = [&record, &displacement, height] {
            return lightPosition(record.m_Field, displacement, height);
        };
        if (pType != nullptr && pType->m_LightBrightness != 0) {
            // A torch lies dark in a backpack or on the floor; it burns only on its hook.
            bool burns = true;
            if (pType->m_IsHangable) {
                const auto *pHangable =
                    dynamic_cast<const appearances::THangableObjectAppearanceInstance *>(pInstance.get());
                // A hangable thing burns when it has a hook direction, or when it is unmovable,
                // whatever its direction. A failed cast counts as having no hook.
                burns = (pHangable != nullptr && pHangable->getHookDirection() != 0) || pType->m_IsUnmovable;
            }
            if (burns)
                addLight(light(), TLightDescription { pType->m_LightBrightness, pType->m_LightColor });
        }
        // A raised or shifted thing no longer fills its fields exactly, so it is not entered as a
        // cover. Entering it would hide sprites that still show beside it.
        if (pType != nullptr && pType->m_IsOpaque && height == 0 && displacement.isNull())
            m_CoverGrid.cover(element, record.m_Field.z);

        // Things other than creatures end here. For creatures the types noted are those of what
        // they wear, further below.
        if (pPlaceholder == nullptr) {
            if (pType != nullptr)
                noteDrawnType(pType);
            continue;
        }
        // Every record of a creature stands at the same place, so its lights
        // are added once.
        if (!pCreature || creatureLightAdded)
            continue;
        creatureLightAdded = true;
        const creatures::TCreatureLight &creatureLight = pCreature->getLight();
        // A player with intensity 0 or 1 shines white at 2, and one with 5 keeps its own light and
        // colour. Another creature with intensity 1 and no such icon keeps its 1.
        if (creatureLight.intensity < MinimumGlow && glowsFaintly(*pCreature))
            addLight(light(), TLightDescription { MinimumGlow, QColor(Qt::white) });
        else if (creatureLight.intensity != 0)
            addLight(light(), TLightDescription { creatureLight.intensity, creatureLight.color });
        // Outfit and mount add their own lights at the same spot, on top of the creature's light.
        const auto pOutfit = pCreature->getOutfitAppearanceInstance();
        const auto pMount = pCreature->isMounted() ? pCreature->getMountAppearanceInstance() : nullptr;
        for (const auto *pWorn : { pOutfit.get(), pMount.get() }) {
            if (pWorn == nullptr)
                continue;
            noteDrawnType(&pWorn->getAppearanceType());
            addTypeLight(light(), pWorn->getAppearanceType());
        }
        // With neither outfit nor mount, the record's own type is noted so that its spritesheet is
        // requested.
        if (!pOutfit && !pMount && pType != nullptr)
            noteDrawnType(pType);
    }
}

void TWorldMapRenderProvider::drawGraphicalEffects(const TWorldMapCuboid &volume)
{
    m_pEffectStorage->graphicalEffectsInVolume(volume, m_Effects);
    for (const auto &pEffect : m_Effects) {
        const std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> &pSpriteInfo =
            pEffect->getCurrentSpriteInfo();
        if (!pSpriteInfo)
            continue;
        const TWorldMapSubfieldCoordinate position = pEffect->getSubfieldPosition();
        // The position splits into a field and the rest within it: x 3210 gives field 100 and
        // displacement 10. The light below uses the undivided position, so it follows the effect
        // exactly.
        const TWorldMapCoordinate field(
            position.x / SubfieldsPerField, position.y / SubfieldsPerField, position.z);
        const QPoint displacement(static_cast<std::uint8_t>(position.x % SubfieldsPerField),
            static_cast<std::uint8_t>(position.y % SubfieldsPerField));
        const TAppearanceType &type = pEffect->getAppearanceType();
        placeFieldSprite(nextElement(), pSpriteInfo, field, displacement, 0, type.drawOrderClass(false), 0);
        noteDrawnType(&type);
        addTypeLight(position, type);
    }
}

TAppearanceInstanceSpriteDrawCommandInfoCompact &TWorldMapRenderProvider::nextElement()
{
    // The last frame's element is written over in place: a steady map puts
    // the same sprite at the same place, so the reference given up is the one
    // the frame has just taken, not one long out of the cache.
    if (m_ElementCount == m_Elements.size())
        m_Elements.emplace_back();
    // The element still holds what the last frame wrote, so a caller has to place a sprite in it
    // at once. The reference is good until the next call.
    return m_Elements[m_ElementCount++];
}

void TWorldMapRenderProvider::hideCoveredDrawCommandInfos()
{
    m_CoverGrid.hideCovered(m_Elements);
}

void TWorldMapRenderProvider::addHighlightBaseplate(::shared::TMilliseconds frameTimestamp)
{
    // The coordinate (0, 0, 0) stands for no highlight.
    if (m_HighlightedCoordinate == TWorldMapCoordinate(0, 0, 0))
        return;
    // Runs at 16 phases a second, so the eight repeat every half second: 62 ms still gives phase
    // 0, 63 ms gives 1, and 500 ms gives 8, which the mask turns back to 0.
    const auto phase = static_cast<std::size_t>((frameTimestamp * 16 / 1000) & (BaseplatePhases - 1));
    auto &pSpriteInfo = m_BaseplateSpriteInfos[phase];
    // Made on first use and then kept, so a phase that returns brings the same sprite info again.
    if (!pSpriteInfo)
        pSpriteInfo = std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(
            static_cast<std::uint8_t>(phase));
    placeFieldSprite(
        nextElement(), pSpriteInfo, m_HighlightedCoordinate, QPoint(0, 0), 0, DRAW_ORDER_EFFECT, 0);
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::createLightMap(const TLightSources &lightSources)
{
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->renderVolume();
    const TWorldMapCoordinate &v = volume.origin();
    const int width = volume.extent().width();
    const int height = volume.extent().height();
    const int viewFloor = m_pRenderVolumeProvider->floor();

    TLightMapSettings settings;
    settings.ambientLevel = m_pClientOptions->getFloatOption(EClientOption::lightAmbientLevel);
    settings.levelSeparatorFactor = m_pClientOptions->getFloatOption(EClientOption::lightLevelSeparatorLevel);
    settings.cloudFactor = m_pClientOptions->getFloatOption(EClientOption::lightAttenuationCloudsIndoor);
    settings.serverAmbientColor = m_pAmbientLightStorage->effectiveColor();
    // Moves the volume's corner to the field of the view floor at the same place on the screen.
    // With x 100, z 5 and view floor 7 that is x 98, as 100 + 5 equals 98 + 7.
    const TWorldMapCoordinate origin(v.x + v.z - viewFloor, v.y + v.z - viewFloor, viewFloor);
    // The last frame's map is made over in its own room unless a view still holds it.
    std::shared_ptr<TLightMap> pLightMap;
    // A use count of one means that this provider alone holds the map. Resetting a shared one
    // would change it under its reader.
    if (m_pLightMap && m_pLightMap.use_count() == 1) {
        pLightMap = m_pLightMap;
        pLightMap->reset(origin, width, height, settings);
    } else {
        pLightMap = std::make_shared<TLightMap>(origin, width, height, settings);
    }
    TLightMap &lightMap = *pLightMap;
    if (settings.cloudFactor != 1.0f)
        lightMap.computeCloudGrid(m_FrameTimestamp);
    // The open sky matters just when the indoor factor differs from 1. Otherwise its cache is
    // dropped and outdoorAt answers false everywhere.
    ensureLightCaches(lightMap.indoorFactor() != 1.0f);
    TCacheForWorldmapStorageLookupMembers &ground = *m_pGroundCache;
    TCacheForWorldmapStorageLookupMembers &translucent = *m_pTranslucencyCache;
    const auto outdoorAt = [this](const TWorldMapCoordinate &c) {
        return m_pOpenSkyCache && m_pOpenSkyCache->lookup(c);
    };
    const float separator = lightMap.levelSeparatorFactor();

    const int bottomFloor = v.z + volume.extent().floorCount() - 1;
    // Runs from the lowest floor up, so that ground on a higher floor can replace the light of
    // what it covers. With origin z 0 and eight floors it goes from 7 to 0.
    for (int z = bottomFloor; z >= v.z; --z) {
        // Fields of higher floors that cover the same screen area lie one
        // field further right and down per floor.
        const int left = v.x + v.z - z;
        const int top = v.y + v.z - z;
        // At this point the cells hold the light of the floors below the view. It is dimmed before
        // the view floor adds its own, which would otherwise be weakened too.
        if (z == viewFloor)
            lightMap.dimAllCells();
        if (z >= 0) {
            for (int y = top; y < top + height; ++y) {
                for (int x = left; x < left + width; ++x) {
                    const TWorldMapCoordinate c(x, y, z);
                    // Without ground the cell keeps the light that lower floors left in it.
                    if (!ground.lookup(c))
                        continue;
                    // Read first, because the next line writes the field's own ambient light into
                    // the same cell.
                    const QColor below = lightMap.colorAt(c);
                    lightMap.setAmbientAt(c, outdoorAt(c));
                    if (!translucent.lookup(c))
                        continue;
                    // Light from below shines through translucent ground, weakened.
                    const QColor own = lightMap.colorAt(c);
                    // Takes the stronger light for each colour channel: with a separator of 0.5,
                    // 0.8 from below and 0.3 here give 0.4. Adding the two could exceed the range.
                    lightMap.setColorAt(c,
                        QColor::fromRgbF(std::max(below.redF() * separator, own.redF()),
                            std::max(below.greenF() * separator, own.greenF()),
                            std::max(below.blueF() * separator, own.blueF()), 1.0));
                }
            }
        }
        if (z == GroundFloor + 1) {
            // Daylight falls through translucent fields of the surface.
            for (int y = top; y < top + height; ++y) {
                for (int x = left; x < left + width; ++x) {
                    // The surface field has the same x and y, so it lies straight above in the map
                    // and not at the same place on the screen.
                    const TWorldMapCoordinate surface(x, y, GroundFloor);
                    if (translucent.lookup(surface))
                        lightMap.setAmbientAt(TWorldMapCoordinate(x, y, z), true, outdoorAt(surface));
                }
            }
        }
        // Lights follow after all fields of their floor, since setting a field's ambient light
        // later would wipe them out. Higher floors then treat them like any other light from
        // below.
        for (const TLightSource &source : lightSources) {
            if (source.first.z == z)
                lightMap.addLightSource(source.first, source.second, ground);
        }
    }

    // The outermost column or row lacks its neighbours' light where the
    // stored map goes on beyond it.
    const TWorldMapCuboid stored = m_pWorldMapStorage->storedVolume();
    const int storedBottom = stored.origin().z + stored.extent().floorCount() - 1;
    // Compares the left edges of both volumes, projected onto the bottom floor of each. If they
    // agree, the map ends there and the column lacks nothing; the rows below are handled alike.
    if (v.x + v.z - bottomFloor != stored.origin().x + stored.origin().z - storedBottom)
        lightMap.copySecondColumnToFirst();
    if (v.y + v.z - bottomFloor != stored.origin().y + stored.origin().z - storedBottom)
        lightMap.copySecondRowToFirst();
    return pLightMap;
}

void TWorldMapRenderProvider::ensureLightCaches(bool needOpenSky)
{
    // The look-ups catch this plain pointer, which stays valid as long as the provider holds the
    // storage.
    TWorldMapStorage *pStorage = m_pWorldMapStorage.get();
    // Built on the first frame with light and kept afterwards, so answers can be reused between
    // frames.
    if (!m_pGroundCache) {
        m_pGroundCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pWorldMapStorage, [pStorage](const TWorldMapCoordinate &c) { return pStorage->hasGroundAt(c); },
            std::vector<TWorldMapExtent> {});
    }
    if (!m_pTranslucencyCache) {
        m_pTranslucencyCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pWorldMapStorage,
            [pStorage](const TWorldMapCoordinate &c) { return pStorage->hasTranslucentAt(c); },
            std::vector<TWorldMapExtent> {});
    }
    // Whether a field lies under open sky depends on other fields too, so this cache is given the
    // offsets of those. The two above get an empty list.
    if (needOpenSky && !m_pOpenSkyCache) {
        m_pOpenSkyCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pWorldMapStorage,
            [pStorage](const TWorldMapCoordinate &c) { return pStorage->isUnderOpenSky(c); },
            TCacheForWorldmapStorageLookupMembers::openSkyDependencyOffsets());
    } else if (!needOpenSky) {
        m_pOpenSkyCache.reset();
    }
}

int TWorldMapRenderProvider::lightnessAt(const TWorldMapCoordinate &coordinate) const
{
    // The -1 tells that there is no light map. The picker keeps its low byte, 255, and so treats
    // the field as fully lit.
    return m_pLightMap ? m_pLightMap->lightnessAt(coordinate) : -1;
}

int TWorldMapRenderProvider::lightnessAtSubfield(const TWorldMapSubfieldCoordinate &position) const
{
    return m_pLightMap ? m_pLightMap->lightnessAtSubfield(position) : -1;
}

void TWorldMapRenderProvider::setGameActionTarget(const appearances::TAppearanceInstance *pInstance)
{
    // While a context menu is open the target is frozen, so the highlight stays on the thing the
    // menu was opened for. A null is ignored then as well.
    if (!m_ContextMenuVisible)
        m_pGameActionTarget = pInstance;
}

void TWorldMapRenderProvider::setHighlightedInstance(
    std::shared_ptr<appearances::TAppearanceInstance> pInstance)
{
    // Keeps the bare address and not the shared pointer, so a highlight does not prolong the
    // instance's life.
    setGameActionTarget(pInstance.get());
}

void TWorldMapRenderProvider::setContextMenuVisible(bool visible)
{
    // Closing the menu leaves the target as it is until the next one is set.
    m_ContextMenuVisible = visible;
}

void TWorldMapRenderProvider::setHighlightedCoordinate(const TWorldMapCoordinate &coordinate)
{
    m_HighlightedCoordinate = coordinate;
}

void TWorldMapRenderProvider::clearHighlightedCoordinate()
{
    m_HighlightedCoordinate = TWorldMapCoordinate(0, 0, 0);
}

void TWorldMapRenderProvider::setDistanceFloorWeight(int weight)
{
    // Takes effect with the next count and does not alter distances already counted.
    g_DistanceFloorWeight = weight;
}

int TWorldMapRenderProvider::distanceFloorWeight()
{
    return g_DistanceFloorWeight;
}

const std::set<const TAppearanceType *> &TWorldMapRenderProvider::drawnTypes()
{
    // Both lists are sorted by address and free of duplicates, so comparing them element by
    // element compares them as sets.
    std::sort(m_FrameTypes.begin(), m_FrameTypes.end());
    m_FrameTypes.erase(std::unique(m_FrameTypes.begin(), m_FrameTypes.end()), m_FrameTypes.end());
    // A steady map draws the same types frame after frame; the set is only
    // rebuilt when they change.
    if (m_FrameTypes != m_DrawnTypesList) {
        m_DrawnTypes = std::set<const TAppearanceType *>(m_FrameTypes.begin(), m_FrameTypes.end());
        // Afterwards the frame's list holds the older types until the next update clears it. This
        // method is therefore to be called once per update, after everything is drawn.
        m_DrawnTypesList.swap(m_FrameTypes);
    }
    return m_DrawnTypes;
}

void TWorldMapRenderProvider::noteDrawnType(const TAppearanceType *pType)
{
    // Most sprites are of a type met shortly before: a small table of the
    // types met last keeps the list near one entry per type.
    const auto hash =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pType)) * 0x9E3779B97F4A7C15u;
    // The multiplication spreads the address bits, and the highest of them choose the slot. Two
    // types sharing a slot push each other out and are listed again, which costs a duplicate that
    // drawnTypes removes.
    const TAppearanceType *&pRecent = m_RecentTypes[hash >> (64 - RecentTypeBits)];
    if (pRecent == pType)
        return;
    pRecent = pType;
    m_FrameTypes.push_back(pType);
}

void TWorldMapRenderProvider::resetDistanceCounts()
{
    // Clears just the rows the last frame used, which spares going through all 65536.
    for (const std::uint16_t id : m_CountedTypeIDs) {
        m_AppearanceTypeDistanceCounts[id].fill(0);
        m_DistanceRowCounted[id] = false;
    }
    m_CountedTypeIDs.clear();
}

void TWorldMapRenderProvider::countDistance(
    const TWorldMapCoordinate &coordinate, const TAppearanceType *pType)
{
    const TWorldMapCoordinate &player = m_PlayerPosition;
    // For a player below the surface, things on other floors are not counted. On the surface or
    // above it, every floor counts.
    if (pType == nullptr || (player.z > GroundFloor && player.z != coordinate.z))
        return;
    // The longer of the two axes plus the weighted floors: 3 fields across, 5 down and 2 floors
    // apart give 5 + 2 = 7 at weight 1.
    const int distance = std::max(std::abs(player.x - coordinate.x), std::abs(player.y - coordinate.y)) +
        g_DistanceFloorWeight * std::abs(player.z - coordinate.z);
    // A negative weight can make the distance negative, so both ends are tested before it indexes
    // the row.
    if (distance < 0 || distance >= static_cast<int>(DistanceBuckets))
        return;
    const std::uint16_t id = pType->m_ID;
    // The flag puts an ID on the list once per frame, however many of its sprites are counted. A
    // row missing from that list would not be cleared next time.
    if (!m_DistanceRowCounted[id]) {
        m_DistanceRowCounted[id] = true;
        m_CountedTypeIDs.push_back(id);
    }
    ++m_AppearanceTypeDistanceCounts[id][static_cast<std::size_t>(distance)];
}

void TWorldMapRenderProvider::addLight(
    const TWorldMapSubfieldCoordinate &position, const TLightDescription &light)
{
    m_LightSources.emplace_back(position, light);
}

void TWorldMapRenderProvider::addTypeLight(
    const TWorldMapSubfieldCoordinate &position, const TAppearanceType &type)
{
    // A brightness of 0 means that the type gives no light, and nothing is added to the frame's
    // list.
    if (type.m_LightBrightness != 0)
        addLight(position, TLightDescription { type.m_LightBrightness, type.m_LightColor });
}

} // namespace dravo::worldmap

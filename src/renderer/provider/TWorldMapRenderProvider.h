#pragma once

#include "creaturehandlers/gameactions/ICreatureHighlight.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "renderer/light/TLightMap.h"
#include "renderer/picker/ILightnessSource.h"
#include "renderer/provider/DrawOrder.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "shared/valuetypes/TimeTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TEffectInstance;
class TWorldMapAppearanceInstance;
struct TAppearanceInstanceSpriteDrawCommandInfo;
struct TAppearanceType;
} // namespace dravo::appearances

namespace dravo::config {
class TClientOptions;
}

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::effects {
class TEffectStorage;
}

namespace dravo::renderer {
class TRenderVolumeProvider;
}

namespace dravo::worldmap {

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TWorldMapField;
class TWorldMapStorage;

using TLightSource = std::pair<TWorldMapSubfieldCoordinate, TLightDescription>;
using TLightSources = std::vector<TLightSource>;
// The storage owns the field: a frame only looks at it, and shares none.
using TFieldInVolume = std::pair<TWorldMapCoordinate, const TWorldMapField *>;
using TFieldsInVolume = std::vector<TFieldInVolume>;
// How many things of each appearance type are drawn at each distance 0..9
// from the player, indexed by type id.
using TAppearanceTypeDistanceRow = std::array<std::uint64_t, 10>;
using TAppearanceTypeDistanceCounts = std::vector<TAppearanceTypeDistanceRow>;

// A lying object's field and stack index, looked up by its north, west and
// north-west neighbours: what stands there sorts right after the object.
class TLyingObjectNeighbours {
public:
    struct TEntry {
        TWorldMapCoordinate neighbour;
        TWorldMapCoordinate field;
        std::uint8_t stackIndex;
        std::uint32_t order;
    };

    void clear();
    // A later entry for the same neighbour wins.
    void add(const TWorldMapCoordinate &lyingObjectField, std::uint8_t stackIndex);
    // Call once after the last add.
    void finish();
    // Null when no lying object is next to the neighbour.
    const TEntry *find(const TWorldMapCoordinate &neighbour) const;

private:
    std::vector<TEntry> m_Entries;
};

// Turns the stored world map into the sorted sprite list the world-map item
// draws, once per frame: the fields of the render volume, effects and
// missiles, the highlight plate under the mouse and loot highlights, without
// what opaque things on higher floors hide completely. On the way it gathers
// the frame's light sources into a light map and counts the drawn appearance
// types by distance from the player.
class TWorldMapRenderProvider : public creatures::ICreatureHighlight, public ILightnessSource {
public:
    static constexpr std::size_t DistanceBuckets = 10;

    TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker);
    ~TWorldMapRenderProvider() override;

    // The same vector for the provider's life, refilled by every update.
    virtual const std::shared_ptr<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>> &
    drawCommandInfos() const;
    // Empty while light effects are off or nothing was drawn yet.
    virtual std::shared_ptr<TLightMap> lightMap() const;
    virtual const TAppearanceTypeDistanceCounts &appearanceTypeDistanceCounts() const;
    // Rebuilds the frame that will be shown at frameTimestamp; animated
    // parts (the highlight plate, clouds) are taken at that time.
    virtual void update(::shared::TMilliseconds frameTimestamp);
    virtual std::shared_ptr<TLightMap> createLightMap(const TLightSources &lightSources);
    // -1 without a light map.
    int lightnessAt(const TWorldMapCoordinate &coordinate) const override;
    virtual int lightnessAtSubfield(const TWorldMapSubfieldCoordinate &position) const;
    // Compared by address only. Ignored while the context menu is shown, so
    // the thing the menu was opened on stays marked.
    virtual void setGameActionTarget(const appearances::TAppearanceInstance *pInstance);
    void setHighlightedInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance) override;
    virtual void setContextMenuVisible(bool visible);
    // (0, 0, 0) is no highlight.
    virtual void setHighlightedCoordinate(const TWorldMapCoordinate &coordinate);
    virtual void clearHighlightedCoordinate();

    // How much a floor of difference weighs in the distance counts against a
    // field on the same floor; the same for every provider of the process.
    static void setDistanceFloorWeight(int weight);
    static int distanceFloorWeight();

protected:
    virtual void drawFields(const TFieldsInVolume &fields);
    virtual void drawField(const TFieldInVolume &field);
    virtual void drawAppearanceInstance(const TFieldInVolume &field, std::uint8_t stackIndex,
        const std::shared_ptr<appearances::TWorldMapAppearanceInstance> &pInstance);
    virtual void drawGraphicalEffects(const TWorldMapCuboid &volume);
    virtual void hideCoveredDrawCommandInfos();
    virtual void addHighlightBaseplate(::shared::TMilliseconds frameTimestamp);

private:
    struct TLootHighlight {
        const appearances::TAppearanceInstance *pInstance = nullptr;
        QPoint displacement;
        int height = 0;
    };

    // The element the frame's next sprite is written over.
    TAppearanceInstanceSpriteDrawCommandInfoCompact &nextElement();
    void noteDrawnType(const appearances::TAppearanceType *pType);
    void resetDistanceCounts();
    void countDistance(const TWorldMapCoordinate &coordinate, const appearances::TAppearanceType *pType);
    void addLight(const TWorldMapSubfieldCoordinate &position, const TLightDescription &light);
    void addTypeLight(const TWorldMapSubfieldCoordinate &position, const appearances::TAppearanceType &type);
    void addLootHighlight(const TWorldMapCoordinate &field, const TLootHighlight &highlight);
    void ensureLightCaches(bool needOpenSky);
    const std::set<const appearances::TAppearanceType *> &drawnTypes();

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>> m_pDrawList;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pGroundCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pTranslucencyCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pOpenSkyCache;
    std::vector<appearances::TAppearanceInstanceSpriteDrawCommandInfo> m_SpriteDrawRecords;
    const appearances::TAppearanceInstance *m_pGameActionTarget = nullptr;
    bool m_ContextMenuVisible = false;
    TWorldMapCoordinate m_HighlightedCoordinate { 0, 0, 0 };
    // One row per type id, 65,535 included; only rows counted in the last
    // update are set back to zero.
    TAppearanceTypeDistanceCounts m_AppearanceTypeDistanceCounts;
    std::vector<std::uint16_t> m_CountedTypeIDs;
    std::vector<bool> m_DistanceRowCounted;
    TWorldMapCoordinate m_PlayerPosition { 0, 0, 0 };

    // The working data of one update, kept between frames so that a steady
    // map is drawn without new allocations.
    TFieldsInVolume m_Fields;
    // The sprites of the frame before sorting; the first m_ElementCount are
    // this frame's while it is made.
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> m_Elements;
    std::size_t m_ElementCount = 0;
    TLightSources m_LightSources;
    TFloorCoverGrid m_CoverGrid;
    std::vector<std::shared_ptr<appearances::TEffectInstance>> m_Effects;
    // The types drawn this frame, in the order met; those of the last frame
    // sorted, and as the set the tracker takes.
    std::vector<const appearances::TAppearanceType *> m_FrameTypes;
    static constexpr int RecentTypeBits = 6;
    std::array<const appearances::TAppearanceType *, std::size_t { 1 } << RecentTypeBits> m_RecentTypes {};
    std::vector<const appearances::TAppearanceType *> m_DrawnTypesList;
    std::set<const appearances::TAppearanceType *> m_DrawnTypes;
    TLyingObjectNeighbours m_LyingObjects;
    // Elements drawn above a lying object when one lies next to their field.
    std::vector<std::pair<std::uint32_t, TWorldMapCoordinate>> m_NextToLyingObject;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_SortScratch;
    bool m_ShowTargetHighlight = true;
    bool m_ShowLootHighlight = true;
    std::uint32_t m_AttackTargetID = 0;
    std::uint32_t m_FollowTargetID = 0;
    ::shared::TMilliseconds m_FrameTimestamp = 0;
    std::array<std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>, 8> m_BaseplateSpriteInfos;
};

} // namespace dravo::worldmap

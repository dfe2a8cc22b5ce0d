#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::game {

// Palette indices of an outfit's four colour areas.
struct TOutfitColors {
    std::uint8_t head = 0;
    std::uint8_t torso = 0;
    std::uint8_t legs = 0;
    std::uint8_t detail = 0;

    bool operator==(const TOutfitColors &other) const
    {
        return head == other.head && torso == other.torso && legs == other.legs && detail == other.detail;
    }
};

enum EOutfitType : std::int32_t {
    OutfitTypeOwned = 0,
    OutfitTypeStoreSold = 1,
    OutfitTypeUnavailableGoldenOutfit = 2,
    OutfitTypeUnavailableTokenOutfit = 3,
};

// One outfit, mount or summon the select-outfit dialog offers.
struct TSelectOutfitListEntry {
    std::uint16_t id = 0;
    QString name;
    // Only a store-sold entry has an offer.
    std::uint32_t storeOfferId = 0;
    std::int32_t type = OutfitTypeOwned;
};

struct TSelectOutfitListEntryWithAddOns {
    std::uint16_t id = 0;
    QString name;
    std::uint32_t storeOfferId = 0;
    // Bit 0 the first, bit 1 the second add-on.
    std::uint8_t addOns = 0;
    std::int32_t type = OutfitTypeOwned;
};

// The server's request to open the select-outfit dialog in one of its modes;
// never changed once stored.
struct TSelectOutfitDialogData {
    enum EDialogMode : std::int32_t {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };

    // The current outfit's colours, each turned into its palette colour and
    // back into the first index of that colour, then the two add-on flags.
    std::array<std::uint8_t, 6> getNormalizedOutfitColorsAndAddOns() const;

    std::uint16_t outfitId = 0;
    TOutfitColors outfitColors;
    std::uint8_t addOns = 0;
    std::uint16_t mountId = 0;
    TOutfitColors mountColors;
    std::uint16_t summonId = 0;
    std::int32_t dialogMode = SelectOutfit;
    bool isMounted = true;
    // Only the own outfit dialog (mode 0) reads it.
    bool randomMount = false;
    std::int32_t hirelingId = 0;
    // Outfits that exist for both genders: male id, female id.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> genderPairs;
    std::vector<TSelectOutfitListEntryWithAddOns> outfits;
    std::vector<TSelectOutfitListEntry> mounts;
    std::vector<TSelectOutfitListEntry> summons;
    // The show-off socket of mode 6.
    worldmap::TWorldMapCoordinate socketPosition;
    std::uint8_t socketStackPosition = 0;
    std::uint16_t socketObjectTypeId = 0;
    bool showSocket = false;
    bool showOutfit = false;
    std::uint8_t lookDirection = 2;
};

// A look on a podium; an object outfit names an object type drawn in place
// of an outfit.
struct TPodiumOutfit {
    std::uint16_t outfitId = 0;
    TOutfitColors colors;
    bool firstAddOn = false;
    bool secondAddOn = false;
    bool isObjectOutfit = false;

    bool operator==(const TPodiumOutfit &other) const
    {
        return outfitId == other.outfitId && colors == other.colors && firstAddOn == other.firstAddOn &&
            secondAddOn == other.secondAddOn && isObjectOutfit == other.isObjectOutfit;
    }
};

struct TBossSkinData {
    QString name;
    std::uint32_t race = 0;
    TPodiumOutfit outfit;

    bool operator==(const TBossSkinData &other) const
    {
        return name == other.name && race == other.race && outfit == other.outfit;
    }
};

// The server's request to configure a creature podium.
struct TConfigureCreaturePodiumData {
    TPodiumOutfit bossOutfit;
    std::uint16_t race = 0;
    std::vector<TBossSkinData> skins;
    worldmap::TWorldMapCoordinate podiumPosition;
    std::uint8_t podiumStackPosition = 0;
    std::uint16_t podiumObjectTypeId = 0;
    bool showPodium = false;
    bool showBoss = false;
    std::uint8_t lookDirection = 2;
};

} // namespace dravo::game

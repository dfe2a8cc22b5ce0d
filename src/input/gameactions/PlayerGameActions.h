/*
 * Describes changes to the look of the player, hirelings and display podiums as plain structs, and
 * ties them to action types through TGameActionValue. Requests without data, such as mounting, are
 * bare type aliases. Numbers and flags default to 0 or false, so a field the sender leaves out
 * reads as zero and not as garbage.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

#include <cstdint>

namespace dravo::input {

// One set of colours serves outfits and mounts alike, so a mount is coloured through the same four
// slots as a character.
struct TOutfitColors {
    std::uint8_t head = 0;
    std::uint8_t body = 0;
    std::uint8_t legs = 0;
    std::uint8_t feet = 0;
};

struct TPlayerOutfitData {
    std::uint16_t outfitTypeID = 0;
    TOutfitColors outfitColors;
    // 1 the first add-on, 2 the second.
    std::uint8_t addons = 0;
    std::uint16_t mountTypeID = 0;
    TOutfitColors mountColors;
    // Kept apart from mountTypeID, so a mount can be named here while the character is on foot.
    bool mounted = false;
    std::uint16_t summonTypeID = 0;
    bool randomMount = false;
};

// The add-ons are two separate flags here, unlike the single number in TPlayerOutfitData, so
// converting between the two needs a mapping.
struct THirelingOutfitData {
    std::uint16_t outfitTypeID = 0;
    TOutfitColors outfitColors;
    bool firstAddon = false;
    bool secondAddon = false;
    std::int32_t hirelingID = 0;
};

// The two values name the hireling; the player handler passes them on as they are.
struct THirelingNameData {
    QString name;
    std::int32_t firstHirelingValue = 0;
    std::int32_t secondHirelingValue = 0;
};

// The coordinate, stack position and object type together identify the socket, as a coordinate
// alone names a field and not an object on it.
struct TShowOffSocketConfigurationData {
    worldmap::TWorldMapCoordinate socketPosition;
    std::uint8_t stackPosition = 0;
    std::uint16_t socketObjectTypeID = 0;
    std::uint16_t outfitTypeID = 0;
    TOutfitColors outfitColors;
    std::uint8_t addons = 0;
    // 0 unless the character is shown mounted.
    std::uint16_t mountTypeID = 0;
    TOutfitColors mountColors;
    std::uint8_t lookDirection = 0;
    bool showSocket = false;
};

// Identifies its podium the same way as the show-off socket, but shows a creature race, so it has
// no colours, add-ons or mount.
struct TCreaturePodiumConfigurationData {
    std::int32_t creatureRace = 0;
    worldmap::TWorldMapCoordinate podiumPosition;
    std::uint8_t stackPosition = 0;
    std::uint16_t podiumObjectTypeID = 0;
    std::uint8_t direction = 0;
    // The podium dialog's two switches, in the dialog's order.
    bool firstPodiumFlag = false;
    bool secondPodiumFlag = false;
};

using TGameActionMountPlayer = TGameActionOfType<EGameActionType::MountPlayer>;
using TGameActionUnmountPlayer = TGameActionOfType<EGameActionType::UnmountPlayer>;
using TGameActionToggleMounted = TGameActionOfType<EGameActionType::ToggleMounted>;
// Back to the character selection; nothing is sent to the server.
using TGameActionChangeCharacter = TGameActionOfType<EGameActionType::ChangeCharacter>;
using TGameActionSetPlayerOutfit = TGameActionValue<EGameActionType::SetPlayerOutfit, TPlayerOutfitData>;
using TGameActionSetHirelingOutfit =
    TGameActionValue<EGameActionType::SetHirelingOutfit, THirelingOutfitData>;
using TGameActionSetHirelingName = TGameActionValue<EGameActionType::SetHirelingName, THirelingNameData>;
using TGameActionSetShowOffSocketConfiguration =
    TGameActionValue<EGameActionType::SetShowOffSocketConfiguration, TShowOffSocketConfigurationData>;
using TGameActionSetCreaturePodiumConfiguration =
    TGameActionValue<EGameActionType::SetCreaturePodiumConfiguration, TCreaturePodiumConfigurationData>;

} // namespace dravo::input

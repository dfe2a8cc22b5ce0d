#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <cstdint>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::game {
class IGameSession;
class TPlayerData;
struct TCastInfo;
} // namespace dravo::game

namespace dravo::input {

class IActionBarObjectInformation;

// The appearance type of an object kind in the session's appearances; none
// without a session or before its appearances are there.
const appearances::TAppearanceType *findObjectAppearanceType(
    const game::IGameSession *pGameSession, std::uint16_t typeId);

// What the player owns of an object: its own amount and, for an object with a
// worn and a carried form, that of the other form too, at most 65535.
std::uint16_t ownedObjectAmount(const IActionBarObjectInformation &information,
    const appearances::TObjectAppearanceInstanceTypeID &objectType,
    const appearances::TAppearanceType *pType);

// Whether the character has the mana, level and vocation a spell or rune
// asks, and is not barred from an aggressive one while powerless.
bool meetsCastRequirements(const game::TCastInfo &info, const game::TPlayerData &playerData);

// Whether an object button with this amount can be used: something owned, and
// for a rune what the rune asks, the magic level too.
bool canUseObject(std::uint16_t typeId, std::uint16_t amount, const game::TPlayerData &playerData);

} // namespace dravo::input

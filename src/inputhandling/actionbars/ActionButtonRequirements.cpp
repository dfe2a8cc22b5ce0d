/*
 * Decides whether a spell, rune or other object can be used by the character, and how much of an
 * object the player owns. Spells and runes share the cast checks; objects also need an amount, and
 * runes a magic level. Nothing is kept between calls, so an answer holds only until the player
 * data or the amounts change.
 */
#include "inputhandling/actionbars/ActionButtonRequirements.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/types/TAppearanceType.h"
#include "game/IGameSession.h"
#include "game/player/PlayerValueTypes.h"
#include "game/player/TPlayerData.h"
#include "game/spells/RuneInfo.h"
#include "inputhandling/actionbars/IActionBarObjectInformation.h"

#include <algorithm>
#include <limits>

namespace dravo::input {
namespace {

// The state the status bar shows as "playerstatus_powerless".
constexpr std::int32_t PowerlessPlayerState = 28;

bool hasPlayerState(const game::TPlayerData &playerData, std::int32_t state)
{
    // Held in a local so that begin and end belong to the same vector.
    const std::vector<std::int32_t> states = playerData.getPlayerStates();
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

const appearances::TAppearanceType *findObjectAppearanceType(
    const game::IGameSession *pGameSession, std::uint16_t typeId)
{
    if (pGameSession == nullptr)
        return nullptr;
    const std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory =
        pGameSession->getAppearanceInstanceFactory();
    if (!pFactory)
        return nullptr;
    // The factory hands out a reference, so with a factory the result is never null. The caller
    // does not own it.
    return &pFactory->getAppearanceTypeOrDefault(appearances::APPEARANCE_CATEGORY_OBJECT, typeId);
}

std::uint16_t ownedObjectAmount(const IActionBarObjectInformation &information,
    const appearances::TObjectAppearanceInstanceTypeID &objectType, const appearances::TAppearanceType *pType)
{
    // Summed in 32 bits: 40000 and 30000 make 70000, which is capped to 65535, where a 16-bit sum
    // would give 4464.
    std::uint32_t amount = information.getOwnedAmount(objectType);
    if (pType != nullptr && pType->m_ExpireCounterpartID) {
        // The copy keeps the kind and variant of the object; only the type id is exchanged.
        appearances::TObjectAppearanceInstanceTypeID partner = objectType;
        partner.m_TypeID = *pType->m_ExpireCounterpartID;
        amount += information.getOwnedAmount(partner);
    }
    // Two full amounts would wrap to a small one.
    return static_cast<std::uint16_t>(
        std::min<std::uint32_t>(amount, std::numeric_limits<std::uint16_t>::max()));
}

bool meetsCastRequirements(const game::TCastInfo &info, const game::TPlayerData &playerData)
{
    // The list of player states is searched last, and only for casts that the powerless state
    // blocks.
    return playerData.getCurrentMana() >= static_cast<std::int64_t>(info.manaCost) &&
        playerData.getLevel() >= info.minimumCasterLevel &&
        info.allowedVocations.count(playerData.getVocation()) != 0 &&
        !(info.blockedWhenPowerless && hasPlayerState(playerData, PowerlessPlayerState));
}

bool canUseObject(std::uint16_t typeId, std::uint16_t amount, const game::TPlayerData &playerData)
{
    if (amount == 0)
        return false;
    const auto &runes = game::getRuneInfoTable();
    const auto rune = runes.find(typeId);
    // An object outside the rune table needs nothing but an amount above 0.
    if (rune == runes.end())
        return true;
    return meetsCastRequirements(rune->second, playerData) &&
        playerData.getSkill(game::SKILL_MAGIC_LEVEL).value >= rune->second.minimumMagicLevel;
}

} // namespace dravo::input

#pragma once

#include <cstdint>

namespace dravo::shared {

// The balances that the server keeps for a character. The number is the
// protocol's resource type, in the balance request and in the answer alike.
enum EResourceType : std::int32_t {
    ResourceBankGold = 0,
    ResourceInventoryGold = 1,
    ResourceGuildBankGold = 2,
    ResourcePreyWildcards = 10,
    ResourceInstantRewardAccess = 20,
    ResourceDailyRewardJokers = 21,
    ResourceBonusPoints = 30,
    ResourceHuntingTaskTokens = 50,
    // The quest-flag currency of the NPC trade.
    ResourceQuestFlagCurrency = 60,
    ResourceForgeDust = 70,
    ResourceForgeSlivers = 71,
    ResourceForgeExaltedCores = 72,
    ResourceUnspentSkillPoints = 80,
    ResourceLesserGems = 81,
    ResourceRegularGems = 82,
    ResourceGreaterGems = 83,
    ResourceLesserFragments = 84,
    ResourceGreaterFragments = 85,
};

} // namespace dravo::shared

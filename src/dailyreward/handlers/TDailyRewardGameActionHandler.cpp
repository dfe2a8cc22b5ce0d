/*
 * Routes daily reward actions from the client to the protocol handler, which emits the matching
 * requests. Opening the wall depends on the player data, and a refusal comes back as a published
 * action instead of a request. Both ways of collecting read the shrine flag from the storage, the
 * one the protocol handler sets when the server opens the wall.
 */
#include "dailyreward/handlers/TDailyRewardGameActionHandler.h"

#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

namespace dravo::dailyreward {

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler,
    std::shared_ptr<game::TPlayerData> pPlayerData, std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage)
    : m_pDailyRewardProtocolMessageHandler(std::move(pDailyRewardProtocolMessageHandler))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
{
}

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::OpenRewardWall:
        handleRequestOpenRewardWallGameAction();
        break;
    case input::EGameActionType::RequestDailyRewardHistory:
        handleRequestDailyRewardHistoryGameAction();
        break;
    case input::EGameActionType::CollectFixedDailyRewardItems:
        handleCollectFixedItemsDailyRewardGameAction();
        break;
    case input::EGameActionType::CollectPickedDailyRewardItems:
        handleCollectPickItemsDailyRewardGameAction(*pGameAction);
        break;
    default:
        break;
    }
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    // Missing player data counts as no access: nothing is sent, and RewardWallNotAvailable is
    // published instead.
    if (m_pPlayerData && m_pPlayerData->isRewardWallAndPreyAccessible()) {
        m_pDailyRewardProtocolMessageHandler->requestOpenRewardWall();
        return;
    }
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::RewardWallNotAvailable));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pDailyRewardProtocolMessageHandler->requestDailyRewardHistory();
}

bool TDailyRewardGameActionHandler::useInstantRewardAccess() const
{
    // Read anew for each collection, so the answer follows the last wall message: opened at a
    // shrine gives false, opened elsewhere gives true.
    return !m_pDailyRewardStorage->isUsingRewardShrine();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    m_pDailyRewardProtocolMessageHandler->collectFixedItemsReward(useInstantRewardAccess());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    const input::IGameAction &GameAction)
{
    // An action of this type that does not carry picked items is none of ours.
    const auto *pCollect = dynamic_cast<const input::TGameActionCollectPickItemsDailyReward *>(&GameAction);
    // Given a pointer, any_cast returns null on a wrong value type instead of throwing, so a wrong
    // class and a wrong value both end at the check below.
    const auto *pItems =
        pCollect ? std::any_cast<TDailyRewardItemWithCountList>(&pCollect->getValue()) : nullptr;
    if (pItems == nullptr)
        return;
    // An empty pick list passes the check and goes out like a fixed items request, with no
    // objects.
    m_pDailyRewardProtocolMessageHandler->collectDailyReward(useInstantRewardAccess(), *pItems);
}

} // namespace dravo::dailyreward

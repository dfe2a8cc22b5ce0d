// The session's wiring of the quest log, the daily rewards and the
// locate-spell options: the server's messages to their handlers, and the
// handlers' requests to the queue.
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "locateoptions/handlers/TLocateOptionsProtocolMessageHandler.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "questlog/handlers/TQuestLogGameActionHandler.h"
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"
#include "session/TGameSessionBase.h"

namespace dravo::game {

// Each of the three groups is wired in the same way: server messages to the handler's slots, then
// the handler's signals to the queue's send operations. The handlers and the queue must exist by
// now, because the raw pointers taken here are not looked up again. A second call would repeat the
// request connections, and each request would then be sent twice.
void TGameSessionBase::connectRewardsQuestsAndLocateOptions()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();

    using QuestLog = questlog::TQuestLogProtocolMessageHandler;
    const auto &pQuestLog = m_pQuestLogProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedQuestLogMessage, pQuestLog, &QuestLog::handleQuestLogMessage);
    connectServerMessageHandler(
        &Queue::receivedQuestLineMessage, pQuestLog, &QuestLog::handleQuestLineMessage);
    // Tracking runs in both directions: the server's message comes in here, and the tracking
    // request goes out through sendTrackQuestflags below.
    connectServerMessageHandler(
        &Queue::receivedTrackedQuestflagsMessage, pQuestLog, &QuestLog::handleTrackedQuestflagsMessage);
    connect(pQuestLog.get(), &QuestLog::sendGetQuestLog, pQueue, &Queue::sendGetQuestLog);
    connect(pQuestLog.get(), &QuestLog::sendGetQuestLine, pQueue, &Queue::sendGetQuestLine);
    connect(pQuestLog.get(), &QuestLog::sendTrackQuestflags, pQueue, &Queue::sendTrackQuestflags);
    // A second sender for the same queue operation: the protocol handler and the game-action
    // handler can both emit this request. Each emission calls the queue once, and the queue is not
    // told which of the two it came from.
    connect(m_pQuestLogGameActionHandler.get(), &questlog::TQuestLogGameActionHandler::sendTrackQuestflags,
        pQueue, &Queue::sendTrackQuestflags);

    using DailyReward = dailyreward::TDailyRewardProtocolMessageHandler;
    const auto &pDailyReward = m_pDailyRewardProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedOpenRewardWallMessage, pDailyReward, &DailyReward::handleOpenRewardWallMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseRewardWallMessage, pDailyReward, &DailyReward::handleCloseRewardWallMessage);
    connectServerMessageHandler(
        &Queue::receivedResourceBalanceMessage, pDailyReward, &DailyReward::handleResourceBalanceMessage);
    connectServerMessageHandler(
        &Queue::receivedDailyRewardBasicMessage, pDailyReward, &DailyReward::handleDailyRewardBasicMessage);
    connectServerMessageHandler(&Queue::receivedDailyRewardHistoryMessage, pDailyReward,
        &DailyReward::handleDailyRewardHistoryMessage);
    connectServerMessageHandler(&Queue::receivedDailyRewardCollectionStateMessage, pDailyReward,
        &DailyReward::handleDailyRewardCollectionStateMessage);
    // Nothing is filtered at this point: the handler is connected to the general dialog message,
    // so it has to decide itself which dialogs concern the daily reward.
    connectServerMessageHandler(
        &Queue::receivedShowMessageDialogMessage, pDailyReward, &DailyReward::handleShowMessageDialogMessage);
    connect(pDailyReward.get(), &DailyReward::sendOpenRewardWall, pQueue, &Queue::sendOpenRewardWall);
    connect(pDailyReward.get(), &DailyReward::sendDailyRewardHistory, pQueue, &Queue::sendDailyRewardHistory);
    connect(pDailyReward.get(), &DailyReward::sendCollectDailyReward, pQueue, &Queue::sendCollectDailyReward);

    using LocateOptions = locateoptions::TLocateOptionsProtocolMessageHandler;
    const auto &pLocateOptions = m_pLocateOptionsProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedLocateSuppressedMessage, pLocateOptions,
        &LocateOptions::handleLocateSuppressedMessage);
    connectServerMessageHandler(&Queue::receivedUpdateLocateOptionsMessage, pLocateOptions,
        &LocateOptions::handleUpdateLocateOptionsMessage);
    // The way back to the server: the two messages above bring the server's side in, this request
    // takes the player's settings out.
    connect(pLocateOptions.get(), &LocateOptions::sendSetLocateOptions, pQueue, &Queue::sendSetLocateOptions);
}

} // namespace dravo::game

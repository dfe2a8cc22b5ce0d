#include "session/replay/TSessiondumpGameSession.h"

#include "appearances/manager/TAppearancesManager.h"
#include "chat/storage/TChatChannelStorage.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/storage/TContainerStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "renderer/frame/TNextFrameUpdater.h"
#include "sessiondump/loader/TSessiondumpAsyncLoader.h"
#include "sessiondump/player/TSessiondumpPlayer.h"
#include "sessiondump/player/TSessiondumpProgressClockService.h"

namespace dravo::game {

namespace sessiondumpsession {
// Tells the client's handlers that a replay has begun.
// Far enough ahead that every running effect, animation and timer has ended.
constexpr ::shared::TMilliseconds ResetLookAheadMilliseconds = 60000;
} // namespace sessiondumpsession

TSessiondumpGameSession::TSessiondumpGameSession(const TGameSessionDependencies &dependencies)
    : TGameSessionBase(dependencies)
    , m_pSessiondumpClockService(
          std::make_shared<sessiondump::TSessiondumpProgressClockService>(dependencies.pClockService))
{
}

// Members go in the reverse of their declaration: timer, connections,
// description, player, replay clock.
TSessiondumpGameSession::~TSessiondumpGameSession() = default;

void TSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo)
{
    TGameSessionBase::initialize(pGameSessionMetaInfo);
    m_pSessiondumpGameSessionMetaInfo =
        requireMetaInfo<TSessiondumpGameSessionMetaInfo>(pGameSessionMetaInfo);
    m_CharacterID = m_pSessiondumpGameSessionMetaInfo->getSource().characterId;

    createStorages();
    createProtocolMessageHandlers();
    connectProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionRouting();

    createSessiondumpPlayer(m_pSessiondumpGameSessionMetaInfo);

    m_ProcessingTimer.setInterval(0);
    m_ProcessingTimer.setSingleShot(true);
    m_ConnectionManager.add(connect(&m_ProcessingTimer, &QTimer::timeout, this, [this] {
        runGuarded(
            "replaying the session dump", EOnFailure::EndSession, [this] { onProcessingTimerElapsed(); });
    }));
}

void TSessiondumpGameSession::createSessiondumpPlayer(
    const std::shared_ptr<TSessiondumpGameSessionMetaInfo> &pMetaInfo)
{
    // A copy: appearances loaded later do not change how this dump is read.
    auto pLoader =
        std::make_shared<sessiondump::TSessiondumpAsyncLoader>(pMetaInfo->getSource().sessiondumpUrl,
            m_pAppearancesManager ? m_pAppearancesManager->getSpecialAppearancesForProtocolParsing()
                                  : protocol::TSpecialAppearancesForProtocolParsing());
    m_pSessiondumpPlayer =
        std::make_shared<sessiondump::TSessiondumpPlayer>(pLoader, m_pSessiondumpClockService);

    sessiondump::TSessiondumpPlayer *pPlayer = m_pSessiondumpPlayer.get();
    m_ConnectionManager.add(connect(pPlayer, &sessiondump::TSessiondumpPlayer::finished, this,
        &TSessiondumpGameSession::onSessiondumpFinished));
    m_ConnectionManager.add(connect(pPlayer, &sessiondump::TSessiondumpPlayer::gameserverMessageAvailable,
        m_pProtocolMessageQueue.get(), &protocol::TProtocolMessageQueue::enqueueGameserverMessage));
    m_ConnectionManager.add(connect(pPlayer, &sessiondump::TSessiondumpPlayer::requestResetOfStorages, this,
        &TSessiondumpGameSession::onRequestResetOfStorages));
    m_ConnectionManager.add(connect(pPlayer, &sessiondump::TSessiondumpPlayer::sessiondumpLoadingError, this,
        &IGameSession::connectionError));
    TInternalGameActionRouter *pRouter = getGameActionRouter()->getInternalRouter().get();
    connect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, pPlayer,
        &sessiondump::TSessiondumpPlayer::handleGameAction);
    connect(pPlayer, &sessiondump::TSessiondumpPlayer::publishGameAction, pRouter,
        &TInternalGameActionRouter::handleGameActionInternal);
}

void TSessiondumpGameSession::start()
{
    if (!m_pSessiondumpPlayer)
        throw std::logic_error("the session dump game session is not initialized");
    if (m_pCharacterConfigurationManager) {
        m_pCharacterConfigurationManager->saveConfiguration();
        m_pCharacterConfigurationManager->loadConfigurationForCharacter(
            static_cast<std::uint32_t>(m_CharacterID));
    }
    getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::gameactions::TGameActionSimple>(
            input::EGameActionType::SessiondumpSessionStarted));
    m_pSessiondumpPlayer->startSessiondump();
    m_pSessiondumpPlayer->updateSessiondumpDuration(
        static_cast<std::int64_t>(m_pSessiondumpGameSessionMetaInfo->getSource().durationMilliseconds));
    emit connected();
}

void TSessiondumpGameSession::stop()
{
    m_pSessiondumpClockService->pause();
}

void TSessiondumpGameSession::continueProcessing()
{
    if (!m_ProcessingTimer.isActive())
        m_ProcessingTimer.start();
}

std::shared_ptr<::shared::IClockService> TSessiondumpGameSession::getClockService() const
{
    return m_pSessiondumpClockService;
}

std::shared_ptr<::shared::TTimeLapseClockService> TSessiondumpGameSession::getSessiondumpClockService() const
{
    return m_pSessiondumpClockService;
}

void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds &)
{
    if (!m_pSessiondumpPlayer || !m_pSessiondumpPlayer->isMetadataLoaded())
        return;
    TGameSessionBase::onPrepareNextFrameToRender(m_pSessiondumpClockService->getCurrentTimeMilliseconds());
    if (!m_ProcessingTimer.isActive())
        m_ProcessingTimer.start();
}

void TSessiondumpGameSession::onProcessingTimerElapsed()
{
    m_pSessiondumpPlayer->processSessiondump();
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    // Whatever runs now ends; the recorded messages that follow rebuild the rest.
    if (m_pNextFrameUpdater)
        m_pNextFrameUpdater->updateForNextFrame(m_pSessiondumpClockService->getCurrentTimeMilliseconds() +
            sessiondumpsession::ResetLookAheadMilliseconds);
    // The containers open at the new position are sent again.
    if (m_pContainerStorage)
        m_pContainerStorage->removeAllContainers();
    if (m_pChatChannelStorage)
        m_pChatChannelStorage->clearAllChannels();
}

void TSessiondumpGameSession::onSessiondumpFinished() { }

} // namespace dravo::game

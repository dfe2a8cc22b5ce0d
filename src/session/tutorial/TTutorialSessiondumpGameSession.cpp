#include "session/tutorial/TTutorialSessiondumpGameSession.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/handlers/TEffectGameActionHandler.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/PlayerMessages.pb.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "sessiondump/player/TSessiondumpPlayer.h"
#include "shared/network/ServiceUrlPolicy.h"
#include "shared/network/TNetworkReplyGuard.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "tutorial/handlers/TTutorialSessiondumpGameActionHandler.h"
#include "tutorial/hints/TSessiondumpHints.h"
#include "tutorial/hints/TSessiondumpHintsProcessor.h"
#include "tutorial/upload/TTutorialProgressUploader.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

#include <limits>
#include <stdexcept>

namespace dravo::game {

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession()
{
    if (m_pHintsReply)
        m_pHintsReply->abort();
}

void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    m_pEffectGameActionHandler =
        std::make_shared<effects::TEffectGameActionHandler>(m_pEffectStorage, m_pAppearanceInstanceFactory);
    connectGameActionHandler(
        m_pEffectGameActionHandler, &effects::TEffectGameActionHandler::handleGameAction);
}

void TTutorialSessiondumpGameSession::createSessiondumpPlayer(
    const std::shared_ptr<TSessiondumpGameSessionMetaInfo> &pMetaInfo)
{
    TSessiondumpGameSession::createSessiondumpPlayer(pMetaInfo);
    m_pSessiondumpHints = std::make_shared<tutorial::TSessiondumpHints>();
    // Fetched beside the replay, not in a nested event loop: the replay waits
    // at its start until the hints are there or the wait has timed out.
    const QUrl &hintsUrl = pMetaInfo->getSource().hintsUrl;
    // The hints decide what the client does in the player's name: only from https or this machine.
    if (!::shared::isAcceptableServiceUrl(hintsUrl)) {
        qWarning().noquote() << "The tutorial hints are not fetched from" << hintsUrl.toDisplayString()
                             << "which is neither https nor on this machine";
        return;
    }
    m_pHintsNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(hintsUrl);
    request.setTransferTimeout(m_HintsTimeoutMilliseconds);
    m_pHintsReply = m_pHintsNetworkAccessManager->get(request);
    ::shared::TNetworkReplyLimits limits;
    limits.transferTimeout = std::chrono::milliseconds(m_HintsTimeoutMilliseconds);
    limits.maximumReplySize = MaximumHintsSize;
    new ::shared::TNetworkReplyGuard(m_pHintsReply, limits);
    connect(m_pHintsReply, &QNetworkReply::finished, this,
        &TTutorialSessiondumpGameSession::onHintsReplyFinished);
}

void TTutorialSessiondumpGameSession::onHintsReplyFinished()
{
    QNetworkReply *pReply = std::exchange(m_pHintsReply, nullptr);
    pReply->deleteLater();
    ::shared::TNetworkReplyGuard *pGuard = ::shared::TNetworkReplyGuard::of(pReply);
    // Without hints the tutorial still replays, only without its stops.
    if (pGuard->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "The tutorial hints could not be fetched:" << pGuard->errorString();
        return;
    }
    try {
        m_pSessiondumpHints =
            std::make_shared<tutorial::TSessiondumpHints>(QJsonDocument::fromJson(pGuard->readAll()));
    } catch (const std::invalid_argument &error) {
        qWarning().noquote() << "The tutorial hints are not usable:" << QString::fromUtf8(error.what());
        return;
    }
    if (m_pSessiondumpHintsProcessor)
        m_pSessiondumpHintsProcessor->setHints(m_pSessiondumpHints);
}

void TTutorialSessiondumpGameSession::initialize(
    const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo)
{
    TSessiondumpGameSession::initialize(pGameSessionMetaInfo);
    m_CharacterID = 0;
    m_pTutorialSessiondumpGameSessionMetaInfo =
        requireMetaInfo<TTutorialSessiondumpGameSessionMetaInfo>(pGameSessionMetaInfo);
    const TTutorialCharacter &character = m_pTutorialSessiondumpGameSessionMetaInfo->getCharacter();

    connectServerMessageHandler(&protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage,
        std::static_pointer_cast<TTutorialSessiondumpGameSession>(shared_from_this()),
        &TTutorialSessiondumpGameSession::onPlayerDataBasicMessageReceived);
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);

    m_pSessiondumpHintsProcessor =
        std::make_shared<tutorial::TSessiondumpHintsProcessor>(m_pSessiondumpHints);
    m_pSessiondumpHintsProcessor->updateCurrentHint();
    connectGameActionHandler(
        m_pSessiondumpHintsProcessor, &tutorial::TSessiondumpHintsProcessor::handleGameAction);
    TInternalGameActionRouter *pRouter = getGameActionRouter()->getInternalRouter().get();
    connect(m_pSessiondumpHintsProcessor.get(), &tutorial::TSessiondumpHintsProcessor::publishGameAction,
        pRouter, &TInternalGameActionRouter::handleGameActionInternal);

    m_pTutorialProgressUploader = std::make_shared<tutorial::TTutorialProgressUploader>(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), character.progressUploadUrl,
        character.sessionIdentifier, character.characterName);
    connect(m_pTutorialProgressUploader.get(), &::shared::TJsonDocumentUploaderBase::finished,
        m_pTutorialProgressUploader.get(), &tutorial::TTutorialProgressUploader::onFinished);

    m_pTutorialSessiondumpGameActionHandler =
        std::make_shared<tutorial::TTutorialSessiondumpGameActionHandler>(
            m_pTutorialProgressUploader, character.characterName);
    connectGameActionHandler(m_pTutorialSessiondumpGameActionHandler,
        &tutorial::TTutorialSessiondumpGameActionHandler::handleGameAction);
    connect(m_pTutorialSessiondumpGameActionHandler.get(),
        &tutorial::TTutorialSessiondumpGameActionHandler::publishGameAction, pRouter,
        &TInternalGameActionRouter::handleGameActionInternal);
}

void TTutorialSessiondumpGameSession::start()
{
    TSessiondumpGameSession::start();
    publishTutorialModeEnabled(true);
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    publishTutorialModeEnabled(false);
}

void TTutorialSessiondumpGameSession::publishTutorialModeEnabled(bool enabled)
{
    getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled));
}

void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    emit disconnected();
}

void TTutorialSessiondumpGameSession::onPlayerDataBasicMessageReceived(
    const protobuf::protocol::GameserverMessagePlayerDataBasic &)
{
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature();
    if (!pPlayer)
        return;
    const TTutorialCharacter &character = m_pTutorialSessiondumpGameSessionMetaInfo->getCharacter();
    pPlayer->setName(character.characterName);
    if (!m_pAppearanceInstanceFactory)
        return;
    pPlayer->setOutfitAppearanceInstance(
        m_pSessiondumpHints->createPlayerOutfit(character.male, m_pAppearanceInstanceFactory));
}

void TTutorialSessiondumpGameSession::onProcessingTimerElapsed()
{
    sessiondump::TSessiondumpPlayer &player = *m_pSessiondumpPlayer;
    if (m_pHintsReply) {
        // The hints are on their way: nothing is replayed that a hint might stop.
        player.setPauseTimestamp(0);
        player.processSessiondump();
        return;
    }
    std::shared_ptr<tutorial::TSessiondumpHintBase> pHint = m_pSessiondumpHintsProcessor->getCurrentHint();
    player.setPauseTimestamp(pHint ? pHint->getTimestamp() : std::numeric_limits<std::int64_t>::max());
    const std::int64_t position = player.getSessiondumpProgress();
    if (pHint && pHint->getTimestamp() <= position) {
        emit player.paused();
        m_pSessiondumpHintsProcessor->updateCurrentHint();
        pHint = m_pSessiondumpHintsProcessor->getCurrentHint();
        while (pHint && pHint->getTimestamp() <= position) {
            m_pSessiondumpHintsProcessor->publishCurrentHint();
            // Read again: a skip among the published actions may have replaced it.
            pHint = m_pSessiondumpHintsProcessor->getCurrentHint();
            if (!pHint || !pHint->isCompleted())
                break;
            m_pSessiondumpHintsProcessor->updateCurrentHint();
            pHint = m_pSessiondumpHintsProcessor->getCurrentHint();
        }
        if (pHint && pHint->getTimestamp() <= position) {
            player.processSessiondump();
            return;
        }
    }
    if (!player.isHeldByPlayer())
        player.resumeProcessing();
    player.processSessiondump();
}

} // namespace dravo::game

/*
 * Runs a live session against the game server, from setup and login to the orderly stop. Incoming
 * packets are decoded by the network stack, handed to the packet processor and published as
 * messages by the queue, whose signals reach the handlers; client messages travel from the
 * handlers' signals through the queue to the client message processor and back to the stack.
 * initialize builds all the objects and only then wires them, so it must come before
 * connectToGameserver. After that, continueProcessing has to be called again and again, as it
 * drives the network and the pings. stop saves the configuration and cuts the connections that
 * could still bring work to the session.
 */
#include "session/live/TGameserverGameSession.h"

#include "appearances/manager/TAppearancesManager.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "authentication/gameserverlogin/TGameserverLoginProcessController.h"
#include "authentication/gameserverlogin/TGameserverLoginRequestData.h"
#include "authentication/gameserverlogin/TLoginProtocolMessageHandler.h"
#include "chat/handlers/TChatGameActionHandler.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/handlers/TContainerGameActionHandler.h"
#include "creaturehandlers/gameactions/TCreaturesGameActionHandler.h"
#include "creaturehandlers/gameactions/TVipGameActionHandler.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/edittext/TEditTextProtocolMessageHandler.h"
#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/spells/TSpellInfoStorage.h"
#include "inputhandling/actionbuttons/TActionButtonGameActionHandler.h"
#include "inputhandling/generic/TGenericGameActionHandler.h"
#include "inputhandling/movement/TPlayerMovementGameActionHandler.h"
#include "inputhandling/movement/TPlayerMovementIntentHandler.h"
#include "inputhandling/usewith/TGatherAllProtocolMessageHandler.h"
#include "inputhandling/usewith/TUseWithGameActionHandler.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/dual/TGameserverDualConnection.h"
#include "network/quality/TNetworkQualityProtocolMessageHandler.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/stack/TGameserverNetworkStack.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/processor/TProtocolServerPacketProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "quickloot/handlers/TManagedContainersProtocolMessageHandler.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"
#include "sessiondump/recorder/TSessiondumpCrashImage.h"
#include "shared/clock/IClockService.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/crypto/THashHelper.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"
#include "trade/handlers/TPlayerTradeGameActionHandler.h"
#include "worldmap/handler/TWorldMapGameActionHandler.h"

#include <QBuffer>
#include <QDebug>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>

namespace dravo::game {

namespace {

namespace pp = dravo::protobuf::protocol;

// The operating system's kind as the login handler numbers it.
int operatingSystemKind()
{
    // Judged by the kernel, not by the product name, so that different Linux distributions all
    // yield 3.
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt"))
        return 1;
    if (kernel == QLatin1String("darwin"))
        return 2;
    if (kernel == QLatin1String("linux"))
        return 3;
    // A kernel that matches none of the names above, for example freebsd, yields 0.
    return 0;
}

// A handler's send signal to the queue's send operation of the same message.
template<typename TSender, typename TMessage>
void connectSender(const std::shared_ptr<TSender> &pSender, void (TSender::*pSignal)(const TMessage &),
    protocol::TProtocolMessageQueue *pQueue, void (protocol::TProtocolMessageQueue::*pSlot)(const TMessage &))
{
    // A handler that was not created is skipped here, which spares the callers a check for each
    // line. TMessage is deduced from both the signal and the slot, so a pair that carries
    // different messages does not compile.
    if (pSender)
        QObject::connect(pSender.get(), pSignal, pQueue, pSlot);
}

QUrl worldUrl(const QString &host, std::int32_t port)
{
    // Each arg call fills the lowest marker that is left: the host replaces %1 first, and the
    // port, written in decimal, then replaces %2.
    return QUrl(QStringLiteral("tcp://%1:%2").arg(host).arg(port));
}

} // namespace

// Stores the arguments and sets up the timer, nothing more. The rest waits for initialize, because
// the recorder made there needs shared_from_this, which works only once a shared_ptr owns the
// session.
TGameserverGameSession::TGameserverGameSession(const TGameSessionDependencies &dependencies,
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> pAuthenticationAndEncryptionInfo,
    TGameserverConnectionSettings connectionSettings)
    : TGameSessionBase(dependencies)
    , m_pAuthenticationAndEncryptionInfo(std::move(pAuthenticationAndEncryptionInfo))
    , m_ConnectionSettings(std::move(connectionSettings))
{
    // One request gives one timeout. The movement handler has to ask again for the next one, and a
    // new request replaces the one still pending.
    m_MovementTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by about five percent, which is 10 ms on a wait of 200
    // ms; the precise type aims at the millisecond, so that steps follow each other evenly.
    m_MovementTimer.setTimerType(Qt::PreciseTimer);
}

// The crash callback holds the recorder weakly: once the session is gone it
// writes nothing, and a newer session's callback is left alone.
TGameserverGameSession::~TGameserverGameSession() = default;

// The order of the steps matters, because later ones take pointers that earlier ones create:
// storages, then handlers, then the network stack, then the login and movement objects, then the
// recorder, and the wiring at the end. A step moved forward would pass on null pointers. The
// session must already be owned by a shared_ptr when this is called.
void TGameserverGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo)
{
    TGameSessionBase::initialize(pGameSessionMetaInfo);
    // The narrowed type is needed for the login data below and for the recorder; the base class
    // works with the general one.
    const auto pMetaInfo = requireMetaInfo<TGameserverGameSessionMetaInfo>(pGameSessionMetaInfo);

    createStorages();
    // Connected as soon as the storage exists and before any message handler is made, so that the
    // first player added is not missed. The manager is also the receiver of the connection, so Qt
    // drops the lambda together with the manager and the captured raw pointer is not used after
    // that.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
        m_pCharacterConfigurationManager.get(),
        [pManager = m_pCharacterConfigurationManager.get()](std::weak_ptr<creatures::TCreature> pPlayer) {
            // The signal carries a weak pointer; if the creature is already gone, no configuration
            // is loaded for it.
            if (const auto pCreature = pPlayer.lock())
                pManager->onPlayerCreatureLoaded(pCreature->getID());
        });
    // Runs this class's override, which also makes the login and network quality handlers.
    // buildNetworkStack connects the stack to the quality handler, so it cannot come first.
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();

    buildNetworkStack();
    // Kept in the session, because connectToGameserver reads it later, when the meta info is no
    // longer at hand.
    m_LoginData = pMetaInfo->getLoginData();
    createLoginAndMovementObjects();
    // Takes the intent handler made by the call just above, so the two lines cannot change places.
    m_pPlayerMovementGameActionHandler =
        std::make_shared<input::TPlayerMovementGameActionHandler>(m_pPlayerMovementIntentHandler);
    std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage = m_pSpellInfoStorage;
    // The button handler gets a function instead of the storage itself. The lambda shares
    // ownership of the storage, so it can be called for as long as the handler lives.
    m_pActionButtonGameActionHandler = std::make_shared<input::TActionButtonGameActionHandler>(
        m_pClientOptions, [pSpellInfoStorage](const QString &text) -> std::uint16_t {
            // parseSpellText returns a pair, of which only the first part is passed on as the
            // spell's number. Without a storage each text yields 0.
            return pSpellInfoStorage ? pSpellInfoStorage->parseSpellText(text).first : 0;
        });

    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the session, so a session on
    // the stack or in a unique_ptr cannot be initialized.
    m_pClientSessiondumpRecorder =
        std::make_shared<sessiondump::TClientSessiondumpRecorder>(shared_from_this());
    // Recording starts before the recorder is connected to the queue below, so the first message
    // already finds it running.
    m_pClientSessiondumpRecorder->startRecording(pMetaInfo);
    installCrashCallback();

    // Comes after all the objects are made, since the wiring reads raw pointers from the members.
    // The recorder in particular must exist, as it is the first object connected there.
    connectProtocolMessageHandlers();
    connectGameActionRouting();
}

// Builds the incoming and the outgoing path, each with its own stream, and joins both to the
// queue. It needs the queue, the network quality handler and non-null authentication info, and it
// must run before createLoginAndMovementObjects, which takes the dual connection from the stack.
void TGameserverGameSession::buildNetworkStack()
{
    // The XTEA helper comes from the same authentication object that the login handler and the
    // login controller hold, so the stack and the login work with one set of keys.
    m_pNetworkStack = std::make_shared<network::TGameserverNetworkStack>(
        m_pClockService, m_pAuthenticationAndEncryptionInfo->getXteaHelper(), m_pClientOptions);

    // Incoming: plain packet bytes are appended to one stream, from which the
    // translator reads message after message; a message may go on in the
    // next packet.
    m_pIncomingMessageStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    // Opened both ways, because the packet processor appends to the stream while the translator
    // reads from it.
    m_pIncomingMessageStream->open(QIODevice::ReadWrite);
    // Copies: appearances loaded later do not change how this session reads.
    auto pServerTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(m_pIncomingMessageStream)),
        m_pAppearancesManager ? m_pAppearancesManager->getSpecialAppearancesForProtocolParsing()
                              : protocol::TSpecialAppearancesForProtocolParsing());
    // In live play a message the translator does not know is an error.
    auto pServerMessageProcessor = std::make_shared<protocol::TProtocolServerMessageProcessor>(
        pServerTranslator, m_pProtocolMessageQueue, true);
    // Must be given the very stream that the translator reads from. With another one the packets
    // would be appended where no message is ever read.
    m_pProtocolServerPacketProcessor = std::make_shared<protocol::TProtocolServerPacketProcessor>(
        m_pIncomingMessageStream, pServerMessageProcessor);

    // Outgoing messages have a stream of their own, so that bytes being written never mix with a
    // partly received message.
    auto pOutgoingMessageStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    pOutgoingMessageStream->open(QIODevice::ReadWrite);
    // The client translator is given an RSA helper in addition to the writer; it is built from the
    // login encryption in the connection settings.
    auto pClientTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
        std::make_shared<protocol::TProtocolWriter>(
            std::make_shared<dravo::shared::TIODeviceWriter>(pOutgoingMessageStream)),
        m_ConnectionSettings.loginEncryption.makeRsaHelper(),
        std::make_shared<protocol::TProtobufObjectPositionHelper>());
    // Requests name objects as the server's messages do: with a tier only for
    // kinds that have tiers.
    if (m_pAppearancesManager)
        pClientTranslator->setSpecialAppearances(
            m_pAppearancesManager->getSpecialAppearancesForProtocolParsing());
    // Shares the stream with the writer inside the translator: what the translator writes there is
    // what the processor turns into a packet.
    m_pProtocolClientMessageProcessor = std::make_shared<protocol::TProtocolClientMessageProcessor>(
        pClientTranslator, pOutgoingMessageStream);

    network::TGameserverNetworkStack *pStack = m_pNetworkStack.get();
    protocol::TProtocolMessageQueue *pQueue = m_pProtocolMessageQueue.get();
    // Connections handed to the connection manager are the ones that stop cuts. The plain connects
    // of this class stay until one of their two ends is destroyed.
    m_ConnectionManager.add(connect(pStack, &network::TGameserverNetworkStack::packetDecoded, this,
        &TGameserverGameSession::onPacketDecoded));
    // Made before the recorder and the handlers are connected to the same signal. Qt calls
    // receivers in the order of connection, so the sequence processor sees a message ahead of
    // them.
    connect(pQueue, &protocol::TProtocolMessageQueue::receivedMessage, pStack->sequenceFlowProcessor().get(),
        &network::TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    connect(pStack->sequenceFlowProcessor().get(),
        &network::TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
        m_pNetworkQualityProtocolMessageHandler.get(),
        &network::TNetworkQualityProtocolMessageHandler::onSendConnectionPing);
    // The last part of the way out: the handlers hand their messages to the queue, and this signal
    // brings them to the session to be written and sent.
    m_ConnectionManager.add(connect(pQueue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        this, &TGameserverGameSession::onClientMessageReadyToProcess));
    network::TGameserverDualConnection *pDual = pStack->dualConnection().get();
    // The login controller is connected to the same error signal later, so the session reports the
    // error before the controller reacts to it.
    connect(pDual, &network::TGameserverDualConnection::error, this,
        &TGameserverGameSession::reportConnectionError);
    // The lambda leaves out whatever the connection's signal carries, since the session's own
    // signal has no arguments. It runs ahead of the login controller, which is connected to the
    // same signal later.
    connect(pDual, &network::TGameserverDualConnection::connected, this, [this] { emit connected(); });
    // Not given to the connection manager, so listeners still learn of the disconnect when the
    // sockets close after stop.
    connect(pDual, &network::TGameserverDualConnection::disconnected, this, &IGameSession::disconnected);
}

void TGameserverGameSession::createLoginAndMovementObjects()
{
    // Shares the dual connection with the stack and the authentication info with the login
    // handler. Its hash helper is also borrowed by connectToGameserver for the digest of the
    // session key.
    m_pGameserverLoginProcessController =
        std::make_shared<authentication::TGameserverLoginProcessController>(m_pNetworkStack->dualConnection(),
            m_pAuthenticationAndEncryptionInfo, std::make_shared<dravo::shared::THashHelper>());
    using authentication::TGameserverLoginProcessController;
    network::TGameserverDualConnection *pDual = m_pNetworkStack->dualConnection().get();
    TGameserverLoginProcessController *pController = m_pGameserverLoginProcessController.get();
    // The controller follows both sockets, the first and the secondary one, and hears of errors
    // and disconnects as well, so that a login under way can react to a lost connection.
    connect(pDual, &network::TGameserverDualConnection::connected, pController,
        &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(pDual, &network::TGameserverDualConnection::secondaryConnected, pController,
        &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    connect(pDual, &network::TGameserverDualConnection::error, pController,
        &TGameserverLoginProcessController::connectionError);
    connect(pDual, &network::TGameserverDualConnection::disconnected, pController,
        &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);

    // The handler gets the session's own storages and player data, not copies of its own making,
    // so it judges a step by the state that the server's messages keep up to date.
    m_pPlayerMovementIntentHandler = std::make_shared<input::TPlayerMovementIntentHandler>(
        m_pGameSessionMetaInfo->getMovementConfiguration(), m_pClientOptions, m_pClockService,
        m_pWorldMapStorage, m_pCreatureStorage, m_pCreatureMovementSpeedCalculator,
        m_pCharacterConfigurationManager->getSidebarOptions(), m_pPlayerData);
    // The player may be in the storage already or may still be on the way. One that is there is
    // handed over directly, because the signal for it has been emitted and waiting for it would
    // leave the handler without a player.
    if (!m_pPlayerCreature.expired())
        m_pPlayerMovementIntentHandler->setPlayerCreature(m_pPlayerCreature);
    else
        connect(this, &IGameSession::playerCreatureAddedToCreatureStorage,
            m_pPlayerMovementIntentHandler.get(), &input::TPlayerMovementIntentHandler::setPlayerCreature);
    // The timer calls update, which can request the next callback through requestTimedCallback,
    // and that starts the timer again. An error in one update is caught by the guard, and the
    // session goes on. The handler is the receiver, so Qt drops the lambda when the handler is
    // destroyed.
    connect(&m_MovementTimer, &QTimer::timeout, m_pPlayerMovementIntentHandler.get(), [this] {
        runGuarded("moving the player", EOnFailure::ContinueSession,
            [this] { m_pPlayerMovementIntentHandler->update(); });
    });
    // In the connection manager, so that stop also ends this loop of request and timeout.
    m_ConnectionManager.add(connect(m_pPlayerMovementIntentHandler.get(),
        &input::TPlayerMovementIntentHandler::requestTimedCallback, this,
        &TGameserverGameSession::onMovementTimedCallbackRequested));
}

void TGameserverGameSession::installCrashCallback()
{
    // The crash writes the image the recorder keeps ready; it never reaches
    // into the recorder or this session, which a crash may find half destroyed.
    ::shared::TCrashHandler::instance().setSessionDataWriter(
        [pImage = m_pClientSessiondumpRecorder->crashImage()](
            int fileDescriptor) { return pImage->writeTo(fileDescriptor); });
}

void TGameserverGameSession::createProtocolMessageHandlers()
{
    // The base class makes the handlers common to all sessions; the two added below are needed for
    // talking to a server.
    TGameSessionBase::createProtocolMessageHandlers();
    // The kind of operating system passes through clientTypeForOperatingSystem first: on Linux
    // operatingSystemKind gives 3, and the handler receives what that function makes of 3.
    m_pLoginProtocolMessageHandler =
        std::make_shared<authentication::TLoginProtocolMessageHandler>(m_pAuthenticationAndEncryptionInfo,
            authentication::clientTypeForOperatingSystem(operatingSystemKind()),
            authentication::loginBuildIdentifier(m_ConnectionSettings.buildRevision));
    m_pNetworkQualityProtocolMessageHandler =
        std::make_shared<network::TNetworkQualityProtocolMessageHandler>(m_pClockService);

    using authentication::TLoginProtocolMessageHandler;
    TLoginProtocolMessageHandler *pLogin = m_pLoginProtocolMessageHandler.get();
    // A signal joined to a signal: listeners connect to the session alone and need not know the
    // login handler. No queue is involved, which is why these connections can be made right after
    // the handler is created.
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginErrorMessage, this,
        &IGameSession::gameLoginErrorMessage);
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginAdviceMessage, this,
        &IGameSession::gameLoginAdviceMessage);
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginWaitMessage, this,
        &IGameSession::gameLoginWaitMessage);
    connect(pLogin, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, this,
        &IGameSession::gameLoginChallengeMessage);
    // Ends in a slot and not in another signal, because the session itself has to act and enable
    // the second connection.
    connect(pLogin, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, this,
        &TGameserverGameSession::onGameReadyForSecondaryConnection);
}

// Must run once, after every object it names has been made. Since Qt calls receivers in the order
// of connection, the order of the blocks is also the order in which handlers see a message: the
// recorder, the handlers of the base class, then those added here.
void TGameserverGameSession::connectProtocolMessageHandlers()
{
    using protocol::TProtocolMessageQueue;
    TProtocolMessageQueue *pQueue = m_pProtocolMessageQueue.get();
    // Recorded before any handler sees it, so that a crash inside a handler
    // still leaves the message that caused it in the recording.
    connect(pQueue, &TProtocolMessageQueue::receivedMessage, m_pClientSessiondumpRecorder.get(),
        &sessiondump::TClientSessiondumpRecorder::handleAnyMessage);

    // The base class's handlers are connected ahead of the login and quality handlers. For a
    // message that both groups receive, the common handlers have therefore finished when the live
    // ones are called.
    TGameSessionBase::connectProtocolMessageHandlers();

    using authentication::TLoginProtocolMessageHandler;
    TLoginProtocolMessageHandler *pLogin = m_pLoginProtocolMessageHandler.get();
    // The login handler listens to the general signal as well as to its own message types below,
    // so it also sees traffic that has nothing to do with the login.
    connect(pQueue, &TProtocolMessageQueue::receivedMessage, pLogin,
        &TLoginProtocolMessageHandler::handleGameserverMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedLoginErrorMessage,
        m_pLoginProtocolMessageHandler, &TLoginProtocolMessageHandler::handleLoginErrorMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedLoginWaitMessage,
        m_pLoginProtocolMessageHandler, &TLoginProtocolMessageHandler::handleLoginWaitMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedLoginAdviceMessage,
        m_pLoginProtocolMessageHandler, &TLoginProtocolMessageHandler::handleLoginAdviceMessage);
    // More than one handler receives this message: the quality handler is connected to it further
    // down, so by then the login handler has already dealt with it.
    connectServerMessageHandler(&TProtocolMessageQueue::receivedLoginSuccessMessage,
        m_pLoginProtocolMessageHandler, &TLoginProtocolMessageHandler::handleLoginSuccessMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage,
        m_pLoginProtocolMessageHandler,
        &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage);
    // Login messages take the same way as all other client messages, through the queue to
    // onClientMessageReadyToProcess. They are therefore dropped like any other if no connection is
    // in use at that moment.
    connect(
        pLogin, &TLoginProtocolMessageHandler::sendLoginMessage, pQueue, &TProtocolMessageQueue::sendLogin);
    connect(pLogin, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, pQueue,
        &TProtocolMessageQueue::sendSecondaryLogin);

    // This handler may be missing. The check keeps a null sender away from the plain connects, for
    // which Qt would only log a warning.
    if (m_pGameProtocolMessageHandler) {
        TGameProtocolMessageHandler *pGame = m_pGameProtocolMessageHandler.get();
        connectServerMessageHandler(&TProtocolMessageQueue::receivedPendingStateEnteredMessage,
            m_pGameProtocolMessageHandler, &TGameProtocolMessageHandler::handlePendingStateEnteredMessage);
        connectServerMessageHandler(&TProtocolMessageQueue::receivedDeadMessage,
            m_pGameProtocolMessageHandler, &TGameProtocolMessageHandler::handleDeadMessage);
        // These two messages of the game handler are joined to the queue here and not again in
        // connectClientMessageSenders; connected in both places, each would be sent twice.
        connect(pGame, &TGameProtocolMessageHandler::sendEnterWorldMessage, pQueue,
            &TProtocolMessageQueue::sendEnterWorld);
        connect(pGame, &TGameProtocolMessageHandler::sendClientDetails, pQueue,
            &TProtocolMessageQueue::sendClientDetails);
    }

    using network::TNetworkQualityProtocolMessageHandler;
    TNetworkQualityProtocolMessageHandler *pQuality = m_pNetworkQualityProtocolMessageHandler.get();
    // Fed with all incoming messages, not only with pings, so that the handler can take any
    // traffic into account.
    connect(pQueue, &TProtocolMessageQueue::receivedMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::onAnyMessage);
    // Two exchanges meet in this handler: pings that come from the server, with the ping back
    // going out, and pings that the session sends, with the server's ping back coming in.
    connectServerMessageHandler(&TProtocolMessageQueue::receivedPingMessage,
        m_pNetworkQualityProtocolMessageHandler, &TNetworkQualityProtocolMessageHandler::onPingMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedPingBackMessage,
        m_pNetworkQualityProtocolMessageHandler, &TNetworkQualityProtocolMessageHandler::onPingBackMessage);
    connectServerMessageHandler(&TProtocolMessageQueue::receivedLoginSuccessMessage,
        m_pNetworkQualityProtocolMessageHandler, &TNetworkQualityProtocolMessageHandler::onLoginSuccess);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pQueue,
        &TProtocolMessageQueue::sendConnectionPingBack);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pQueue,
        &TProtocolMessageQueue::sendPingBack);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pQueue,
        &TProtocolMessageQueue::sendPing);
    // Lost and recovered pings are only passed on as the session's signals; nothing here closes
    // the connection because of them.
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred, this,
        &IGameSession::pingTimeout);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, this,
        &IGameSession::pingTimeoutRecovered);

    // The player handler is optional too, and connectPlayerMovementIntentHandler makes the same
    // check before it wires the movement.
    if (m_pPlayerProtocolMessageHandler)
        connectServerMessageHandler(&TProtocolMessageQueue::receivedWorldEnteredMessage,
            m_pPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::handleWorldEnteredMessage);

    // The outgoing side comes last, when the server's messages already have their handlers.
    connectClientMessageSenders();
    connectPlayerMovementIntentHandler();
}

// Nearly every line goes through connectSender, which leaves out handlers that were not created.
// To add a client message, add one line for each handler that emits it; a line entered twice would
// send the message twice, since the connections are not checked for duplicates.
void TGameserverGameSession::connectClientMessageSenders()
{
    using protocol::TProtocolMessageQueue;
    TProtocolMessageQueue *pQueue = m_pProtocolMessageQueue.get();
    // Each handler's client messages, in the order the handlers are made;
    // a message with more than one sender is connected once per sender.
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendToggleWrapState, pQueue,
        &TProtocolMessageQueue::sendToggleWrapState);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendTurnObject, pQueue,
        &TProtocolMessageQueue::sendTurnObject);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendConfigureShowOffSocket,
        pQueue, &TProtocolMessageQueue::sendConfigureShowOffSocket);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendUseObject, pQueue,
        &TProtocolMessageQueue::sendUseObject);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendLook, pQueue,
        &TProtocolMessageQueue::sendLook);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendBrowseField, pQueue,
        &TProtocolMessageQueue::sendBrowseField);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendQuitGame, pQueue,
        &TProtocolMessageQueue::sendQuitGame);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendRequestResourceBalance,
        pQueue, &TProtocolMessageQueue::sendRequestResourceBalance);
    connectSender(m_pGenericGameActionHandler, &input::TGenericGameActionHandler::sendTeleport, pQueue,
        &TProtocolMessageQueue::sendTeleport);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendAttack, pQueue,
        &TProtocolMessageQueue::sendAttack);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendFollow, pQueue,
        &TProtocolMessageQueue::sendFollow);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendLookAtCreature,
        pQueue, &TProtocolMessageQueue::sendLookAtCreature);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendInspectPlayer,
        pQueue, &TProtocolMessageQueue::sendInspectPlayer);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendInviteToParty,
        pQueue, &TProtocolMessageQueue::sendInviteToParty);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendJoinParty,
        pQueue, &TProtocolMessageQueue::sendJoinParty);
    connectSender(m_pCreaturesGameActionHandler,
        &creatures::TCreaturesGameActionHandler::sendRevokeInvitation, pQueue,
        &TProtocolMessageQueue::sendRevokeInvitation);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendPassLeadership,
        pQueue, &TProtocolMessageQueue::sendPassLeadership);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendLeaveParty,
        pQueue, &TProtocolMessageQueue::sendLeaveParty);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendShareExperience,
        pQueue, &TProtocolMessageQueue::sendShareExperience);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendJoinAggression,
        pQueue, &TProtocolMessageQueue::sendJoinAggression);
    connectSender(m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::sendGreet, pQueue,
        &TProtocolMessageQueue::sendGreet);
    using Chat = chat::TChatGameActionHandler;
    connectSender(m_pChatGameActionHandler, &Chat::sendGetChanneList, pQueue,
        &TProtocolMessageQueue::sendGetChanneList);
    connectSender(
        m_pChatGameActionHandler, &Chat::sendJoinChannel, pQueue, &TProtocolMessageQueue::sendJoinChannel);
    connectSender(
        m_pChatGameActionHandler, &Chat::sendOpenChannel, pQueue, &TProtocolMessageQueue::sendOpenChannel);
    connectSender(m_pChatGameActionHandler, &Chat::sendPrivateChannel, pQueue,
        &TProtocolMessageQueue::sendPrivateChannel);
    connectSender(m_pChatGameActionHandler, &Chat::sendCloseNPCChannel, pQueue,
        &TProtocolMessageQueue::sendCloseNPCChannel);
    connectSender(
        m_pChatGameActionHandler, &Chat::sendLeaveChannel, pQueue, &TProtocolMessageQueue::sendLeaveChannel);
    connectSender(m_pChatGameActionHandler, &Chat::sendInviteToChannel, pQueue,
        &TProtocolMessageQueue::sendInviteToChannel);
    connectSender(m_pChatGameActionHandler, &Chat::sendExcludeFromChannel, pQueue,
        &TProtocolMessageQueue::sendExcludeFromChannel);
    connectSender(
        m_pChatGameActionHandler, &Chat::sendGuildMessage, pQueue, &TProtocolMessageQueue::sendGuildMessage);
    connectSender(
        m_pChatGameActionHandler, &Chat::sendTalkMessage, pQueue, &TProtocolMessageQueue::sendTalkMessage);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendMount, pQueue,
        &TProtocolMessageQueue::sendMount);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendGetOutfit, pQueue,
        &TProtocolMessageQueue::sendGetOutfit);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendSetOutfit, pQueue,
        &TProtocolMessageQueue::sendSetOutfit);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendSetCreaturePodiumConfiguration,
        pQueue, &TProtocolMessageQueue::sendSetCreaturePodiumConfiguration);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendSetHirelingName, pQueue,
        &TProtocolMessageQueue::sendSetHirelingName);
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendSetTactics, pQueue,
        &TProtocolMessageQueue::sendSetTactics);
    // The creature handler above emits this message too. The queue gets both on the same operation
    // and cannot tell them apart.
    connectSender(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::sendInspectPlayer, pQueue,
        &TProtocolMessageQueue::sendInspectPlayer);
    connectSender(m_pWorldMapGameActionHandler, &worldmap::TWorldMapGameActionHandler::sendMoveObject, pQueue,
        &TProtocolMessageQueue::sendMoveObject);
    using Containers = container::TContainerGameActionHandler;
    // Like the world map handler above, the container handler can move objects; both end in the
    // same send operation.
    connectSender(m_pContainerGameActionHandler, &Containers::sendMoveObject, pQueue,
        &TProtocolMessageQueue::sendMoveObject);
    connectSender(m_pContainerGameActionHandler, &Containers::sendEquipObject, pQueue,
        &TProtocolMessageQueue::sendEquipObject);
    connectSender(m_pContainerGameActionHandler, &Containers::sendStashAction, pQueue,
        &TProtocolMessageQueue::sendStashAction);
    connectSender(m_pContainerGameActionHandler, &Containers::sendOpenDepotSearch, pQueue,
        &TProtocolMessageQueue::sendOpenDepotSearch);
    connectSender(m_pContainerGameActionHandler, &Containers::sendCloseDepotSearch, pQueue,
        &TProtocolMessageQueue::sendCloseDepotSearch);
    connectSender(m_pContainerGameActionHandler, &Containers::sendDepotSearchType, pQueue,
        &TProtocolMessageQueue::sendDepotSearchType);
    connectSender(m_pContainerGameActionHandler, &Containers::sendOpenParentContainer, pQueue,
        &TProtocolMessageQueue::sendOpenParentContainer);
    connectSender(m_pContainerGameActionHandler, &Containers::sendDepotSearchRetrieve, pQueue,
        &TProtocolMessageQueue::sendDepotSearchRetrieve);
    // A replay has no server to ask for loot.
    using ManagedContainers = quickloot::TManagedContainersProtocolMessageHandler;
    connectSender(m_pManagedContainersProtocolMessageHandler, &ManagedContainers::sendQuickLoot, pQueue,
        &TProtocolMessageQueue::sendQuickLoot);
    connectSender(m_pManagedContainersProtocolMessageHandler, &ManagedContainers::sendManagedContainer,
        pQueue, &TProtocolMessageQueue::sendManagedContainer);
    connectSender(m_pManagedContainersProtocolMessageHandler, &ManagedContainers::sendQuickLootBlackWhitelist,
        pQueue, &TProtocolMessageQueue::sendQuickLootBlackWhitelist);
    connectSender(m_pUseWithGameActionHandler, &input::TUseWithGameActionHandler::sendUseTwoObjects, pQueue,
        &TProtocolMessageQueue::sendUseTwoObjects);
    connectSender(m_pUseWithGameActionHandler, &input::TUseWithGameActionHandler::sendUseOnCreature, pQueue,
        &TProtocolMessageQueue::sendUseOnCreature);
    connectSender(m_pPlayerTradeGameActionHandler, &trade::TPlayerTradeGameActionHandler::sendTradeObject,
        pQueue, &TProtocolMessageQueue::sendTradeObject);
    connectSender(m_pVipGameActionHandler, &creatures::TVipGameActionHandler::sendAddBuddy, pQueue,
        &TProtocolMessageQueue::sendAddBuddy);
    connectSender(m_pVipGameActionHandler, &creatures::TVipGameActionHandler::sendRemoveBuddy, pQueue,
        &TProtocolMessageQueue::sendRemoveBuddy);
    connectSender(m_pVipGameActionHandler, &creatures::TVipGameActionHandler::sendEditBuddy, pQueue,
        &TProtocolMessageQueue::sendEditBuddy);
    connectSender(m_pVipGameActionHandler, &creatures::TVipGameActionHandler::sendBuddyGroup, pQueue,
        &TProtocolMessageQueue::sendBuddyGroup);
    // This handler and the ones that follow are protocol handlers: they take messages from the
    // server and also send the player's answers, so they appear here beside the game-action
    // handlers.
    connectSender(m_pServerModalDialogProtocolMessageHandler,
        &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pQueue,
        &TProtocolMessageQueue::sendAnswerModalDialog);
    connectSender(m_pEditTextProtocolMessageHandler, &TEditTextProtocolMessageHandler::sendEditText, pQueue,
        &TProtocolMessageQueue::sendEditText);
    connectSender(m_pEditTextProtocolMessageHandler, &TEditTextProtocolMessageHandler::sendEditList, pQueue,
        &TProtocolMessageQueue::sendEditList);
    connectSender(m_pEditTextProtocolMessageHandler, &TEditTextProtocolMessageHandler::sendEditGuildMessage,
        pQueue, &TProtocolMessageQueue::sendEditGuildMessage);
    connectSender(m_pBlessingsProtocolMessageHandler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog,
        pQueue, &TProtocolMessageQueue::sendBlessingsDialog);
    // The remaining send signal of the game handler; its other two were connected in
    // connectProtocolMessageHandlers.
    connectSender(m_pGameProtocolMessageHandler, &TGameProtocolMessageHandler::sendInspectObject, pQueue,
        &TProtocolMessageQueue::sendInspectObject);
    connectSender(m_pGatherAllProtocolMessageHandler, &input::TGatherAllProtocolMessageHandler::sendGatherAll,
        pQueue, &TProtocolMessageQueue::sendGatherAll);
    using Prey = prey::TPreyProtocolMessageHandler;
    connectSender(
        m_pPreyProtocolMessageHandler, &Prey::sendPreyAction, pQueue, &TProtocolMessageQueue::sendPreyAction);
    connectSender(m_pPreyProtocolMessageHandler, &Prey::sendPreyHuntingTaskAction, pQueue,
        &TProtocolMessageQueue::sendPreyHuntingTaskAction);
    // Not a client message: the signal goes to the session instead of the queue. connectSender
    // accepts only the queue as receiver, so the null check is written out here.
    if (m_pGenericGameActionHandler)
        connect(m_pGenericGameActionHandler.get(),
            &input::TGenericGameActionHandler::showCharacterSelectionDialog, this,
            &IGameSession::showCharacterSelectionDialog);
}

void TGameserverGameSession::connectPlayerMovementIntentHandler()
{
    // Movement requests leave through the player handler. Without it the intent handler still
    // runs, but its steps lead nowhere.
    if (!m_pPlayerProtocolMessageHandler)
        return;
    using input::TPlayerMovementIntentHandler;
    TPlayerMovementIntentHandler *pIntent = m_pPlayerMovementIntentHandler.get();
    TPlayerProtocolMessageHandler *pPlayer = m_pPlayerProtocolMessageHandler.get();
    // The steps do not go to the queue directly. They pass through the player handler, whose own
    // signals carry them on, so each direction has one way out whether it came from here or from
    // elsewhere.
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorth, pPlayer,
        &TPlayerProtocolMessageHandler::goNorth);
    connect(
        pIntent, &TPlayerMovementIntentHandler::sendGoEast, pPlayer, &TPlayerProtocolMessageHandler::goEast);
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouth, pPlayer,
        &TPlayerProtocolMessageHandler::goSouth);
    connect(
        pIntent, &TPlayerMovementIntentHandler::sendGoWest, pPlayer, &TPlayerProtocolMessageHandler::goWest);
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorthEast, pPlayer,
        &TPlayerProtocolMessageHandler::goNorthEast);
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouthEast, pPlayer,
        &TPlayerProtocolMessageHandler::goSouthEast);
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouthWest, pPlayer,
        &TPlayerProtocolMessageHandler::goSouthWest);
    connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorthWest, pPlayer,
        &TPlayerProtocolMessageHandler::goNorthWest);
    connect(pIntent, &TPlayerMovementIntentHandler::sendStop, pPlayer, &TPlayerProtocolMessageHandler::stop);
    connect(
        pIntent, &TPlayerMovementIntentHandler::sendCancel, pPlayer, &TPlayerProtocolMessageHandler::cancel);
    // A whole path is handed over in one signal, beside the single steps above and the turns on
    // the spot below.
    connect(
        pIntent, &TPlayerMovementIntentHandler::sendGoPath, pPlayer, &TPlayerProtocolMessageHandler::goPath);
    connect(pIntent, &TPlayerMovementIntentHandler::sendRotateNorth, pPlayer,
        &TPlayerProtocolMessageHandler::rotateNorth);
    connect(pIntent, &TPlayerMovementIntentHandler::sendRotateEast, pPlayer,
        &TPlayerProtocolMessageHandler::rotateEast);
    connect(pIntent, &TPlayerMovementIntentHandler::sendRotateSouth, pPlayer,
        &TPlayerProtocolMessageHandler::rotateSouth);
    connect(pIntent, &TPlayerMovementIntentHandler::sendRotateWest, pPlayer,
        &TPlayerProtocolMessageHandler::rotateWest);
    // Closes the circle: the intent handler reaches the player handler through the signals above,
    // and the player handler now knows the intent handler.
    pPlayer->setMovementIntentHandler(m_pPlayerMovementIntentHandler);
    // The movement game-action handler's cancel goes the same way, so that the
    // common wiring carries it to the queue once.
    connect(m_pPlayerMovementGameActionHandler.get(), &input::TPlayerMovementGameActionHandler::sendCancel,
        pPlayer, &TPlayerProtocolMessageHandler::cancel);
}

// The handlers added here need the movement and button objects that initialize has made. They are
// joined to the router in two directions, first to receive actions and then to publish their own.
void TGameserverGameSession::connectGameActionRouting()
{
    // Handlers see an action in the order in which they were connected, so those of the base class
    // come before the three added below.
    TGameSessionBase::connectGameActionRouting();
    connectGameActionHandler(
        m_pPlayerMovementGameActionHandler, &input::TPlayerMovementGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pPlayerMovementIntentHandler, &input::TPlayerMovementIntentHandler::handleGameAction);
    connectGameActionHandler(
        m_pActionButtonGameActionHandler, &input::TActionButtonGameActionHandler::handleGameAction);
    TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // A published action enters the router as a new one, with a fresh set of router marks, and
    // goes to all handlers, the publisher included. With direct connections this is nested: if a
    // handler publishes B while handling A, all handlers see B before the rest see A. A handler
    // must therefore not answer an action by publishing the same one again, or the calls would
    // never end.
    connect(m_pPlayerMovementGameActionHandler.get(),
        &input::TPlayerMovementGameActionHandler::publishGameAction, pRouter,
        &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerMovementIntentHandler.get(), &input::TPlayerMovementIntentHandler::publishGameAction,
        pRouter, &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pActionButtonGameActionHandler.get(), &input::TActionButtonGameActionHandler::publishGameAction,
        pRouter, &TInternalGameActionRouter::handleGameActionInternal);
}

void TGameserverGameSession::setMinimapServices(
    const std::shared_ptr<minimap::TMinimapTileStorage> &pMinimapTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage> &pMinimapMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &pCyclopediaMapStaticDataStorage)
{
    TGameSessionBase::setMinimapServices(
        pMinimapTileStorage, pMinimapMarkerStorage, pCyclopediaMapStaticDataStorage);
    // Null until createLoginAndMovementObjects has run. Once it exists, the movement handler gets
    // the tile storage as well, since it takes part in finding the way.
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->setMinimapTileStorage(pMinimapTileStorage);
}

std::shared_ptr<authentication::TGameserverLoginProcessController>
TGameserverGameSession::getGameserverLoginProcessController() const
{
    // Null before initialize.
    return m_pGameserverLoginProcessController;
}

std::shared_ptr<authentication::TLoginProtocolMessageHandler>
TGameserverGameSession::getLoginProtocolMessageHandler() const
{
    // Null before createProtocolMessageHandlers has run.
    return m_pLoginProtocolMessageHandler;
}

// Fills in all that the login will need and opens the connection as the last step. It requires
// initialize to have run, as that is where the login data, the controller and the stack come from.
void TGameserverGameSession::connectToGameserver()
{
    const QUrl protectedUrl = worldUrl(m_LoginData.protectedHost, m_LoginData.protectedPort);
    const QUrl unprotectedUrl = worldUrl(m_LoginData.unprotectedHost, m_LoginData.unprotectedPort);
    ::shared::TCrashHandler &crashHandler = ::shared::TCrashHandler::instance();
    // Set before the attempt to connect, so that a crash during the connection or the login
    // already carries both addresses.
    crashHandler.setAnnotation(QStringLiteral("ProtectedWorldAddress"), protectedUrl.toString());
    crashHandler.setAnnotation(QStringLiteral("UnprotectedWorldAddress"), unprotectedUrl.toString());

    // Only the world name is set here; the other login values go into the authentication info
    // below.
    auto pRequestData = std::make_shared<authentication::TGameserverLoginRequestData>();
    pRequestData->worldName = m_LoginData.worldName;
    m_pGameserverLoginProcessController->setLoginRequestData(pRequestData);

    // Names the two addresses and the character; the account's values are left out of the line.
    qInfo().noquote() << QStringLiteral(
        "Connection to gameserver %1 (unprotected: %2) requested for the character %3")
                             .arg(protectedUrl.toString(), unprotectedUrl.toString(),
                                 m_LoginData.characterName);

    // The same object that the login handler and the login controller hold, so the values set
    // through this reference are there when the login message is put together.
    authentication::TAuthenticationAndEncryptionInfo &info = *m_pAuthenticationAndEncryptionInfo;
    info.setCharacterName(m_LoginData.characterName);
    info.setSessionKey(m_LoginData.sessionKey);
    info.setEMailAddress(m_LoginData.emailAddress);
    info.setPassword(m_LoginData.password);
    // SHA-1 gives 20 bytes, so the digest is a text of 40 hexadecimal digits, with the letters in
    // upper case. It is taken from the key's Latin-1 bytes; another encoding or lower-case letters
    // would give a different text for the same key.
    info.setSessionKeyDigest(QString::fromLatin1(m_pGameserverLoginProcessController->getHashHelper()
                                                     ->calculateSha1(m_LoginData.sessionKey.toLatin1())
                                                     .toHex()
                                                     .toUpper()));
    info.setAssetsHash(m_LoginData.assetsHash);

    // Stays at the end: once the connection stands, its signal sets the login controller going,
    // and that needs the request data and the authentication info complete.
    m_pNetworkStack->connectToGameserver(protectedUrl, unprotectedUrl, m_LoginData.worldName);
}

void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    // Reached when the login handler announces that the game is ready for it; until then the
    // session runs on its first connection.
    m_pNetworkStack->dualConnection()->enableSecondaryConnection();
}

void TGameserverGameSession::continueProcessing()
{
    // A failure here ends the session, unlike the guarded steps for movement and sending, because
    // without a working connection there is nothing to go on with.
    runGuarded("keeping the connection to the game server", EOnFailure::EndSession, [this] {
        // First in the tick, so that the login state read below takes in what this tick has
        // received.
        m_pNetworkStack->processNetworkTick();
        const bool loginSuccessful =
            m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoginSuccessful();
        // No pings before the login has succeeded.
        if (loginSuccessful)
            m_pNetworkQualityProtocolMessageHandler->checkPing();
        reportWhatPingsWaitFor(loginSuccessful);
    });
}

// A session that never pings shows in the log what it was waiting for.
void TGameserverGameSession::reportWhatPingsWaitFor(bool loginSuccessful)
{
    // An empty text means that nothing is being waited for. In a usual start the value goes from
    // the connection, to the login, to empty, and each change gives one line in the log.
    QString waitFor;
    if (getConnectionStatus() == 0)
        waitFor = QStringLiteral("a connection to the game server");
    else if (!loginSuccessful)
        waitFor = QStringLiteral("the login to succeed");
    // Called on every tick, so only a change is logged. If the connection is lost later, the text
    // changes back and the wait is logged again.
    if (waitFor == m_PingsWaitFor)
        return;
    m_PingsWaitFor = waitFor;
    if (waitFor.isEmpty())
        qInfo() << "Pings to the game server start: the login succeeded";
    else
        qInfo().noquote() << QStringLiteral("Pings to the game server wait for %1").arg(waitFor);
}

void TGameserverGameSession::updateBeforeRendering()
{
    // The same update that the movement timer runs. Calling it here as well lets a step start with
    // the picture about to be drawn instead of waiting for the timer.
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->update();
}

std::optional<std::int64_t> TGameserverGameSession::getNetworkQualityValue() const
{
    // No value is different from a latency of 0: before the first measurement the caller gets
    // nullopt and can show that nothing is known yet.
    if (!m_pNetworkQualityProtocolMessageHandler ||
        !m_pNetworkQualityProtocolMessageHandler->isLatencyMeasured())
        return std::nullopt;
    return m_pNetworkQualityProtocolMessageHandler->latency();
}

std::uint32_t TGameserverGameSession::getConnectionStatus() const
{
    // Can be asked before initialize, when there is no stack; the answer is then the 0 that
    // reportWhatPingsWaitFor takes as no connection.
    if (!m_pNetworkStack)
        return 0;
    return static_cast<std::uint32_t>(m_pNetworkStack->dualConnection()->connectionsUsed());
}

// Can also be called on a session that was never fully initialized, hence the null checks.
void TGameserverGameSession::stop()
{
    if (m_pCharacterConfigurationManager) {
        // Saved first, while everything the configuration may draw on is still in place. The guard
        // keeps a failed save from stopping the disconnect below.
        runGuarded("saving the character configuration", EOnFailure::ContinueSession,
            [this] { m_pCharacterConfigurationManager->saveConfiguration(); });
    }
    if (m_pNetworkStack)
        m_pNetworkStack->disconnectFromGameserver();
    // Sockets may still deliver data while they close. Once the processor is stopped,
    // onPacketDecoded ignores such packets and onClientMessageReadyToProcess sends nothing.
    if (m_pProtocolServerPacketProcessor)
        m_pProtocolServerPacketProcessor->stop();
    m_MovementTimer.stop();
    // Also cuts requestTimedCallback. Otherwise a later updateBeforeRendering could start the
    // movement timer again after it was stopped above.
    m_ConnectionManager.disconnectAll();
}

// Takes one decrypted packet from the stack to the processor. If packet 17 fails, the connection
// is aborted with an error that names 17, and the error signal carries this to the session and to
// the login controller.
void TGameserverGameSession::onPacketDecoded(const network::TGameserverNetworkPacket &packet)
{
    // A packet that arrives after the processor was stopped is ignored and does not count as an
    // error.
    if (m_pProtocolServerPacketProcessor->isStopped())
        return;
    // The processor has logged what failed; the messages after it are lost
    // and the stream can no longer be read in step.
    if (!m_pProtocolServerPacketProcessor->processPacket(
            packet.data, packet.reserved, packet.sequence, packet.connectionType))
        m_pNetworkStack->dualConnection()->abortWithError(
            QStringLiteral("Packet %1 could not be processed").arg(packet.sequence));
}

// Messages are not kept for later: what a handler sends while no connection is in use is dropped.
void TGameserverGameSession::onClientMessageReadyToProcess(
    const std::shared_ptr<pp::GameclientMessage> &pMessage)
{
    // A stopped session sends nothing more, though its sockets may still be
    // closing.
    if (m_pProtocolServerPacketProcessor->isStopped() ||
        m_pNetworkStack->dualConnection()->connectionsUsed() == network::EConnectionsUsed::NoConnection)
        return;
    // A message that cannot be written is dropped whole; the stream stays in step.
    runGuarded("sending a client message", EOnFailure::ContinueSession, [this, &pMessage] {
        // The processor may return no packet, and then nothing is sent.
        if (const auto packet = m_pProtocolClientMessageProcessor->processMessage(pMessage))
            m_pNetworkStack->sendPacket(*packet);
    });
}

void TGameserverGameSession::onMovementTimedCallbackRequested(::shared::TMilliseconds When)
{
    // When is a point in time on the session's clock, not a duration. With When at 5000 and the
    // clock at 4800 the timer waits 200 ms.
    const ::shared::TMilliseconds interval = When - m_pClockService->getCurrentTimeMilliseconds();
    // A time already past, such as 4700 at 4800, gives -100 and is raised to 0, so the timer fires
    // as soon as the event loop runs again. The upper limit is one hour, 3,600,000 ms, which fits
    // into an int; a callback two hours away would come after one, and the handler then has to ask
    // again.
    m_MovementTimer.start(static_cast<int>(std::clamp<::shared::TMilliseconds>(interval, 0, 60 * 60 * 1000)));
}

} // namespace dravo::game

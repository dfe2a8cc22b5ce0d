// The game client's session queue: from the chosen character to a running
// live session, the hand-over of the current session, and the session's end.

#include "assets/loading/TAssetManager.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "authentication/view/disconnect/TGameSessionDisconnectReactionController.h"
#include "authentication/view/login/TAuthenticationProcessController.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/console/TChatController.h"
#include "client/buildidentity/BuildIdentity.h"
#include "client/gameclient/TGameClient.h"
#include "config/backup/TSettingsBackup.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/modeswitcher/TClientOptionsModeSwitcher.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "input/gameactions/TGameActionValue.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "screenshot/TScreenshotManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "session/live/TGameserverGameSession.h"
#include "session/replay/TSessiondumpGameSession.h"
#include "session/tutorial/TTutorialSessiondumpGameSession.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "store/view/TStoreDialogController.h"
#include "systemsurvey/TFrameRateTracking.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTimer>
#include <QUuid>
#include <QtDebug>

#include <algorithm>

namespace dravo::client {

namespace {

// The game servers' public key; a test world names its own.
QString gameserverPublicModulus(const config::TDravoConfig &config)
{
    // The settings object belongs to the configuration and is used by others, so the group opened
    // here has to be closed again; left open, it would put NETWORK/ before every later key. The
    // default modulus applies when the key is absent.
    QSettings &settings = *config.getSettings();
    settings.beginGroup(QStringLiteral("NETWORK"));
    const QString modulus = settings
                                .value(QStringLiteral("gameserverPublicKeyModulus"),
                                    protocol::TLoginEncryptionSettings::defaultPublicModulusHex())
                                .toString();
    settings.endGroup();
    return modulus;
}

// The first recording of the tutorial catalog, for a character still in the
// tutorial; none when the catalog names none.
std::shared_ptr<game::TGameSessionMetaInfo> tutorialMetaInfo(const QJsonDocument &catalog,
    const config::TDravoConfig &config, const authentication::TCharacterLoginData &character)
{
    // Qt's JSON getters answer a missing key or a wrong type with an empty value. A catalog
    // without the list, or with something else in its place, therefore ends like one with an empty
    // list: no tutorial.
    const QJsonArray recordings = catalog.object().value(QStringLiteral("sessiondumps")).toArray();
    if (recordings.isEmpty())
        return nullptr;
    const QJsonObject recording = recordings.first().toObject();
    game::TSessiondumpSource source;
    source.sessiondumpUrl = QUrl(recording.value(QStringLiteral("url")).toString());
    source.hintsUrl = QUrl(recording.value(QStringLiteral("hints")).toString());
    // JSON numbers arrive as doubles, and a missing one reads as 0.0. The lower bound comes before
    // the cast because converting a negative double to an unsigned type is undefined: -5 becomes
    // 0, while 2048 stays 2048.
    source.fileSize =
        static_cast<std::uint64_t>(std::max(0.0, recording.value(QStringLiteral("filesize")).toDouble()));
    source.durationMilliseconds = static_cast<std::uint64_t>(
        std::max(0.0, recording.value(QStringLiteral("durationMilliseconds")).toDouble()));
    game::TTutorialCharacter tutorialCharacter;
    tutorialCharacter.characterName = character.characterName;
    tutorialCharacter.male = character.isMale;
    tutorialCharacter.progressUploadUrl = config.getUrl(QStringLiteral("tutorialProgressWebService"), QUrl());
    // The progress service learns this run by a name of its own, never by the
    // account's session key.
    tutorialCharacter.sessionIdentifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A recording takes the default movement settings, whereas the live session in
    // onConnectClientToGameserver() takes the configured ones.
    return std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>(
        game::readGameSessionSettings(config, game::EMovementSettings::Defaults), std::move(source),
        std::move(tutorialCharacter));
}

} // namespace

// Enters the game with the character chosen in the login process. Without a session it shows the
// connecting dialog and starts the connection; with one it only asks for the logout and is called
// again by onGameSessionDisconnected() once that is done.
void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    completeUserInterface();
    // Nothing is published without the disconnect reactions, since the quit would not be
    // remembered and no reconnect would follow, nor when a quit is already under way.
    if (m_pCurrentGameSession) {
        // Log out first; the session's end connects the character chosen
        // meanwhile. The disconnect reactions remember the quit from the
        // action itself.
        if (!m_pGameSessionDisconnectReactionController ||
            m_pGameSessionDisconnectReactionController->isQuitRequested())
            return;
        // The rest happens when the session has ended: onGameSessionDisconnected() finds the quit
        // request, clears it and comes back here, this time without a current session.
        emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(false));
        return;
    }
    m_pConnectingDialog->setupMessageDialog(
        qtTrId("connecting_caption"), qtTrId("connecting_description"), gamewindow::makeCancelButton());
    // A zero timer runs the connection from the event loop, after this method and its callers have
    // returned. The dialog gets its chance to appear before the session is set up, and a reconnect
    // does not start in the middle of handling the previous disconnect.
    QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
}

// Turns the chosen character into a queue of one or two sessions and starts the first. The others
// follow from onGameSessionDisconnected(), each when the one before it has ended.
void TGameClient::onConnectClientToGameserver()
{
    // Entries left from an earlier attempt would otherwise be played before the character chosen
    // now.
    m_QueuedGameSessionMetaInfos.clear();
    const std::vector<authentication::TCharacterLoginData> characters =
        m_pAuthenticationProcessController->selectedCharacters();
    // Only a single selected character is queued. With none or several the queue stays empty, and
    // autoconnectNextGameSessionInQueue() returns without doing anything.
    if (characters.size() == 1) {
        const authentication::TCharacterLoginData &character = characters.front();
        game::TGameserverLoginData loginData;
        // The password stays with the login process: the game server takes the
        // session key, and every copy of the password is one more to wipe.
        loginData.emailAddress = m_pAuthenticationProcessController->eMailAddress();
        loginData.twoFactorToken = m_pAuthenticationProcessController->twoFactorToken();
        loginData.emailCode = m_pAuthenticationProcessController->eMailCode();
        loginData.stayLoggedIn = m_pAuthenticationProcessController->stayLoggedIn();
        loginData.sessionKey = m_pAuthenticationProcessController->sessionKey();
        loginData.characterName = character.characterName;
        loginData.unprotectedHost = character.externalAddressUnprotected;
        loginData.protectedHost = character.externalAddressProtected;
        loginData.unprotectedPort = character.externalPortUnprotected;
        loginData.protectedPort = character.externalPortProtected;
        loginData.worldName = character.worldName;
        // The position in the list carries the meaning: first a constant 0, then the tutorial
        // flag, then the sex. A female character still in the tutorial gives { 0, 1, 0 }.
        loginData.entryFlags = { 0, static_cast<std::uint8_t>(character.tutorial),
            static_cast<std::uint8_t>(character.isMale) };
        loginData.assetsHash = m_pAssetManager ? m_pAssetManager->getAssetsHash() : QString();
        // A character still in the tutorial plays its recording first.
        if (character.tutorial && m_pDravoFileSystemHelper)
            if (auto pTutorial =
                    tutorialMetaInfo(m_pDravoFileSystemHelper->readTutorialCatalog(), *m_pConfig, character))
                m_QueuedGameSessionMetaInfos.push_back(std::move(pTutorial));
        // The live session goes in last. For a tutorial character the queue is then recording,
        // live: the recording is taken at once, and the live session waits until it ends. For any
        // other character the live session is the only entry.
        m_QueuedGameSessionMetaInfos.push_back(std::make_shared<game::TGameserverGameSessionMetaInfo>(
            game::readGameSessionSettings(*m_pConfig, game::EMovementSettings::FromConfiguration),
            std::move(loginData)));
    }
    autoconnectNextGameSessionInQueue();
}

// Takes one entry from the front of the queue and starts it as a replay or as a live session. It
// is called for the first entry and again at each session's end while entries remain, so it must
// not loop over the queue itself.
void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_QueuedGameSessionMetaInfos.empty())
        return;
    // Copied before the pop, which destroys the queue's own pointer. This copy keeps the meta info
    // alive for the rest of the method.
    const std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo = m_QueuedGameSessionMetaInfos.front();
    m_QueuedGameSessionMetaInfos.pop_front();
    // Recordings branch off here, before anything that only a game server login needs: encryption,
    // crash annotations and the world of the prices. startReplaySession() tells the tutorial from
    // a plain recording by its kind.
    if (std::dynamic_pointer_cast<game::TSessiondumpGameSessionMetaInfo>(pMetaInfo)) {
        startReplaySession(pMetaInfo);
        return;
    }
    const auto pLiveMetaInfo = std::dynamic_pointer_cast<game::TGameserverGameSessionMetaInfo>(pMetaInfo);
    // The entry has already left the queue, so an unknown kind cannot block the entries behind it.
    if (!pLiveMetaInfo) {
        qWarning() << "A session of kind" << pMetaInfo->getKind() << "cannot be started; it is dropped";
        return;
    }

    // The previous session is stopped and detached before anything is switched to the new
    // character. onGameSessionDisconnected() relies on this when more sessions are queued: it
    // comes here without letting go of the ended one itself.
    setCurrentGameSession(nullptr);
    const game::TGameserverLoginData &loginData = pLiveMetaInfo->getLoginData();
    ::shared::TCrashHandler::instance().setAnnotation(QStringLiteral("Character"), loginData.characterName);
    ::shared::TCrashHandler::instance().setAnnotation(QStringLiteral("Server"), loginData.worldName);
    // Market prices belong to the world of the session.
    gameSessionDependencies().pItemPriceStorage->setCurrentWorld(loginData.worldName);

    // Each session enciphers with its own key, drawn again at the login.
    auto pXteaHelper = std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    // The info and the session work with the same cipher helper through a shared pointer. The key
    // is generated before the session receives the info.
    auto pInfo = std::make_shared<authentication::TAuthenticationAndEncryptionInfo>(pXteaHelper);
    pInfo->generateXteaKey();

    game::TGameserverConnectionSettings connectionSettings;
    connectionSettings.loginEncryption.publicModulusHex = gameserverPublicModulus(*m_pConfig);
    connectionSettings.buildRevision = kBuildRevision;
    std::shared_ptr<game::TGameserverGameSession> pSession;
    // Both the constructor and initialize() may throw. The new session is not current yet at that
    // point, so after a failure the client simply has no session, and the connecting dialog must
    // be closed here because no later signal would do it.
    try {
        pSession = std::make_shared<game::TGameserverGameSession>(
            gameSessionDependencies(), pInfo, connectionSettings);
        pSession->initialize(pLiveMetaInfo);
    } catch (const std::exception &exception) {
        m_pConnectingDialog->closeDialog();
        emit showErrorAsPopupAndCriticalLog(QStringLiteral("The game session could not be set up: %1")
                                                .arg(QString::fromUtf8(exception.what())));
        return;
    }
    // Only a session that was initialized becomes current, and it does so before it connects. The
    // chat, the sidebars and the other parts are attached by the time the first server message can
    // arrive.
    setCurrentGameSession(pSession);

    game::TGameserverGameSession *pRaw = pSession.get();
    // These three connections are made here rather than in attachGameSession(), so a replay does
    // not get them. Adding them to m_GameSessionConnections lets detachCurrentGameSession() cut
    // them with the rest.
    m_GameSessionConnections.add(connect(pRaw, &game::IGameSession::showCharacterSelectionDialog, this,
        &TGameClient::onShowCharacterSelectionDialogRequested));
    m_GameSessionConnections.add(connect(
        pRaw, &game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice));
    m_GameSessionConnections.add(connect(
        pRaw, &game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError));
    // Comes after every connection above, since a signal sent during connecting would otherwise
    // find no receiver.
    pSession->connectToGameserver();
    pSession->start();
    // Only a warning: the session goes on, and the pings begin once the timer runs.
    if (!m_NetworkTickTimer.isActive())
        qWarning() << "The game session starts before the network ticks run: it sends no ping until they do";
}

// Bundles the services a session is built from. They belong to the client and are shared by
// successive sessions, so whatever one session changes in them is still there for the next.
game::TGameSessionDependencies TGameClient::gameSessionDependencies()
{
    // Made at the first call and kept from then on. That is why
    // autoconnectNextGameSessionInQueue() can set the world on the storage of one bundle and pass
    // a second bundle to the session: both point to the same storage.
    if (!m_pItemPriceStorage)
        m_pItemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(m_pAppearancesManager);
    game::TGameSessionDependencies dependencies;
    dependencies.pFileSystemHelper = m_pDravoFileSystemHelper;
    dependencies.pAppearancesManager = m_pAppearancesManager;
    dependencies.pAppearanceInstanceFactory = m_pAppearanceInstanceFactory;
    dependencies.pClientOptions = m_pClientOptions;
    // The settings backup has to exist before the first session, as it is dereferenced here
    // without a check.
    dependencies.pSettingsFilesHold = m_pSettingsBackup->filesHold();
    dependencies.pPlayerFileWriter = m_pPlayerFileWriter;
    dependencies.pClockService = m_pClockService;
    dependencies.pItemPriceStorage = m_pItemPriceStorage;
    // The one dependency made anew at each call; the others are the client's own objects.
    dependencies.pUrlTools = std::make_shared<shared::TDravoUrlTools>();
    dependencies.pKeyboardShortcutHandler = m_pKeyboardShortcutHandler;
    dependencies.pSpellInfoStorage = m_pSpellInfoStorage;
    dependencies.pPassiveAbilityInfoStorage = m_pPassiveAbilityInfoStorage;
    dependencies.pSoundController = m_pSoundController;
    return dependencies;
}

// Counterpart of the live start for recordings. Here the previous session is not let go
// beforehand: setCurrentGameSession() replaces it once the new one is initialized, so a failed
// setup leaves the current session as it was.
void TGameClient::startReplaySession(const std::shared_ptr<game::TGameSessionMetaInfo> &pMetaInfo)
{
    std::shared_ptr<game::TSessiondumpGameSession> pSession;
    try {
        // A tutorial recording has its own kind of session. Both branches end in the same base
        // type, so setup, failure and start need no further distinction.
        if (pMetaInfo->getKind() == game::TutorialSessiondumpGameSession)
            pSession = std::make_shared<game::TTutorialSessiondumpGameSession>(gameSessionDependencies());
        else
            pSession = std::make_shared<game::TSessiondumpGameSession>(gameSessionDependencies());
        pSession->initialize(pMetaInfo);
    } catch (const std::exception &exception) {
        m_pConnectingDialog->closeDialog();
        emit showErrorAsPopupAndCriticalLog(QStringLiteral("The recorded session could not be set up: %1")
                                                .arg(QString::fromUtf8(exception.what())));
        return;
    }
    // As with a live session, the client's parts are attached before playback starts, so they see
    // it from its first message.
    setCurrentGameSession(pSession);
    pSession->start();
}

// The one way to change the current session; null means there is none afterwards. The order
// matters: the disconnect reactions are told first, the old session is detached, the game screen
// is built if needed, the new session is attached, and only then do the client's parts receive it.
void TGameClient::setCurrentGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Letting a session go must not build an interface, so this is done only for a real one.
    if (pGameSession)
        completeUserInterface();
    // First, so that the end of a session let go here (a quit, the next
    // session) is not taken for a lost connection.
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->connectToGameSession(pGameSession);
    // The next session is passed along so that setting the current one again does not stop it.
    // After this call m_pCurrentGameSession is null.
    detachCurrentGameSession(pGameSession);
    // Built before the session is handed round, so that it reaches the new
    // parts once, as it reaches the others.
    if (pGameSession)
        buildGameScreen();
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->setGameSession(pGameSession);
    // The parameter is empty after the move, so everything below has to use the member.
    m_pCurrentGameSession = std::move(pGameSession);
    if (m_pCurrentGameSession)
        attachGameSession(m_pCurrentGameSession);
    // Casting a null pointer gives null again, so at the end of a session the sound is
    // disconnected by the same line that connects it at the start. A session that is not a
    // TGameSessionBase has no sound either.
    const auto pSessionBase = std::dynamic_pointer_cast<game::TGameSessionBase>(m_pCurrentGameSession);
    connectSoundToGameSession(pSessionBase ? pSessionBase->getSoundGameSession() : nullptr);
    // From here on each part is told of the change, of a null session just as of a real one. A new
    // part that works with the session needs its line here, or it would not learn that the session
    // has changed.
    handSidebarsGameSession();
    handActionBarsGameSession();
    if (m_pChatController)
        m_pChatController->setGameSession(m_pCurrentGameSession);
    handCharacterPanelsGameSession();
    handServerDialogsGameSession();
    handMarketGameSession();
    handOutfitDialogsGameSession();
    if (m_pStoreDialogController)
        m_pStoreDialogController->setGameSession(m_pCurrentGameSession);
    if (m_pStoreAndResourceBalanceHelper)
        m_pStoreAndResourceBalanceHelper->connectToGameSession(m_pCurrentGameSession);
    handCyclopediaGameSession();
    handRewardAndQuestDialogsGameSession();
    handOptionsMenuDialogGameSession();
    handHighscoresAndTeamFinderGameSession();
    handPreyGameSession();
    handSocialGameSession();
    handImbuingGameSession();
    handExaltationForgeGameSession();
    handSkillWheelGameSession();
    handNewsDialogsGameSession();
    if (m_pClientOptionsModeSwitcher)
        m_pClientOptionsModeSwitcher->connectToGameSession(m_pCurrentGameSession);
    if (m_pScreenshotManager)
        m_pScreenshotManager->setGameSession(m_pCurrentGameSession);
    handOperatingSystemDescription();
    handReportDialogsGameSession();
    if (m_pMapWindowController)
        m_pMapWindowController->connectWorldMapToGameSession(m_pCurrentGameSession);
}

// Undoes attachGameSession() and leaves the member null. std::exchange empties it before
// currentGamesessionDisconnected is emitted, so a slot that asks for the current session finds
// none, while the signal's argument keeps the old one alive until directly connected slots have
// finished.
void TGameClient::detachCurrentGameSession(const std::shared_ptr<game::IGameSession> &pNextGameSession)
{
    if (!m_pCurrentGameSession)
        return;
    auto *pSessionRouter = dynamic_cast<game::TGameSessionBase *>(m_pCurrentGameSession.get());
    if (pSessionRouter && m_pGameActionRouter) {
        game::TInternalGameActionRouter *pClientRouter = m_pGameActionRouter->getInternalRouter().get();
        game::TInternalGameActionRouter *pRouter =
            pSessionRouter->getGameActionRouter()->getInternalRouter().get();
        // Both directions of the bridge between the routers are cut, in the same pairs
        // attachGameSession() connects. If one stayed, actions in the client would still reach the
        // old session, or its actions the client.
        disconnect(pClientRouter, &game::TInternalGameActionRouter::publishGameActionBetweenRouters, pRouter,
            &game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
        disconnect(pRouter, &game::TInternalGameActionRouter::publishGameActionBetweenRouters, pClientRouter,
            &game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
    }
    // Covers the recorded connections: the player creature's from attachGameSession() and, for a
    // live session, the three of the login.
    m_GameSessionConnections.disconnectAll();
    // Cuts whatever else leads from the session to this object, for connections that were not
    // recorded.
    disconnect(m_pCurrentGameSession.get(), nullptr, this, nullptr);
    // The wrappers are receivers of their own, so the call above does not reach them. They are cut
    // before stop(), because a disconnected signal sent while stopping would otherwise be taken
    // for a further end of a session.
    m_GameSessionConnectedWrapper.connections().disconnectAll();
    m_GameSessionLoginSuccessfulWrapper.connections().disconnectAll();
    m_GameSessionDisconnectedWrapper.connections().disconnectAll();
    // A session let go without its end (a new session, a quit) ends its
    // traffic here, so that it does not stay connected while it is released.
    if (m_pCurrentGameSession != pNextGameSession)
        m_pCurrentGameSession->stop();
    // The services outlive the session and are taken back from it while it still exists.
    m_pCurrentGameSession->setChatService(nullptr);
    m_pWhiteBlacklist->setGameSession(nullptr);
    m_pCurrentGameSession->setCommonService(nullptr);
    m_pCurrentGameSession->setMinimapServices(nullptr, nullptr, nullptr);
    // This storage was obtained from the session, so the minimap gives it up before the session is
    // released.
    m_pMinimapTileStorage->setWorldMapStorage(nullptr);
    // What follows the session, the frame-rate history's last samples among
    // it, is told once the session is let go.
    emit currentGamesessionDisconnected(std::exchange(m_pCurrentGameSession, nullptr));
}

// Connects a session with the client's router, services and signal wrappers. It expects a session
// that is not null, already stored as the current one, with the previous one detached; otherwise
// two sessions would feed the same wrappers.
void TGameClient::attachGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    // Only a TGameSessionBase has a router to bridge. Any other session still gets the services
    // and signals below.
    if (auto *pSession = dynamic_cast<game::TGameSessionBase *>(pGameSession.get());
        pSession && m_pGameActionRouter) {
        game::TInternalGameActionRouter *pClientRouter = m_pGameActionRouter->getInternalRouter().get();
        game::TInternalGameActionRouter *pRouter = pSession->getGameActionRouter()->getInternalRouter().get();
        // An action passed between routers arrives at the other side, whichever side published it.
        // Every connect here needs its disconnect in detachCurrentGameSession().
        connect(pClientRouter, &game::TInternalGameActionRouter::publishGameActionBetweenRouters, pRouter,
            &game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
        connect(pRouter, &game::TInternalGameActionRouter::publishGameActionBetweenRouters, pClientRouter,
            &game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
    }
    pGameSession->setCommonService(m_pPremiumTimeStorage);
    pGameSession->setChatService(m_pWhiteBlacklist);
    m_pWhiteBlacklist->setGameSession(pGameSession);
    // Without the walking costs of the fields seen no path can be planned.
    m_pMinimapTileStorage->setWorldMapStorage(pGameSession->getWorldMapStorage());
    pGameSession->setMinimapServices(
        m_pMinimapTileStorage, m_pMinimapMarkerStorage, m_pCyclopediaMapStaticDataStorage);
    // Recorded so that the detaching ends it and the creature of an old session is not reported.
    m_GameSessionConnections.add(
        connect(pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TGameClient::onPlayerCreatureAddedToCreatureStorage));

    game::IGameSession *pRaw = pGameSession.get();
    // The session's signals go to wrappers that belong to the client, so whoever listens to a
    // wrapper need not be connected again for each session.
    m_GameSessionConnectedWrapper.connections().add(connect(pRaw, &game::IGameSession::connected,
        &m_GameSessionConnectedWrapper, &::shared::TQtConnectionWrapper::onSignalEmitted));
    m_GameSessionLoginSuccessfulWrapper.connections().add(
        connect(pRaw, &game::IGameSession::gameLoginSuccessful, &m_GameSessionLoginSuccessfulWrapper,
            &::shared::TQtConnectionWrapper::onSignalEmitted));
    m_GameSessionDisconnectedWrapper.connections().add(connect(pRaw, &game::IGameSession::disconnected,
        &m_GameSessionDisconnectedWrapper, &::shared::TQtConnectionWrapper::onSignalEmitted));
    // A connection error runs into the same wrapper as an ordinary disconnect, so both ends of a
    // session are handled in one place. Should a session send both, the wrapper receives two
    // signals.
    m_GameSessionDisconnectedWrapper.connections().add(connect(pRaw, &game::IGameSession::connectionError,
        &m_GameSessionDisconnectedWrapper, &::shared::TQtConnectionWrapper::onSignalEmitted));
    // The wrappers live longer than a session. Without the reset, the count of the last session
    // would go on in this one.
    m_GameSessionConnectedWrapper.resetEmissionCount();
    m_GameSessionLoginSuccessfulWrapper.resetEmissionCount();
    m_GameSessionDisconnectedWrapper.resetEmissionCount();
}

void TGameClient::onGameSessionLoginAdvice(QString LoginAdvice)
{
    // onGameSessionDisconnected() closes this dialog, so the advice does not outlast its session.
    m_pLoginAdviceDialog->setupMessageDialog(
        qtTrId("login_advice_dialog_caption"), LoginAdvice, gamewindow::makeOkButton());
}

// The disconnect reactions show the refusal in their login error dialog, the
// one the player answers to get back to the character list; a popup of its
// own here would tell it a second time and outlast the next entry.
void TGameClient::onGameSessionLoginError(QString LoginError)
{
    m_pConnectingDialog->closeDialog();
    qWarning().noquote() << "The game world refused the login:" << LoginError;
}

// Serves both the session's request and the abort of a connection. Without a valid login there is
// no character list to return to, and the request is ignored.
void TGameClient::onShowCharacterSelectionDialogRequested()
{
    if (m_pAuthenticationProcessController->isAuthenticated())
        m_pAuthenticationProcessController->goToCharacterSelection();
}

void TGameClient::onGameSessionConnected()
{
    // The world is reached: what the player waits for now is the world itself.
    m_pConnectingDialog->closeDialog();
    // Without a selected character there is no name or world to record, so the frame-rate tracking
    // is not told of the session.
    const auto &characters = m_pAuthenticationProcessController->selectedCharacters();
    if (!characters.empty())
        m_pFrameRateTracking->onSessionConnected(characters.front().characterName,
            characters.front().worldName, m_pAuthenticationProcessController->eMailAddress());
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateSessionCrashAnnotations();
}

// Brings the crash annotations in line with the current session, so it has to be called after
// m_pCurrentGameSession has changed. Without a session, or without a selected character, they are
// removed.
void TGameClient::updateSessionCrashAnnotations()
{
    ::shared::TCrashHandler &crashHandler = ::shared::TCrashHandler::instance();
    const auto &characters = m_pAuthenticationProcessController->selectedCharacters();
    if (m_pCurrentGameSession && !characters.empty()) {
        crashHandler.setAnnotation(QStringLiteral("Character"), characters.front().characterName);
        crashHandler.setAnnotation(QStringLiteral("Server"), characters.front().worldName);
        return;
    }
    // More keys than are set above: position and addresses describe the session too, and would
    // mislead in a report made after its end.
    for (const char *key :
        { "Server", "Character", "Position", "ProtectedWorldAddress", "UnprotectedWorldAddress" })
        crashHandler.removeAnnotation(QString::fromLatin1(key));
}

// Handles the end of a session that was not let go by the client itself. There are three ways on:
// the next queued session, a reconnect after a logout to change character, or nothing further from
// here.
void TGameClient::onGameSessionDisconnected()
{
    // A second signal for the same end, such as an error after a disconnect, finds no session and
    // changes nothing.
    if (!m_pCurrentGameSession)
        return;
    m_pConnectingDialog->closeDialog();
    m_pLoginAdviceDialog->closeDialog();
    // Done before the queue is looked at, so that the next session does not start with the
    // modifications of this one.
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->clearSpellModifications();
    // For a tutorial character this is the step from the recording to the game world: the queue
    // still holds the live session. The ended session is replaced by the start of the next one, so
    // it is not let go here.
    if (!m_QueuedGameSessionMetaInfos.empty()) {
        autoconnectNextGameSessionInQueue();
        return;
    }
    // The annotations are updated afterwards because that method decides by the current session
    // whether to set or remove them.
    setCurrentGameSession(nullptr);
    updateSessionCrashAnnotations();
    // Where the player goes now (the character list, a dialog, a countdown)
    // is the disconnect reactions' decision; only a logout to play another
    // character connects again from here.
    if (m_pGameSessionDisconnectReactionController &&
        m_pGameSessionDisconnectReactionController->isQuitRequested()) {
        // Cleared before connecting. A request left standing would make the next session's end
        // look like a change of character, and would keep
        // connectClientToGameserverWithExistingCredentials() from publishing another logout.
        m_pGameSessionDisconnectReactionController->clearQuitRequest();
        connectClientToGameserverWithExistingCredentials();
    }
}

// Gives up entering the game at whatever point it has reached, whether or not a session exists
// already, and returns to the character list.
void TGameClient::onAbortConnectClientToGameserver()
{
    // Otherwise the end of some later session would be taken for the logout asked for earlier and
    // start a connection.
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->clearQuitRequest();
    // Emptied before the session is let go, so no queued entry can follow it.
    m_QueuedGameSessionMetaInfos.clear();
    m_pConnectingDialog->closeDialog();
    // Letting the session go cuts the wrappers first, so its end does not arrive in
    // onGameSessionDisconnected(). The annotations are therefore updated here.
    if (m_pCurrentGameSession) {
        setCurrentGameSession(nullptr);
        updateSessionCrashAnnotations();
    }
    onShowCharacterSelectionDialogRequested();
}

} // namespace dravo::client

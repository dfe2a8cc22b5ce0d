/*
 * Connects the chat console's item with the running game session. Input arrives as game actions in
 * handleGameAction, as direct calls, or as signals of the tabs, dialogs and outputs; sending a
 * message and opening or closing a channel leave again as published game actions instead of being
 * done here. setGameSession ties the console to a session and first saves and clears what belongs
 * to the previous one. Sending runs through sendChatText, which returns the text the input line
 * should keep. The main output follows the current tab, while the secondary output shows one
 * channel chosen separately.
 */
#include "chat/view/console/TChatController.h"

#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "authentication/gameserverlogin/TGameserverLoginProcessController.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/modes/ChatmessageMode.h"
#include "chat/providers/TChatGameActionProvider.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/view/console/ChatInputPrefix.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "session/live/TGameserverGameSession.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QVariant>

namespace dravo::chat {
namespace {

Q_LOGGING_CATEGORY(chatConsoleLog, "dravo.chat.view.console")

using input::IGameAction;

// Cast to EChatmessageMode, it selects the colour of the system message that reports a saved
// channel.
constexpr int SavedChannelMessageMode = 30;
const QString ChannelToOpenText = QStringLiteral("Channel to open");

const input::TGameActionTypes TabContextMenuLayout = { input::EGameActionType::InviteToOwnChatChannel,
    input::EGameActionType::ExcludeFromOwnChatChannel, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::GetGuildMessage, input::EGameActionType::ShowJoinLeaveMessages,
    input::EGameActionType::HideJoinLeaveMessages, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::CloseChatChannel, input::EGameActionType::ShowServerMessagesInChatChannel,
    input::EGameActionType::HideServerMessagesInChatChannel, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::ShowAsSecondaryChat, input::EGameActionType::HideAsSecondaryChat,
    input::EGameActionType::SelectAsSecondaryChat, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::MuteChatChannel, input::EGameActionType::UnmuteChatChannel,
    input::EGameActionType::ContextMenuSeparator, input::EGameActionType::SaveChatChannel,
    input::EGameActionType::ClearChatChannel };

ESpeechVolume speechVolumeOfButton(int volume)
{
    // Any value but -1 and 1 means normal speech, including the 0 that is passed when there is no
    // chat item.
    if (volume == -1)
        return ESpeechVolume::Whisper;
    if (volume == 1)
        return ESpeechVolume::Yell;
    return ESpeechVolume::Say;
}

bool isChannelIdKind(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    // A null identifier gives false, so callers may pass the current tab's or a pending identifier
    // without checking it.
    return pIdentifier && isOfKind(*pIdentifier, EChatChannelIdentifierKind::CHANNEL_ID);
}

std::uint16_t channelIdOf(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    const auto *pChannel = dynamic_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get());
    // Yields 0 both for null and for other kinds of identifier, so the result means something only
    // together with isChannelIdKind, which callers test before they use the id.
    return pChannel ? pChannel->getChannelId() : 0;
}

} // namespace

QString loginPasswordOfLiveSession(const game::IGameSession &session)
{
    // Another kind of session, or a live one without login data, gives an empty password, which
    // isPasswordInText takes as nothing to look for.
    const auto *pLive = dynamic_cast<const game::TGameserverGameSession *>(&session);
    if (pLive == nullptr)
        return {};
    const auto pLogin = pLive->getGameserverLoginProcessController();
    const auto pInfo = pLogin ? pLogin->getAuthenticationAndEncryptionInfo() : nullptr;
    return pInfo ? pInfo->getPassword() : QString();
}

// Turns a channel name into one usable as a file name: "a/b: c" becomes "a_b_ c" and "a...b"
// becomes "a_.b". Different names can end up the same, as "a/b" and "a:b" do.
QString channelFileBaseName(const QString &channelName)
{
    QString name;
    name.reserve(channelName.size());
    for (const QChar character : channelName) {
        const bool unsafe = character == QLatin1Char('/') || character == QLatin1Char('\\') ||
            character == QLatin1Char(':') || character.unicode() < 0x20;
        name.append(unsafe ? QLatin1Char('_') : character);
    }
    // No name of dots alone, and none that a file system could take as a path.
    while (name.contains(QStringLiteral("..")))
        name.replace(QStringLiteral(".."), QStringLiteral("_"));
    // Trimming comes after the replacements and before the test for an empty name, so a name of
    // blanks alone, or a dot between blanks, also ends as "channel".
    name = name.trimmed();
    if (name.isEmpty() || name == QStringLiteral("."))
        name = QStringLiteral("channel");
    return name;
}

// Members are initialised in the order of their declaration, not of this list. m_MaxHistory has to
// be declared before m_InputHistory, and the client options and mouse mapper before both outputs:
// the parameters have been moved from by then, so the outputs read the members. A maximum of 0 is
// raised to 1. The password lookup starts as loginPasswordOfLiveSession, and a missing writer is
// replaced by a new one.
TChatController::TChatController(unsigned maxHistory, QQuickItem *pDialogParentItem, QObject *pChatItem,
    QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<shared::TDravoUrlTools> pUrlTools,
    std::shared_ptr<TChatModeManager> pChatModeManager, std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : m_MaxHistory(std::max(maxHistory, 1u))
    , m_InputHistory(m_MaxHistory)
    , m_pChatItem(pChatItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
    , m_pClock(std::move(pClock))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_MainOutput(m_pClientOptions, m_pMouseMapper, false)
    , m_SecondaryOutput(m_pClientOptions, m_pMouseMapper, true)
    , m_OpenChannelDialog(pEngine, pDialogParentItem)
    , m_InviteDialog(qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"),
          MaxPlayerNameLength, pEngine, pDialogParentItem)
    , m_ExcludeDialog(qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"),
          MaxPlayerNameLength, pEngine, pDialogParentItem)
    , m_MessageDialog(pEngine, pDialogParentItem)
    , m_LoginPasswordLookup(&loginPasswordOfLiveSession)
{
    // The chat item finds this controller and its models through properties set by name. The
    // secondary output is left out here, as showAsSecondaryChannel hands it over once it has a
    // channel.
    setChatItemProperty("chatController", QVariant::fromValue<QObject *>(this));
    setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject *>(&m_MainOutput));
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(&m_TabController));
    if (m_pChatItem != nullptr) {
        // The chat item is known here as a plain QObject, so its slots have to be connected by
        // name. Qt checks these names when the program runs, not when it is compiled, so a renamed
        // slot shows up as a warning and a missing reaction.
        connect(this, SIGNAL(selectAllChatInput()), m_pChatItem, SLOT(onSelectAllChatInput()));
        connect(&m_MainOutput, SIGNAL(scrollViewToEnd()), m_pChatItem, SLOT(onTriggerScrollChatListToEnd()));
        connect(&m_SecondaryOutput, SIGNAL(scrollViewToEnd()), m_pChatItem,
            SLOT(onTriggerScrollSecondaryChatListToEnd()));
    }
    for (TChatChannelController *pOutput : { &m_MainOutput, &m_SecondaryOutput }) {
        connect(pOutput, &TChatChannelController::requestCloseChannel, this,
            &TChatController::onRequestCloseChannel);
        connect(pOutput, &TChatChannelController::requestSubscribeToServerLog, this,
            &TChatController::onRequestSubscribeToServerLog);
        connect(
            pOutput, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(&m_OpenChannelDialog, &TOpenChatChannelDialogController::requestOpenChanel, this,
        &TChatController::onRequestOpenChanel);
    connect(&m_TabController, &TChatChannelTabController::chatChannelTabClicked, this,
        &TChatController::onChatChannelTabClicked);
    connect(&m_InviteDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(&m_ExcludeDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(&m_MessageDialog, &gamewindow::TMessageDialogController::acceptClicked, this,
        &TChatController::closeMessageDialog);
    if (m_pChatModeManager)
        connect(m_pChatModeManager.get(), &TChatModeManager::chatModeChanged, this,
            &TChatController::chatModeChanged);

    // setGameSession turns off making new tabs current and starts this timer; its timeout turns
    // that on again. Channels reopened within this time therefore do not take the player away from
    // the current tab one after another.
    m_NewTabsTimer.setInterval(NewTabsDelayMilliseconds);
    m_NewTabsTimer.setSingleShot(true);
    // The channels of the session's start stay in the background for the whole time.
    m_NewTabsTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_NewTabsTimer, &QTimer::timeout, this, [this] { m_TabController.setMakeNewTabsCurrent(true); });
    for (QTimer *pTimer : { &m_MessageIgnoredFlashTimer, &m_LocateFlashTimer }) {
        pTimer->setInterval(FlashMilliseconds);
        pTimer->setSingleShot(true);
    }
    // The flag is cleared before the signal goes out, so a listener that reads it sees the new
    // value; nothing is emitted if it was already off.
    connect(&m_MessageIgnoredFlashTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_MessageIgnoredFlash, false))
            emit messageIgnoredFlashChanged();
    });
    connect(&m_LocateFlashTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_LocateSuppressedFlash, false))
            emit locateSuppressedFlashChanged();
    });
    // Brings back the mode that saveChatOptions stored. Without options the manager keeps the mode
    // it has.
    if (m_pChatModeManager && m_pClientOptions)
        m_pChatModeManager->setChatMode(m_pClientOptions->getChatOptions().chatModeOn ? CHAT_ON : CHAT_OFF);
}

TChatController::~TChatController()
{
    saveChatOptions();
    // The models are members and are destroyed with this object, so the chat item has its
    // references taken away while they are still alive.
    for (const char *property :
        { "chatChannelTabModel", "chatChannelModel", "secondaryChatChannelModel", "chatController" })
        setChatItemProperty(property, QVariant::fromValue<QObject *>(nullptr));
}

void TChatController::setChatItemProperty(const char *name, const QVariant &value)
{
    if (m_pChatItem != nullptr)
        m_pChatItem->setProperty(name, value);
}

QString TChatController::chatInputProperty(const char *name) const
{
    return m_pChatItem != nullptr ? m_pChatItem->property(name).toString() : QString();
}

bool TChatController::locateOptionsAvailable() const
{
    return m_pGameSession && m_pGameSession->getWorldType() == ::shared::EWorldType::WorldTypeOptionalPvp;
}

int TChatController::chatMode() const
{
    return m_pChatModeManager ? static_cast<int>(m_pChatModeManager->getChatMode()) : 0;
}

// --- the game session -------------------------------------------------------

void TChatController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to run while the secondary output still holds the old channel, as it takes the channel
    // from there to clear its shown-as-secondary mark.
    hideSecondaryChannel();
    // Needs the old session pointer and the old tabs, both of which are replaced below; after
    // resetTabs the list of open channels would be lost.
    saveChatOptions();
    m_MessageDialog.closeDialog();
    m_OpenChannelDialog.closeDialog();
    m_InviteDialog.closeDialog();
    // A name typed for the old session's channel must not reach the new one.
    m_ExcludeDialog.closeDialog();
    m_InputHistory = input::TChatInputHistory(m_MaxHistory);
    setChatItemProperty("currentChatInput", QString());
    // Drops the connections to the old session's objects and to the tab controller's
    // currentChatChannelChanged before the outputs and tabs are reset, so that a signal during the
    // reset cannot set a channel again.
    m_ConnectionManager.disconnectAll();
    m_MainOutput.resetChatChannel();
    m_SecondaryOutput.resetChatChannel();
    m_TabController.resetTabs();
    m_TabController.setMakeNewTabsCurrent(false);
    m_pChatProtocolMessageHandler.reset();
    m_pChatChannelStorage.reset();
    m_pPendingModerationChannel.reset();
    m_pGameSession = std::move(pGameSession);

    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    const auto pHandler = m_pGameSession ? m_pGameSession->getChatProtocolMessageHandler() : nullptr;
    // A session has to supply both the storage and the handler; with one missing, the console is
    // not given any channels, though the outputs still get the session.
    if (pStorage && pHandler) {
        m_pChatChannelStorage = pStorage;
        // The tab controller gets the storage first, because the current identifier asked for in
        // the next line comes from its tabs.
        m_TabController.setChatChannelStorage(pStorage);
        m_MainOutput.setChatChannel(pStorage->getChatChannel(m_TabController.getCurrentIdentifier()));
        m_pChatProtocolMessageHandler = pHandler;
        // The connection manager collects the connections made for this session, so the next call
        // can cut them all with disconnectAll. Tab changes arrive here: the identifier is turned
        // into a channel of the storage, and a null one gives the main output a null channel.
        m_ConnectionManager.add(
            connect(&m_TabController, &TChatChannelTabController::currentChatChannelChanged, this,
                [this](std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) {
                    m_MainOutput.setChatChannel(pIdentifier && m_pChatChannelStorage
                            ? m_pChatChannelStorage->getChatChannel(pIdentifier)
                            : nullptr);
                }));
        m_ConnectionManager.add(connect(pStorage.get(), &TChatChannelStorage::chatChannelRemoved, this,
            &TChatController::onChatChannelRemoved));
        m_ConnectionManager.add(
            connect(pHandler.get(), &TChatProtocolMessageHandler::currentlyAvailableChannels,
                &m_OpenChannelDialog, &TOpenChatChannelDialogController::showAvailableChannels));
        m_ConnectionManager.add(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
            &TChatController::openChannelsFromConfig));
        m_NewTabsTimer.start();
        m_ConnectionManager.add(connect(m_pGameSession.get(), &game::IGameSession::worldTypeSet, this,
            &TChatController::locateOptionsAvailableChanged));
    } else {
        m_ChannelsOpenedFromOptions = false;
    }
    m_MainOutput.setGameSession(m_pGameSession);
    m_SecondaryOutput.setGameSession(m_pGameSession);
    emit locateOptionsAvailableChanged();
}

void TChatController::openChannelsFromConfig()
{
    if (!m_pClientOptions)
        return;
    const config::TChatOptions options = m_pClientOptions->getChatOptions();
    for (const std::uint16_t channelId : options.openChannels)
        publishChannelAction(input::EGameActionType::OpenChatChannel,
            std::make_shared<TChannelIDChatChannelIdentifier>(ChannelToOpenText, channelId));
    if (options.lootChannelOpen)
        publishChannelAction(
            input::EGameActionType::OpenChatChannel, std::make_shared<TLootChannelIdentifier>());
    // From here on saveChatOptions may write. Earlier the tabs would lack the saved channels, and
    // saving would wipe them from the options.
    m_ChannelsOpenedFromOptions = true;
}

void TChatController::saveChatOptions()
{
    if (!m_pGameSession || !m_ChannelsOpenedFromOptions || !m_pClientOptions)
        return;
    config::TChatOptions options;
    // Rebuilds the channel list from the tabs row by row, so a closed channel drops out and the
    // saved order is that of the tabs. Ids above HighestSavedChannelId are passed over, as are
    // tabs of other kinds; the loot channel is kept as a flag instead of an id.
    for (int row = 0; row < m_TabController.rowCount(); ++row) {
        const auto pIdentifier = m_TabController.getIdentifierOfRow(row);
        if (isChannelIdKind(pIdentifier) && channelIdOf(pIdentifier) <= HighestSavedChannelId)
            options.openChannels.push_back(channelIdOf(pIdentifier));
        else if (pIdentifier && isOfKind(*pIdentifier, EChatChannelIdentifierKind::LOOT))
            options.lootChannelOpen = true;
    }
    options.chatModeOn = m_pChatModeManager && m_pChatModeManager->getChatMode() == CHAT_ON;
    m_pClientOptions->setChatOptions(options);
}

// --- game actions -----------------------------------------------------------

void TChatController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    shared::handleCatchingExceptions(
        chatConsoleLog(), "A game action of the chat console", [&] { handleConsoleGameAction(pGameAction); });
}

TChatChannelController &TChatController::chosenOutput(const IGameAction &action)
{
    const auto *pVisible = dynamic_cast<const input::TGameActionVisibleChatChannel *>(&action);
    return pVisible && pVisible->isSecondaryView() ? m_SecondaryOutput : m_MainOutput;
}

void TChatController::handleConsoleGameAction(const std::shared_ptr<IGameAction> &pGameAction)
{
    const auto type = pGameAction->getActionType();
    switch (type) {
    case input::TGameActionCloseCurrentChatChannel::ActionType: {
        const auto pCurrent = m_TabController.getCurrentIdentifier();
        if (pCurrent && pCurrent->isClosable())
            publishChannelAction(input::EGameActionType::CloseChatChannel, pCurrent);
        break;
    }
    case input::EGameActionType::ShowAsSecondaryChat:
    case input::EGameActionType::SelectAsSecondaryChat:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionChatChannel>(pGameAction))
            showAsSecondaryChannel(pAction->getIdentifier());
        break;
    case input::EGameActionType::HideAsSecondaryChat:
        hideSecondaryChannel();
        break;
    case input::TGameActionToggleServerLogSubscriptionInCurrentChatChannel::ActionType: {
        const auto pCurrent = m_TabController.getCurrentIdentifier();
        if (!pCurrent || !pCurrent->isClosable() || !m_pGameSession || !m_pChatChannelStorage)
            break;
        // The toggle is decided by the channel's present state: if it shows server messages, the
        // action to hide them is published, otherwise the one to show them.
        if (const auto pChannel = m_pChatChannelStorage->getChatChannel(pCurrent))
            publishChannelAction(pChannel->showsServerMessages()
                    ? input::EGameActionType::HideServerMessagesInChatChannel
                    : input::EGameActionType::ShowServerMessagesInChatChannel,
                pCurrent);
        break;
    }
    case input::EGameActionType::SaveChatChannel:
        saveChannelToFile(chosenOutput(*pGameAction));
        break;
    case input::EGameActionType::SelectAllInChatChannel:
        chosenOutput(*pGameAction).selectAll();
        break;
    case input::EGameActionType::PressEnterInChat:
        // Both properties are read before the input line is overwritten with what sendChatMessage
        // returns: often empty text, but "*Name* " after a private message sent from another tab.
        setChatItemProperty("currentChatInput",
            sendChatMessage(chatInputProperty("currentChatInput"),
                m_pChatItem != nullptr ? m_pChatItem->property("currentSpeechVolume").toInt() : 0));
        setChatItemProperty("currentSpeechVolumeButtonState", QString());
        break;
    case input::TGameActionSetCurrentChatChannelInputText::ActionType: {
        const auto pAction =
            std::dynamic_pointer_cast<input::TGameActionSetCurrentChatChannelInputText>(pGameAction);
        if (!pAction)
            break;
        // An automatic text skips sendChatMessage, so it does not end the temporary chat mode, and
        // it starts from normal volume. A plain spell is forced into the local chat whichever tab
        // is open. The input line is then emptied, and a returned prefix is dropped.
        if (pAction->isSendAutomatically()) {
            sendChatText(pAction->getText(), 0, pAction->isSpell());
            setChatItemProperty("currentChatInput", QString());
        } else {
            setChatItemProperty("currentChatInput", pAction->getText());
        }
        break;
    }
    case input::EGameActionType::InviteToOwnChatChannel:
        showModerationDialog(chosenOutput(*pGameAction), m_InviteDialog);
        break;
    case input::EGameActionType::ExcludeFromOwnChatChannel:
        showModerationDialog(chosenOutput(*pGameAction), m_ExcludeDialog);
        break;
    case input::TGameActionDisplayNextChatChannelTab::ActionType:
        m_TabController.onMakeNextChannelCurrent();
        break;
    case input::TGameActionDisplayPreviousChatChannelTab::ActionType:
        m_TabController.onMakePreviousChannelCurrent();
        break;
    case input::TGameActionSelectAllText::ActionType:
        if (chatInputProperty("currentChatInput").isEmpty()) {
            m_MainOutput.selectAll();
        } else {
            m_MainOutput.startNewSelection(0, 0);
            emit selectAllChatInput();
        }
        break;
    case input::TGameActionRequestCopySelectedTextToClipboard::ActionType: {
        // One selection is copied: that of the input line first, then the main output's, then the
        // secondary output's.
        const QString inputSelection = chatInputProperty("currentChatInputselectedText");
        if (!inputSelection.isEmpty())
            emit publishGameAction(std::make_shared<
                input::TGameActionCopyTextToClipboardOfType<input::EGameActionType::CopyTextToClipboard>>(
                inputSelection));
        else if (m_MainOutput.hasSelection())
            m_MainOutput.copySelectedTextToClipboard();
        else if (m_SecondaryOutput.hasSelection())
            m_SecondaryOutput.copySelectedTextToClipboard();
        break;
    }
    case input::TGameActionRecentlyTraded::ActionType:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionRecentlyTraded>(pGameAction))
            showNotice(
                qtTrId("recently_traded_titel"), qtTrId("recently_traded_text").arg(pAction->getValue()));
        break;
    case input::EGameActionType::LocateSuppressed:
        onLocateSuppressed();
        break;
    default:
        break;
    }
}

void TChatController::publishChannelAction(
    input::EGameActionType actionType, const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(actionType, pIdentifier));
}

void TChatController::onRequestOpenChanel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToOpen)
{
    publishChannelAction(input::EGameActionType::OpenChatChannel, pChannelToOpen);
}

void TChatController::onRequestCloseChannel(std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(input::EGameActionType::CloseChatChannel, pChannelToClose);
}

void TChatController::onRequestSubscribeToServerLog(
    bool Subscribe, std::shared_ptr<TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(Subscribe ? input::EGameActionType::ShowServerMessagesInChatChannel
                                   : input::EGameActionType::HideServerMessagesInChatChannel,
        pChannelToClose);
}

void TChatController::requestChannelList()
{
    emit publishGameAction(std::make_shared<input::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowIgnoreList));
}

void TChatController::openLocateOptionsDialog()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowLocateOptions));
}

void TChatController::sendKeyword(const QString &Keyword)
{
    emit publishGameAction(std::make_shared<input::TGameActionSetCurrentChatChannelInputText>(Keyword, true));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->toggleChatMode();
}

void TChatController::onChatInputClicked()
{
    // A click into the input line asks to turn the mode on and not to toggle it, so a second click
    // does not switch it off.
    if (m_pChatModeManager)
        m_pChatModeManager->enableChatMode();
}

void TChatController::closeMessageDialog()
{
    m_MessageDialog.hideDialog();
}

void TChatController::showNotice(const QString &caption, const QString &text)
{
    m_MessageDialog.setupMessageDialog(caption, text, gamewindow::makeOkButton());
    m_MessageDialog.showDialog();
}

// --- tabs and the secondary output ------------------------------------------

void TChatController::onChatChannelTabClicked(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier,
    Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    if (!m_pGameSession)
        return;
    shared::handleCatchingExceptions(chatConsoleLog(), "A click on a chat tab", [&] {
        const auto pProvider = m_pGameSession->getChatGameActionProvider();
        if (!pProvider || !m_pMouseMapper)
            return;
        // The provider lists what can be done with the channel, and the mouse mapper picks the
        // action that fits the button and modifier keys. A context menu action opens the menu
        // here; any other is published at once.
        const input::TGameActionList actions = pProvider->getChannelGameActions(pIdentifier);
        const auto pAction = m_pMouseMapper->getDefaultMouseGameAction(
            ChatTabMouseContext, MouseButton, static_cast<int>(KeyboardModifiers), actions);
        if (!pAction)
            return;
        if (pAction->getActionType() != input::EGameActionType::ContextMenu) {
            emit publishGameAction(pAction);
            return;
        }
        // A null identifier can come from a click on the secondary view while it has no channel;
        // the menu is then limited to choosing a channel for it.
        const input::TGameActionList entries = pIdentifier
            ? input::arrangeContextMenuGameActions(actions, TabContextMenuLayout)
            : input::orderGameActionsByTypes(actions, { input::EGameActionType::SelectAsSecondaryChat });
        auto *pMenu = gamewindow::TContextMenuController::instance();
        if (pMenu && !entries.empty())
            pMenu->showContextMenuForGameActions(entries, ChatTabMouseContext,
                gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
    });
}

void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto pChannel = m_SecondaryOutput.getChatChannel();
    onChatChannelTabClicked(pChannel ? pChannel->getIdentifier() : nullptr,
        static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw));
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    showAsSecondaryChannel(m_TabController.getIdentifierOfRow(RowId));
}

void TChatController::showAsSecondaryChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    // The old channel is given up before anything is checked, so a null or unknown identifier
    // leaves the console without a secondary channel.
    hideSecondaryChannel();
    if (!m_pGameSession || !pIdentifier || !m_pChatChannelStorage)
        return;
    const auto pChannel = m_pChatChannelStorage->getChatChannel(pIdentifier);
    if (!pChannel)
        return;
    m_SecondaryOutput.setChatChannel(pChannel);
    pChannel->setShownAsSecondary(true);
    // The channel can now be read in the secondary view, so its tab no longer needs to draw
    // attention; the current tab keeps its mark.
    if (const auto pTab = m_TabController.getTab(m_TabController.findTabRow(pIdentifier));
        pTab && pTab->getHighlight() != EChatChannelTabHighlight::CURRENT)
        pTab->setHighlight(EChatChannelTabHighlight::NONE);
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject *>(&m_SecondaryOutput));
}

void TChatController::hideSecondaryChannel()
{
    // Takes the model from the chat item before the output is emptied. The channel loses its mark
    // before the reset, since it is reached through the output. With no secondary channel the call
    // changes nothing else.
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject *>(nullptr));
    if (const auto pChannel = m_SecondaryOutput.getChatChannel()) {
        pChannel->setShownAsSecondary(false);
        m_SecondaryOutput.resetChatChannel();
    }
}

void TChatController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const auto pChannel = m_SecondaryOutput.getChatChannel();
    // Compares the pointers, not the contents: the identifier has to be the same object that the
    // shown channel holds.
    if (pChannel && pChannel->getIdentifier() == pIdentifier)
        hideSecondaryChannel();
}

// --- invite and exclude -----------------------------------------------------

void TChatController::showModerationDialog(
    TChatChannelController &output, gamewindow::TGenericEnterTextDialogController &dialog)
{
    const auto pChannel = output.getChatChannel();
    if (!pChannel)
        return;
    // Remembers the channel now, as the player may switch tabs before entering a name. Both
    // dialogs share this one field, so the dialog opened last decides.
    m_pPendingModerationChannel = pChannel->getIdentifier();
    dialog.showDialogWithText(QString());
}

void TChatController::publishModeration(const QString &playerName, bool invite)
{
    // Taking the channel out also clears it, so one opened dialog leads to at most one action.
    // Null and channels without an id end here.
    const auto pChannel = std::exchange(m_pPendingModerationChannel, nullptr);
    if (!isChannelIdKind(pChannel))
        return;
    if (invite)
        emit publishGameAction(
            std::make_shared<input::TGameActionInvitePlayerToChatChannel>(channelIdOf(pChannel), playerName));
    else
        emit publishGameAction(std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(
            channelIdOf(pChannel), playerName));
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(const QString &PlayerName)
{
    publishModeration(PlayerName, true);
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(const QString &PlayerName)
{
    publishModeration(PlayerName, false);
}

// --- flashes ----------------------------------------------------------------

void TChatController::setFlash(bool &flag, QTimer &timer, void (TChatController::*changed)())
{
    // A flash that is already on sends no second signal but has its time started again, so three
    // events in quick succession make one longer flash. The flag is set before the signal, so
    // listeners read true.
    if (!std::exchange(flag, true))
        emit(this->*changed)();
    timer.start();
}

void TChatController::onMessageFiltered()
{
    setFlash(m_MessageIgnoredFlash, m_MessageIgnoredFlashTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onLocateSuppressed()
{
    setFlash(m_LocateSuppressedFlash, m_LocateFlashTimer, &TChatController::locateSuppressedFlashChanged);
}

// --- saving a channel -------------------------------------------------------

void TChatController::saveChannelToFile(TChatChannelController &output)
{
    const auto pChannel = output.getChatChannel();
    if (!pChannel || !m_pFileSystemHelper)
        return;
    const QString name = pChannel->getIdentifier()->getDisplayText();
    const QDateTime now = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
    // Starts with a line break because the file is appended to, which sets this block apart from
    // the one before. The date is written in US English whatever the system's language is.
    const QString header = QStringLiteral("\n") +
        qtTrId("chat_save_contents")
            .arg(name,
                QLocale(QLocale::English, QLocale::UnitedStates)
                    .toString(now, QStringLiteral("ddd MMM dd hh:mm:ss yyyy")));
    const QString body = output.plainTextOfAllRows().join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Captures copies and no pointer to this controller, so it can still run after the channel's
    // rows have changed. Header and body are filled in by one arg call, so a "%2" in a channel's
    // name is not taken for a placeholder.
    const auto append = [pFiles = m_pFileSystemHelper, fileBaseName = channelFileBaseName(name),
                            text = QStringLiteral("%1\n%2").arg(header, body)] {
        return pFiles->appendToLogTextFile(fileBaseName, text);
    };
    m_pWriter->writeRequestedFile(
        append, this, [this, name, now](const QString &path, const QString &failure) {
            // The session can be gone by the time the result arrives; then there is no channel
            // storage left to take the message.
            if (!m_pGameSession || !m_pChatChannelStorage)
                return;
            const QString told = failure.isEmpty() ? qtTrId("chat_append_contents").arg(name, path)
                                                   : qtTrId("chat_append_contents_failed").arg(name);
            m_pChatChannelStorage->addSystemMessage(
                now, getChatChannelColor(static_cast<EChatmessageMode>(SavedChannelMessageMode)), told);
        });
}

// --- the input line ---------------------------------------------------------

void TChatController::addEntryToChatInputHistory(const QString &ChatInputText)
{
    // A line holding the password never enters the history, so that no
    // Shift+Up can bring it back.
    if (isPasswordInText(ChatInputText))
        return;
    m_InputHistory.addEntry(ChatInputText);
}

QString TChatController::getOlderChatInputHistoryEntry()
{
    // Position 0 is the line being typed, and position p stands for entries[p - 1], a higher
    // position being older. With three entries, repeated calls return entries 0, 1 and 2 and then
    // stay at 2. An empty history returns empty text.
    const auto &entries = m_InputHistory.getEntries();
    std::uint64_t position = m_InputHistory.getBrowsePosition();
    if (position < entries.size())
        m_InputHistory.setBrowsePosition(++position);
    return position == 0 ? QString() : entries[position - 1];
}

QString TChatController::getNewerChatInputHistoryEntry()
{
    // Goes back towards position 0: from 2 it returns entries[0], from 1 it returns empty text for
    // a fresh line, and from 0 it changes nothing.
    std::uint64_t position = m_InputHistory.getBrowsePosition();
    if (position == 0)
        return {};
    m_InputHistory.setBrowsePosition(--position);
    return position == 0 ? QString() : m_InputHistory.getEntries()[position - 1];
}

bool TChatController::isPasswordInText(const QString &text) const
{
    if (!m_pGameSession || !m_LoginPasswordLookup)
        return false;
    const QString password = m_LoginPasswordLookup(*m_pGameSession);
    // Every text contains the empty string, so without the first test a session that has no
    // password would have all its lines refused. The password is found anywhere in the text, in
    // exactly its own case.
    return !password.isEmpty() && text.contains(password, Qt::CaseSensitive);
}

std::pair<QString, std::uint16_t> TChatController::ownNameAndLevel() const
{
    // Uses the session without checking it, so the caller must have made sure there is one, as
    // sendChatText does. Until the player is known, the name is empty and the level 0.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    return { pPlayer ? pPlayer->getName() : QString(),
        pPlayerData ? pPlayerData->getLevel() : std::uint16_t(0) };
}

QString TChatController::sendChatMessage(const QString &ChatMessage, int ChatVolume)
{
    // Comes before all checks, so the temporary chat mode also ends for empty and refused lines.
    if (m_pChatModeManager)
        m_pChatModeManager->endTemporaryChatMode();
    return sendChatText(ChatMessage, ChatVolume, false);
}

QString TChatController::sendChatText(const QString &text, int volume, bool forceLocalChat)
{
    // The password test comes first: a line holding it is neither recorded nor sent.
    if (isPasswordInText(text)) {
        // The empty result also clears the input line when the text came from there, so the
        // password does not stay visible.
        showNotice(qtTrId("chat_account_warning_caption"), qtTrId("chat_account_warning_description"));
        return {};
    }
    // Recorded as typed, with its prefix and before the tests below, so a line that cannot be sent
    // for want of a session is handed to the history too.
    m_InputHistory.addEntry(text);
    const auto pCurrent = m_TabController.getCurrentIdentifier();
    if (text.isEmpty() || !pCurrent || !m_pGameSession || !m_pChatProtocolMessageHandler)
        return {};

    // The volume button sets the starting value and a prefix overrides it below: "#w hi" is
    // whispered even with the button on yell.
    ESpeechVolume speechVolume = speechVolumeOfButton(volume);
    const auto pOwnChannel =
        m_pChatChannelStorage ? m_pChatChannelStorage->getOwnPrivateChannelIdentifier() : nullptr;
    TChatInput input = parseChatInputPrefix(text.trimmed());
    // Runs after the prefix has been split off, so links in the text are treated while the
    // recipient's name is not touched.
    if (m_pUrlTools)
        input.text = m_pUrlTools->sanitizeUrlsInText(input.text);

    QString result;
    // This first switch settles the volume and what stays in the input line, and finishes
    // invitations and exclusions; the second one further down sends the messages.
    switch (input.mode) {
    case EChatInputMode::SAY:
        speechVolume = ESpeechVolume::Say;
        break;
    case EChatInputMode::WHISPER:
        speechVolume = ESpeechVolume::Whisper;
        break;
    case EChatInputMode::YELL:
        speechVolume = ESpeechVolume::Yell;
        break;
    case EChatInputMode::PRIVATE:
        result = privateMessagePrefix(input.name, QLatin1Char('*'));
        break;
    case EChatInputMode::PRIVATE_FLAGGED:
        result = privateMessagePrefix(input.name, QLatin1Char('@'));
        break;
    case EChatInputMode::INVITE:
    case EChatInputMode::EXCLUDE:
        // Invitations and exclusions concern the player's own channel and not the current tab,
        // which is why they return here. Without such a channel or without a name nothing is
        // published.
        if (pOwnChannel && !input.text.isEmpty()) {
            if (input.mode == EChatInputMode::INVITE)
                emit publishGameAction(std::make_shared<input::TGameActionInvitePlayerToChatChannel>(
                    pOwnChannel->getChannelId(), input.text));
            else
                emit publishGameAction(std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(
                    pOwnChannel->getChannelId(), input.text));
        }
        return result;
    default:
        break;
    }

    const bool currentIsChannel = isChannelIdKind(pCurrent);
    const std::uint16_t channelId = channelIdOf(pCurrent);
    const auto [ownName, ownLevel] = ownNameAndLevel();
    // A private prefix alone sends nothing but stays in the input line: "*Name*" gives back
    // "*Name* ", ready for the text.
    if (input.text.isEmpty())
        return result;

    const auto volumeValue = static_cast<std::int32_t>(speechVolume);
    switch (input.mode) {
    case EChatInputMode::PLAIN:
        // The order decides where a plain line goes. Local chat, by tab or by force, wins over the
        // tab's own kind; then come channels with an id, private conversations and the talk with a
        // character. On any other tab nothing is published.
        if (m_MainOutput.writesToLocalChat() || forceLocalChat)
            emit publishGameAction(
                std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(input.text, volumeValue));
        else if (currentIsChannel)
            emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(
                input.text, channelId, false));
        else if (isOfKind(*pCurrent, EChatChannelIdentifierKind::MESSAGE_TO))
            emit publishGameAction(
                std::make_shared<input::TGameActionSendChatMessageWithRecipient>(input.text,
                    pCurrent->getDisplayText(), input::TPrivateMessageDetails { ownName, ownLevel, 0 }));
        else if (isOfKind(*pCurrent, EChatChannelIdentifierKind::NPC_CHAT))
            emit publishGameAction(
                std::make_shared<input::TGameActionSendChatMessageToNpc>(input.text, ownName, ownLevel));
        break;
    case EChatInputMode::SAY:
    case EChatInputMode::WHISPER:
    case EChatInputMode::YELL:
        // A volume prefix leads to the local chat from any tab, so "#y hi" typed in a channel's
        // tab is yelled and does not go to the channel.
        emit publishGameAction(
            std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(input.text, volumeValue));
        break;
    case EChatInputMode::BROADCAST:
        emit publishGameAction(std::make_shared<input::TGameActionSendChatMessage>(
            input::EGameActionType::SendGamemasterBroadcast, input.text));
        break;
    case EChatInputMode::CHANNEL_HIGHLIGHTED:
        // A highlighted line needs a tab with a channel id that does not write to the local chat;
        // elsewhere the player gets a notice in the status line and the text is dropped.
        if (currentIsChannel && !m_MainOutput.writesToLocalChat())
            emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(
                input.text, channelId, true));
        else
            emit publishGameAction(
                std::make_shared<input::TGameActionSetStatusLine>(qtTrId("chat_invalid_channel")));
        break;
    case EChatInputMode::PRIVATE:
        // In the conversation with this very player a plain line already goes to them, so the
        // prefix need not stay. The names are compared exactly: "*name*" in the tab of "Name"
        // keeps it.
        if (isOfKind(*pCurrent, EChatChannelIdentifierKind::MESSAGE_TO) &&
            pCurrent->getDisplayText() == input.name)
            result.clear();
        emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
            input.text, input.name, input::TPrivateMessageDetails { ownName, ownLevel, 0 }));
        break;
    case EChatInputMode::PRIVATE_FLAGGED:
        // Differs from the case above by the last detail, 1 instead of 0. The prefix stays even in
        // this player's own tab, as a plain line there would go out with 0.
        emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
            input.text, input.name, input::TPrivateMessageDetails { ownName, ownLevel, 1 }));
        break;
    // NONE ends here: its text is not empty, but nothing is published and the returned text is
    // empty.
    default:
        break;
    }
    return result;
}

} // namespace dravo::chat

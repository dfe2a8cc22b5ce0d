/*
 * Ties the QML chat item to the game session and to the rest of the client. QML and the dialogs
 * call in through slots, game actions arrive at handleGameAction, and actions made here leave
 * through the publishGameAction signal. The outputs, the tab bar and the dialogs are held by
 * value, so they live exactly as long as the controller and the getters hand out references into
 * it. The session pointer is null until setGameSession supplies one, so code that needs a session
 * has to allow for there being none.
 */
#pragma once

#include "chat/view/dialogs/TOpenChatChannelDialogController.h"
#include "chat/view/output/TChatChannelController.h"
#include "chat/view/tabs/TChatChannelTabController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/dialoghelpers/TChatInputHistory.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "inputhandling/mouse/MouseContext.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// The types from here to the class are only declared, because the class uses them through pointers
// and references. Holding one by value would need its full header here.
class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
class TPlayerFileWriter;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
class TDravoUrlTools;
} // namespace dravo::shared

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::chat {

class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
class TChatChannelIdentifierBase;

// The chat console behind the QML item "chat": its tab bar, its main and
// secondary outputs, its input line with the history, and its dialogs. It
// turns typed lines into chat game actions, handles the console's own game
// actions, and follows every new game session.
class TChatController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ messageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool locateSuppressedFlash READ locateSuppressedFlash NOTIFY locateSuppressedFlashChanged)
    Q_PROPERTY(bool locateOptionsAvailable READ locateOptionsAvailable NOTIFY locateOptionsAvailableChanged)
    Q_PROPERTY(int chatMode READ chatMode NOTIFY chatModeChanged)

public:
    // The login password of a live session; empty for any other session.
    using TLoginPasswordLookup = std::function<QString(const game::IGameSession &)>;

    // QTimer intervals are in milliseconds, so this is two seconds and the flash below is one
    // second.
    static constexpr int NewTabsDelayMilliseconds = 2000;
    static constexpr int FlashMilliseconds = 1000;
    static constexpr int MaxPlayerNameLength = 29;
    static constexpr input::EMouseContext ChatTabMouseContext = input::EMouseContext::ChatTab;
    // Server channels above this id are private channels, which do not outlive the session.
    static constexpr std::uint16_t HighestSavedChannelId = 9;

    // Of the raw pointers, only the chat item is kept in a field here, and that field does not own
    // it. pWriter may be left out, in which case the constructor receives null.
    TChatController(unsigned maxHistory, QQuickItem *pDialogParentItem, QObject *pChatItem,
        QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<shared::TDravoUrlTools> pUrlTools,
        std::shared_ptr<TChatModeManager> pChatModeManager,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    // Defined out of line, where the types that are only declared above can be complete.
    ~TChatController() override;

    // QML reads this again only after the matching changed signal. Setting the flag without
    // emitting it would leave the display at the old state.
    bool messageIgnoredFlash() const { return m_MessageIgnoredFlash; }
    bool locateSuppressedFlash() const { return m_LocateSuppressedFlash; }
    bool locateOptionsAvailable() const;
    int chatMode() const;

    // Takes the pointer by value and shares ownership, so a session stays alive at least as long
    // as it is held in m_pGameSession.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // The sending core: returns what the input line holds afterwards.
    QString sendChatText(const QString &text, int volume, bool forceLocalChat);
    // A lookup with the same signature can be passed directly, such as loginPasswordOfLiveSession
    // below. Until this is called the function object is empty, and calling an empty std::function
    // throws std::bad_function_call.
    void setLoginPasswordLookup(TLoginPasswordLookup lookup) { m_LoginPasswordLookup = std::move(lookup); }

    TChatChannelController &getMainOutput() { return m_MainOutput; }
    TChatChannelController &getSecondaryOutput() { return m_SecondaryOutput; }
    TChatChannelTabController &getTabController() { return m_TabController; }
    TOpenChatChannelDialogController &getOpenChannelDialog() { return m_OpenChannelDialog; }
    gamewindow::TMessageDialogController &getMessageDialog() { return m_MessageDialog; }
    gamewindow::TGenericEnterTextDialogController &getInviteDialog() { return m_InviteDialog; }
    gamewindow::TGenericEnterTextDialogController &getExcludeDialog() { return m_ExcludeDialog; }

signals:
    // The parameter types in signals and slots are written with their full namespace because moc
    // records them as text, and string-based connects compare that text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void locateSuppressedFlashChanged();
    void locateOptionsAvailableChanged();
    void chatModeChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void openChannelsFromConfig();
    void onMessageFiltered();
    void onLocateSuppressed();
    // A slot, so QML can call it, unlike sendChatText, which is a plain method. The returned text
    // is for the input line.
    QString sendChatMessage(const QString &ChatMessage, int ChatVolume);
    void sendKeyword(const QString &Keyword);
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(const QString &ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openLocateOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    // QML passes button and modifiers as plain numbers, so they have to be turned back into
    // Qt::MouseButton and Qt::KeyboardModifiers, the types that onChatChannelTabClicked receives
    // directly.
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);

private slots:
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    // The dialog delivers only a player name. The channel it applies to has to come from
    // m_pPendingModerationChannel.
    void onPlayerNameToInviteToChatChannelReceived(const QString &PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(const QString &PlayerName);
    void onChatChannelRemoved(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void handleConsoleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    // Returns a reference to an output, not a copy, so changes made through it show in the
    // console.
    TChatChannelController &chosenOutput(const input::IGameAction &action);
    void publishChannelAction(
        input::EGameActionType actionType, const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier);
    void showAsSecondaryChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier);
    void hideSecondaryChannel();
    void saveChatOptions();
    void saveChannelToFile(TChatChannelController &output);
    void showNotice(const QString &caption, const QString &text);
    void showModerationDialog(
        TChatChannelController &output, gamewindow::TGenericEnterTextDialogController &dialog);
    void publishModeration(const QString &playerName, bool invite);
    // Flag, timer and signal are passed in so that one routine can serve both flashes. The three
    // must belong together: m_LocateSuppressedFlash, for example, goes with m_LocateFlashTimer and
    // locateSuppressedFlashChanged.
    void setFlash(bool &flag, QTimer &timer, void (TChatController::*changed)());
    // The lookup gives an empty password for sessions that are not live. QString::contains is true
    // for an empty search string, so an empty password must be ruled out before searching, or
    // every line would count as a match.
    bool isPasswordInText(const QString &text) const;
    std::pair<QString, std::uint16_t> ownNameAndLevel() const;
    QString chatInputProperty(const char *name) const;
    // QObject::setProperty does not fail on an unknown name but adds a dynamic property, so a
    // misspelt name goes unnoticed in QML.
    void setChatItemProperty(const char *name, const QVariant &value);

    // Members are initialised in the order declared here, so this value is ready before the
    // history that follows it.
    unsigned m_MaxHistory;
    input::TChatInputHistory m_InputHistory;
    // The item belongs to the game window, which may go first at the end.
    QPointer<QObject> m_pChatItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // A saved channel is appended to its file here, not where a frame waits.
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<shared::TDravoUrlTools> m_pUrlTools;
    std::shared_ptr<TChatModeManager> m_pChatModeManager;
    TChatChannelController m_MainOutput;
    TChatChannelController m_SecondaryOutput;
    TChatChannelTabController m_TabController;
    TOpenChatChannelDialogController m_OpenChannelDialog;
    gamewindow::TGenericEnterTextDialogController m_InviteDialog;
    gamewindow::TGenericEnterTextDialogController m_ExcludeDialog;
    gamewindow::TMessageDialogController m_MessageDialog;
    // One field serves both the invite and the exclude dialog, so it can hold the target of only
    // one of them at a time.
    std::shared_ptr<TChatChannelIdentifierBase> m_pPendingModerationChannel;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    ::shared::TQtConnectionManager m_ConnectionManager;
    // Members are destroyed in reverse order, so the timers and the connection manager above go
    // before the outputs, tabs and dialogs. Moving them further up would let them outlive those
    // objects.
    QTimer m_NewTabsTimer;
    bool m_ChannelsOpenedFromOptions = false;
    QTimer m_MessageIgnoredFlashTimer;
    bool m_MessageIgnoredFlash = false;
    QTimer m_LocateFlashTimer;
    bool m_LocateSuppressedFlash = false;
    TLoginPasswordLookup m_LoginPasswordLookup;
};

// The login password of a live game-server session; empty for a replay or the tutorial.
QString loginPasswordOfLiveSession(const game::IGameSession &session);

// The base name of the file a channel is saved to: the channel's name with
// every character that could leave the log folder replaced.
QString channelFileBaseName(const QString &channelName);

} // namespace dravo::chat

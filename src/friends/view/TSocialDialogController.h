/*
 * Declares the controller QML binds to, along with the tab numbers that tie its parts together. A
 * tab's value minus one is its slot in the page array, and m_DialogTab alone says which page is
 * shown. QML reads state through the properties and sends clicks through the invokable methods,
 * while the rest of the program drives the dialog with game actions. Session and premium storage
 * arrive separately, each with its own connection set, so replacing one leaves the other
 * connected.
 */
#pragma once

#include "friends/values/EFriendGroup.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <array>
#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::gamewindow {
// Incomplete here although m_Pages owns such objects, which is why the destructor is defined in
// the source file.
class IDialogTabPage;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace dravo::friends {

class TFriendsAccountSearchPageController;

// The social dialog: one tabbed dialog for the friend system's pages and the
// team finder's. It owns its pages for the program's life, shows one at a
// time, forwards their game actions, shows the friend system's errors and
// tells the team pages about premium time. The team finder installs its two
// pages itself.
class TSocialDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject *friendListController READ friendListController CONSTANT)
    Q_PROPERTY(QObject *invitesController READ invitesController CONSTANT)
    Q_PROPERTY(QObject *accountSearchController READ accountSearchController CONSTANT)
    Q_PROPERTY(QObject *badgesController READ badgesController CONSTANT)
    Q_PROPERTY(QObject *configurationController READ configurationController CONSTANT)
    Q_PROPERTY(QObject *joinTeamController READ joinTeamController NOTIFY tabPagesChanged)
    Q_PROPERTY(QObject *assembleTeamController READ assembleTeamController NOTIFY tabPagesChanged)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ refreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    // The page tabs must stay contiguous from 1, with AssembleTeam last: TabCount, the page slots
    // and the range check in the source file all rest on that.
    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)

    enum EFriendGroup {
        // Takes its values from friends::EFriendGroup, so numbers handed to QML match the ones
        // used in C++.
        NoFriend = static_cast<int>(friends::EFriendGroup::NoFriend),
        Contact = static_cast<int>(friends::EFriendGroup::Contact),
        Friend = static_cast<int>(friends::EFriendGroup::Friend),
        CloseFriend = static_cast<int>(friends::EFriendGroup::CloseFriend),
    };
    Q_ENUM(EFriendGroup)

    TSocialDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TSocialDialogController() override;

    void createDialog() override;
    void onBecameTopmostDialog() override;
    using gamewindow::TDialogControllerBase::showDialog;

    // The team finder's pages; a page already installed on that tab is replaced.
    void installTeamPage(EDialogTab Tab, std::unique_ptr<gamewindow::IDialogTabPage> pPage);
    // The dialog keeps ownership. The pointer to a team page ends when installTeamPage replaces
    // that page.
    gamewindow::IDialogTabPage *tabPage(EDialogTab Tab) const;

    // Null is accepted and leaves the dialog closed, with its pages connected to no session.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Null is accepted too; hasPremium is then false.
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Hides the shown page and shows the tab's, also when it is the shown one.
    void switchTab(EDialogTab Tab);

    EDialogTab dialogTab() const { return m_DialogTab; }
    QObject *friendListController() const;
    QObject *invitesController() const;
    QObject *accountSearchController() const;
    QObject *badgesController() const;
    QObject *configurationController() const;
    QObject *joinTeamController() const;
    QObject *assembleTeamController() const;
    bool backButtonVisible() const { return m_BackButtonVisible; }
    // Follows from the tab alone, so its property is notified by dialogTabChanged and not by
    // buttonVisibleChanged.
    bool refreshButtonVisible() const { return m_DialogTab == JoinTeam; }
    bool hasPremium() const;
    gamewindow::TMessageDialogController &messageDialog() const { return *m_pMessageDialog; }

    Q_INVOKABLE void requestClose();
    // The parameter type is spelled out in full because Qt's meta-object system records it by the
    // name written here.
    Q_INVOKABLE void requestTabSwitch(dravo::friends::TSocialDialogController::EDialogTab NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    Q_INVOKABLE void onRefreshButtonClicked();

signals:
    // Carries the actions of all installed pages; installPage connects them.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    // Received by the account search page, which decides what going back means.
    void backButtonClicked();
    void tabPagesChanged();

public slots:
    // Closes whatever is shown first, then opens the dialog at Tab.
    void showDialog(dravo::friends::TSocialDialogController::EDialogTab Tab);
    void closeDialog() override;
    // Null is ignored. An open action selects a tab by number, a search action switches to the
    // account search.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onShowBackButton(bool Value);

private slots:
    void onCannotUseFriendSystem();
    void onGenericFriendSystemError(const QString &ErrorText);

private:
    // Equals 7, the value of the last tab, because numbering starts at 1.
    static constexpr std::size_t TabCount = AssembleTeam;

    void installPage(EDialogTab Tab, std::unique_ptr<gamewindow::IDialogTabPage> pPage);
    void hideCurrentPage();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // Indexed by tab - 1.
    std::array<std::unique_ptr<gamewindow::IDialogTabPage>, TabCount> m_Pages;
    // Not owned: it points at the page in the AccountSearch slot of m_Pages and saves a cast when
    // the page's own methods are needed.
    TFriendsAccountSearchPageController *m_pAccountSearchPage = nullptr;
    // Created in the constructor and not reset afterwards, so messageDialog can return a
    // reference.
    std::unique_ptr<gamewindow::TMessageDialogController> m_pMessageDialog;
    // NoTabInitialState means no page is shown, both before the first opening and after
    // closeDialog.
    EDialogTab m_DialogTab = NoTabInitialState;
    // The last value the account search page reported; onShowBackButton compares against it to
    // signal real changes only.
    bool m_BackButtonVisible = false;
};

} // namespace dravo::friends

/*
 * Runs the tabbed social dialog: it owns the page objects, tracks which one is shown and hands
 * each of them the current game session. Game actions and QML calls end in switchTab, which hides
 * the old page before showing the new one, and closeDialog hides the page before the dialog goes.
 * A session change therefore closes the dialog first, so that the shown page lets go of the old
 * session. Errors of the friend system go to a separate message dialog.
 */
#include "friends/view/TSocialDialogController.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/view/TFriendsAccountSearchPageController.h"
#include "friends/view/TFriendsBadgesPageController.h"
#include "friends/view/TFriendsConfigurationPageController.h"
#include "friends/view/TFriendsFriendListPageController.h"
#include "friends/view/TFriendsInvitesPageController.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"

#include <QUrl>

namespace dravo::friends {

namespace {

// The tabs of TGameActionOpenSocialDialog's numbers 0..6.
constexpr std::array<TSocialDialogController::EDialogTab, 7> kActionTabs {
    TSocialDialogController::FriendList, TSocialDialogController::Invites,
    TSocialDialogController::AccountSearch, TSocialDialogController::Badges,
    TSocialDialogController::FriendsConfiguration, TSocialDialogController::JoinTeam,
    TSocialDialogController::AssembleTeam
};

// The action value onRefreshButtonClicked puts into the join-team message to ask for the team
// list.
constexpr std::int32_t RequestTeamListAction = 0;

// True for 1 to 7, the tabs that own a slot in m_Pages. NoTabInitialState is 0 and must be kept
// out, since tab - 1 would turn into a huge index.
bool isPageTab(int tab)
{
    return tab >= TSocialDialogController::FriendList && tab <= TSocialDialogController::AssembleTeam;
}

} // namespace

TSocialDialogController::TSocialDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_pMessageDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
    // The five friend pages are installed here, before any session exists, so each is first
    // connected to a null one. The two team slots stay empty until installTeamPage fills them.
    installPage(FriendList, std::make_unique<TFriendsFriendListPageController>(pEngine, pParentItem));
    installPage(Invites, std::make_unique<TFriendsInvitesPageController>());
    auto pAccountSearch = std::make_unique<TFriendsAccountSearchPageController>(
        std::move(pClientOptions), pEngine, pParentItem);
    // The raw pointer is taken before ownership moves into m_Pages. It stays valid because
    // installTeamPage refuses this tab, so the page is not replaced later.
    m_pAccountSearchPage = pAccountSearch.get();
    connect(m_pAccountSearchPage, &TFriendsAccountSearchPageController::showBackButton, this,
        &TSocialDialogController::onShowBackButton);
    // The back button works in both directions: the page decides whether it is visible, and a
    // click on it is passed back to the page.
    connect(this, &TSocialDialogController::backButtonClicked, m_pAccountSearchPage,
        &TFriendsAccountSearchPageController::onBackButtonPressed);
    installPage(AccountSearch, std::move(pAccountSearch));
    installPage(Badges, std::make_unique<TFriendsBadgesPageController>());
    installPage(FriendsConfiguration, std::make_unique<TFriendsConfigurationPageController>());
}

TSocialDialogController::~TSocialDialogController()
{
    m_SessionConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_pMessageDialog->closeDialog();
}

// Relays the page's game actions through the dialog's own signal and gives the page the session in
// use, so a page installed late is not left without one. Storing it destroys any page that held
// the slot. The slot is Tab - 1, so FriendList (1) goes to 0 and AssembleTeam (7) to 6.
void TSocialDialogController::installPage(EDialogTab Tab, std::unique_ptr<gamewindow::IDialogTabPage> pPage)
{
    connect(pPage.get(), &gamewindow::IDialogTabPage::publishGameAction, this,
        &TSocialDialogController::publishGameAction);
    pPage->connectToGameSession(m_pGameSession);
    m_Pages[static_cast<std::size_t>(Tab - 1)] = std::move(pPage);
}

void TSocialDialogController::installTeamPage(
    EDialogTab Tab, std::unique_ptr<gamewindow::IDialogTabPage> pPage)
{
    // Replacing another page from outside would leave m_pAccountSearchPage dangling if it were the
    // account search.
    if (Tab != JoinTeam && Tab != AssembleTeam)
        throw std::invalid_argument(
            "TSocialDialogController: only the team pages are installed from outside");
    // The page about to be destroyed is on screen, so it has to be hidden through closeDialog
    // while it still exists.
    if (m_DialogTab == Tab)
        closeDialog();
    installPage(Tab, std::move(pPage));
    // QML holds the old page pointer until this signal makes it read the team properties again.
    emit tabPagesChanged();
}

// Null for NoTabInitialState, for a value outside the enum's pages and for a team page not
// installed yet.
gamewindow::IDialogTabPage *TSocialDialogController::tabPage(EDialogTab Tab) const
{
    return isPageTab(Tab) ? m_Pages[static_cast<std::size_t>(Tab - 1)].get() : nullptr;
}

QObject *TSocialDialogController::friendListController() const
{
    return tabPage(FriendList);
}

QObject *TSocialDialogController::invitesController() const
{
    return tabPage(Invites);
}

QObject *TSocialDialogController::accountSearchController() const
{
    return tabPage(AccountSearch);
}

QObject *TSocialDialogController::badgesController() const
{
    return tabPage(Badges);
}

QObject *TSocialDialogController::configurationController() const
{
    return tabPage(FriendsConfiguration);
}

// Null until the team finder has installed the page, as is assembleTeamController.
QObject *TSocialDialogController::joinTeamController() const
{
    return tabPage(JoinTeam);
}

QObject *TSocialDialogController::assembleTeamController() const
{
    return tabPage(AssembleTeam);
}

// False as long as no premium storage is connected.
bool TSocialDialogController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// An existing dialog item is kept, so calling this again does not load the QML twice.
void TSocialDialogController::createDialog()
{
    if (dialogItem() == nullptr)
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/SocialDialog.qml")));
}

void TSocialDialogController::onBecameTopmostDialog()
{
    // Another dialog may have shown another character's information meanwhile.
    if (m_DialogTab == AccountSearch && m_pAccountSearchPage->showCharacterInfo())
        m_pAccountSearchPage->refreshCurrentCharacterInfo();
}

// Does nothing when no tab is active, because tabPage returns null for NoTabInitialState.
void TSocialDialogController::hideCurrentPage()
{
    if (gamewindow::IDialogTabPage *pPage = tabPage(m_DialogTab))
        pPage->hideDialogTab();
}

// A tab without a page ends in NoTabInitialState: switching to JoinTeam before its page is
// installed hides the old page and leaves none shown. dialogTabChanged is emitted in either case,
// also when the tab stays the same.
void TSocialDialogController::switchTab(EDialogTab Tab)
{
    hideCurrentPage();
    gamewindow::IDialogTabPage *pPage = tabPage(Tab);
    if (pPage != nullptr) {
        pPage->showDialogTab();
        m_DialogTab = Tab;
    } else {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TSocialDialogController::closeDialog()
{
    // Has to run before m_DialogTab is reset, which is how the page to hide is found. After the
    // reset a second closeDialog hides nothing more.
    hideCurrentPage();
    m_DialogTab = NoTabInitialState;
    emit dialogTabChanged();
    gamewindow::TDialogControllerBase::closeDialog();
}

void TSocialDialogController::requestClose()
{
    closeDialog();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    // Starts from a closed state, so the page shown before is hidden even when the same tab is
    // asked for again.
    closeDialog();
    if (dialogItem() == nullptr) {
        createDialog();
        gamewindow::TDialogControllerBase::showDialog();
    }
    switchTab(Tab);
}

// Unlike switchTab this ignores the tab already shown, so clicking it does not hide and show its
// page again.
void TSocialDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab == m_DialogTab)
        return;
    switchTab(NewTab);
    emit buttonVisibleChanged();
}

void TSocialDialogController::signalBackButtonClicked()
{
    emit backButtonClicked();
}

void TSocialDialogController::onShowBackButton(bool Value)
{
    if (Value == m_BackButtonVisible)
        return;
    m_BackButtonVisible = Value;
    emit buttonVisibleChanged();
}

void TSocialDialogController::onRefreshButtonClicked()
{
    // The team list is requested with premium time only; without it, or without a session or
    // team-finder handler, the click has no effect.
    if (!m_pGameSession || !hasPremium())
        return;
    const auto pTeamFinder = m_pGameSession->getTeamFinderProtocolMessageHandler();
    if (!pTeamFinder)
        return;
    protobuf::protocol::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(RequestTeamListAction);
    emit pTeamFinder->sendTeamFinderJoinTeam(message);
}

void TSocialDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == input::TGameActionOpenSocialDialog::ActionType) {
        const auto &open = static_cast<const input::TGameActionOpenSocialDialog &>(*pGameAction);
        const std::int32_t number = open.getValue();
        // Numbers outside the table open the friend list: 5 gives JoinTeam, while -1 and 7 both
        // give FriendList.
        const bool known = number >= 0 && number < static_cast<std::int32_t>(kActionTabs.size());
        showDialog(known ? kActionTabs[static_cast<std::size_t>(number)] : FriendList);
    } else if (pGameAction->getActionType() == input::TGameActionFriendsDialogSearchAccount::ActionType) {
        switchTab(AccountSearch);
    }
    // The account search page gets every action, including the two handled above. It comes last
    // because the tab must already be switched when the page acts, and because the pointer is
    // moved away here.
    m_pAccountSearchPage->handleGameAction(std::move(pGameAction));
}

void TSocialDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The shown page is hidden while it still has the old session, so it can undo what it set up
    // in showDialogTab.
    closeDialog();
    m_pMessageDialog->closeDialog();
    m_SessionConnections.disconnectAll();
    // Pages get copies of the pointer, so the move into m_pGameSession has to wait until after the
    // loop. Team slots may still be empty.
    for (const std::unique_ptr<gamewindow::IDialogTabPage> &pPage : m_Pages) {
        if (pPage)
            pPage->connectToGameSession(pGameSession);
    }
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getFriendsProtocolMessageHandler()) {
        m_SessionConnections.add(
            connect(pHandler.get(), &TFriendsProtocolMessageHandler::cannotUseFriendSystemError, this,
                &TSocialDialogController::onCannotUseFriendSystem));
        m_SessionConnections.add(
            connect(pHandler.get(), &TFriendsProtocolMessageHandler::genericFriendSystemError, this,
                &TSocialDialogController::onGenericFriendSystemError));
    }
}

void TSocialDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TSocialDialogController::premiumTimeChanged));
    }
    // Emitted even for a null storage, since swapping the storage can itself change hasPremium.
    emit premiumTimeChanged();
}

// The message has its own dialog controller, so it does not depend on the social dialog closed
// right after it.
void TSocialDialogController::onCannotUseFriendSystem()
{
    m_pMessageDialog->setupMessageDialog(
        qtTrId("error"), qtTrId("friends_function_not_available"), gamewindow::makeOkButton());
    closeDialog();
}

// Shows the given text and, unlike onCannotUseFriendSystem, leaves the social dialog open.
void TSocialDialogController::onGenericFriendSystemError(const QString &ErrorText)
{
    m_pMessageDialog->setupMessageDialog(qtTrId("error"), ErrorText, gamewindow::makeOkButton());
}

} // namespace dravo::friends

/*
 * Runs the account search page: it sends searches through the session's handler, takes the answers
 * from the search storage and shows a found character in an embedded character info dialog.
 * Results are not kept here; the getters read them from the storage at each call, and only the two
 * list objects are rebuilt when an answer arrives. A few flags choose what the page displays and
 * change through setFlag(), which notifies QML. Every way out of the character info goes through
 * leaveCharacterInfo(), so its flag and the back button stay in step.
 */
#include "friends/view/TFriendsAccountSearchPageController.h"

#include "cyclopedia/view/characterinfo/TCharacterInfoDialogController.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendSystemActions.h"
#include "friends/view/accountsearch/TAccountBadgeListData.h"
#include "friends/view/accountsearch/TAccountCharacterListData.h"
#include "input/gameactions/TGameActionValue.h"

#include <QDateTime>

namespace dravo::friends {

// Both lists start out as empty objects, so QML has something to bind to before the first search.
TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pCharacterList(new TAccountCharacterListData)
    , m_pBadgeList(new TAccountBadgeListData)
    , m_pCharacterInfo(
          std::make_unique<cyclopedia::TCharacterInfoDialogController>(pClientOptions, pEngine, pParentItem))
{
    using Info = cyclopedia::TCharacterInfoDialogController;
    // These connections are made once and kept out of m_Connections, because the character info
    // dialog belongs to the page and outlives any session.
    connect(m_pCharacterInfo.get(), &Info::errorLoadingCharacter, this,
        &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(m_pCharacterInfo.get(), &Info::noPermissionsToViewCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(m_pCharacterInfo.get(), &Info::noPermissionsToInspectCharacter, this,
        &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    connect(m_pCharacterInfo.get(), &Info::publishGameAction, this,
        &TFriendsAccountSearchPageController::publishGameAction);
}

TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController()
{
    // Comes first so that no late answer can reach a slot that replaces the lists while they are
    // being deleted.
    m_Connections.disconnectAll();
    delete m_pCharacterList;
    delete m_pBadgeList;
}

// Goes from the session to its friend storage and on to the search storage. Callers have to expect
// null, as there may be no session.
std::shared_ptr<TFriendsAccountSearchStorage> TFriendsAccountSearchPageController::storage() const
{
    const auto pFriends = friendsStorageOf(m_pGameSession);
    return pFriends ? pFriends->getFriendsAccountSearchStorage() : nullptr;
}

void TFriendsAccountSearchPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // Without this the page would go on reacting to the answers and errors of the previous
    // session.
    m_Connections.disconnectAll();
    // Has to be set before the lines below, since storage() reads this member. A null session is
    // allowed: nothing is connected and the getters fall back to their defaults.
    m_pGameSession = std::move(pGameSession);
    if (const auto pStorage = storage()) {
        m_Connections.add(connect(pStorage.get(), &TFriendsAccountSearchStorage::receivedAccountSearchResults,
            this, &TFriendsAccountSearchPageController::onReceivedAccountSearchResults));
        m_Connections.add(connect(pStorage.get(), &TFriendsAccountSearchStorage::receivedNoResultsFound, this,
            &TFriendsAccountSearchPageController::onReceivedNoResultsFound));
    }
    if (const auto pHandler = friendsHandlerOf(m_pGameSession)) {
        m_Connections.add(connect(pHandler.get(), &TFriendsProtocolMessageHandler::errorReceived, this,
            &TFriendsAccountSearchPageController::onErrorReceived));
    }
    m_pCharacterInfo->connectToGameSession(m_pGameSession);
}

// Shared by the yes-or-no getters: calls the given storage getter, or answers false when there is
// no storage.
bool TFriendsAccountSearchPageController::storageFlag(
    bool (TFriendsAccountSearchStorage::*flag)() const) const
{
    const auto pStorage = storage();
    return pStorage && (pStorage.get()->*flag)();
}

bool TFriendsAccountSearchPageController::showAccountInfo() const
{
    return storageFlag(&TFriendsAccountSearchStorage::showAccountInfo);
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    return storageFlag(&TFriendsAccountSearchStorage::isOnline);
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    return storageFlag(&TFriendsAccountSearchStorage::isPremium);
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    return storageFlag(&TFriendsAccountSearchStorage::isFriendOrInvited);
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    return storageFlag(&TFriendsAccountSearchStorage::isOnBlacklist);
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    return storageFlag(&TFriendsAccountSearchStorage::hasMainCharacter);
}

QString TFriendsAccountSearchPageController::loyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->loyaltyTitle() : QString();
}

QString TFriendsAccountSearchPageController::lastGameLogin() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return qtTrId("dummy_unknown");
    // The date is the one in the player's time zone. 1700000000 is 2023-11-14 at 22:13 UTC and
    // therefore gives 2023-11-15 for a player two hours ahead.
    return QDateTime::fromSecsSinceEpoch(pStorage->lastGameLogin())
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd"));
}

QObject *TFriendsAccountSearchPageController::accountBadgeList() const
{
    return m_pBadgeList;
}

QObject *TFriendsAccountSearchPageController::accountCharacterList() const
{
    return m_pCharacterList;
}

QObject *TFriendsAccountSearchPageController::characterInfoDialogController() const
{
    return m_pCharacterInfo.get();
}

void TFriendsAccountSearchPageController::setFlag(
    bool &flag, bool value, void (TFriendsAccountSearchPageController::*changed)())
{
    // Setting the same value again emits nothing, so callers can set flags without checking them
    // first.
    if (flag == value)
        return;
    // Stored before the signal goes out, because QML reads the property again while handling it.
    flag = value;
    emit(this->*changed)();
}

// Puts the page back to its empty state. It leaves the storage and the two lists as they are.
void TFriendsAccountSearchPageController::showDialogTab()
{
    setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::hideDialogTab()
{
    // Resets the page while closing, so the next opening does not begin with an old result or a
    // loading display.
    showDialogTab();
    leaveCharacterInfo();
}

void TFriendsAccountSearchPageController::search(const QString &name)
{
    // A friend whose account is gone from the list comes as an empty name.
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    // Returns before the loading flag is raised, since without a request no answer would come to
    // lower it again.
    if (!pHandler || name.size() < ShortestSearchedName)
        return;
    setFlag(m_ShowLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    pHandler->sendAccountSearch(name);
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(QString SearchString)
{
    search(SearchString);
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type check is what makes the static_cast below valid. Without a session the page is left
    // unchanged.
    if (!pGameAction ||
        pGameAction->getActionType() != input::TGameActionFriendsDialogSearchAccount::ActionType ||
        !m_pGameSession)
        return;
    // Must come before search(), because it lowers the loading flag that search() raises.
    showDialogTab();
    search(static_cast<const input::TGameActionFriendsDialogSearchAccount &>(*pGameAction).getValue());
}

void TFriendsAccountSearchPageController::onReceivedAccountSearchResults()
{
    setFlag(m_ShowEmptyTab, false, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    // The buttons locked by sendAboutTheAccount() become usable again with the new result.
    setFlag(m_DisableButtonsAfterClick, false,
        &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    if (const auto pStorage = storage()) {
        auto *pCharacters = new TAccountCharacterListData(pStorage->characters());
        auto *pBadges = new TAccountBadgeListData(pStorage->badges());
        // QML may still be bound to the old lists until dataChanged makes it read the new
        // pointers, so they are deleted later from the event loop and not at once.
        m_pCharacterList->deleteLater();
        m_pBadgeList->deleteLater();
        m_pCharacterList = pCharacters;
        m_pBadgeList = pBadges;
    }
    emit dataChanged();
}

void TFriendsAccountSearchPageController::onReceivedNoResultsFound()
{
    // The empty tab stays on together with the message, so no earlier account is shown next to it.
    setFlag(m_ShowEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_ShowNoResultsFound, true, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

// Listens to the handler and not to the search storage. It ends the loading display and unlocks
// the buttons, but leaves the shown result in place.
void TFriendsAccountSearchPageController::onErrorReceived()
{
    setFlag(m_ShowLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_DisableButtonsAfterClick, false,
        &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

// Sends an action about the account found last, then locks the buttons so that a second click does
// not repeat it. They stay locked until a result or an error arrives.
void TFriendsAccountSearchPageController::sendAboutTheAccount(std::int32_t Action)
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    sendFriendSystemAction(
        m_pGameSession, friendSystemAction(static_cast<EFriendSystemAction>(Action), pStorage->accountId()));
    setFlag(m_DisableButtonsAfterClick, true,
        &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    sendAboutTheAccount(InviteAccountAction);
}

void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    sendAboutTheAccount(BlacklistAccountAction);
}

void TFriendsAccountSearchPageController::enterCharacterInfo()
{
    // Set before the signals, so that whoever handles them already sees the character info as
    // shown.
    m_ShowCharacterInfo = true;
    m_pCharacterInfo->showDialogTab(cyclopedia::ECharacterInfoDataType::Inspection);
    emit showBackButton(true);
    emit showCharacterInfoChanged();
}

// The id is set before the dialog opens. If it is already open, only the character changes and the
// back button is not announced again.
void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    // The cast works modulo 2^32, so an id that came through int as -1294967296 turns back into
    // 3000000000.
    m_pCharacterInfo->setCharacterId(static_cast<std::uint32_t>(CharacterID));
    if (!m_ShowCharacterInfo)
        enterCharacterInfo();
}

void TFriendsAccountSearchPageController::setShowCharacterInfo(bool Value)
{
    if (Value == m_ShowCharacterInfo)
        return;
    if (Value)
        enterCharacterInfo();
    else
        leaveCharacterInfo();
}

void TFriendsAccountSearchPageController::leaveCharacterInfo()
{
    // Several events can lead here for the same character; only the first one hides the dialog and
    // emits the signals.
    if (!m_ShowCharacterInfo)
        return;
    // Cleared before the dialog is hidden, so a nested call stops at the check above.
    m_ShowCharacterInfo = false;
    m_pCharacterInfo->hideDialogTab();
    emit showBackButton(false);
    emit showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    m_pCharacterInfo->showDialogTab();
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    leaveCharacterInfo();
}

void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    leaveCharacterInfo();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    leaveCharacterInfo();
}

// Keeps the character open, unlike a refused summary, and moves from the Inspection data that
// enterCharacterInfo() asks for to the general stats.
void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    m_pCharacterInfo->showDialogTab(cyclopedia::ECharacterInfoDataType::GeneralStats);
}

} // namespace dravo::friends

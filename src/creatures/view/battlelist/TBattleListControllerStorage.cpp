/*
 * Owns the open battle lists and carries out the game actions that open, toggle and promote them.
 * createBattleList picks a number, builds and wires a controller and enters it in m_BattleLists;
 * m_pPrimaryList and m_pPartyList are further owners of lists from that map. triggerUpdate fills
 * one shared m_DataModel, which each list sees through its own proxy. A closing list reports back
 * through a queued signal that ends in onBattleListClosed. The session and the mouse mapper have
 * to be set before a list is created, since this class hands them over only then.
 */
#include "creatures/view/battlelist/TBattleListControllerStorage.h"

#include "config/sidebar/TSidebarOptions.h"
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/view/battlelist/TBattleListController.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/style/StyleColours.h"

#include <QLoggingCategory>
#include <QQuickItem>

#include <exception>

namespace dravo::creatures {

namespace {

Q_LOGGING_CATEGORY(battleListLog, "dravo.gamewindow.battlelist")

const QColor NeedPremiumColor(shared::style::InformationMessageColor);

} // namespace

TBattleListControllerStorage::TBattleListControllerStorage(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pParentItem(pGameWindowQuickItem)
{
}

// Lists are shared between the map and the two special pointers, so all three must let go before a
// controller can be destroyed. Doing it here, in the body, releases them while m_DataModel, the
// source of their proxies, still exists.
TBattleListControllerStorage::~TBattleListControllerStorage()
{
    m_SessionConnections.disconnectAll();
    m_Connections.disconnectAll();
    m_BattleLists.clear();
    m_pPartyList.reset();
    m_pPrimaryList.reset();
}

void TBattleListControllerStorage::setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
    std::shared_ptr<config::TSidebarOptions> pSidebarOptions)
{
    // Comes first so that a late loginRampUpFinished from the former session can't prune the
    // options of the next one.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Options are kept only together with a session. Without one they are null, and
    // makeBattleListPrimary and onLoginRampUpFinished return at once.
    m_pSidebarOptions = m_pGameSession ? std::move(pSidebarOptions) : nullptr;
    if (m_pGameSession) {
        m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
            &TBattleListControllerStorage::onLoginRampUpFinished));
    }
}

void TBattleListControllerStorage::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Passed on to lists that are already open, unlike the mouse mapper, which reaches a list only
    // through its constructor.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    for (const auto &entry : m_BattleLists)
        entry.second->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

void TBattleListControllerStorage::setMouseMapper(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_pMouseMapper = std::move(pMouseMapper);
}

// Returns a fresh map of plain pointers. They don't keep a list alive, so a caller must not hold
// them past the list's closing.
std::map<creatures::TBattleListID, TBattleListController *> TBattleListControllerStorage::battleLists() const
{
    std::map<creatures::TBattleListID, TBattleListController *> lists;
    for (const auto &[id, pController] : m_BattleLists)
        lists.emplace(id, pController.get());
    return lists;
}

// Keys are the lists' own numbers, for the primary and the party list too; reopenedInstanceOf
// gives the numbers a layout stores for those two.
std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *>
TBattleListControllerStorage::openWidgets() const
{
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> widgets;
    for (const auto &[id, pController] : m_BattleLists)
        widgets.emplace(id, pController.get());
    return widgets;
}

std::shared_ptr<input::IGameAction> TBattleListControllerStorage::makeReopenAction(
    gamewindow::TSidebarID sidebarId, std::uint8_t instance) const
{
    return std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(sidebarId, instance);
}

// The primary and the party list leave their options behind under the
// numbers a stored layout opens them by; a further list is its own number.
std::optional<std::int32_t> TBattleListControllerStorage::reopenedInstanceOf(
    const gamewindow::TSidebarWidgetControllerBase &widget) const
{
    // The special pointers are compared before the map, because both lists are also in the map
    // under ordinary numbers. A list that is primary and party view at once is reported as
    // primary.
    if (&widget == m_pPrimaryList.get())
        return config::PrimaryBattleListID;
    if (&widget == m_pPartyList.get())
        return config::PartyViewBattleListID;
    for (const auto &[id, pController] : m_BattleLists) {
        if (pController.get() == &widget)
            return id;
    }
    return std::nullopt;
}

bool TBattleListControllerStorage::isInstanceOpen(std::int32_t instance) const
{
    if (instance == config::PrimaryBattleListID)
        return m_pPrimaryList != nullptr;
    if (instance == config::PartyViewBattleListID)
        return m_pPartyList != nullptr;
    // The range is checked before the cast, since a number that doesn't fit TBattleListID would
    // turn into a different one and could match an open list.
    return instance >= 0 && instance < AnyBattleListID &&
        m_BattleLists.count(static_cast<creatures::TBattleListID>(instance)) != 0;
}

bool TBattleListControllerStorage::hasPremium() const
{
    // No storage counts as no premium, so until one is set only a primary list can be opened.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBattleListControllerStorage::setStatusLine(const char *textId, const QColor &color)
{
    // textId is a translation id, not text to show; qtTrId gives back the id itself when no
    // translation is loaded for it.
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(qtTrId(textId), color));
}

void TBattleListControllerStorage::triggerUpdate()
{
    // Both values start out empty, so without a session the model is cleared and the lists are
    // told that there is no target.
    std::vector<creatures::TBattleListDrawCommand> rows;
    TCreatureID attackTarget = 0;
    if (m_pGameSession) {
        if (const auto pProvider = m_pGameSession->getBattleListRenderProvider())
            rows = pProvider->createDrawCommands();
        if (const auto pCreatures = m_pGameSession->getCreatureStorage())
            attackTarget = pCreatures->getAttackTarget();
    }
    // Must precede the loop below: each list looks for the target among its rows, and with the old
    // rows a creature that has just appeared would be missed.
    m_DataModel.setItems(std::move(rows));
    for (const auto &entry : m_BattleLists)
        entry.second->updateShowsAttackTarget(attackTarget);
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // A list whose item cannot be made stays closed; the game goes on.
    try {
        applyGameAction(*pGameAction);
    } catch (const std::exception &error) {
        qCWarning(battleListLog) << "The battle-list action" << pGameAction->getActionType()
                                 << "failed:" << error.what();
    }
}

void TBattleListControllerStorage::applyGameAction(const input::IGameAction &gameAction)
{
    // The type number alone decides the static_cast in each case, so an action class must report
    // its own ActionType and no other's. Other actions are ignored, which lets the caller pass in
    // actions meant for someone else.
    switch (gameAction.getActionType()) {
    case input::TGameActionToggleWidget::ActionType: {
        const auto &toggle = static_cast<const input::TGameActionToggleWidget &>(gameAction);
        if (toggle.getWidgetType() == gamewindow::widgettype::BattleList)
            toggleSpecialList(m_pPrimaryList, toggle.getSidebar(), false);
        else if (toggle.getWidgetType() == gamewindow::widgettype::PartyList)
            toggleSpecialList(m_pPartyList, toggle.getSidebar(), true);
        break;
    }
    case input::TGameActionOpenSecondaryBattleListInSpecificSidebar::ActionType: {
        const auto &open =
            static_cast<const input::TGameActionOpenSecondaryBattleListInSpecificSidebar &>(gameAction);
        createBattleList(open.getSidebar(), open.getBattleListId(), false, false);
        break;
    }
    case input::TGameActionMakeBattleListPrimary::ActionType:
        makeBattleListPrimary(
            static_cast<const input::TGameActionMakeBattleListPrimary &>(gameAction).getValue());
        break;
    default:
        break;
    }
}

// pOpen refers to the member itself, m_pPrimaryList or m_pPartyList. An open list is only asked to
// close; the pointer is reset later, in onBattleListClosed. Otherwise party selects which of the
// two kinds is created, under any free number.
void TBattleListControllerStorage::toggleSpecialList(
    std::shared_ptr<TBattleListController> &pOpen, gamewindow::TSidebarID sidebarID, bool party)
{
    if (pOpen)
        pOpen->onRequestClose();
    else
        createBattleList(sidebarID, AnyBattleListID, !party, party);
}

std::optional<creatures::TBattleListID> TBattleListControllerStorage::chooseBattleListID(
    creatures::TBattleListID requestedID) const
{
    if (m_BattleLists.size() >= MaxBattleLists)
        return std::nullopt;
    // A requested number is honoured when it is in range and free. Otherwise the loop gives the
    // lowest free one: with 0, 1 and 3 open and room for more, asking for 3 yields 2.
    if (requestedID < MaxBattleLists && m_BattleLists.count(requestedID) == 0)
        return requestedID;
    for (creatures::TBattleListID id = 0; id < MaxBattleLists; ++id) {
        if (m_BattleLists.count(id) == 0)
            return id;
    }
    return std::nullopt;
}

void TBattleListControllerStorage::createBattleList(
    gamewindow::TSidebarID sidebarID, creatures::TBattleListID requestedID, bool primary, bool party)
{
    // A stored layout names the primary and the party list by the keys their
    // options wait under.
    if (requestedID == config::PrimaryBattleListID && !primary) {
        primary = true;
        requestedID = AnyBattleListID;
    } else if (requestedID == config::PartyViewBattleListID && !party) {
        party = true;
        requestedID = AnyBattleListID;
    }
    const std::optional<creatures::TBattleListID> id = chooseBattleListID(requestedID);
    if (!id) {
        setStatusLine(party ? "battlelist_party_can_not_open_more" : "battlelist_can_not_open_more",
            QColor(input::TGameActionSetStatusLine::DefaultColor));
        return;
    }
    // Marks the stored options before the controller is built. Further down, isPrimary and
    // isPartyView are read from the controller's own options and not from the parameters, so those
    // options decide how the list is registered.
    if (m_pSidebarOptions && primary)
        m_pSidebarOptions->makeBattleListPrimary(*id);
    else if (m_pSidebarOptions && party)
        m_pSidebarOptions->makeBattleListPartyView(*id);

    auto pController = std::make_shared<TBattleListController>(
        *id, m_pMouseMapper, m_pParentItem, m_pSidebarManager->qmlEngine());
    TBattleListController *pRaw = pController.get();
    QQuickItem *pItem = pRaw->widgetQuickItem();
    pItem->setObjectName(QStringLiteral("battleListWidget%1").arg(*id));
    pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(pRaw));
    // Connected by text because these signals are declared in QML and QQuickItem has no C++
    // members for them. The signatures must match the QML signals and the slots exactly.
    connect(pItem, SIGNAL(currentlyHoveredCreatureChanged(int)), pRaw,
        SLOT(onCurrentlyHoveredCreatureChanged(int)));
    connect(pItem, SIGNAL(creatureClicked(int, int, int)), pRaw, SLOT(onCreatureClicked(int, int, int)));
    connect(pItem, SIGNAL(creatureTargetSelected(int)), pRaw, SLOT(onCreatureTargetSelected(int)));
    // The model is shared by all lists, while the proxy belongs to this one, so its sorting and
    // filters leave the others unchanged.
    pRaw->proxy().setSourceModel(&m_DataModel);
    // Queued, so the list goes only after its own close handler has returned.
    connect(pRaw, &TBattleListController::battleListClosed, this,
        &TBattleListControllerStorage::onBattleListClosed, Qt::QueuedConnection);
    connect(pRaw, &gamewindow::TSidebarWidgetControllerBase::publishGameAction, this,
        &TBattleListControllerStorage::publishGameAction);
    pRaw->initializeWidget(m_pGameSession);
    pRaw->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // A list opened while login is still running isn't maximized here; one opened by the player
    // afterwards is.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRaw->maximizeWidget();

    const bool isPrimary = pRaw->options().isPrimary;
    // Only a primary list is free of the premium check; a party list that isn't also primary needs
    // premium like any further list. This stands before addWidget and the map entry, so a refused
    // list is never registered and the local pointer lets go of it on return.
    if (!isPrimary && !hasPremium()) {
        pRaw->removeThisBattleListOptionsIfNotSpecialBattleList();
        setStatusLine("battlelist_need_premium", NeedPremiumColor);
        return;
    }
    m_pSidebarManager->addWidget(sidebarID, pRaw);
    m_BattleLists[*id] = pController;
    if (isPrimary) {
        m_pPrimaryList = pController;
        emit widgetVisible(gamewindow::widgettype::BattleList);
    }
    if (pRaw->options().isPartyView) {
        m_pPartyList = pController;
        emit widgetVisible(gamewindow::widgettype::PartyList);
    }
}

void TBattleListControllerStorage::makeBattleListPrimary(creatures::TBattleListID battleListID)
{
    if (!m_pSidebarOptions)
        return;
    // Held aside so that the former primary list can be put back if the new one turns out not to
    // be open.
    std::shared_ptr<TBattleListController> pFormer = std::move(m_pPrimaryList);
    m_pPrimaryList.reset();
    emit widgetHidden(gamewindow::widgettype::BattleList);
    config::TBattleListWidgetOptionsMap lists = m_pSidebarOptions->battleListWidgetOptions();
    // Works on a copy and leaves at most one entry primary. With 0 primary and 4 requested, 0
    // loses the flag and 4 gains it. An entry whose list isn't open leaves m_pPrimaryList null.
    for (auto &[id, options] : lists) {
        options.isPrimary = id == battleListID;
        if (options.isPrimary) {
            const auto open = m_BattleLists.find(id);
            m_pPrimaryList = open != m_BattleLists.end() ? open->second : nullptr;
        }
    }
    if (m_pPrimaryList) {
        emit widgetVisible(gamewindow::widgettype::BattleList);
        // Stored only once an open list was found. In the other case the changed copy is dropped,
        // the stored options keep their flags and the former list returns.
        m_pSidebarOptions->setBattleListWidgetOptions(lists);
        return;
    }
    m_pPrimaryList = std::move(pFormer);
    if (m_pPrimaryList)
        emit widgetVisible(gamewindow::widgettype::BattleList);
}

void TBattleListControllerStorage::onBattleListClosed(creatures::TBattleListID BattleListID)
{
    const auto found = m_BattleLists.find(BattleListID);
    // The signal is queued, so the list may have gone in the meantime, for example through
    // closeAllBattleLists; an unknown number is ignored.
    if (found == m_BattleLists.end())
        return;
    // A copy, not a reference: it keeps the controller alive past the erase and the last signal,
    // until this method returns.
    const std::shared_ptr<TBattleListController> pController = found->second;
    if (pController == m_pPrimaryList) {
        m_pPrimaryList.reset();
        emit widgetHidden(gamewindow::widgettype::BattleList);
    }
    if (pController == m_pPartyList) {
        m_pPartyList.reset();
        emit widgetHidden(gamewindow::widgettype::PartyList);
    }
    m_BattleLists.erase(found);
    emit battleListRemovedFromStorage();
}

void TBattleListControllerStorage::closeAllBattleLists(bool saveOptions)
{
    // Has to come before the clear, which may destroy the lists whose options are to be saved.
    if (saveOptions) {
        for (const auto &entry : m_BattleLists)
            entry.second->saveWidgetOptions();
    }
    // The primary and the party list survive this through their own pointers. While widgetHidden
    // is sent, isInstanceOpen still reports them by their layout keys, although battleLists() is
    // already empty.
    m_BattleLists.clear();
    // Those who hear of the hidden list still find it; it goes right after.
    if (m_pPrimaryList) {
        emit widgetHidden(gamewindow::widgettype::BattleList);
        m_pPrimaryList.reset();
    }
    if (m_pPartyList) {
        emit widgetHidden(gamewindow::widgettype::PartyList);
        m_pPartyList.reset();
    }
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_pSidebarOptions)
        return;
    config::TBattleListWidgetOptionsMap lists = m_pSidebarOptions->battleListWidgetOptions();
    // Drops the options of lists that are neither open nor primary nor party view. With 0 primary
    // but closed, 2 open and 5 closed and ordinary, only 5 goes. An ordinary list must therefore
    // be open by the end of login to keep its options.
    for (auto it = lists.begin(); it != lists.end();) {
        const bool keep =
            m_BattleLists.count(it->first) != 0 || it->second.isPrimary || it->second.isPartyView;
        // erase returns the next valid iterator; advancing one that was just erased would be
        // undefined.
        it = keep ? std::next(it) : lists.erase(it);
    }
    m_pSidebarOptions->setBattleListWidgetOptions(lists);
}

} // namespace dravo::creatures

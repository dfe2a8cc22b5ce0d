/*
 * Opens, closes and tracks battle-list widgets, each under its own list id. Game actions enter
 * through handleGameAction, which toggles the primary or party list or opens a further one;
 * openBattleList creates the controller, stores it in m_BattleLists and hands a raw pointer to the
 * sidebar manager. Closing runs through closeBattleList, whether a toggle, the widget's own signal
 * or closeAllBattleLists asked for it. The character's options decide which ids are primary and
 * party and hold each list's size.
 */
#include "gamewindow/sidebarwidgets/TBattleListControllerStorage.h"

#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebarwidgets/TStandInSidebarWidgetController.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionToggleWidget.h"

#include <QQuickItem>

namespace dravo::gamewindow {
namespace {

using config::TBattleListWidgetOptions;
using config::TSidebarOptions;
using config::TSidebarWidgetBaseOptions;

// Builds the two functions through which a widget loads and stores its size, bound to one list id.
// The options come in with each call, so the pair keeps no pointer to them. A list without a
// record reads as a default one.
TSidebarWidgetSizeAccess battleListSizeAccess(creatures::TBattleListID battleListId)
{
    return { [battleListId](const TSidebarOptions &options) -> TSidebarWidgetBaseOptions {
                const auto &lists = options.battleListWidgetOptions();
                const auto found = lists.find(battleListId);
                return found != lists.end() ? found->second : TBattleListWidgetOptions();
            },
        [battleListId](TSidebarOptions &options, const TSidebarWidgetBaseOptions &size) {
            const auto &lists = options.battleListWidgetOptions();
            const auto found = lists.find(battleListId);
            TBattleListWidgetOptions record =
                found != lists.end() ? found->second : TBattleListWidgetOptions();
            // Overwrites only the base part, so what the record adds to it, such as the primary
            // and party flags, survives a size save.
            static_cast<TSidebarWidgetBaseOptions &>(record) = size;
            options.setBattleListWidgetOptions(battleListId, record);
        } };
}

} // namespace

TBattleListControllerStorage::TBattleListControllerStorage(
    std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
}

TBattleListControllerStorage::~TBattleListControllerStorage() = default;

void TBattleListControllerStorage::setGameSession(
    std::shared_ptr<game::IGameSession> pGameSession, std::shared_ptr<TSidebarOptions> pSidebarOptions)
{
    m_pGameSession = std::move(pGameSession);
    // Tests the member because the parameter has just been moved from. Options are kept only along
    // with a session; lists already open stay with the session they were opened with.
    m_pSidebarOptions = m_pGameSession ? std::move(pSidebarOptions) : nullptr;
}

std::map<creatures::TBattleListID, TStandInSidebarWidgetController *>
TBattleListControllerStorage::battleLists() const
{
    // The pointers are borrowed: each is valid until its list is closed.
    std::map<creatures::TBattleListID, TStandInSidebarWidgetController *> lists;
    for (const auto &[id, pController] : m_BattleLists)
        lists.emplace(id, pController.get());
    return lists;
}

// The first record flagged as primary wins; without options or a flagged record the fixed id is
// used.
creatures::TBattleListID TBattleListControllerStorage::primaryBattleListId() const
{
    if (m_pSidebarOptions) {
        for (const auto &[id, options] : m_pSidebarOptions->battleListWidgetOptions()) {
            if (options.isPrimary)
                return id;
        }
    }
    return config::PrimaryBattleListID;
}

creatures::TBattleListID TBattleListControllerStorage::partyBattleListId() const
{
    if (m_pSidebarOptions) {
        for (const auto &[id, options] : m_pSidebarOptions->battleListWidgetOptions()) {
            if (options.isPartyView)
                return id;
        }
    }
    return config::PartyViewBattleListID;
}

// Primary is tested first, so an id that is both reports BattleList. Callers emit widgetVisible
// and widgetHidden only for a kind of 0 or more, which keeps further lists silent.
EWidgetType TBattleListControllerStorage::reportedKind(creatures::TBattleListID battleListId) const
{
    if (battleListId == primaryBattleListId())
        return widgettype::BattleList;
    if (battleListId == partyBattleListId())
        return widgettype::PartyList;
    return -1;
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == input::TGameActionToggleWidget::ActionType) {
        const auto &toggle = static_cast<const input::TGameActionToggleWidget &>(*pGameAction);
        if (toggle.getWidgetType() == widgettype::BattleList)
            toggleBattleList(primaryBattleListId(), toggle.getSidebar());
        else if (toggle.getWidgetType() == widgettype::PartyList)
            toggleBattleList(partyBattleListId(), toggle.getSidebar());
    } else if (pGameAction->getActionType() ==
        input::TGameActionOpenSecondaryBattleListInSpecificSidebar::ActionType) {
        const auto &open =
            static_cast<const input::TGameActionOpenSecondaryBattleListInSpecificSidebar &>(*pGameAction);
        if (m_BattleLists.count(open.getBattleListId()) == 0)
            openBattleList(open.getBattleListId(), open.getSidebar());
    }
}

void TBattleListControllerStorage::toggleBattleList(
    creatures::TBattleListID battleListId, TSidebarID sidebarId)
{
    if (m_BattleLists.count(battleListId) != 0)
        closeBattleList(battleListId, true, true);
    else
        openBattleList(battleListId, sidebarId);
}

void TBattleListControllerStorage::openBattleList(creatures::TBattleListID battleListId, TSidebarID sidebarId)
{
    const QString title =
        battleListId == partyBattleListId() ? qtTrId("battlelist_party_title") : qtTrId("battlelist_title");
    // The party list is created with kind BattleList too; its title, its size record and the kind
    // in the signals tell it apart.
    auto pController = std::make_unique<TStandInSidebarWidgetController>(widgettype::BattleList, title,
        battleListSizeAccess(battleListId), m_pGameWindowQuickItem, m_pSidebarManager->qmlEngine());
    TStandInSidebarWidgetController *pRaw = pController.get();
    pRaw->widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(pRaw));
    pRaw->widgetQuickItem()->setObjectName(QStringLiteral("battleListWidget%1").arg(battleListId));
    // Queued, because closing destroys the controller, which must not happen while it is still
    // emitting widgetClosed.
    connect(
        pRaw, &TSidebarWidgetControllerBase::widgetClosed, this, [this, pRaw] { onBattleListClosed(pRaw); },
        Qt::QueuedConnection);
    connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this,
        &TBattleListControllerStorage::publishGameAction);
    pRaw->initializeWidget(m_pGameSession);
    // Follows initializeWidget, which applies the stored state: until the login ramp-up ends that
    // state stands, afterwards a newly opened list is maximized.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRaw->maximizeWidget();
    m_BattleLists[battleListId] = std::move(pController);
    m_pSidebarManager->addWidget(sidebarId, pRaw);
    if (const EWidgetType kind = reportedKind(battleListId); kind >= 0)
        emit widgetVisible(kind);
}

void TBattleListControllerStorage::onBattleListClosed(TStandInSidebarWidgetController *pController)
{
    for (const auto &[id, pOpen] : m_BattleLists) {
        if (pOpen.get() == pController) {
            closeBattleList(id, true, true);
            return;
        }
    }
}

void TBattleListControllerStorage::closeBattleList(
    creatures::TBattleListID battleListId, bool saveWidgetOptions, bool announceRemoval)
{
    auto found = m_BattleLists.find(battleListId);
    if (found == m_BattleLists.end())
        return;
    // Taken out of the map first, so battleLists() no longer shows the list to whoever handles the
    // signals below. The save needs the live controller and so precedes the reset.
    std::unique_ptr<TStandInSidebarWidgetController> pController = std::move(found->second);
    m_BattleLists.erase(found);
    if (saveWidgetOptions)
        pController->saveWidgetOptions();
    pController.reset();
    if (const EWidgetType kind = reportedKind(battleListId); kind >= 0)
        emit widgetHidden(kind);
    if (announceRemoval)
        emit battleListRemovedFromStorage();
}

void TBattleListControllerStorage::closeAllBattleLists(bool saveWidgetOptions)
{
    // Each call erases the first entry, which moves the loop forward. widgetHidden is still
    // emitted for the primary and party lists, battleListRemovedFromStorage is not.
    while (!m_BattleLists.empty())
        closeBattleList(m_BattleLists.begin()->first, saveWidgetOptions, false);
}

} // namespace dravo::gamewindow

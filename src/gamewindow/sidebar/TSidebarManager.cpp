/*
 * Opens and closes the sidebars on both sides of the map and decides which one a widget or panel
 * goes into. Sidebars live in m_Sidebars under their id, and m_SidebarCounts says how many each
 * side has; the two change together, so the ids of a side stay without gaps. A widget moves by
 * leaving its old sidebar and being added to the new one like a fresh widget. Changes to the
 * arrangement are announced through two timers, one for panels and one for widgets.
 */
#include "gamewindow/sidebar/TSidebarManager.h"

#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QQuickItem>
#include <QVariant>

namespace dravo::gamewindow {

TSidebarManager::TSidebarManager(QQmlEngine *pEngine, QQuickItem *pGameWindowRootItem)
    : m_pEngine(pEngine)
{
    registerSidebarMetaTypes();
    if (pGameWindowRootItem) {
        m_pLeftButtons = findChildItemNamed(pGameWindowRootItem, QStringLiteral("leftSidebarManager"));
        m_pLeftPlaceholder =
            findChildItemNamed(pGameWindowRootItem, QStringLiteral("leftSidebarPlaceholder"));
        m_pRightButtons = findChildItemNamed(pGameWindowRootItem, QStringLiteral("rightSidebarManager"));
        m_pRightPlaceholder =
            findChildItemNamed(pGameWindowRootItem, QStringLiteral("rightSidebarPlaceholder"));
    }
    // The placeholders must be looked up by now, as openSidebar hands one to the new sidebar.
    setNumberOfSidebars(RightSide, 1);
    for (QQuickItem *pButtons : { m_pRightButtons, m_pLeftButtons }) {
        if (pButtons)
            pButtons->setProperty("controller", QVariant::fromValue<QObject *>(this));
    }
    for (QTimer *pTimer : { &m_PanelConfigurationTimer, &m_WidgetConfigurationTimer }) {
        pTimer->setInterval(100);
        pTimer->setSingleShot(true);
        // A burst is folded until it has been quiet for the whole time.
        pTimer->setTimerType(Qt::PreciseTimer);
    }
    m_Connections.add(connect(
        &m_PanelConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::panelConfigurationChanged));
    m_Connections.add(connect(
        &m_WidgetConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::widgetConfigurationChanged));
}

TSidebarManager::~TSidebarManager()
{
    m_Connections.disconnectAll();
    m_PanelConfigurationTimer.stop();
    m_WidgetConfigurationTimer.stop();
    // The buttons belong to the game window's item tree and may outlast the manager, so their
    // pointer to it is cleared.
    for (QQuickItem *pButtons : { m_pRightButtons, m_pLeftButtons }) {
        if (pButtons)
            pButtons->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    }
    m_Sidebars.clear();
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (UnusedWidth == m_UnusedWidth)
        return;
    m_UnusedWidth = UnusedWidth;
    emit sidebarMangerOptionsChanged();
}

bool TSidebarManager::isSidebarOpen(TSidebarID sidebarId) const
{
    const int leftCount = sidebarCount(LeftSide);
    // With two right sidebars and one left, the ids 0, 1 and 100 are open; with no left sidebar
    // the second range runs from 100 to 99 and is empty.
    return sidebarId < sidebarCount(RightSide) ||
        (sidebarId >= FirstLeftSidebar && sidebarId <= FirstLeftSidebar - 1 + leftCount);
}

void TSidebarManager::openSidebar(int side)
{
    const bool left = side == LeftSide;
    const auto id =
        static_cast<TSidebarID>(left ? FirstLeftSidebar + sidebarCount(LeftSide) : sidebarCount(RightSide));
    auto pSidebar =
        std::make_shared<TSidebarController>(id, m_pEngine, left ? m_pLeftPlaceholder : m_pRightPlaceholder);
    connect(pSidebar.get(), &TSidebarController::widgetsClosedToMakeRoom, this,
        &TSidebarManager::widgetsClosedToMakeRoom);
    connect(pSidebar.get(), &TSidebarController::closingWidgetsToMakeRoom, this,
        &TSidebarManager::closingWidgetsToMakeRoom);
    connect(
        pSidebar.get(), &TSidebarController::roomLeftByAWidget, this, &TSidebarManager::roomLeftByAWidget);
    // Entry and count change only after the controller was made, so a sidebar.qml that fails to
    // load leaves both as they were.
    m_Sidebars[id] = std::move(pSidebar);
    ++m_SidebarCounts[left ? LeftSide : RightSide];
    enqueueWidgetConfigurationChangedToBeEmitted();
}

void TSidebarManager::closeLastSidebar(int side)
{
    const bool left = side == LeftSide;
    // The highest id goes first, which keeps the rest contiguous: of two left sidebars, 101
    // closes. An empty side gives 99 or -1; erase finds nothing under 99 and -1 is refused, so the
    // count stays at zero.
    const int id = left ? FirstLeftSidebar - 1 + sidebarCount(LeftSide) : sidebarCount(RightSide) - 1;
    if (id >= 0 && m_Sidebars.erase(static_cast<TSidebarID>(id)) > 0)
        --m_SidebarCounts[left ? LeftSide : RightSide];
    enqueueWidgetConfigurationChangedToBeEmitted();
}

int TSidebarManager::sideOf(const QString &position)
{
    return position == QLatin1String("left") ? LeftSide : RightSide;
}

void TSidebarManager::openAdditionalSidebar(const QString &Position)
{
    openSidebar(sideOf(Position));
    emit numberOfSidebarsChanged(numberOfOpenSidebars());
}

void TSidebarManager::closeSidebarClosestToGamewindow(const QString &Position)
{
    const int side = sideOf(Position);
    // The left side may close down to none, but the right keeps its last one, where addPanel puts
    // the panels.
    if (sidebarCount(side) < (side == LeftSide ? 1 : 2))
        return;
    closeLastSidebar(side);
    emit numberOfSidebarsChanged(numberOfOpenSidebars());
}

void TSidebarManager::setNumberOfSidebars(int side, int count)
{
    // An unchanged count sends nothing; otherwise both signals go out once after the last step,
    // not for each sidebar.
    if (sidebarCount(side) == count)
        return;
    while (sidebarCount(side) < count)
        openSidebar(side);
    while (sidebarCount(side) > count)
        closeLastSidebar(side);
    emit numberOfSidebarsChanged(numberOfOpenSidebars());
    emit sidebarMangerOptionsChanged();
}

void TSidebarManager::addWidget(TSidebarID sidebarId, TSidebarWidgetControllerBase *pWidget)
{
    if (sidebarId != NoSidebar && isSidebarOpen(sidebarId))
        addWidgetToSidebar(sidebarId, pWidget);
    else
        addWidgetToSidebarWithRoom(pWidget);
}

void TSidebarManager::addWidgetToSidebarWithRoom(TSidebarWidgetControllerBase *pWidget)
{
    // Played even when no sidebar is open; a widget that addWidget puts straight into a given
    // sidebar makes no sound here.
    qmlcomponents::TSoundHelperService::instance()->playSound(
        qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
    if (m_Sidebars.empty())
        return;
    const int needed = pWidget->neededHeight();
    for (const auto &[id, pSidebar] : m_Sidebars) {
        // An exact fit counts: a widget needing 180 passes over a sidebar with 120 left and goes
        // into one with 180.
        if (pSidebar->remainingHeight() >= needed) {
            addWidgetToSidebar(id, pWidget);
            return;
        }
    }
    // No sidebar has the room: the one nearest the map makes it. Sidebars are
    // the player's to open, with the buttons beside the map; one opened here
    // took the map's width for good, as the arrangement keeps it.
    const int leftCount = sidebarCount(LeftSide);
    // Two left sidebars give 101; with none on the left, three right ones give 2.
    addWidgetToSidebar(static_cast<TSidebarID>(
                           leftCount > 0 ? FirstLeftSidebar - 1 + leftCount : sidebarCount(RightSide) - 1),
        pWidget);
}

void TSidebarManager::addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase *pWidget)
{
    if (!isSidebarOpen(sidebarId))
        return;
    TSidebarController *pSidebar = m_Sidebars.at(sidebarId).get();
    // A widget comes through here again with each move, so its connections to the manager are
    // unique. The one to the sidebar's destruction is not; it relies on the old sidebar's
    // removeWidget having cut it.
    connect(pWidget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
        &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::widgetDragChanged, this,
        &TSidebarManager::onWidgetDragChanged, Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::positionInSidebarChanged, this,
        &TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pSidebar, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    QQuickItem *pItem = pWidget->widgetQuickItem();
    // Identifier and sidebar id are set before the item enters the pane, so what reacts to the new
    // child finds both. The fresh identifier is the highest this sidebar has given out, which puts
    // the widget last.
    if (pItem)
        pItem->setProperty("identifier", pSidebar->takeNextWidgetIdentifier());
    pWidget->setParentSidebarId(sidebarId);
    if (pItem)
        pItem->setParentItem(pSidebar->lowerPane());
    enqueueWidgetConfigurationChangedToBeEmitted();
}

void TSidebarManager::returnWidgetToItsPlace(
    TSidebarWidgetControllerBase &widget, int row, int height, bool maximized)
{
    const TSidebarID id = widget.parentSidebarId();
    if (isSidebarOpen(id) && m_Sidebars.at(id)->returnWidgetToItsPlace(widget, row, height, maximized))
        enqueueWidgetConfigurationChangedToBeEmitted();
}

void TSidebarManager::removeWidget(TSidebarWidgetControllerBase *pWidget)
{
    const TSidebarID id = pWidget->parentSidebarId();
    if (isSidebarOpen(id))
        m_Sidebars.at(id)->removeWidget(pWidget);
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(
    TSidebarID TargetSidebarId, TSidebarWidgetControllerBase *pWidgetToMove)
{
    // Tested before the removal, since addWidget would otherwise place the widget in some other
    // sidebar.
    if (!isSidebarOpen(TargetSidebarId))
        return;
    for (const auto &entry : m_Sidebars) {
        if (entry.second->removeWidget(pWidgetToMove)) {
            disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
                &TSidebarManager::onWidgetWantsToMoveToSidebar);
            addWidget(TargetSidebarId, pWidgetToMove);
            return;
        }
    }
}

void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    // While a widget from sidebar 0 is dragged, the other sidebars accept it; the end of the drag
    // turns that off everywhere.
    for (const auto &[id, pSidebar] : m_Sidebars)
        pSidebar->setAcceptsWidgetDrops(id != StartSidebarId && IsDragging);
}

void TSidebarManager::setTriggerCheckBoundsEnabled(bool enabled)
{
    for (const auto &entry : m_Sidebars)
        entry.second->sidebarItem()->setProperty("triggerCheckBoundsEnabled", enabled);
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase *pPanel)
{
    if (m_Sidebars.empty())
        return;
    connect(pPanel, &TSidebarPanelControllerBase::positionInSidebarChanged, this,
        &TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted);
    // Panels go into the first right sidebar, so id 0 must be open whenever any sidebar is.
    TSidebarController *pSidebar = m_Sidebars.at(0).get();
    connect(pSidebar, &QObject::destroyed, pPanel, &TSidebarPanelControllerBase::onSidebarDestroyed);
    if (QQuickItem *pItem = pPanel->panelQuickItem()) {
        pItem->setProperty("identifier", pSidebar->takeNextPanelIdentifier());
        pItem->setParentItem(pSidebar->upperPane());
        // Unlike a widget's item, the panel's also gets the pane as its QObject parent and is
        // deleted with it.
        pItem->setParent(pSidebar->upperPane());
    }
    enqueuePanelConfigurationChangedToBeEmitted();
}

void TSidebarManager::renumberPanel(TSidebarPanelControllerBase *pPanel)
{
    if (m_Sidebars.empty())
        return;
    // Identifiers only grow, so calling this for several panels in turn orders them by the calls:
    // with 4 next, three panels get 4, 5 and 6.
    TSidebarController *pSidebar = m_Sidebars.at(0).get();
    if (QQuickItem *pItem = pPanel->panelQuickItem())
        pItem->setProperty("identifier", pSidebar->takeNextPanelIdentifier());
}

} // namespace dravo::gamewindow

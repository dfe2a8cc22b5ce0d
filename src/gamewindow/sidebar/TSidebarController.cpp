#include "gamewindow/sidebar/TSidebarController.h"

#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace dravo::gamewindow {

TSidebarController::TSidebarController(TSidebarID id, QQmlEngine *pEngine, QQuickItem *pPlaceholder)
    : m_pEngine(pEngine)
    , m_SidebarId(id)
{
    QQmlComponent component(
        pEngine, QUrl(QStringLiteral("qrc:/qml/sidebar.qml")), QQmlComponent::PreferSynchronous);
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    QObject *pObject = component.beginCreate(pEngine->rootContext());
    m_pSidebarItem = qobject_cast<QQuickItem *>(pObject);
    if (!m_pSidebarItem) {
        delete pObject;
        throw std::runtime_error("sidebar.qml is not an item");
    }
    m_pSidebarItem->setParent(this);
    m_pSidebarItem->setParentItem(pPlaceholder);
    if (pPlaceholder)
        m_pSidebarItem->setProperty("implicitHeight", pPlaceholder->height());
    component.completeCreate();
    m_pSidebarItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    m_pUpperPane = findChildItemNamed(m_pSidebarItem, QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = findChildItemNamed(m_pSidebarItem, QStringLiteral("sidebarLowerPane"));
    connect(this, SIGNAL(checkBounds()), m_pSidebarItem, SLOT(onApplyWindowBounds()));
}

void TSidebarController::setAcceptsWidgetDrops(bool accepts)
{
    if (accepts == m_AcceptsWidgetDrops)
        return;
    m_AcceptsWidgetDrops = accepts;
    emit acceptsWidgetDropsChanged();
}

int TSidebarController::remainingHeight() const
{
    return m_pSidebarItem->property("remainingHeight").toInt();
}

void TSidebarController::onClosingWidgetsToMakeRoom(
    const QVariantList &Closed, const QVariantList &Heights, QObject *pKept)
{
    auto *pKeptWidget = qobject_cast<TSidebarWidgetControllerBase *>(pKept);
    std::vector<TWidgetClosedForRoom> closed;
    for (int i = 0; i < Closed.size() && i < Heights.size(); ++i) {
        if (auto *pWidget = qobject_cast<TSidebarWidgetControllerBase *>(Closed.at(i).value<QObject *>()))
            closed.push_back({ pWidget, Heights.at(i).toInt() });
    }
    if (pKeptWidget && !closed.empty())
        emit closingWidgetsToMakeRoom(closed, pKeptWidget);
}

bool TSidebarController::returnWidgetToItsPlace(
    TSidebarWidgetControllerBase &widget, int row, int height, bool maximized)
{
    QQuickItem *pItem = widget.widgetQuickItem();
    if (!pItem || !m_pLowerPane)
        return false;
    const QList<QQuickItem *> widgets = m_pLowerPane->childItems();
    if (!widgets.contains(pItem))
        return false;
    const bool rowTaken = std::any_of(widgets.cbegin(), widgets.cend(), [&](const QQuickItem *pOther) {
        return pOther != pItem && pOther->property("identifier").toInt() == row;
    });
    if (row > 0 && row < m_NextWidgetIdentifier && !rowTaken)
        pItem->setProperty("identifier", row);
    if (maximized)
        QMetaObject::invokeMethod(pItem, "returnToHeight", Q_ARG(QVariant, height));
    else
        widget.minimizeWidget();
    return true;
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase *pWidget)
{
    QQuickItem *pItem = pWidget->widgetQuickItem();
    if (!pItem || !m_pLowerPane || !m_pLowerPane->childItems().contains(pItem))
        return false;
    disconnect(this, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    pWidget->setInitialContentHeightAndMaximized(pWidget->maximizedContentHeight(), pWidget->isMaximized());
    pWidget->clearParentSidebarId();
    pItem->setParentItem(nullptr);
    return true;
}

} // namespace dravo::gamewindow

/*
 * Ties a panel controller to its QML item, from attaching through showing and hiding to deletion.
 * Either side may go first: detaching deletes the item, while an item destroyed elsewhere is
 * merely forgotten. Both paths leave the pointer null, which the other methods check.
 */
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"

#include <QQuickItem>
#include <QVariant>

namespace dravo::gamewindow {

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    detachPanelQuickItem();
}

void TSidebarPanelControllerBase::hidePanel()
{
    if (m_pPanelItem)
        m_pPanelItem->setVisible(false);
}

void TSidebarPanelControllerBase::showPanel()
{
    if (m_pPanelItem)
        m_pPanelItem->setVisible(true);
}

void TSidebarPanelControllerBase::attachPanelQuickItem(QQuickItem *pItem)
{
    m_pPanelItem = pItem;
    if (!pItem)
        return;
    pItem->setProperty("panelController", QVariant::fromValue<QObject *>(this));
    // The string form of connect finds the signal by name at run time, so it can be one that QML
    // declares.
    m_Connections.add(
        connect(pItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_Connections.add(
        connect(pItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

void TSidebarPanelControllerBase::detachPanelQuickItem()
{
    if (!m_pPanelItem)
        return;
    // Disconnecting comes first, so that the delete below does not call back into
    // onPanelQuickItemDestroyed.
    m_Connections.disconnectAll();
    m_pPanelItem->setParentItem(nullptr);
    m_pPanelItem->setProperty("panelController", QVariant::fromValue<QObject *>(nullptr));
    delete m_pPanelItem;
    m_pPanelItem = nullptr;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    detachPanelQuickItem();
    emit requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    // The item is already being destroyed here, so it must not be deleted again.
    m_Connections.disconnectAll();
    m_pPanelItem = nullptr;
}

void TSidebarPanelControllerBase::connectToGameSession(std::shared_ptr<game::IGameSession>) { }

void TSidebarPanelControllerBase::handleGameAction(std::shared_ptr<input::IGameAction>) { }

} // namespace dravo::gamewindow

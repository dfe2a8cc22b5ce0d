// The inventory slots of the inventory-and-status panel: what each slot
// shows, and what hovering, clicking, dragging onto and picking a slot do.
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/qml/TContainerSlotQmlInformation.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TInventoryContainer.h"
#include "container/view/ObjectSlotMenu.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/helpers/ControllerTexts.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

#include <utility>
#include <vector>

namespace dravo::container {

namespace {

Q_LOGGING_CATEGORY(inventorySlotLog, "dravo.gamewindow.inventory.slots")

// Slot 0 stands for any slot as a drop target; 11 is the store inbox.
constexpr int SlotCount = 12;
constexpr int StoreInboxSlot = 11;
constexpr int OpenInNewWindowActionType = 28;

} // namespace

void TPlayerInventoryAndStatusController::setMouseMapper(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_pMouseMapper = std::move(pMouseMapper);
}

void TPlayerInventoryAndStatusController::attachPanelQuickItem(QQuickItem *pItem)
{
    gamewindow::TSidebarPanelControllerBase::attachPanelQuickItem(pItem);
    m_ItemConnections.disconnectAll();
    if (!pItem)
        return;
    if (m_SlotInfos.isEmpty()) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            // The controller keeps the entries; QML only reads them.
            auto *pInfo = new container::TContainerSlotQmlInformation(this);
            QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::CppOwnership);
            pInfo->setBackgroundImage(container::TInventoryContainer::slotImageUrl(slot));
            m_SlotInfos.append(pInfo);
        }
    }
    m_ItemConnections.add(
        connect(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged,
            this, &TPlayerInventoryAndStatusController::onInventoryOptionsChanged));
    onInventoryOptionsChanged();
    QList<QObject *> model;
    for (container::TContainerSlotQmlInformation *pInfo : std::as_const(m_SlotInfos))
        model.append(pInfo);
    pItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(model));
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotStartDrag(int, QObject *)), this, SLOT(onSlotStartDrag(int, QObject *))));
    m_ItemConnections.add(connect(pItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    m_ItemConnections.add(
        connect(pItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    if (!m_pGameSession || m_SlotInfos.isEmpty())
        return;
    const auto pProvider = m_pGameSession->getContainerRenderProvider();
    if (!pProvider)
        return;
    for (const auto &[slot, info] : pProvider->getInventorySlotRenderInfos()) {
        if (slot >= 0 && slot < m_SlotInfos.size())
            m_SlotInfos[slot]->update(info);
    }
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    // The slot texts honour the options, so they are read again.
    onInventoryChanged();
}

input::TGameActionList TPlayerInventoryAndStatusController::slotGameActions(int slot) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getInventorySlotGameActions(slot) : input::TGameActionList();
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    if (m_HoveredSlot == -1 || !m_pGameSession)
        return;
    gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance();
    if (!pCursor)
        return;
    shared::handleCatchingExceptions(inventorySlotLog(), "Updating the cursor over an inventory slot", [&] {
        std::shared_ptr<input::IGameAction> pAction;
        if (m_pMouseMapper) {
            pAction = m_pMouseMapper->getDefaultMouseGameAction(input::MouseContextObjectSlot, Qt::LeftButton,
                static_cast<int>(QGuiApplication::queryKeyboardModifiers()), slotGameActions(m_HoveredSlot));
        }
        pCursor->setCursorForRegion(gamewindow::TMouseCursorController::REGION_CONTAINER,
            pAction ? gamewindow::getMouseCursorForGameAction(pAction)
                    : gamewindow::TMouseCursorController::CURSOR_DEFAULT);
    });
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    m_HoveredSlot = SlotIDRaw;
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onEnterRegion(gamewindow::TMouseCursorController::REGION_CONTAINER);
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    if (m_HoveredSlot == SlotIDRaw)
        m_HoveredSlot = -1;
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onExitRegion(gamewindow::TMouseCursorController::REGION_CONTAINER);
}

void TPlayerInventoryAndStatusController::onSlotClicked(
    int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
        return;
    shared::handleCatchingExceptions(inventorySlotLog(), "A click on an inventory slot", [&] {
        const input::TGameActionList actions = slotGameActions(SlotIDRaw);
        const std::shared_ptr<input::IGameAction> pAction = m_pMouseMapper->getDefaultMouseGameAction(
            input::MouseContextObjectSlot, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction)
            return;
        if (pAction->getActionType() == input::TGameActionContextMenu::ActionType)
            showSlotContextMenu(actions);
        else
            emit publishGameAction(pAction);
    });
}

void TPlayerInventoryAndStatusController::showSlotContextMenu(const input::TGameActionList &actions)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    const input::TGameActionList entries =
        input::arrangeContextMenuGameActions(actions, objectSlotContextMenuLayout());
    if (!pMenu || entries.empty())
        return;
    pMenu->showContextMenuForGameActions(entries, input::MouseContextObjectSlot,
        gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw, QObject *pSource)
{
    QQuickItem *pItem = panelQuickItem();
    auto *pDragAndDrop = pItem ? gamewindow::TDragAndDropController::fromEngine(qmlEngine(pItem)) : nullptr;
    if (!pDragAndDrop || !m_pGameSession)
        return;
    shared::handleCatchingExceptions(inventorySlotLog(), "Dragging from an inventory slot", [&] {
        if (auto pMove = input::findGameActionMoveObject(slotGameActions(SlotIDRaw)))
            pDragAndDrop->startDrag(pMove, pSource);
    });
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    QQuickItem *pItem = panelQuickItem();
    auto *pDragAndDrop = pItem ? gamewindow::TDragAndDropController::fromEngine(qmlEngine(pItem)) : nullptr;
    if (!pDragAndDrop || !m_pGameSession)
        return;
    const auto pSource =
        std::dynamic_pointer_cast<input::TGameActionMoveObject>(pDragAndDrop->takeDragSource());
    if (!pSource)
        return;
    // The dragged action stays as its source made it; the drop is a new move.
    auto pMove = std::make_shared<input::TGameActionMoveObject>(pSource->getLocation(), pSource->getObject(),
        pSource->getAmount(), std::make_shared<input::TLocationInventoryGameActionContext>(SlotIDRaw),
        pSource->isConfirmed());
    const bool moveAllByDefault =
        m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    emit publishGameAction(
        input::adjustMoveObjectActionForModifiers(pMove, pDragAndDrop->dropModifiers(), moveAllByDefault));
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    if (!m_pGameSession)
        return;
    shared::handleCatchingExceptions(inventorySlotLog(), "Picking an inventory slot as target", [&] {
        if (auto pTarget = input::findGameActionTargetSelected(slotGameActions(SlotIDRaw)))
            emit publishGameAction(pTarget);
    });
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    if (!m_pGameSession)
        return;
    shared::handleCatchingExceptions(inventorySlotLog(), "Opening the store inbox", [&] {
        if (auto pOpen =
                input::findGameActionOfType(slotGameActions(StoreInboxSlot), OpenInNewWindowActionType))
            emit publishGameAction(pOpen);
    });
}

} // namespace dravo::container

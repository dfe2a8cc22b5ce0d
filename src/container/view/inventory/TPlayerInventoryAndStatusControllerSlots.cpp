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
#include "input/gameactions/GameActionType.h"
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

// Stays the same for the whole inventory, unlike a container window, whose region depends on
// whether it takes drops. The layout is passed by address, so it has to outlive the interaction
// that uses it.
TObjectSlotInteraction::TSlotKind inventorySlotKind()
{
    return { input::EMouseContext::ObjectSlot, gamewindow::TMouseCursorController::REGION_CONTAINER,
        &inventorySlotContextMenuLayout() };
}

} // namespace

void TPlayerInventoryAndStatusController::setMouseMapper(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_SlotInteraction.setMouseMapper(std::move(pMouseMapper));
}

// May be called again with another item: the connections are remade while the slot entries are
// kept. A null item only cuts the connections, and the entries wait for the next item.
void TPlayerInventoryAndStatusController::attachPanelQuickItem(QQuickItem *pItem)
{
    gamewindow::TSidebarPanelControllerBase::attachPanelQuickItem(pItem);
    // Without this, attaching twice would connect the handlers twice, and one click would run its
    // action two times.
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
    // Kept among the item's connections, so changed options refresh the slots only while an item
    // is attached.
    m_ItemConnections.add(
        connect(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged,
            this, &TPlayerInventoryAndStatusController::onInventoryOptionsChanged));
    // Fills the entries before the item gets them. Without a session this returns early and the
    // slots show just their background images.
    onInventoryOptionsChanged();
    // QML takes a list of QObject pointers as a model. Later updates change the entries in place,
    // so the model is set once per attached item.
    QList<QObject *> model;
    for (container::TContainerSlotQmlInformation *pInfo : std::as_const(m_SlotInfos))
        model.append(pInfo);
    pItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(model));
    // Signals declared in QML have no C++ member to point to, hence the connections by text. Names
    // and parameter types must match the QML signal and the slot here exactly.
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

// Copies the provider's render data into the entries by slot id. A slot missing from that data
// keeps what it showed before.
void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    if (!m_pGameSession || m_SlotInfos.isEmpty())
        return;
    const auto pProvider = m_pGameSession->getContainerRenderProvider();
    if (!pProvider)
        return;
    for (const auto &[slot, info] : pProvider->getInventorySlotRenderInfos()) {
        // The id indexes the list directly, so anything outside 0 to 11 is skipped; an id of 12
        // would read past the end.
        if (slot >= 0 && slot < m_SlotInfos.size())
            m_SlotInfos[slot]->update(info);
    }
    // The object under a resting pointer may have changed without a mouse move, so the cursor is
    // worked out again.
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    // The slot texts honour the options, so they are read again.
    onInventoryChanged();
}

input::TGameActionList TPlayerInventoryAndStatusController::slotGameActions(int slot) const
{
    // The provider is asked afresh on each call, so the actions fit what the slot holds now.
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider ? pProvider->getInventorySlotGameActions(slot) : input::TGameActionList();
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    m_SlotInteraction.updateHoverCursor(inventorySlotKind());
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    m_SlotInteraction.enter(SlotIDRaw, inventorySlotKind());
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    m_SlotInteraction.exit(SlotIDRaw, inventorySlotKind());
}

void TPlayerInventoryAndStatusController::onSlotClicked(
    int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    m_SlotInteraction.click(SlotIDRaw, MouseButtonRaw, KeyboardModifiersRaw, inventorySlotKind());
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw, QObject *pSource)
{
    QQuickItem *pItem = panelQuickItem();
    // The engine is found through the panel item. With no item attached a null engine is passed
    // on, whereas onSlotDragDropped stops in that case.
    m_SlotInteraction.startDrag(pItem ? qmlEngine(pItem) : nullptr, SlotIDRaw, pSource);
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    QQuickItem *pItem = panelQuickItem();
    if (!pItem || !m_pGameSession)
        return;
    // The slot becomes the target location of the drop. The last argument follows the client
    // option and is false when there are no client options.
    m_SlotInteraction.drop(qmlEngine(pItem),
        std::make_shared<input::TLocationInventoryGameActionContext>(SlotIDRaw),
        m_pClientOptions &&
            m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll));
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    m_SlotInteraction.selectTarget(SlotIDRaw);
}

// Has no opening logic of its own: it looks through the actions slot 11 offers and publishes the
// one of type OpenInNewWindow. If the slot offers none, the click does nothing.
void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    if (!m_pGameSession)
        return;
    // Qt calls this method from its event handling, which exceptions must not pass through, so the
    // lookup and the publishing run inside the boundary.
    shared::handleCatchingExceptions(inventorySlotLog(), "Opening the store inbox", [&] {
        if (auto pOpen = input::findGameActionOfType(
                slotGameActions(StoreInboxSlot), input::EGameActionType::OpenInNewWindow))
            emit publishGameAction(pOpen);
    });
}

} // namespace dravo::container

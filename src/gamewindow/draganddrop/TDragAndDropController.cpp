/*
 * Carries a move action from the start of a drag to its drop and shows an icon beside the cursor
 * meanwhile. startDrag stores the action, builds the icon and installs the event filter, whose
 * signals then drive the rest: position changes move the icon, a confirmation marks the drop, and
 * the finish cleans up. A confirmation has to arrive before the finish, or the action is dropped.
 * After a confirmed drop the action waits until takeDragSource hands it over.
 */
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/draganddrop/DragIconDescription.h"
#include "gamewindow/draganddrop/TDragAndDropControllerEventFilter.h"
#include "gamewindow/frame/IEventFilterModes.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace dravo::gamewindow {

namespace {

// The icon sits beside the cursor, not under it, so the drop area stays visible.
const QPointF DragIconCursorOffset(10, 10);

// The one key under which publishTo stores the controller and fromEngine finds it.
const QString ContextPropertyName = QStringLiteral("dravoDragAndDropController");

} // namespace

TDragAndDropController::TDragAndDropController(QQuickItem *pGameWindowItem,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<IEventFilterModes> pEventFilterModes)
    : QObject(pGameWindowItem)
    , m_pFilter(new TDragAndDropControllerEventFilter(pGameWindowItem, this))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pDragIconItem(findChildItemNamed(pGameWindowItem, QStringLiteral("dragApperanceInstanceIcon")))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pEventFilterModes(std::move(pEventFilterModes))
{
    connect(m_pFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
        &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
        &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_pFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
        &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    // A drag may still be running at destruction; the filter must not stay installed once its
    // controller is gone.
    if (m_Dragging)
        setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, false);
}

void TDragAndDropController::publishTo(QQmlEngine *pEngine)
{
    pEngine->rootContext()->setContextProperty(ContextPropertyName, this);
}

TDragAndDropController *TDragAndDropController::fromEngine(QQmlEngine *pEngine)
{
    if (pEngine == nullptr)
        return nullptr;
    // Before publishTo the property is an invalid QVariant, which converts to a null pointer, so
    // callers must expect null.
    return qobject_cast<TDragAndDropController *>(
        pEngine->rootContext()->contextProperty(ContextPropertyName).value<QObject *>());
}

void TDragAndDropController::startDrag(
    std::shared_ptr<input::IGameAction> pMoveAction, QObject *pGrabbingObject)
{
    m_pDragSource = std::move(pMoveAction);
    // Cleared for each drag, so that the confirmation of an earlier drop cannot keep an abandoned
    // move alive.
    m_DropConfirmed = false;
    m_pGrabbingItem = qobject_cast<QQuickItem *>(pGrabbingObject);
    createDragIcon();
    // A start during a running drag replaces the action and the icon but does not install the
    // filter a second time.
    if (!m_Dragging)
        setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, true);
    m_Dragging = true;
    setCursorDragState(true);
}

std::shared_ptr<input::IGameAction> TDragAndDropController::takeDragSource()
{
    releaseGrabbingItem();
    // Moving out leaves the member null, so an action can be taken once and a second call returns
    // null.
    return std::move(m_pDragSource);
}

void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    setGestureFilterInstalled(m_pEventFilterModes.get(), m_pFilter, false);
    m_Dragging = false;
    setCursorDragState(false);
    releaseGrabbingItem();
    // Without a drop nobody takes the move; it must not linger for a later
    // drop handler to publish.
    if (!m_DropConfirmed)
        m_pDragSource.reset();
    // Reset before the update below, which takes a missing instance as the sign to write neutral
    // values: type 0, count 1, no liquid and no hook.
    m_pIconInstance.reset();
    updateDragIconProperties(appearances::TObjectAppearanceInstanceTypeID());
    if (m_pDragIconItem)
        m_pDragIconItem->setVisible(false);
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    // The modifiers are kept as they were at the drop, for use after the filter has finished.
    m_DropModifiers = KeyboardModifiers;
    m_DropConfirmed = true;
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (!m_pDragIconItem || !m_pGameWindowItem || !m_pGameWindowItem->window())
        return;
    // QCursor gives screen coordinates, so they are mapped into the window first; a cursor at
    // (300, 200) there puts the icon at (310, 210).
    const QPointF cursor = m_pGameWindowItem->window()->mapFromGlobal(QCursor::pos());
    m_pDragIconItem->setPosition(cursor + DragIconCursorOffset);
}

void TDragAndDropController::createDragIcon()
{
    m_pIconInstance.reset();
    appearances::TObjectAppearanceInstanceTypeID typeID;
    // Only an action on an object gets a picture. For another action, or without a factory, the
    // item is still made visible but with neutral values.
    const auto pMove = std::dynamic_pointer_cast<input::TGameActionOnObject>(m_pDragSource);
    if (pMove && pMove->getObject() && m_pAppearanceInstanceFactory) {
        const auto *pObject =
            dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(pMove->getObject().get());
        // An object context without an appearance type falls back to id 0, for which the factory
        // is asked for a type or its default.
        const std::uint16_t objectTypeID = pObject ? pObject->getAppearanceTypeID() : 0;
        const appearances::TAppearanceType &objectType =
            m_pAppearanceInstanceFactory->getAppearanceTypeOrDefault(
                appearances::APPEARANCE_CATEGORY_OBJECT, objectTypeID);
        typeID = describeDragIcon(*pMove->getObject(), objectType);
        m_pIconInstance = m_pAppearanceInstanceFactory->createObjectInstanceFromTypeID(
            typeID, appearances::TAnimationInfo());
    }
    updateDragIconProperties(typeID);
    if (m_pDragIconItem)
        m_pDragIconItem->setVisible(true);
}

void TDragAndDropController::updateDragIconProperties(
    const appearances::TObjectAppearanceInstanceTypeID &typeID)
{
    if (!m_pDragIconItem)
        return;
    const int shownTypeID = m_pIconInstance ? m_pIconInstance->getAppearanceType().m_ID : 0;
    m_pDragIconItem->setProperty("typeid", shownTypeID);
    // The item gets a count of at least 1, even for kinds that leave m_Count at 0.
    m_pDragIconItem->setProperty(
        "cumulativeCount", m_pIconInstance && typeID.m_Count > 0 ? typeID.m_Count : 1);
    m_pDragIconItem->setProperty("liquidType", m_pIconInstance ? static_cast<int>(typeID.m_LiquidType) : 0);
    m_pDragIconItem->setProperty("hookDirection", m_pIconInstance ? typeID.m_HookDirection : 0);
}

void TDragAndDropController::releaseGrabbingItem()
{
    // Gives up the mouse grab of the item where the drag began. Both the finish and takeDragSource
    // call this, and clearing the pointer makes the second call harmless.
    if (m_pGrabbingItem)
        m_pGrabbingItem->ungrabMouse();
    m_pGrabbingItem = nullptr;
}

void TDragAndDropController::setCursorDragState(bool dragging)
{
    // The cursor controller may not exist, in which case the drag goes on without a cursor change.
    // The refresh follows the new state so that it shows at once.
    if (TMouseCursorController *pCursor = TMouseCursorController::instance()) {
        pCursor->setDragOrTargetSelection(dragging);
        pCursor->refreshCursor();
    }
}

} // namespace dravo::gamewindow

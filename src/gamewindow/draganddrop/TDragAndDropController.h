#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
struct TObjectAppearanceInstanceTypeID;
} // namespace dravo::appearances

namespace dravo::gamewindow {

class IEventFilterModes;
class TDragAndDropControllerEventFilter;

// Runs the client's own drag and drop of objects: the dragged thing is a move
// action that the source widget took from its provider; an icon follows the
// cursor while the filter feeds the drop areas, and the widget under the drop
// takes the action back to fill in the destination.
class TDragAndDropController : public QObject {
    Q_OBJECT

public:
    // Without input modes the filter goes straight on the application.
    TDragAndDropController(QQuickItem *pGameWindowItem,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<IEventFilterModes> pEventFilterModes = nullptr);
    ~TDragAndDropController() override;

    // QML and the widgets that take drops reach the window's controller
    // through the engine's root context.
    void publishTo(QQmlEngine *pEngine);
    static TDragAndDropController *fromEngine(QQmlEngine *pEngine);

    void startDrag(std::shared_ptr<input::IGameAction> pMoveAction, QObject *pGrabbingObject);
    // Hands the stored move action over; a second call returns none.
    std::shared_ptr<input::IGameAction> takeDragSource();
    Qt::KeyboardModifiers dropModifiers() const { return m_DropModifiers; }

    bool isDragging() const { return m_Dragging; }
    // The filter object; QObject's own filter function stays reachable.
    using QObject::eventFilter;
    TDragAndDropControllerEventFilter *eventFilter() const { return m_pFilter; }
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &iconInstance() const
    {
        return m_pIconInstance;
    }

private slots:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    void createDragIcon();
    void updateDragIconProperties(const appearances::TObjectAppearanceInstanceTypeID &typeID);
    void releaseGrabbingItem();
    void setCursorDragState(bool dragging);

    std::shared_ptr<input::IGameAction> m_pDragSource;
    QPointer<QQuickItem> m_pGrabbingItem;
    TDragAndDropControllerEventFilter *m_pFilter;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<QQuickItem> m_pDragIconItem;
    Qt::KeyboardModifiers m_DropModifiers = Qt::NoModifier;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pIconInstance;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
    bool m_Dragging = false;
    bool m_DropConfirmed = false;
};

} // namespace dravo::gamewindow

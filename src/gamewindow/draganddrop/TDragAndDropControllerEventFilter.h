#pragma once

#include <QObject>
#include <QPointer>

class QMimeData;
class QQuickItem;

namespace dravo::gamewindow {

// Watches every event of the application while an object is dragged and
// posts drag-enter, drag-move, drag-leave and drop events to the object drop
// areas under the cursor. It never consumes an event.
class TDragAndDropControllerEventFilter : public QObject {
    Q_OBJECT

public:
    static const QString MoveObjectKey;

    TDragAndDropControllerEventFilter(QQuickItem *pGameWindowItem, QObject *pParent);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    QQuickItem *lastDropArea() const { return m_pLastDropArea; }

signals:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

private slots:
    void onLastFoundDropAreaDestroyed();

private:
    // Returns the drop area under the point, after posting the enter, move or
    // leave events that the cursor's way there calls for.
    QQuickItem *trackDropArea(const QPointF &windowPosition, Qt::KeyboardModifiers modifiers);
    void forgetLastDropArea(bool postLeave);
    void finish();

    QPointer<QQuickItem> m_pGameWindowItem;
    QMimeData *m_pMimeData;
    QQuickItem *m_pLastDropArea = nullptr;
    QMetaObject::Connection m_LastDropAreaConnection;
};

} // namespace dravo::gamewindow

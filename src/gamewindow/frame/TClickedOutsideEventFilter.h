#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace dravo::gamewindow {

// Reports a mouse click outside the watched item, so a widget that holds the
// keyboard focus can give it up. Every event passes.
class TClickedOutsideEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void setWatchedItem(QQuickItem *pItem) { m_pWatchedItem = pItem; }
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void clickedOutside();

private:
    QPointer<QQuickItem> m_pWatchedItem;
};

} // namespace dravo::gamewindow

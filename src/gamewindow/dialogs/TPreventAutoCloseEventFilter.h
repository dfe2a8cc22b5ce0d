#pragma once

#include <QObject>

namespace dravo::gamewindow {

// Watches the whole application for signs of a player at the keyboard or
// mouse, so that dialogs which close themselves when left alone stay open.
class TPreventAutoCloseEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void preventAutoClose();
};

} // namespace dravo::gamewindow

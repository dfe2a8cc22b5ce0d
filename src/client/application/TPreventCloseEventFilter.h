#pragma once

#include <QObject>

namespace dravo::client {

// Holds back the window's close requests, so that the client can ask the
// player first and save before it goes.
class TPreventCloseEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void preventedClose();

private:
    bool m_enabled = true;
};

} // namespace dravo::client

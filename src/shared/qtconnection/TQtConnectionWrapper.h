#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QTimer;

namespace shared {

// A relay: any number of source signals feed onSignalEmitted and the wrapper
// re-emits `signal`. Asynchronous wrappers forward on a later turn of the event
// loop, once per turn however often the sources fire; by default only the
// first emission after each reset is forwarded at all.
class TQtConnectionWrapper : public QObject {
    Q_OBJECT

public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    void setAsynchronous(bool asynchronous);
    void setOnlyFirstEmission(bool onlyFirst);
    void resetEmissionCount();

    // The connections from the sources to onSignalEmitted, dropped as a set
    // when the wrapper moves to new sources.
    TQtConnectionManager &connections();

signals:
    void signal();

public slots:
    void onSignalEmitted();

private slots:
    void onAsyncTimerTimeout();

private:
    // Declared before the connections so that the sources are disconnected
    // before the timer goes.
    std::unique_ptr<QTimer> m_pAsyncTimer;
    std::int64_t m_emissionCount = 0;
    bool m_onlyFirst = false;
    TQtConnectionManager m_connections;
};

} // namespace shared

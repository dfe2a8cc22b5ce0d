#include "shared/qtconnection/TQtConnectionWrapper.h"

#include <QTimer>

namespace shared {

TQtConnectionWrapper::TQtConnectionWrapper()
{
    setAsynchronous(true);
    m_onlyFirst = true;
}

TQtConnectionWrapper::~TQtConnectionWrapper() = default;

void TQtConnectionWrapper::setAsynchronous(bool asynchronous)
{
    if (asynchronous) {
        if (m_pAsyncTimer)
            return;
        m_pAsyncTimer = std::make_unique<QTimer>();
        m_pAsyncTimer->setSingleShot(true);
        m_pAsyncTimer->setInterval(0);
        connect(m_pAsyncTimer.get(), &QTimer::timeout, this, &TQtConnectionWrapper::onAsyncTimerTimeout);
        return;
    }
    if (m_pAsyncTimer) {
        disconnect(m_pAsyncTimer.get(), &QTimer::timeout, this, &TQtConnectionWrapper::onAsyncTimerTimeout);
        m_pAsyncTimer.reset();
    }
}

void TQtConnectionWrapper::setOnlyFirstEmission(bool onlyFirst)
{
    m_onlyFirst = onlyFirst;
}

void TQtConnectionWrapper::resetEmissionCount()
{
    m_emissionCount = 0;
}

TQtConnectionManager &TQtConnectionWrapper::connections()
{
    return m_connections;
}

void TQtConnectionWrapper::onSignalEmitted()
{
    ++m_emissionCount;
    if (m_onlyFirst && m_emissionCount != 1)
        return;
    if (m_pAsyncTimer) {
        // Restarting a pending single shot still gives one timeout.
        m_pAsyncTimer->start();
        return;
    }
    emit signal();
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    emit signal();
}

} // namespace shared

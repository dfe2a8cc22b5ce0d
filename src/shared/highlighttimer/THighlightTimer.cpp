#include "shared/highlighttimer/THighlightTimer.h"

namespace shared {

THighlightTimer::THighlightTimer(int intervalMilliseconds)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMilliseconds);
    // Connected in this order so that listeners of `timeout` already see the
    // highlight gone.
    connect(&m_timer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit timeout(m_protected); });
}

bool THighlightTimer::isHighlighted() const
{
    return m_timer.isActive();
}

void THighlightTimer::start(bool isProtected)
{
    if (isProtected)
        m_protected = true;
    m_timer.start();
    emit changed();
}

void THighlightTimer::stop(bool force)
{
    if (m_protected && !force)
        return;
    m_protected = false;
    m_timer.stop();
    emit changed();
}

} // namespace shared

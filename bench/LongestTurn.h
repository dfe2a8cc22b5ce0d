#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace dravo::bench {

// The longest time between two turns of the event loop while it lives, noted
// by a timer that runs at every turn: a player's input and a frame wait that
// long at most.
class TLongestTurn : public QObject {
public:
    TLongestTurn()
    {
        m_Clock.start();
        m_Ticker.setInterval(0);
        connect(&m_Ticker, &QTimer::timeout, this, [this] {
            const qint64 now = m_Clock.nsecsElapsed();
            m_Longest = std::max(m_Longest, now - m_Last);
            m_Last = now;
        });
        m_Ticker.start();
    }
    double milliseconds() const { return m_Longest / 1e6; }

private:
    QElapsedTimer m_Clock;
    QTimer m_Ticker;
    qint64 m_Last = 0;
    qint64 m_Longest = 0;
};

} // namespace dravo::bench

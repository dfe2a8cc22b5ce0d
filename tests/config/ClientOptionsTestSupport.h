#pragma once

#include <QSignalSpy>
#include <QTimer>

// Lets every zero-interval timer started so far fire: timers of equal interval
// fall due in the order they were started, so the marker comes last.
inline bool passEventLoop()
{
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy fired(&marker, &QTimer::timeout);
    marker.start(0);
    return fired.wait(5000);
}

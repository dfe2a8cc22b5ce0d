#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QScreen>

namespace testsupport {

// The offscreen platform never removes its screen, so the screen outlives
// the program, and the sanitized suite's leak suppression of it counts all
// the screen holds as reachable: among it its connections to every window on
// it, one of ours that was never deleted too. Cut at the end of a program,
// they leave such a window to be reported. The client driver cuts them as
// the client quits, the tests' shared main as a test program ends.
inline void cutScreenConnections()
{
    for (QScreen *pScreen : QGuiApplication::screens())
        QObject::disconnect(pScreen, nullptr, nullptr, nullptr);
}

} // namespace testsupport

/*
 * Works out which window options to store and where a stored rectangle opens, from values alone
 * and without touching a window.
 */
#include "client/application/ClientWindowPlacement.h"

namespace dravo::client {

std::optional<config::TClientWindowOptions> clientWindowOptionsFor(const config::TClientWindowOptions &stored,
    Qt::WindowStates state, const QRect &geometry, const std::optional<QString> &screenName)
{
    if (state.testFlag(Qt::WindowMinimized) || state.testFlag(Qt::WindowFullScreen))
        return std::nullopt;
    // Being the active window says nothing about the window's shape.
    state &= ~Qt::WindowStates(Qt::WindowActive);
    config::TClientWindowOptions options = stored;
    if (screenName)
        options.screenName = *screenName;
    // An active normal window arrives as WindowActive and equals WindowNoState only because that
    // flag was cleared above.
    if (state == Qt::WindowNoState) {
        options.maximized = false;
        options.rectangle = geometry;
    } else if (state.testFlag(Qt::WindowMaximized)) {
        options.maximized = true;
    }
    return options;
}

QRect placedClientWindowGeometry(const QRect &stored, const QRect &availableVirtualGeometry)
{
    if (stored.intersects(availableVirtualGeometry))
        return stored;
    // With a 1920x1080 desktop at (0, 0), an 800x600 window stored at (3000, 100) opens at (20,
    // 20), still 800x600.
    return QRect(QPoint(20, 20), stored.size());
}

} // namespace dravo::client

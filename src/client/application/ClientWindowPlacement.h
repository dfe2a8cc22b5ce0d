#pragma once

#include "config/clientoptions/TClientWindowOptions.h"

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace dravo::client {

// The stored window options after the window settled in a state; none when
// that state is not worth keeping (minimized, full screen). A maximized window
// keeps the geometry from before, so that leaving that state restores it.
std::optional<config::TClientWindowOptions> clientWindowOptionsFor(const config::TClientWindowOptions &stored,
    Qt::WindowStates state, const QRect &geometry, const std::optional<QString> &screenName);

// Where a stored geometry opens: as stored while it touches the screens, else
// moved to (20, 20) with its size.
QRect placedClientWindowGeometry(const QRect &stored, const QRect &availableVirtualGeometry);

} // namespace dravo::client

#pragma once

#include <QRect>
#include <QString>

namespace dravo::config {

// Where the main window was: its screen, its rectangle (inclusive corners) and state.
struct TClientWindowOptions {
    QString screenName;
    QRect rectangle;
    bool maximized = false;
    bool borderless = false;

    bool operator==(const TClientWindowOptions &other) const
    {
        return screenName == other.screenName && rectangle == other.rectangle &&
            maximized == other.maximized && borderless == other.borderless;
    }
    bool operator!=(const TClientWindowOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config

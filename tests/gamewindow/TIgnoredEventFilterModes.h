#pragma once

#include "gamewindow/frame/IEventFilterModes.h"

#include <functional>

// Input-filter modes for tests that do not look at them: every request is
// ignored. Tests that record one mode override just that one.
class TIgnoredEventFilterModes : public dravo::gamewindow::IEventFilterModes {
public:
    void setContextMenuOpen(bool, std::function<void()>) override { }
    void setDialogFocus(bool) override { }
    void setGameScreenInputActive(bool) override { }
    void setDiscardUnhandledMouseButtons(bool) override { }
    void setGestureFilterInstalled(QObject *, bool) override { }
};

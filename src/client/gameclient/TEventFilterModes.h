#pragma once

#include "gamewindow/frame/IEventFilterModes.h"

#include <memory>

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::client {

// The frame's input modes over the input module's filter manager: each mode
// sets the manager's flags, which install and remove its filters at once.
class TEventFilterModes : public gamewindow::IEventFilterModes {
public:
    explicit TEventFilterModes(std::shared_ptr<input::TEventFilterManager> pEventFilterManager);

    void setContextMenuOpen(bool open, std::function<void()> onEscape) override;
    void setDialogFocus(bool hasFocus) override;
    void setGameScreenInputActive(bool active) override;
    void setDiscardUnhandledMouseButtons(bool discard) override;
    void setGestureFilterInstalled(QObject *pFilter, bool installed) override;
    void setTutorialModeActive(bool active) override;

private:
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace dravo::client

#pragma once

#include <functional>

class QObject;

namespace dravo::gamewindow {

// The input modes that the frame switches on the application's event filters:
// an open context menu takes key presses away from the game and reports
// Escape, a dialog with the focus keeps the movement keys off, the start
// screen takes the game keys away. The client implements it over its
// event-filter manager; each call sets the flags and updates the filters.
class IEventFilterModes {
public:
    virtual ~IEventFilterModes() = default;

    // onEscape runs on an Escape press while the menu is open; a later call
    // replaces the connection, and closing drops it.
    virtual void setContextMenuOpen(bool open, std::function<void()> onEscape) = 0;
    // Also tells the client to take the focus from or give it back to the chat input.
    virtual void setDialogFocus(bool hasFocus) = 0;
    // Hotkeys and movement keys act only while the game screen is shown.
    virtual void setGameScreenInputActive(bool active) = 0;
    // Mouse buttons other than left and right are cut off while a game window exists.
    virtual void setDiscardUnhandledMouseButtons(bool discard) = 0;
    // The drag, drop and target-selection filters see the application's
    // events only while their gesture lasts.
    virtual void setGestureFilterInstalled(QObject *pFilter, bool installed) = 0;
    // Tutorial mode swallows key presses (Escape is still reported) and the
    // mouse wheel. Frames that never show the tutorial have nothing to switch.
    virtual void setTutorialModeActive(bool /*active*/) { }
};

// Installs a gesture filter through the modes, or straight on the application
// where no client made any (a controller tested on its own).
void setGestureFilterInstalled(IEventFilterModes *pModes, QObject *pFilter, bool installed);

} // namespace dravo::gamewindow

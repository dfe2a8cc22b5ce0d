/*
 * Turns the frame's input modes into calls on the shared filter manager and keeps no state of its
 * own. Most modes pass one value straight on; the game screen mode sets two flags from one value,
 * and the context menu mode also manages an Escape callback.
 */
#include "client/gameclient/TEventFilterModes.h"

#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"

#include <utility>

namespace dravo::client {

TEventFilterModes::TEventFilterModes(std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : m_pEventFilterManager(std::move(pEventFilterManager))
{
}

void TEventFilterModes::setContextMenuOpen(bool open, std::function<void()> onEscape)
{
    input::TEventFilterManager &manager = *m_pEventFilterManager;
    // The manager keeps one Escape connection: a new one cuts the old, and
    // closing the menu leaves none behind.
    QMetaObject::Connection connection;
    // Closing the menu, or opening it without a callback, leaves the connection empty, and handing
    // over that empty connection drops the earlier one.
    if (open && onEscape)
        connection = QObject::connect(manager.getDiscardAllKeyboardInputEventFilter(),
            &input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, &manager,
            std::move(onEscape));
    // Set before the flag below, whose filters take effect at once: Escape then already has its
    // receiver.
    manager.setEscapeConnection(connection);
    manager.setContextMenuOpen(open);
}

void TEventFilterModes::setDialogFocus(bool hasFocus)
{
    m_pEventFilterManager->setDialogHasFocus(hasFocus);
}

void TEventFilterModes::setGameScreenInputActive(bool active)
{
    m_pEventFilterManager->setHotkeysEnabled(active);
    m_pEventFilterManager->setKeyTrackingEnabled(active);
}

void TEventFilterModes::setDiscardUnhandledMouseButtons(bool discard)
{
    // The manager knows this mode as its game-window-active flag; discarding on means active.
    m_pEventFilterManager->setGameWindowActive(discard);
}

void TEventFilterModes::setGestureFilterInstalled(QObject *pFilter, bool installed)
{
    m_pEventFilterManager->setGestureFilterInstalled(pFilter, installed);
}

void TEventFilterModes::setTutorialModeActive(bool active)
{
    m_pEventFilterManager->setTutorialModeEnabled(active);
}

} // namespace dravo::client

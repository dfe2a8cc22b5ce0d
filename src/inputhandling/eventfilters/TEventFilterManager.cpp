/*
 * Keeps a set of flags about the user interface and derives from them which event filters are
 * installed on one target object. Each flag setter stores its value and then runs
 * updateEventFilters, which works out all rules afresh, so the setters may be called in different
 * orders. An installed flag beside each managed filter records what the target currently has, and
 * setFilterInstalled alone changes it. Gesture filters bypass these rules and flags.
 */
#include "inputhandling/eventfilters/TEventFilterManager.h"

#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"

#include <QCoreApplication>

#include <utility>

namespace dravo::input {

// Without a target the application object is used, so it must exist by then. The three discard
// filters are children of this manager and are deleted with it, while the handlers are shared with
// their other owners.
TEventFilterManager::TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
    std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
    std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
    std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler, QObject *pTarget)
    : m_pTarget(pTarget != nullptr ? pTarget : QCoreApplication::instance())
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pKeyEventHandler(std::move(pKeyEventHandler))
    , m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
    , m_pRecordKeyboardShortcutHandler(std::move(pRecordKeyboardShortcutHandler))
    , m_pDiscardAllKeyboardInput(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_pDiscardUnhandledMouseButtons(new TDiscardUnhandledMouseButtonsEventFilter(this))
    , m_pDiscardMouseWheel(new TDiscardMouseWheelEventFilter(this))
{
    // Signal is connected to signal: a recorded shortcut is passed on unchanged, and recording
    // stays on until setRecordingShortcut(false) is called.
    connect(m_pRecordKeyboardShortcutHandler.get(), &TRecordKeyboardShortcutHandler::shortcutPressed, this,
        &TEventFilterManager::keyboardShortcutRecorded);
}

TEventFilterManager::~TEventFilterManager() = default;

void TEventFilterManager::setHotkeysEnabled(bool enabled)
{
    m_hotkeysEnabled = enabled;
    updateEventFilters();
}

void TEventFilterManager::setKeyTrackingEnabled(bool enabled)
{
    m_keyTrackingEnabled = enabled;
    updateEventFilters();
}

void TEventFilterManager::setRecordingShortcut(bool recording)
{
    m_recordingShortcut = recording;
    updateEventFilters();
}

// The filters are brought up to date before the signal goes out, so directly connected receivers
// already find the new state. The signal is emitted on repeated calls with the same value too.
void TEventFilterManager::setDialogHasFocus(bool hasFocus)
{
    m_dialogHasFocus = hasFocus;
    updateEventFilters();
    // The chat input gives the focus up to a dialog and takes it back after;
    // a dialog shown again on top asks for the focus again.
    if (hasFocus)
        emit requestDialogFocus();
    else
        emit releaseDialogFocus();
}

void TEventFilterManager::setContextMenuOpen(bool open)
{
    m_contextMenuOpen = open;
    updateEventFilters();
}

void TEventFilterManager::setTutorialModeEnabled(bool enabled)
{
    m_tutorialModeEnabled = enabled;
    updateEventFilters();
}

void TEventFilterManager::setGameWindowActive(bool active)
{
    m_gameWindowActive = active;
    updateEventFilters();
}

void TEventFilterManager::setEscapeConnection(const QMetaObject::Connection &connection)
{
    QObject::disconnect(m_escapeConnection);
    m_escapeConnection = connection;
}

// No flag is kept here, so the caller must pair the calls. A filter installed during a gesture is
// asked before those already on the target, as Qt asks the newest first.
void TEventFilterManager::setGestureFilterInstalled(QObject *pFilter, bool installed)
{
    if (installed)
        m_pTarget->installEventFilter(pFilter);
    else
        m_pTarget->removeEventFilter(pFilter);
}

void TEventFilterManager::setFilterInstalled(QObject *pFilter, bool &installed, bool install)
{
    // This test does more than save work: Qt moves a filter that is installed again to the front,
    // so repeating the call on each update would change the order.
    if (installed == install)
        return;
    if (install)
        m_pTarget->installEventFilter(pFilter);
    else
        m_pTarget->removeEventFilter(pFilter);
    installed = install;
}

// The order matters: Qt asks the filter installed last first, and the key
// tracker must see every key before the hotkey filter may consume it. Rule
// three always follows rule one, so the tracker is installed after the hotkey
// filter whenever both come back together.
void TEventFilterManager::updateEventFilters()
{
    // The rules for hotkeys, recording and discarding exclude one another: once an update is done,
    // at most one of these three filters is installed.
    const bool keyboardTaken = m_contextMenuOpen || m_tutorialModeEnabled;
    setFilterInstalled(m_pKeyboardShortcutHandler->getEventFilter(), m_keyboardShortcutFilterInstalled,
        m_hotkeysEnabled && !m_recordingShortcut && !keyboardTaken);
    // The hotkey filter stays installed while a dialog has the focus; its handler is told about
    // the focus instead. The key tracker below is removed in that case.
    m_pKeyboardShortcutHandler->setDialogHasFocus(m_dialogHasFocus);
    // The state must be read before the next call, which overwrites the flag; only the change from
    // installed to removed clears the pressed keys.
    const bool wasTracking = m_keyEventHandlerInstalled;
    setFilterInstalled(m_pKeyEventHandler.get(), m_keyEventHandlerInstalled,
        m_keyTrackingEnabled && !m_dialogHasFocus && !m_recordingShortcut && !keyboardTaken);
    // Keys released while the tracker is away would otherwise stay held.
    if (wasTracking && !m_keyEventHandlerInstalled)
        m_pKeyboardStatusStorage->clearPressedKeys(false);
    setFilterInstalled(m_pRecordKeyboardShortcutHandler.get(), m_recordKeyboardShortcutHandlerInstalled,
        m_recordingShortcut && !keyboardTaken);
    setFilterInstalled(m_pDiscardAllKeyboardInput, m_discardAllKeyboardInputInstalled,
        keyboardTaken && !m_recordingShortcut);
    setFilterInstalled(
        m_pDiscardUnhandledMouseButtons, m_discardUnhandledMouseButtonsInstalled, m_gameWindowActive);
    setFilterInstalled(m_pDiscardMouseWheel, m_discardMouseWheelInstalled, m_tutorialModeEnabled);
}

} // namespace dravo::input

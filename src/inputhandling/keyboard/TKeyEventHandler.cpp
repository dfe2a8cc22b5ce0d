/*
 * Filters Qt key events into the keyboard status storage, normalising the key's identity first so
 * that a press and its release match.
 */
#include "inputhandling/keyboard/TKeyEventHandler.h"

#include "inputhandling/keyboard/TKeyboardStatusStorage.h"

#include <QKeyEvent>

namespace dravo::input {

namespace {

bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage)
    : m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
}

TKeyEventHandler::~TKeyEventHandler() = default;

bool TKeyEventHandler::eventFilter(QObject * /*pWatched*/, QEvent *pEvent)
{
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease)
        return false;
    const auto *pKeyEvent = static_cast<QKeyEvent *>(pEvent);
    TKeyIdentifier key { pKeyEvent->key(), pKeyEvent->modifiers().testFlag(Qt::KeypadModifier) };
    // Keypad 8 without NumLock arrives as Key_Up with the keypad flag; dropping the flag makes it
    // equal to the main Up key.
    if (isArrowKey(key.key))
        key.isKeypad = false;
    if (pEvent->type() == QEvent::KeyPress) {
        // NumLock changes keypad codes: a key pressed as 7 may be released as Home, which would
        // not match its press.
        if (key.key == Qt::Key_NumLock)
            m_pKeyboardStatusStorage->clearPressedKeys(true);
        // Repeated presses are passed on too; only repeated releases are dropped, since the key is
        // still down.
        m_pKeyboardStatusStorage->onKeyPressed(key, pKeyEvent->modifiers());
    } else if (!pKeyEvent->isAutoRepeat()) {
        m_pKeyboardStatusStorage->onKeyReleased(key);
    }
    return false;
}

} // namespace dravo::input

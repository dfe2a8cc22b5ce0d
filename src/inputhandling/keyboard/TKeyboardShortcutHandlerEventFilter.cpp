/*
 * Picks the key presses out of the event stream whose sequence is in the bound set and passes them
 * to the handler, whose answer decides whether the event stops here. The handler owns this filter
 * and replaces the set on every rebuild.
 */
#include "inputhandling/keyboard/TKeyboardShortcutHandlerEventFilter.h"

#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"

#include <QKeyEvent>

#include <utility>

namespace dravo::input {

TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler *pHandler)
    : m_pHandler(pHandler)
{
}

TKeyboardShortcutHandlerEventFilter::~TKeyboardShortcutHandlerEventFilter() = default;

void TKeyboardShortcutHandlerEventFilter::setBoundKeySequences(std::set<QKeySequence> keySequences)
{
    m_boundKeySequences = std::move(keySequences);
}

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    Q_UNUSED(pWatched)
    if (pEvent->type() != QEvent::KeyPress || m_boundKeySequences.empty())
        return false;
    // The cast is valid only because the type test above has let nothing but KeyPress through.
    const auto *pKeyEvent = static_cast<QKeyEvent *>(pEvent);
    if (isBareModifierKey(pKeyEvent->key()))
        return false;
    const QKeySequence keySequence = keySequenceOfKeyPress(pKeyEvent->key(), pKeyEvent->modifiers());
    if (m_boundKeySequences.count(keySequence) == 0)
        return false;
    return m_pHandler->handleBoundKeyPress(keySequence, pKeyEvent->isAutoRepeat());
}

QKeySequence keySequenceOfKeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Key codes and modifier flags share no bits, so the sum equals a bitwise or: Ctrl+F1 is
    // 0x04000000 + 0x01000030 = 0x05000030.
    return QKeySequence(static_cast<int>(modifiers) + key);
}

bool isBareModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

} // namespace dravo::input

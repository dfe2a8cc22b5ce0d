/*
 * Holds four Qt event filters that swallow or rewrite keyboard and mouse input before its receiver
 * sees it. Each one looks at the event type first and returns false for what it does not handle,
 * which lets the event travel on; returning true ends its delivery. They keep no state of their
 * own and report through signals or a newly posted event.
 */
#include "inputhandling/eventfilters/InputEventFilters.h"

#include "inputhandling/keyboard/TKeyboardShortcutHandlerEventFilter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>

namespace dravo::input {

bool TRecordKeyboardShortcutHandler::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    Q_UNUSED(pWatched)
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const auto *pKeyEvent = static_cast<QKeyEvent *>(pEvent);
    if (pKeyEvent->key() == Qt::Key_unknown)
        return false;
    if (pKeyEvent->isAutoRepeat())
        return true;
    // A modifier pressed alone is recorded as the modifiers only; other keys go through the shared
    // helper that combines key and modifiers.
    const QKeySequence keySequence = isBareModifierKey(pKeyEvent->key())
        ? QKeySequence(static_cast<int>(pKeyEvent->modifiers()))
        : keySequenceOfKeyPress(pKeyEvent->key(), pKeyEvent->modifiers());
    emit shortcutPressed(keySequence);
    return true;
}

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    Q_UNUSED(pWatched)
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    if (static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape)
        emit escapePressed();
    // Escape is swallowed like the other keys; the signal is its only effect. Key releases are not
    // key presses and still pass.
    return true;
}

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    const auto *pMouseEvent = static_cast<QMouseEvent *>(pEvent);
    constexpr Qt::MouseButtons Handled = Qt::LeftButton | Qt::RightButton;
    // Both the button that changed and those held are tested. Left and right are 1 and 2, so a
    // middle press (4) with left held gives 5, and 5 without 3 leaves 4: the event is rewritten.
    if (((pMouseEvent->button() | pMouseEvent->buttons()) & ~Handled) == 0)
        return false;
    const Qt::MouseButton button =
        static_cast<Qt::MouseButton>(static_cast<int>(pMouseEvent->button() & Handled));
    // The copy goes on the heap because postEvent takes ownership of it. It carries handled
    // buttons only, so it passes this filter when it arrives and cannot loop.
    QCoreApplication::postEvent(pWatched,
        new QMouseEvent(pMouseEvent->type(), pMouseEvent->localPos(), pMouseEvent->windowPos(),
            pMouseEvent->screenPos(), button, pMouseEvent->buttons() & Handled, pMouseEvent->modifiers()));
    return true;
}

bool TDiscardMouseWheelEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    Q_UNUSED(pWatched)
    if (pEvent->type() != QEvent::Wheel)
        return false;
    qDebug() << "Wheel Event";
    return true;
}

} // namespace dravo::input

#pragma once

#include <QKeySequence>
#include <QObject>

namespace dravo::input {

// Turns the next key press into a recorded shortcut and keeps it from
// everything else; held keys repeating are swallowed.
class TRecordKeyboardShortcutHandler : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void shortcutPressed(QKeySequence KeySequence);
};

// Swallows every key press while a context menu or the tutorial owns the
// keyboard; Escape is announced so the menu can close.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void escapePressed();
};

// The game window knows only the left and right buttons: events that carry
// any other button arrive again with it masked away.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
};

class TDiscardMouseWheelEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
};

} // namespace dravo::input

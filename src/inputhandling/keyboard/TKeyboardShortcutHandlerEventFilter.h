#pragma once

#include <QKeySequence>
#include <QObject>

#include <set>

namespace dravo::input {

class TKeyboardShortcutHandler;

// Sees every key press of the application while hotkeys are on and hands the
// bound ones to its handler; every other event passes unchanged.
class TKeyboardShortcutHandlerEventFilter : public QObject {
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler *pHandler);
    ~TKeyboardShortcutHandlerEventFilter() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    void setBoundKeySequences(std::set<QKeySequence> keySequences);

private:
    TKeyboardShortcutHandler *m_pHandler;
    std::set<QKeySequence> m_boundKeySequences;
};

// The sequence of a key press: its modifiers, the keypad flag included, and
// its key, so a keypad key is bound apart from the main-block one.
QKeySequence keySequenceOfKeyPress(int key, Qt::KeyboardModifiers modifiers);

bool isBareModifierKey(int key);

} // namespace dravo::input

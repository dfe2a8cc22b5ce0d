#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace dravo::gamewindow {

// On the game screen the chat input keeps the keyboard. A button clicked
// there takes it on the press, though, and would keep it: the player's next
// line would go nowhere and a blank would press the button again. After each
// click this keeper gives the keyboard back to where it was before the
// click when the click left it on a button, or on nothing at all because the
// clicked button hid; without such a place it asks for the chat input. A
// dialog or a sidebar widget that holds the keyboard keeps it, and so does
// a text field.
class TChatInputKeyboardKeeper : public QObject {
    Q_OBJECT

public:
    // The game window item tells through its "inGame" property whether the
    // game screen shows.
    explicit TChatInputKeyboardKeeper(QQuickItem *pGameWindowItem);

    // False while a dialog or a widget holds the keyboard.
    void setChatInputKeepsKeyboard(bool keeps);

signals:
    void keyboardLeftOnControl();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void watchWindow(QQuickWindow *pWindow);
    // Whether the keyboard sits where no key is of use: on a button or on nothing.
    bool isStray(const QQuickItem *pFocusItem) const;
    void checkKeyboardAfterClick();

    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<QQuickWindow> m_pWindow;
    QPointer<QQuickItem> m_pKeyboardBeforeClick;
    bool m_ChatInputKeepsKeyboard = true;
};

} // namespace dravo::gamewindow

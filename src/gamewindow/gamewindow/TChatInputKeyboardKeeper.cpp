#include "gamewindow/gamewindow/TChatInputKeyboardKeeper.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace dravo::gamewindow {

TChatInputKeyboardKeeper::TChatInputKeyboardKeeper(QQuickItem *pGameWindowItem)
    : QObject(pGameWindowItem)
    , m_pGameWindowItem(pGameWindowItem)
{
    connect(pGameWindowItem, &QQuickItem::windowChanged, this, &TChatInputKeyboardKeeper::watchWindow);
    watchWindow(pGameWindowItem->window());
}

void TChatInputKeyboardKeeper::setChatInputKeepsKeyboard(bool keeps)
{
    m_ChatInputKeepsKeyboard = keeps;
}

bool TChatInputKeyboardKeeper::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pWindow)
        return false;
    // Seen before the press reaches the clicked item: what holds the
    // keyboard now is where it goes back to, the input line itself, which
    // a click on a console button leaves its scope without.
    if (pEvent->type() == QEvent::MouseButtonPress && m_ChatInputKeepsKeyboard &&
        !isStray(m_pWindow->activeFocusItem()))
        m_pKeyboardBeforeClick = m_pWindow->activeFocusItem();
    // Checked once the release is handled: the button's click has run then,
    // and a dialog it opened has taken the keyboard. Taking the keyboard
    // during the press would cancel the click.
    if (pEvent->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(
            this, &TChatInputKeyboardKeeper::checkKeyboardAfterClick, Qt::QueuedConnection);
    return false;
}

void TChatInputKeyboardKeeper::watchWindow(QQuickWindow *pWindow)
{
    if (m_pWindow)
        m_pWindow->removeEventFilter(this);
    m_pWindow = pWindow;
    if (m_pWindow)
        m_pWindow->installEventFilter(this);
}

bool TChatInputKeyboardKeeper::isStray(const QQuickItem *pFocusItem) const
{
    return !pFocusItem || pFocusItem == m_pWindow->contentItem() ||
        pFocusItem->inherits("QQuickAbstractButton");
}

void TChatInputKeyboardKeeper::checkKeyboardAfterClick()
{
    if (!m_ChatInputKeepsKeyboard || !m_pWindow || !m_pGameWindowItem ||
        !m_pGameWindowItem->property("inGame").toBool() || !isStray(m_pWindow->activeFocusItem()))
        return;
    if (m_pKeyboardBeforeClick && m_pKeyboardBeforeClick->isVisible() && m_pKeyboardBeforeClick->isEnabled())
        m_pKeyboardBeforeClick->forceActiveFocus(Qt::OtherFocusReason);
    else
        emit keyboardLeftOnControl();
}

} // namespace dravo::gamewindow

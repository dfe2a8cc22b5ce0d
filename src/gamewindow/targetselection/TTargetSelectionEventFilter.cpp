/*
 * Decides for each key and mouse event during a selection whether it is consumed (true) or goes on
 * to its receiver (false). Releases go to handleButtonRelease, which looks for a target item under
 * the pointer, calls its targetSelected and emits targetSelectionFinished whether or not one was
 * hit.
 */
#include "gamewindow/targetselection/TTargetSelectionEventFilter.h"

#include "gamewindow/frame/ItemHitSearch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace dravo::gamewindow {

const QString TTargetSelectionEventFilter::TargetSelectionItemClassName =
    QStringLiteral("dravo::qmlcomponents::TTargetSelectionQuickItem");

TTargetSelectionEventFilter::TTargetSelectionEventFilter(
    QQuickItem *pGameWindowItem, QObject *pParent, QString targetClassName)
    : QObject(pParent)
    , m_pGameWindowItem(pGameWindowItem)
    , m_TargetClassName(std::move(targetClassName))
{
}

bool TTargetSelectionEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        // The press is consumed but ends nothing. Ending on the release keeps the filter in place
        // for the whole keystroke, so the release does not reach the game window.
        return static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape;
    case QEvent::KeyRelease: {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        // A held Escape key sends auto-repeat releases; only the real one ends the selection.
        if (pKey->key() != Qt::Key_Escape || pKey->isAutoRepeat())
            return false;
        // A key reaches the window and then the focus item; the selection ends once.
        if (pWatched && pWatched->isWindowType())
            emit targetSelectionFinished();
        return true;
    }
    case QEvent::MouseMove:
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        return handleButtonRelease(pWatched, pEvent);
    default:
        return false;
    }
}

bool TTargetSelectionEventFilter::handleButtonRelease(QObject *pWatched, const QEvent *pEvent)
{
    const auto *pMouse = static_cast<const QMouseEvent *>(pEvent);
    // The application shows the release to the window and then to each item
    // on its way; only the window's delivery selects and ends.
    if (!pWatched || !pWatched->isWindowType())
        return !m_LastReleasePassed;
    // Decided at the window, before the items on the way ask for it. If Left was held at the
    // start, its release is passed on and Left is cleared, so a second Left release would be
    // consumed. A passed release still selects and ends.
    m_LastReleasePassed = m_StartButtons.testFlag(pMouse->button());
    if (m_LastReleasePassed)
        m_StartButtons &= ~pMouse->button();
    if (pMouse->button() == Qt::LeftButton && m_pGameWindowItem) {
        QQuickItem *pTarget =
            findItemAt(pMouse->windowPos(), m_pGameWindowItem->childItems(), m_TargetClassName);
        if (pTarget) {
            // The target gets its own coordinates, cut to whole numbers: 12.7 becomes 12.
            const QPointF local = pTarget->mapFromScene(pMouse->windowPos());
            QMetaObject::invokeMethod(pTarget, "targetSelected", Q_ARG(int, static_cast<int>(local.x())),
                Q_ARG(int, static_cast<int>(local.y())));
        }
    }
    emit targetSelectionFinished();
    return !m_LastReleasePassed;
}

} // namespace dravo::gamewindow

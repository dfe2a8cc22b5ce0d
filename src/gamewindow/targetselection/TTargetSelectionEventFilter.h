#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace dravo::gamewindow {

// While a target is chosen, clicks do not do their usual work: the next
// left-button release over a target-selection item selects there, Escape or
// any other release ends the selection without a target. Mouse moves pass.
class TTargetSelectionEventFilter : public QObject {
    Q_OBJECT

public:
    static const QString TargetSelectionItemClassName;

    TTargetSelectionEventFilter(QQuickItem *pGameWindowItem, QObject *pParent,
        QString targetClassName = TargetSelectionItemClassName);

    // The buttons held when the selection starts: their releases belong to the
    // press that was under way and pass.
    void setStartButtons(Qt::MouseButtons buttons) { m_StartButtons = buttons; }
    Qt::MouseButtons startButtons() const { return m_StartButtons; }

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void targetSelectionFinished();

private:
    bool handleButtonRelease(QObject *pWatched, const QEvent *pEvent);

    QPointer<QQuickItem> m_pGameWindowItem;
    QString m_TargetClassName;
    Qt::MouseButtons m_StartButtons = Qt::NoButton;
    // Whether the window's delivery of the last release let it pass; the
    // items on its way then let it pass too.
    bool m_LastReleasePassed = false;
};

} // namespace dravo::gamewindow

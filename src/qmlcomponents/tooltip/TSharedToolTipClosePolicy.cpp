#include "qmlcomponents/tooltip/TSharedToolTipClosePolicy.h"

#include <QChildEvent>
#include <QEvent>
#include <QQmlEngine>
#include <QtDebug>

namespace dravo::qmlcomponents {

TSharedToolTipClosePolicy::TSharedToolTipClosePolicy(QQmlEngine &engine)
    : QObject(&engine)
{
    engine.installEventFilter(this);
}

bool TSharedToolTipClosePolicy::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Qt makes the shared tooltip and hands it to the engine before it shows
    // it; no other tooltip is the engine's child.
    if (pEvent->type() == QEvent::ChildAdded) {
        QObject *pChild = static_cast<QChildEvent *>(pEvent)->child();
        if (pChild->inherits("QQuickToolTip") &&
            !pChild->setProperty(
                "closePolicy", QStringLiteral("CloseOnPressOutsideParent|CloseOnReleaseOutsideParent")))
            qWarning() << "The shared tooltip took no close policy";
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace dravo::qmlcomponents

#pragma once

#include <QObject>

class QQmlEngine;

namespace dravo::qmlcomponents {

// The controls' tooltips are one shared popup, which Qt makes for an engine
// when a control first shows its tooltip. It goes as its control loses the
// pointer or a press lands outside; Escape is the dialog's, which it closes,
// even while the pointer rests on one of the dialog's tabs. The policy is
// given to the popup as Qt makes it, so that a start that shows no tooltip
// does not build one: asking for the popup from QML makes it at once.
class TSharedToolTipClosePolicy : public QObject {
    Q_OBJECT

public:
    // Lives as a child of the engine it watches.
    explicit TSharedToolTipClosePolicy(QQmlEngine &engine);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
};

} // namespace dravo::qmlcomponents

#pragma once

#include <QObject>
#include <QPointer>

class QQmlEngine;

namespace dravo::qmlcomponents {

// The controls' tooltips are one shared popup, which Qt makes for an engine
// when a control first shows its tooltip. It goes as its control loses the
// pointer or a press lands outside; Escape is the dialog's, which it closes,
// even while the pointer rests on one of the dialog's tabs. Its label reads
// the text as plain text, names and texts of the server in it as they are,
// unless the item it shows for says otherwise ("SharedToolTip.textFormat").
// Its text stays within the window, as every tooltip's (ToolTipContent.qml).
// All of it is given to the popup as Qt makes it, so that a start that shows
// no tooltip does not build one: asking for the popup from QML makes it at once.
class TSharedToolTipSetup : public QObject {
    Q_OBJECT

public:
    // Lives as a child of the engine it watches.
    explicit TSharedToolTipSetup(QQmlEngine &engine);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private slots:
    // The format the item the tooltip now shows for asks for, plain text
    // without one, on the label the tooltip has now.
    void applyTextFormat();

private:
    void setUp(QObject *pToolTip);

    QPointer<QObject> m_pToolTip;
};

} // namespace dravo::qmlcomponents

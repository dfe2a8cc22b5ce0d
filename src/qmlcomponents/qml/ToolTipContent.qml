import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// The content of the controls' tooltips, the shared one Qt makes
// (TSharedToolTipSetup) and DravoToolTip alike: the popup's text in its font
// and colour, within the room the window leaves inside the popup's margins.
TooltipText {
    id: root

    // The popup it shows for.
    property var toolTip: null

    readonly property real frameWidth: toolTip ? 2 * Math.max(0, toolTip.margins) + toolTip.leftPadding
                                                 + toolTip.rightPadding : 0
    readonly property real frameHeight: toolTip ? 2 * Math.max(0, toolTip.margins) + toolTip.topPadding
                                                  + toolTip.bottomPadding : 0

    text: toolTip ? toolTip.text : ""
    font: toolTip ? toolTip.font : Qt.application.font
    color: toolTip ? toolTip.palette.toolTipText : "black"
    availableWidth: Math.max(0, Window.width - frameWidth)
    availableHeight: Math.max(0, Window.height - frameHeight)
}

import QtQuick 2.15
import QtQuick.Controls 2.15

// A house action: open exactly while nothing stands against it, and what
// stands against it shows on hovering.
DravoButton {
    id: button

    property string disabledReason

    hoverEnabled: true
    enabled: disabledReason === ""
    implicitWidth: 150
    ToolTip.visible: hovered && disabledReason !== ""
    ToolTip.text: disabledReason
    ToolTip.delay: 300
}

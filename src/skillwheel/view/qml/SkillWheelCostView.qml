import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A price with thousands separators and its currency's icon, red while the
// balance does not reach it.
Row {
    id: root

    property real cost: 0
    property real balance: 0
    property string iconSource: "/images/icon-goldcoin.png"
    property string tooltip: ""

    spacing: 3
    ToolTip.text: tooltip
    ToolTip.visible: hover.hovered && tooltip !== ""

    HoverHandler { id: hover }

    Label {
        objectName: root.objectName + "Amount"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: TextHelper.formatNumberWithThousandSeparators(root.cost)
        color: root.cost > root.balance ? DravoStyle.negativeColor : DravoStyle.activeTextColor
    }
    Image {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.iconSource !== ""
        source: root.iconSource
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One table of market offers: a header with the count and a row per offer.
// The columns are the offer's texts; `columns` names the properties shown.
ColumnLayout {
    id: root

    property string caption
    property var model: []
    property var columns: ["bidder", "amountText", "piecePriceText", "totalPriceText", "endsAtTime"]
    property alias currentIndex: list.currentIndex
    readonly property QtObject currentOffer: list.currentIndex >= 0 && list.currentIndex < model.length
                                             ? model[list.currentIndex] : null

    spacing: 2
    onModelChanged: list.currentIndex = -1

    Label {
        text: root.caption
        color: "#d0d4da"
        font.bold: true
    }
    ListView {
        id: list

        objectName: root.objectName + "Rows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        currentIndex: -1
        model: root.model
        delegate: Rectangle {
            readonly property QtObject offer: modelData
            objectName: root.objectName + "Row" + index
            width: list.width
            height: 18
            color: ListView.isCurrentItem ? "#585e66" : "transparent"
            Row {
                anchors.fill: parent
                spacing: 6
                Repeater {
                    model: root.columns
                    Label {
                        width: (list.width - 6 * (root.columns.length - 1)) / root.columns.length
                        elide: Text.ElideRight
                        text: offer[modelData]
                        color: offer.isDubious ? "#C87D7D" : offer.maximumAcceptAmount > 0 ? "#d0d4da" : "#808080"
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
            }
        }
    }
}

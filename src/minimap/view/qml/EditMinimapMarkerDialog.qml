import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Creates or edits the marker of one field: a text and one of the symbols.
DravoDialog {
    id: root

    readonly property int numberOfMinimapMarkers: 20
    readonly property int numberOfMinimapMarkersPerSelectRow: 10
    property QtObject controller
    property alias text: textField.text
    property int symbolID: 0

    width: 285
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("editminimapmark_caption")
    initialFocusItem: textField
    onReturnPressedFunction: function() { root.controller.onOkClicked(textField.text, root.symbolID) }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("editminimapmark_description")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        TextField {
            id: textField
            objectName: "minimapMarkerTextField"

            Layout.fillWidth: true
            focus: true
            maximumLength: 100
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("editminimapmark_select_type")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Grid {
            columns: root.numberOfMinimapMarkersPerSelectRow
            spacing: DravoStyle.marginNarrow

            Repeater {
                model: root.numberOfMinimapMarkers

                Rectangle {
                    objectName: "minimapMarkerSymbol" + index

                    readonly property bool checked: index === root.symbolID

                    width: 22
                    height: 22
                    color: checked ? DravoStyle.frameColor : DravoStyle.toggleFaceColor
                    border.color: checked ? DravoStyle.chosenFrameColor : DravoStyle.frameColor

                    Image {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: "image://minimap-markers/" + index
                        smooth: false
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.symbolID = index
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.frameColor
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "minimapMarkerOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: root.controller.onOkClicked(textField.text, root.symbolID)
            }
            Button {
                objectName: "minimapMarkerCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}

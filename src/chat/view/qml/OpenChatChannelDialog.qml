import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The channels the server offers, and a field for a player to talk to in
// private. A typed name wins over a selected channel.
DravoDialog {
    id: root

    property QtObject controller
    property var channelsModel: []
    property int selectedChannelRowIndex: -1

    function openSelection() {
        if (nameField.text.length > 0)
            root.controller.onOpenPrivateChannelTo(nameField.text)
        else if (root.selectedChannelRowIndex >= 0)
            root.controller.onOpenChannelFromList(root.selectedChannelRowIndex)
        else
            root.controller.onCancelClicked()
    }

    width: 250
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("openchannel_caption")
    initialFocusItem: nameField
    onReturnPressedFunction: function() { root.openSelection() }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: qsTrId("openchannel_description")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 146
            color: DravoStyle.listBackgroundColor
            border.color: DravoStyle.frameColor

            ListView {
                id: channelList

                objectName: "openChannelList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: root.channelsModel
                currentIndex: root.selectedChannelRowIndex
                delegate: Rectangle {
                    width: channelList.width
                    height: 16
                    color: index === root.selectedChannelRowIndex ? DravoStyle.selectionColor : "transparent"

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        text: modelData
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectedChannelRowIndex = index
                        onDoubleClicked: {
                            root.selectedChannelRowIndex = index
                            root.controller.onOpenChannelFromList(index)
                        }
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("openchannel_private_channel_name")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        TextField {
            id: nameField

            objectName: "openChannelNameField"
            Layout.fillWidth: true
            focus: true
            maximumLength: 29
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "openChannelOpenButton"
                text: qsTrId("openchannel_open_button")
                highlighted: true
                onClicked: root.openSelection()
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}

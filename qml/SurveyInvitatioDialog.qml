import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// An invitation to a survey; the service's invitation text is shown as plain text.
Rectangle {
    id: root

    property QtObject controller

    width: 410
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: root.controller.onYesClicked()
    Keys.onEnterPressed: root.controller.onYesClicked()
    // Escape is the gentlest answer there is: ask again later.
    Keys.onEscapePressed: root.controller.onAskLaterClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: qsTrId("survey_invitation_caption")
            font.bold: true
            color: "white"
        }
        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.invitationText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "white"
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("access_survey_from_website_until").arg(root.controller ? root.controller.dateString : "")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "white"
        }
        Label {
            text: qsTrId("take_survey_now")
            color: "white"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("yes")
                highlighted: true
                onClicked: root.controller.onYesClicked()
            }
            Button {
                text: qsTrId("no")
                onClicked: root.controller.onNoClicked()
            }
            Button {
                visible: root.controller ? root.controller.showAskLater : false
                text: qsTrId("ask_later")
                onClicked: root.controller.onAskLaterClicked()
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// An invitation to a survey; the service's invitation text is shown as plain text.
DravoDialog {
    id: root

    property QtObject controller

    caption: qsTrId("survey_invitation_caption")
    width: 410
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.controller.onYesClicked() }
    // Escape is the gentlest answer there is: ask again later, also when the
    // button for it is not offered any more.
    onCancelPressedFunction: function() { root.controller.onAskLaterClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: root.controller ? root.controller.invitationText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("access_survey_from_website_until").arg(root.controller ? root.controller.dateString : "")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Label {
            text: qsTrId("take_survey_now")
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "surveyYesButton"
                text: qsTrId("yes")
                highlighted: true
                onClicked: root.controller.onYesClicked()
            }
            Button {
                objectName: "surveyNoButton"
                text: qsTrId("no")
                onClicked: root.controller.onNoClicked()
            }
            Button {
                objectName: "surveyAskLaterButton"
                visible: root.controller ? root.controller.showAskLater : false
                text: qsTrId("ask_later")
                onClicked: root.controller.onAskLaterClicked()
            }
        }
    }
}

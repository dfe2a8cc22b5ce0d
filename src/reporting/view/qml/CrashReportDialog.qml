import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Offers the report of a crash of an earlier run. Cancel and Escape send
// nothing; the report is offered again at the next start.
DravoDialog {
    id: root

    property QtObject controller

    width: 580
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("crashreport_dialog_caption")
    initialFocusItem: comment
    onCancelPressedFunction: function() { root.controller.discardReport() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("crashreport_dialog_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
        }
        Label {
            text: qsTrId("crashreport_dialog_basic_report_caption")
            color: DravoStyle.textColor
            ToolTip.visible: basicHelp.containsMouse
            ToolTip.text: qsTrId("crashreport_dialog_basic_report_description")

            MouseArea {
                id: basicHelp

                anchors.fill: parent
                hoverEnabled: true
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 130

            TextArea {
                objectName: "crashReportSubmittedInformation"
                readOnly: true
                textFormat: TextEdit.PlainText
                text: root.controller ? root.controller.submittedInformation : ""
            }
        }
        Label {
            text: qsTrId("crashreport_dialog_user_comment")
            color: DravoStyle.textColor
        }
        TextField {
            id: comment

            objectName: "crashReportComment"
            Layout.fillWidth: true
            maximumLength: 1024
            placeholderText: qsTrId("enter_comment")
        }
        Label {
            text: qsTrId("crashreport_dialog_full_report_caption")
            color: DravoStyle.textColor
            ToolTip.visible: fullHelp.containsMouse
            ToolTip.text: qsTrId("crashreport_dialog_full_report_description")

            MouseArea {
                id: fullHelp

                anchors.fill: parent
                hoverEnabled: true
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 70

            TextArea {
                objectName: "crashReportLogMessages"
                readOnly: true
                textFormat: TextEdit.PlainText
                text: root.controller ? root.controller.logMessages : ""
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            DravoButton {
                objectName: "crashReportSendFull"
                text: qsTrId("crashreport_dialog_send_full_report")
                onClicked: root.controller.sendReport(comment.text, true)
            }
            DravoButton {
                objectName: "crashReportCancel"
                text: qsTrId("cancel")
                onClicked: root.controller.discardReport()
            }
        }
    }
}

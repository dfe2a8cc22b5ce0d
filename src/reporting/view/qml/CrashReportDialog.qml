import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Offers the report of a crash of an earlier run.
DravoDialog {
    id: root

    property QtObject controller

    width: 520
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("crash_report_caption")
    onCancelPressedFunction: function() { root.controller.discardReport() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: qsTrId("crash_report_text")
            wrapMode: Text.Wrap
            color: "white"
        }
        ListView {
            objectName: "crashReportAnnotations"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 120)
            clip: true
            model: root.controller ? Object.keys(root.controller.annotations) : []
            delegate: Label {
                width: ListView.view.width
                text: modelData + ": " + root.controller.annotations[modelData]
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#c0d0e0"
            }
        }
        TextArea {
            id: comment

            objectName: "crashReportComment"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            placeholderText: qsTrId("crash_report_comment_placeholder")
            wrapMode: TextEdit.Wrap
        }
        CheckBox {
            id: fullReport

            objectName: "crashReportFull"
            text: qsTrId("crash_report_send_full")
            checked: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTrId("crash_report_send")
                onClicked: root.controller.sendReport(comment.text, fullReport.checked)
            }
            Button {
                text: qsTrId("crash_report_dont_send")
                onClicked: root.controller.discardReport()
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Offers the report of a crash of an earlier run.
Rectangle {
    id: root

    property QtObject controller

    anchors.centerIn: parent
    width: 520
    height: content.implicitHeight + 32
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onEscapePressed: root.controller.discardReport()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            text: qsTrId("crash_report_caption")
            font.bold: true
            color: "white"
        }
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

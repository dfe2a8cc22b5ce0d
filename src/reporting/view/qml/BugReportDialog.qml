import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A bug report: the classification and the player's comment. While the
// server does not allow reports the reason is shown and nothing can be sent.
DravoDialog {
    id: root

    property QtObject controller

    readonly property bool canSend: comment.text.length > 0
        && (root.controller === null || root.controller.notAllowedReason === "")
        && classifications.currentIndex >= 0

    width: 300
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("bugreport_caption")
    initialFocusItem: comment
    onReturnPressedFunction: function() { if (root.canSend) sendButton.clicked() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("bugreport_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
        }
        ListView {
            id: classifications

            objectName: "bugReportClassifications"
            Layout.fillWidth: true
            // Every kind in view from the first, the preselected one among them.
            Layout.preferredHeight: contentHeight
            clip: true
            model: root.controller ? root.controller.classifications : []
            currentIndex: root.controller ? root.controller.preselectedClassificationIndex : -1
            Component.onCompleted: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: Label {
                width: ListView.view.width
                text: modelData
                textFormat: Text.PlainText
                color: ListView.isCurrentItem ? DravoStyle.captionTextColor : DravoStyle.dimTextColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: classifications.currentIndex = index
                }
            }
        }
        DravoTextArea {
            id: comment

            objectName: "bugReportComment"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            onTextChanged: if (length > 1024) remove(1024, length)
        }
        Label {
            objectName: "bugReportNotAllowed"
            visible: root.controller !== null && root.controller.notAllowedReason !== ""
            text: qsTrId("bugreport_not_allowed")
            color: DravoStyle.notAllowedTextColor
            ToolTip.visible: notAllowedHelp.containsMouse
            ToolTip.text: root.controller ? root.controller.notAllowedReason : ""

            MouseArea {
                id: notAllowedHelp

                anchors.fill: parent
                hoverEnabled: true
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            DravoButton {
                id: sendButton

                objectName: "bugReportSend"
                text: qsTrId("send")
                enabled: root.canSend
                onClicked: root.controller.requestSendBugReport(classifications.currentIndex, comment.text)
            }
            DravoButton {
                objectName: "bugReportCancel"
                text: qsTrId("cancel")
                onClicked: root.controller.requestClose()
            }
        }
    }
}

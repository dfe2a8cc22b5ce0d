import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Reads or edits the text of an object, a list of names or the guild message.
// The values are read once: the controller makes a new item for each text.
DravoDialog {
    id: root

    property QtObject controller
    readonly property QtObject data: controller ? controller.modelData : null

    objectName: "editTextDialog"
    width: 313
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: data ? data.dialogCaption : qsTrId("edit_text_caption")
    initialFocusItem: textArea
    onReturnPressedFunction: function() {
        if (okButton.visible)
            okButton.clicked()
    }
    onCancelPressedFunction: function() { cancelButton.clicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            visible: root.data !== null && root.data.editDescription !== ""
            spacing: DravoStyle.marginUnrelated

            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32

                SingleObjecAppearanceInstanceRenderer {
                    id: shownObject

                    anchors.fill: parent
                    visible: root.data !== null && root.data.hasDisplaySprite
                    animated: true
                    typeid: root.data ? root.data.objectID : 0
                    cumulativeCount: root.data ? root.data.objectCount : 1
                    liquidType: root.data ? root.data.liquidType : 0
                    hookDirection: root.data ? root.data.hookDirection : 0
                }
                Image {
                    anchors.fill: parent
                    visible: !shownObject.visible
                    source: "/images/edit-list-logo.png"
                }
            }
            Label {
                objectName: "editTextDescription"
                Layout.fillWidth: true
                text: root.data ? root.data.editDescription : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
        }
        RowLayout {
            objectName: "editTextPhishingWarning"
            Layout.fillWidth: true
            visible: root.data !== null && root.data.showPhishingWarning

            Image { source: "/images/skin/classic/warning-triangle.png" }
            Label {
                Layout.fillWidth: true
                text: qsTrId("edit_phishing_warning")
                wrapMode: Text.WordWrap
                color: DravoStyle.dangerTextColor
            }
        }
        RowLayout {
            objectName: "editTextRecentlyTradedWarning"
            Layout.fillWidth: true
            visible: root.data !== null && root.data.showRecentlyTradedWarning

            Image { source: "/images/skin/classic/show-gui-help-orange.png" }
            Label {
                Layout.fillWidth: true
                text: qsTrId("edit_recently_traded_warning")
                wrapMode: Text.WordWrap
                color: DravoStyle.tradeWarningTextColor
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 200

            TextArea {
                id: textArea

                objectName: "editTextArea"
                text: root.data ? root.data.editText : ""
                textFormat: TextEdit.PlainText
                readOnly: !(root.data && root.data.textIsEditable)
                // Until the data come, the text is empty: wrapping anywhere then keeps
                // the text that comes with them from being laid out once at word
                // boundaries, in time that grows with the square of a long run.
                wrapMode: !root.data || root.data.textWrapsAnywhere ? TextEdit.WrapAnywhere : TextEdit.Wrap
                color: DravoStyle.textColor
                onActiveFocusChanged: {
                    if (!activeFocus)
                        return
                    if (readOnly)
                        cursorPosition = 0
                    else
                        toEnd.start()
                }
                // TextArea has no maximum length of its own.
                onTextChanged: {
                    const limit = root.data ? root.data.maximumEditTextLength : 0
                    if (!readOnly && length > limit)
                        remove(limit, length)
                }

                Timer {
                    id: toEnd

                    interval: 0
                    onTriggered: textArea.cursorPosition = textArea.length
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "editTextReportButton"
                visible: root.data !== null && root.data.showReportButton
                text: qsTrId("context_report_text")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.reportText()
            }
            Button {
                id: okButton

                objectName: "editTextOkButton"
                visible: root.data !== null && root.data.textIsEditable
                text: qsTrId("ok")
                highlighted: true
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.submitNewText(textArea.text)
            }
            DravoButton {
                id: cancelButton

                objectName: "editTextCancelButton"
                text: okButton.visible ? qsTrId("cancel") : qsTrId("ok")
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.abortEditing()
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A rule-violation report in three steps: the rule, the details, the check.
DravoDialog {
    id: root

    property QtObject controller
    property int step: 1
    // The rule the player picked. The list's own current row is no choice:
    // the list makes its first row current when the rules arrive.
    property int chosenReason: -1

    readonly property string dialogType: controller ? controller.dialogType : "name"
    readonly property bool withReportedText: dialogType === "statement" || dialogType === "text"
    readonly property bool withTranslation: dialogType !== "bot"
    readonly property string typeText: dialogType === "bot" ? qsTrId("report_violation_type_bot")
        : dialogType === "statement" ? qsTrId("report_violation_type_statement")
        : dialogType === "text" ? qsTrId("report_violation_type_text") : qsTrId("name")
    readonly property string reportedTextCaption: dialogType === "text" ? qsTrId("text_caption")
                                                                      : qsTrId("statement_caption")
    readonly property bool canGoNext: step === 1 ? chosenReason >= 0 : comment.text.length > 0

    // A blank typed first is dropped.
    function trimFirstCharacter(field) {
        if (field.text.length === 1 && field.text.trim().length === 0)
            field.text = ""
    }
    function next() {
        if (step < 3 && canGoNext)
            step += 1
    }

    objectName: "reportViolationDialog"
    width: 545
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("report_violation_caption").arg(typeText)
    onReturnPressedFunction: function() {
        if (step < 3)
            next()
        else
            sendButton.clicked()
    }
    onCancelPressedFunction: function() { root.controller.cancelReport() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            objectName: "reportViolationStepHeader"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            color: DravoStyle.textColor
            text: qsTrId("step_x_of_3").arg(root.step).arg(root.step === 1 ? qsTrId("select_violated_rule")
                : root.step === 2 ? (root.dialogType === "statement" ? qsTrId("add_details_statement")
                    : root.dialogType === "text" ? qsTrId("add_details_text")
                    : qsTrId("add_details_character").arg(root.controller ? root.controller.reportedCharacterName : ""))
                : qsTrId("verify_report").arg(root.typeText))
        }

        // Step 1: the rule.
        ColumnLayout {
            visible: root.step === 1
            Layout.fillWidth: true

            ListView {
                id: reasons

                readonly property int rowHeight: 18

                objectName: "reportViolationReasons"
                Layout.fillWidth: true
                // Whole rules, nine at the most, and a scroll bar that stays
                // while more follow: no rule is cut mid-line at the list's edge.
                Layout.preferredHeight: Math.min(Math.max(count, 1), 9) * rowHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    objectName: "reportViolationReasonsScrollBar"
                    policy: reasons.contentHeight > reasons.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                model: root.controller ? root.controller.ruleViolationReasons : []
                delegate: Label {
                    width: ListView.view.width
                    height: reasons.rowHeight
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                    textFormat: Text.PlainText
                    color: index === root.chosenReason ? DravoStyle.captionTextColor : DravoStyle.dimTextColor

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.chosenReason = index
                            root.controller.selectReportReason(index)
                        }
                        onDoubleClicked: root.next()
                    }
                }
            }
            TextArea {
                Layout.fillWidth: true
                readOnly: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.controller ? root.controller.selectedReportReasonDescription : ""
            }
            Label {
                objectName: "reportViolationSelectReason"
                visible: root.chosenReason < 0
                text: qsTrId("select_reason")
                color: DravoStyle.alertTextColor
            }
        }

        // Step 2: the details.
        ColumnLayout {
            visible: root.step === 2
            Layout.fillWidth: true

            Label {
                visible: root.withReportedText
                textFormat: Text.PlainText
                text: root.reportedTextCaption
                color: DravoStyle.textColor
            }
            TextArea {
                visible: root.withReportedText
                Layout.fillWidth: true
                readOnly: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.controller ? root.controller.reportedStatement : ""
            }
            Label {
                visible: root.withTranslation
                text: qsTrId("give_translation_caption")
                color: DravoStyle.textColor
            }
            TextField {
                id: translation

                objectName: "reportViolationTranslation"
                visible: root.withTranslation
                Layout.fillWidth: true
                maximumLength: 300
                onTextChanged: root.trimFirstCharacter(translation)
            }
            Label {
                visible: root.withTranslation
                textFormat: Text.PlainText
                text: qsTrId("characters_left").arg(300 - translation.length)
                color: DravoStyle.dimTextColor
            }
            Label {
                text: qsTrId("more_details_caption")
                color: DravoStyle.textColor
            }
            TextField {
                id: comment

                objectName: "reportViolationComment"
                Layout.fillWidth: true
                maximumLength: 300
                onTextChanged: root.trimFirstCharacter(comment)
            }
            Label {
                textFormat: Text.PlainText
                text: comment.length === 0 ? qsTrId("enter_comment") : qsTrId("characters_left").arg(300 - comment.length)
                color: comment.length === 0 ? DravoStyle.alertTextColor : DravoStyle.dimTextColor
            }
        }

        // Step 3: the check.
        GridLayout {
            visible: root.step === 3
            Layout.fillWidth: true
            columns: 2

            Label { text: qsTrId("name_caption"); color: DravoStyle.textColor }
            Label {
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                text: root.controller ? root.controller.reportedCharacterName : ""
            }
            Label { text: qsTrId("reason_caption"); color: DravoStyle.textColor }
            Label {
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                text: root.controller ? root.controller.selectedReportReasonName : ""
            }
            Label { visible: root.withReportedText; textFormat: Text.PlainText; text: root.reportedTextCaption; color: DravoStyle.textColor }
            Label {
                visible: root.withReportedText
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: DravoStyle.secondaryTextColor
                text: root.controller ? root.controller.reportedStatement : ""
            }
            Label { visible: root.withTranslation; text: qsTrId("translation_caption"); color: DravoStyle.textColor }
            Label {
                visible: root.withTranslation
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                text: translation.text
            }
            Label { text: qsTrId("comment_caption"); color: DravoStyle.textColor }
            Label {
                textFormat: Text.PlainText
                color: DravoStyle.secondaryTextColor
                text: comment.text
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight

            DravoButton {
                objectName: "reportViolationPrevious"
                visible: root.step > 1
                text: qsTrId("previous")
                onClicked: root.step -= 1
            }
            DravoButton {
                objectName: "reportViolationNext"
                visible: root.step < 3
                enabled: root.canGoNext
                text: qsTrId("next")
                onClicked: root.next()
            }
            DravoButton {
                id: sendButton

                objectName: "reportViolationSend"
                visible: root.step === 3
                text: qsTrId("send")
                onClicked: root.controller.submitReport(comment.text.trim(), translation.text.trim())
            }
            DravoButton {
                objectName: "reportViolationCancel"
                text: qsTrId("cancel")
                onClicked: root.controller.cancelReport()
            }
        }
    }
}

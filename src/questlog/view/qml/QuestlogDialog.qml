import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The quest log: the character's quest lines, and in the state "QUESTLINE"
// the parts of the chosen one with the selected part's text and whether it
// is shown in the quest tracker. Quest texts come from the server: shown as
// plain text.
DravoDialog {
    id: root

    property QtObject controller
    property int selectedLineRow: -1
    // The chosen part by its quest flag: the world's progress rebuilds the
    // parts, and the mission the player reads stays chosen with its new text.
    property int selectedQuestflag: -1
    readonly property var parts: controller ? controller.selectedQuestLineParts : []
    readonly property int selectedPartRow: rowOfQuestflag(parts, selectedQuestflag)
    readonly property QtObject selectedPart: selectedPartRow >= 0 ? parts[selectedPartRow] : null
    property string questLineName: "(no quest line)"
    readonly property bool showingLine: state === "QUESTLINE"

    function rowOfQuestflag(parts, questflag) {
        for (let row = 0; row < parts.length; ++row) {
            if (parts[row].questflagID === questflag)
                return row
        }
        return -1
    }

    function openSelectedLine() {
        const lines = root.controller ? root.controller.questLines : []
        if (root.selectedLineRow < 0 || root.selectedLineRow >= lines.length)
            return
        const line = lines[root.selectedLineRow]
        root.questLineName = line.questLineName
        root.selectedQuestflag = -1
        root.controller.questLineDetailsRequest(line.questLineID)
        root.state = "QUESTLINE"
        partList.forceActiveFocus()
    }

    function back() {
        if (root.showingLine) {
            root.state = ""
            lineList.forceActiveFocus()
        } else {
            root.controller.closeButtonPressed()
        }
    }

    objectName: "questLogDialog"
    width: 330
    height: 360 + captionBarHeight + 2 * contentMargin
    caption: showingLine ? qsTrId("quest_line_caption") : qsTrId("quest_log_caption")
    initialFocusItem: lineList
    onCancelPressedFunction: function() { root.back() }
    onReturnPressedFunction: function() { }

    // As wide as its caption, in a smaller font: the three buttons of the
    // list share the dialog's width.
    component CompactButton: DravoButton {
        font.pixelSize: DravoStyle.fontSizeLarge
        implicitWidth: Math.max(64, contentItem.implicitWidth + leftPadding + rightPadding)
    }

    // The selection settles before an activated row opens.
    Timer {
        id: activationTimer

        interval: 1
        onTriggered: root.openSelectedLine()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            objectName: "questLineNameLabel"
            visible: root.showingLine
            Layout.fillWidth: true
            text: root.questLineName
            textFormat: Text.PlainText
            color: DravoStyle.textColor
            font.bold: true
            elide: Text.ElideRight
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.showingLine
            color: DravoStyle.listBackgroundColor
            border.color: DravoStyle.frameColor

            ListView {
                id: lineList

                objectName: "questLineList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                focus: !root.showingLine
                model: root.controller ? root.controller.questLines : []
                currentIndex: root.selectedLineRow
                Keys.onReturnPressed: if (!activationTimer.running) activationTimer.start()
                Keys.onUpPressed: root.selectedLineRow = Math.max(0, root.selectedLineRow - 1)
                Keys.onDownPressed: root.selectedLineRow = Math.min(count - 1, root.selectedLineRow + 1)
                delegate: Rectangle {
                    objectName: "questLineRow_" + index
                    width: lineList.width
                    height: 16
                    color: index === root.selectedLineRow ? DravoStyle.selectionColor : "transparent"

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        text: modelData.displayText
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectedLineRow = index
                        onDoubleClicked: {
                            root.selectedLineRow = index
                            if (!activationTimer.running)
                                activationTimer.start()
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            visible: root.showingLine
            color: DravoStyle.listBackgroundColor
            border.color: DravoStyle.frameColor

            ListView {
                id: partList

                objectName: "questPartList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                focus: root.showingLine
                model: root.parts
                currentIndex: root.selectedPartRow
                delegate: Rectangle {
                    objectName: "questPartRow_" + index
                    width: partList.width
                    height: 16
                    color: index === root.selectedPartRow ? DravoStyle.selectionColor : "transparent"

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        text: modelData.name
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.selectedQuestflag = modelData.questflagID
                            root.controller.selectedQuestflag(modelData.questflagID)
                        }
                    }
                }
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.showingLine

            TextArea {
                id: description

                objectName: "questPartDescription"
                readOnly: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.selectedPart ? root.selectedPart.description : ""
                color: DravoStyle.textColor
            }
        }
        RowLayout {
            visible: root.showingLine
            Layout.fillWidth: true

            DravoServerStateCheckBox {
                id: trackBox

                objectName: "questTrackCheckBox"
                text: qsTrId("quest_tracker_show_in_quest_tracker")
                enabled: root.selectedPartRow >= 0
                         && (checked || (root.controller && root.controller.canTrackAdditionalQuestflags))
                serverChecked: root.controller ? root.controller.isTracked : false
                onChangeRequested: root.controller.setTrackingOfQuestflag(checked)
            }
            Label {
                objectName: "questTrackLimitHelp"
                visible: !trackBox.enabled && root.selectedPartRow >= 0
                text: "?"
                color: DravoStyle.highlightColor
                ToolTip.visible: limitHover.containsMouse
                ToolTip.text: qsTrId("iteminfo_maximum_number_of_tracked_items")

                MouseArea {
                    id: limitHover

                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            CompactButton {
                objectName: "questLogOpenTracker"
                text: qsTrId("quest_log_open_quest_tracker")
                onClicked: root.controller.questTrackerButtonPressed()
            }
            Item { Layout.fillWidth: true }
            CompactButton {
                objectName: "questLogShowButton"
                visible: !root.showingLine
                enabled: root.selectedLineRow >= 0
                text: qsTrId("show")
                onClicked: root.openSelectedLine()
            }
            CompactButton {
                objectName: "questLogCloseButton"
                text: root.showingLine ? qsTrId("back") : qsTrId("close")
                onClicked: root.back()
            }
        }
    }

    states: State { name: "QUESTLINE" }
}

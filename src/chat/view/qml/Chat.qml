import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The chat console: the tab bar, the main and the secondary output, the
// input line with its volume and chat-mode buttons. The controller writes
// the models into the properties below and reads the input line from them.
Item {
    id: root

    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property QtObject secondaryChatChannelModel: null
    property alias currentChatInput: input.text
    // -1 whisper, 0 say, +1 yell.
    property int currentSpeechVolume: 0
    property string currentSpeechVolumeButtonState: ""
    readonly property string currentChatInputselectedText: input.selectedText
    readonly property int tabWidth: 96
    // The row of the tab being dragged (-1: none) and the pointer's place.
    property int draggedTab: -1
    property point dragPoint

    function overSecondaryDropZone() {
        if (draggedTab < 0)
            return false
        const point = secondaryDropZone.mapFromItem(root, dragPoint.x, dragPoint.y)
        return secondaryDropZone.contains(point)
    }

    function onSelectAllChatInput() {
        input.selectAll()
    }

    function onTriggerScrollChatListToEnd() {
        mainOutput.scrollToEnd()
    }

    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd()
    }

    // A scroll button of the tab bar: its picture tells whether a tab hidden
    // on its side has news.
    component ConsoleScrollButton: Image {
        id: scrollButton

        property string side: "left"
        property int highlight: 0
        readonly property string highlightState: highlight === 2 ? "FLASHING" : highlight === 3 ? "UPDATE" : "IDLE"
        readonly property var pictureNames: ({ "FLASHING": "flash", "UPDATE": "update", "IDLE": "idle" })

        signal clicked()

        Layout.preferredWidth: 18
        Layout.preferredHeight: 22
        source: "/images/console-button" + side + "-" + pictureNames[highlightState]
                + (scrollMouse.pressed ? "-down" : "-up") + ".png"

        MouseArea {
            id: scrollMouse

            anchors.fill: parent
            onClicked: scrollButton.clicked()
        }
    }

    objectName: "chat"
    anchors.fill: parent

    onCurrentSpeechVolumeButtonStateChanged: if (currentSpeechVolumeButtonState === "") currentSpeechVolume = 0

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.chatBackgroundColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginNarrow

        RowLayout {
            Layout.fillWidth: true
            // A layout with a filling child fills too; the tab bar keeps its height.
            // Its buttons take that height too: taller, they would stretch the
            // tabs down into the output, whose lines are drawn over them.
            Layout.fillHeight: false
            Layout.preferredHeight: 22
            spacing: DravoStyle.marginNarrow

            ConsoleScrollButton {
                objectName: "chatTabsLeftButton"
                side: "left"
                highlight: root.chatChannelTabModel ? root.chatChannelTabModel.leftButtonHighlight : 0
                onClicked: tabs.flick(800, 0)
            }
            ListView {
                id: tabs

                objectName: "chatTabs"
                Layout.fillWidth: true
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                clip: true
                model: root.chatChannelTabModel
                currentIndex: root.chatChannelTabModel ? root.chatChannelTabModel.currentRowId : -1
                boundsBehavior: Flickable.StopAtBounds

                function reportHiddenTabs() {
                    if (!root.chatChannelTabModel)
                        return
                    const left = Math.floor((contentX + 0.5 * root.tabWidth) / root.tabWidth)
                    const right = Math.floor(Math.max(0, contentWidth - contentX - (width - 0.5 * root.tabWidth))
                                             / root.tabWidth)
                    root.chatChannelTabModel.setNumberOfHiddenTabs(left, right)
                }

                onContentXChanged: reportHiddenTabs()
                onWidthChanged: reportHiddenTabs()
                onCountChanged: reportHiddenTabs()

                delegate: DravoTabCaption {
                    id: tab

                    readonly property int highlight: model.tabHighlight

                    objectName: "chatTab" + index
                    width: root.tabWidth
                    height: tabs.height
                    text: model.channelName
                    captionStyle: !enabled ? "Disabled"
                                  : highlight === 1 ? "TabCaptionCurrent"
                                  : highlight === 2 ? "TabCaptionFlash"
                                  : highlight === 3 ? "TabCaptionNewMessage" : "TabCaptionIdle"

                    MouseArea {
                        id: tabMouse

                        // Set once the pointer has left the press point far
                        // enough: the press became a drag, not a click.
                        property point pressPoint
                        property bool dragging: false

                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        // The tab bar would take a sideways drag for a flick.
                        preventStealing: true
                        onPressed: {
                            pressPoint = Qt.point(mouse.x, mouse.y)
                            dragging = false
                            root.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                        }
                        onPositionChanged: {
                            if (!(mouse.buttons & Qt.LeftButton))
                                return
                            if (!dragging && Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) < 4)
                                return
                            dragging = true
                            root.draggedTab = index
                            root.dragPoint = mapToItem(root, mouse.x, mouse.y)
                            const target = tabs.indexAt(mapToItem(tabs, mouse.x, 0).x + tabs.contentX, 1)
                            if (target >= 0 && target !== index)
                                root.chatChannelTabModel.moveTab(index, target)
                        }
                        onReleased: {
                            if (dragging && root.overSecondaryDropZone())
                                root.chatController.onSelectTabAsSecondaryChannel(index)
                            root.draggedTab = -1
                        }
                        onCanceled: root.draggedTab = -1
                        onClicked: {
                            if (dragging)
                                return
                            root.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                            root.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                        }
                    }
                }
            }
            ConsoleScrollButton {
                objectName: "chatTabsRightButton"
                side: "right"
                highlight: root.chatChannelTabModel ? root.chatChannelTabModel.rightButtonHighlight : 0
                onClicked: tabs.flick(-800, 0)
            }
            Button {
                objectName: "chatCloseChannelButton"
                text: "x"
                visible: root.chatChannelModel !== null && root.chatChannelModel.canBeClosed
                Layout.preferredWidth: 22
                Layout.fillHeight: true
                onClicked: root.chatChannelModel.closeChannel()
            }
            Button {
                objectName: "chatOpenChannelButton"
                text: "+"
                Layout.preferredWidth: 22
                Layout.fillHeight: true
                onClicked: root.chatController.requestChannelList()
            }
            Button {
                objectName: "chatIgnoreListButton"
                text: "!"
                highlighted: root.chatController !== null && root.chatController.messageIgnoredFlash
                Layout.preferredWidth: 22
                Layout.fillHeight: true
                onClicked: root.chatController.openWhiteBlacklistDialog()
            }
            Button {
                objectName: "chatLocateOptionsButton"
                text: "?"
                enabled: root.chatController !== null && root.chatController.locateOptionsAvailable
                highlighted: root.chatController !== null && root.chatController.locateSuppressedFlash
                Layout.preferredWidth: 22
                Layout.fillHeight: true
                onClicked: root.chatController.openLocateOptionsDialog()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SplitView {
                objectName: "chatSplitView"
                anchors.fill: parent
                orientation: Qt.Horizontal

                ChatOutput {
                    id: mainOutput

                    objectName: "mainChatOutput"
                    SplitView.fillWidth: true
                    channelModel: root.chatChannelModel
                    onLinkClicked: root.chatController.sendKeyword(link)
                }
                ColumnLayout {
                    visible: root.secondaryChatChannelModel !== null
                    SplitView.preferredWidth: root.width / 3
                    spacing: 0

                    Text {
                        objectName: "secondaryChatCaption"
                        Layout.fillWidth: true
                        text: root.secondaryChatChannelModel ? root.secondaryChatChannelModel.channelName : ""
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: root.chatController.onSecondaryChannelClicked(mouse.button, mouse.modifiers)
                        }
                    }
                    ChatOutput {
                        id: secondaryOutput

                        objectName: "secondaryChatOutput"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        channelModel: root.secondaryChatChannelModel
                        onLinkClicked: root.chatController.sendKeyword(link)
                    }
                }
            }

            // Where a tab dragged out of the tab bar is let go to show its
            // channel in the secondary output.
            Rectangle {
                id: secondaryDropZone

                objectName: "secondaryChatDropZone"
                // The console's items lose their parent one by one as it is
                // torn down, and these bindings are read once more then.
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                anchors.right: parent ? parent.right : undefined
                width: parent ? parent.width / 3 : 0
                visible: root.draggedTab >= 0
                color: root.overSecondaryDropZone() ? DravoStyle.dropZoneTargetColor : DravoStyle.dropZoneColor
                border.color: DravoStyle.frameColor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginNarrow

            DravoButton {
                objectName: "chatSpeechVolumeButton"
                text: root.currentSpeechVolume < 0 ? "w" : root.currentSpeechVolume > 0 ? "y" : "s"
                Layout.preferredWidth: 26
                onClicked: {
                    root.currentSpeechVolume = root.currentSpeechVolume >= 1 ? -1 : root.currentSpeechVolume + 1
                    root.currentSpeechVolumeButtonState = String(root.currentSpeechVolume)
                }
            }
            TextField {
                id: input

                objectName: "chatInput"
                Layout.fillWidth: true
                // The console's focus: the game window hands the keyboard to it.
                focus: true
                selectByMouse: true
                maximumLength: 255
                onPressed: if (root.chatController) root.chatController.onChatInputClicked()
                onSelectedTextChanged: if (selectedText.length > 0 && root.chatChannelModel)
                                           root.chatChannelModel.startNewSelection(0, 0)
                Keys.onPressed: {
                    if (!(event.modifiers & Qt.ShiftModifier) || !root.chatController)
                        return
                    if (event.key === Qt.Key_Up) {
                        input.text = root.chatController.getOlderChatInputHistoryEntry()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down) {
                        const newer = root.chatController.getNewerChatInputHistoryEntry()
                        if (newer === "")
                            root.chatController.addEntryToChatInputHistory(input.text)
                        input.text = newer
                        event.accepted = true
                    }
                }
            }
            DravoButton {
                readonly property bool chatOn: root.chatController !== null && root.chatController.chatMode !== 0

                objectName: "chatModeButton"
                text: chatOn ? "on" : "off"
                // The short caption says which mode; the pointer on it, what is on or off.
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: chatOn ? qsTrId("hotkeyoptions_chat_mode_on") : qsTrId("hotkeyoptions_chat_mode_off")
                // As narrow as its speech-volume neighbour allows, yet wide
                // enough for "off" whole.
                Layout.preferredWidth: Math.max(32, implicitContentWidth + leftPadding + rightPadding)
                onClicked: root.chatController.onChatModeButtonClicked()
            }
        }
    }
}

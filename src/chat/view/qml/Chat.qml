import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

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

    function onSelectAllChatInput() {
        input.selectAll()
    }

    function onTriggerScrollChatListToEnd() {
        mainOutput.scrollToEnd()
    }

    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd()
    }

    function buttonState(highlight) {
        return highlight === 2 ? "FLASHING" : highlight === 3 ? "UPDATE" : "IDLE"
    }

    objectName: "chat"
    anchors.fill: parent

    onCurrentSpeechVolumeButtonStateChanged: if (currentSpeechVolumeButtonState === "") currentSpeechVolume = 0

    Rectangle {
        anchors.fill: parent
        color: "#182430"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            spacing: 2

            Button {
                objectName: "chatTabsLeftButton"
                text: "<"
                readonly property string highlightState: root.buttonState(
                    root.chatChannelTabModel ? root.chatChannelTabModel.leftButtonHighlight : 0)

                highlighted: highlightState !== "IDLE"
                Layout.preferredWidth: 18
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

                delegate: Rectangle {
                    id: tab

                    readonly property int highlight: model.tabHighlight

                    objectName: "chatTab" + index
                    width: root.tabWidth
                    height: tabs.height
                    color: model.tabHighlight === 1 ? "#3c5a7a" : model.tabHighlight === 2 ? "#a07020"
                                                     : model.tabHighlight === 3 ? "#6a5030" : "#24323f"
                    border.color: "#5a7290"

                    Text {
                        anchors.fill: parent
                        anchors.margins: 3
                        text: model.channelName
                        textFormat: Text.PlainText
                        color: "white"
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        drag.target: null
                        onPressed: root.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                        onClicked: {
                            root.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                            root.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                        }
                        onReleased: {
                            const target = tabs.indexAt(mapToItem(tabs, mouse.x, 0).x + tabs.contentX, 1)
                            if (target >= 0 && target !== index)
                                root.chatChannelTabModel.moveTab(index, target)
                        }
                    }
                }
            }
            Button {
                objectName: "chatTabsRightButton"
                text: ">"
                readonly property string highlightState: root.buttonState(
                    root.chatChannelTabModel ? root.chatChannelTabModel.rightButtonHighlight : 0)

                highlighted: highlightState !== "IDLE"
                Layout.preferredWidth: 18
                onClicked: tabs.flick(-800, 0)
            }
            Button {
                objectName: "chatCloseChannelButton"
                text: "x"
                visible: root.chatChannelModel !== null && root.chatChannelModel.canBeClosed
                Layout.preferredWidth: 22
                onClicked: root.chatChannelModel.closeChannel()
            }
            Button {
                objectName: "chatOpenChannelButton"
                text: "+"
                Layout.preferredWidth: 22
                onClicked: root.chatController.requestChannelList()
            }
            Button {
                objectName: "chatIgnoreListButton"
                text: "!"
                highlighted: root.chatController !== null && root.chatController.messageIgnoredFlash
                Layout.preferredWidth: 22
                onClicked: root.chatController.openWhiteBlacklistDialog()
            }
            Button {
                objectName: "chatLocateOptionsButton"
                text: "?"
                enabled: root.chatController !== null && root.chatController.locateOptionsAvailable
                highlighted: root.chatController !== null && root.chatController.locateSuppressedFlash
                Layout.preferredWidth: 22
                onClicked: root.chatController.openLocateOptionsDialog()
            }
        }

        SplitView {
            Layout.fillWidth: true
            Layout.fillHeight: true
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
                    Layout.fillWidth: true
                    text: root.secondaryChatChannelModel ? root.secondaryChatChannelModel.channelName : ""
                    textFormat: Text.PlainText
                    color: "white"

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

        RowLayout {
            Layout.fillWidth: true
            spacing: 2

            Button {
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
            Button {
                objectName: "chatModeButton"
                text: root.chatController && root.chatController.chatMode !== 0 ? "on" : "off"
                Layout.preferredWidth: 32
                onClicked: root.chatController.onChatModeButtonClicked()
            }
        }
    }
}

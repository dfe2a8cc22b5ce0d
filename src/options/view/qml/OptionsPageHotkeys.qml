import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The bindings of the hotkey sets: the set and chat mode shown, a filter, and
// a table of actions with their two keys. The current row offers to record a
// key for each column and, in the custom view, to change what it does.
DravoOptionsPage {
    id: root

    readonly property bool customMode: optionsSet !== null && optionsSet.hotkeyMode === HotkeyOptions.CustomHotkeys
    // Right after a filter change the table starts at its top again.
    property bool filterJustChanged: false
    // The table's columns, the same for its header and every row: where a
    // key column starts does not depend on what a row shows before it.
    readonly property int actionColumnWidth: 290
    readonly property int keyColumnWidth: 100
    readonly property int cellPadding: 2

    optionsSet: controller ? controller.hotkeyOptions : null
    // Each of the hotkeys views starts with its whole list (the options
    // clear the filter when the player turns to one); the field shows the
    // filter the list has.
    onOptionsSetChanged: search.text = optionsSet ? optionsSet.nameFilter : ""
    Connections {
        target: root.optionsSet
        function onHotkeyModeChanged() { search.text = root.optionsSet.nameFilter }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true

            DravoComboBox {
                objectName: "hotkeysSetCombo"
                Layout.fillWidth: true
                model: root.optionsSet ? root.optionsSet.hotkeySetNamesModel : []
                currentIndex: root.optionsSet ? root.optionsSet.hotkeySetNamesIndex : -1
                onActivated: root.optionsSet.hotkeySetNamesIndex = index
            }
            Repeater {
                model: [ { name: "hotkeysAddSet", text: "hotkeyoptions_add_preset", width: 30, tip: "hotkeyoptions_add_preset_tooltip", call: "requestAddPreset" },
                    { name: "hotkeysCopySet", text: "copy", width: 45, tip: "hotkeyoptions_copy_preset_tooltip", call: "requestCloneCurrentPreset" },
                    { name: "hotkeysRenameSet", text: "rename", width: 55, tip: "hotkeyoptions_rename_preset_tooltip", call: "requestRenameCurrentPreset" },
                    { name: "hotkeysRemoveSet", text: "hotkeyoptions_remove_preset", width: 45, tip: "hotkeyoptions_remove_preset_tooltip", call: "requestRemoveCurrentPreset" } ]
                delegate: DravoButton {
                    objectName: modelData.name
                    Layout.preferredWidth: modelData.width
                    leftPadding: 2
                    rightPadding: 2
                    font.pixelSize: DravoStyle.fontSizeLarge
                    text: qsTrId(modelData.text)
                    // One set always stays.
                    enabled: modelData.call !== "requestRemoveCurrentPreset"
                             || (root.optionsSet !== null && root.optionsSet.hotkeySetNamesModel.length > 1)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId(modelData.tip)
                    onClicked: root.optionsSet[modelData.call]()
                }
            }
        }
        DravoMenuOptionCheckBox {
            objectName: "hotkeysAutoSwitch"
            Layout.fillWidth: true
            text: qsTrId("hotkeysoptions_autoswitch_preset")
            helpText: qsTrId("hotkeysoptions_autoswitch_preset_tooltip")
            checked: root.optionsSet ? root.optionsSet.autoSwitchHotkeyPreset : false
            onToggled: root.optionsSet.autoSwitchHotkeyPreset = checked
        }
        RowLayout {
            ToolTip.text: qsTrId("hotkeyoptions_chat_mode_help")

            RadioButton {
                objectName: "hotkeysChatOn"
                text: qsTrId("hotkeyoptions_chat_mode_on")
                checked: root.optionsSet ? root.optionsSet.chatModeOn : false
                onToggled: if (checked) root.optionsSet.chatModeOn = true
            }
            RadioButton {
                objectName: "hotkeysChatOff"
                text: qsTrId("hotkeyoptions_chat_mode_off")
                checked: root.optionsSet ? !root.optionsSet.chatModeOn : true
                onToggled: if (checked) root.optionsSet.chatModeOn = false
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTrId("hotkeyoptions_search_hotkey_label")
                color: DravoStyle.textColor
            }
            TextField {
                id: search

                objectName: "hotkeysSearchField"
                Layout.fillWidth: true
                onTextChanged: if (root.optionsSet && text !== root.optionsSet.nameFilter) searchDelay.restart()

                Timer {
                    id: searchDelay

                    interval: 300
                    onTriggered: {
                        root.filterJustChanged = true
                        root.optionsSet.nameFilter = search.text
                    }
                }
            }
            DravoButton {
                objectName: "hotkeysSearchClear"
                text: "x"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("clear_search_tooltip")
                onClicked: search.text = ""
            }
        }
        Row {
            id: columnHeaders

            Layout.fillWidth: true

            Repeater {
                model: [ { text: "action_column_header", width: root.actionColumnWidth },
                    { text: "hotkeys_table_columnheader_firstkey", width: root.keyColumnWidth },
                    { text: "hotkeys_table_columnheader_secondkey",
                      width: columnHeaders.width - root.actionColumnWidth - root.keyColumnWidth } ]
                delegate: Label {
                    objectName: "hotkeysColumnHeader" + index
                    width: modelData.width
                    leftPadding: root.cellPadding
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: qsTrId(modelData.text)
                    color: DravoStyle.textColor
                    font.bold: true
                }
            }
        }
        ListView {
            id: table

            objectName: "hotkeysList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            model: root.optionsSet ? root.optionsSet.hotkeyModel : []
            ScrollBar.vertical: DravoScrollBar {}
            Keys.onPressed: {
                if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
                    var step = event.key === Qt.Key_PageDown ? 12 : -12
                    currentIndex = Math.max(0, Math.min(count - 1, currentIndex + step))
                    event.accepted = true
                }
            }

            // The rows are rebuilt on every change: the view keeps its place
            // and row, unless the player filtered.
            property real keptContentY: 0
            property int keptIndex: 0
            onModelChanged: {
                if (root.filterJustChanged) {
                    root.filterJustChanged = false
                    currentIndex = 0
                    positionViewAtBeginning()
                } else {
                    currentIndex = Math.min(keptIndex, count - 1)
                    contentY = keptContentY
                }
            }
            onContentYChanged: if (count > 0) keptContentY = contentY
            onCurrentIndexChanged: if (currentIndex >= 0) keptIndex = currentIndex

            delegate: Rectangle {
                id: line

                readonly property bool current: ListView.isCurrentItem
                // The key columns repeat inside the row and have an index of their own.
                readonly property int row: index
                readonly property QtObject setting: modelData
                readonly property string description: setting ? setting.descriptionText : ""
                readonly property int split: setting && !setting.isChatText ? description.indexOf(": ") : -1

                objectName: "hotkeyRow" + index
                // The scroll bar lies over the view's right edge.
                width: ListView.view.width - 12
                height: 20
                color: current ? DravoStyle.hotkeyCurrentRowColor : (index % 2 ? DravoStyle.hotkeyAlternateRowColor : DravoStyle.hotkeyRowColor)

                MouseArea {
                    anchors.fill: parent
                    onClicked: table.currentIndex = index
                }
                // The action's column: its object, its name and, in the
                // custom view, the button that changes what it does.
                RowLayout {
                    x: root.cellPadding
                    width: root.actionColumnWidth - root.cellPadding
                    height: parent.height
                    spacing: DravoStyle.marginNarrow

                    AppearanceInstanceRenderer {
                        objectName: "hotkeyObject"
                        visible: line.setting !== null && line.setting.objectID !== 0
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        animated: true
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [rowObject]
                    }
                    ObjectAppearanceInstance {
                        id: rowObject

                        typeid: line.setting ? line.setting.objectID : 0
                        liquidType: line.setting ? line.setting.liquidType : 0
                        hookDirection: line.setting ? line.setting.hookDirection : 0
                    }
                    Label {
                        objectName: "hotkeyDescription"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: line.split >= 0 ? line.description.substring(line.split + 2) : line.description
                        color: line.setting ? line.setting.descriptionColor : DravoStyle.warningColor

                        Label {
                            // The category of a named action, drawn in its own colour before the name.
                            visible: line.split >= 0
                            anchors.right: parent.left
                            textFormat: Text.PlainText
                            text: line.split >= 0 ? line.description.substring(0, line.split + 2) : ""
                            color: DravoStyle.hotkeyCategoryTextColor
                        }
                    }
                    DravoButton {
                        objectName: "hotkeyEditAction"
                        visible: line.current && root.customMode
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        padding: 0
                        font.pixelSize: DravoStyle.fontSizeCompact
                        text: "..."
                        onClicked: root.optionsSet.requestEditActionForHotkey(line.row)
                    }
                }
                // The two key columns, under their headers.
                Repeater {
                    model: 2
                    delegate: RowLayout {
                        x: root.actionColumnWidth + modelData * root.keyColumnWidth + root.cellPadding
                        width: (modelData === 0 ? root.keyColumnWidth : line.width - root.actionColumnWidth - root.keyColumnWidth)
                               - root.cellPadding
                        height: line.height
                        spacing: DravoStyle.marginNarrow

                        Label {
                            objectName: "hotkeyKey" + modelData
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: !line.setting ? "" : (modelData === 0 ? line.setting.firstHotkeyText : line.setting.secondHotkeyText)
                            color: DravoStyle.textColor
                        }
                        DravoButton {
                            objectName: "hotkeyEditKey" + modelData
                            visible: line.current
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                            padding: 0
                            font.pixelSize: DravoStyle.fontSizeCompact
                            text: "..."
                            onClicked: root.optionsSet.requestEnterNewHotkeyForAction(line.row, modelData)
                        }
                    }
                }
            }
        }
        DravoButton {
            objectName: "hotkeysNewAction"
            visible: root.customMode
            text: qsTrId("hotkeyoptions_new_action")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_new_action_tooltip")
            onClicked: root.optionsSet.requestAddNewCustomHotkey()
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The names the player ignores and the names the player lets through, side
// by side. Rows are edited in place; nothing is kept until OK.
DravoDialog {
    id: root

    property QtObject controller
    property var blacklistSource: []
    property var whitelistSource: []

    function accept() {
        // Moves the focus off a row being edited, which stores its text.
        root.forceActiveFocus()
        root.controller.onOkClicked()
    }

    width: 570
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("white_black_list_caption")
    onReturnPressedFunction: function() { root.accept() }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }

    component NameList: ColumnLayout {
        id: list

        property string activateText
        property string captionText
        property string permanentText
        property string settingsText
        property var rows: []
        property bool listActive
        property color permanentColor
        property int selectedRow: -1
        property bool adding: false
        default property alias settings: settingsColumn.data

        // The added row, last in the list, once the list has made it.
        function editTheAddedRow() {
            var lastRow = names.itemAtIndex(list.rows.length - 1)
            if (lastRow)
                lastRow.takeTheKeys()
        }

        signal activeToggled(bool active)
        signal addClicked()
        signal deleteClicked(int row)

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: DravoStyle.marginRelated

        DravoCheckBox {
            text: list.activateText
            checked: list.listActive
            palette.windowText: DravoStyle.textColor
            onToggled: list.activeToggled(checked)
        }
        Label {
            textFormat: Text.PlainText
            text: list.captionText
            color: DravoStyle.textColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 115
            color: DravoStyle.listBackgroundColor
            border.color: DravoStyle.frameColor

            ListView {
                id: names

                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: list.rows
                delegate: Rectangle {
                    id: row

                    readonly property QtObject entry: modelData

                    width: names.width
                    height: 16
                    color: index === list.selectedRow ? DravoStyle.selectionColor : "transparent"

                    // A row opened for editing takes the keys at once, its
                    // text chosen: what the player types replaces it.
                    function takeTheKeys() {
                        editor.forceActiveFocus()
                        editor.selectAll()
                    }

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        visible: !row.entry.editmodeEnabled
                        text: row.entry.name
                        textFormat: Text.PlainText
                        color: row.entry.permanently ? list.permanentColor : DravoStyle.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.selectedRow = index
                        onDoubleClicked: row.entry.editmodeEnabled = true
                    }
                    TextInput {
                        id: editor

                        objectName: list.objectName + "Editor" + index
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        visible: row.entry.editmodeEnabled
                        focus: visible
                        text: row.entry.name
                        color: DravoStyle.textColor
                        maximumLength: 29
                        onVisibleChanged: if (visible) row.takeTheKeys()
                        onAccepted: {
                            row.entry.name = text
                            row.entry.editmodeEnabled = false
                        }
                        // Return ends the editing of the row only: the
                        // text input hands it on, to the dialog's OK.
                        Keys.onReturnPressed: accepted()
                        Keys.onEnterPressed: accepted()
                        Keys.onUpPressed: accepted()
                        Keys.onDownPressed: accepted()
                        onActiveFocusChanged: {
                            if (activeFocus || !row.entry)
                                return
                            row.entry.name = text
                            if (!list.adding)
                                row.entry.editmodeEnabled = false
                        }
                    }
                }
            }
        }
        DravoCheckBox {
            objectName: list.objectName + "PermanentBox"
            text: list.permanentText
            // The rows go before the box while the dialog closes.
            enabled: list.rows !== undefined && list.selectedRow >= 0 && list.selectedRow < list.rows.length
            checked: enabled && list.rows[list.selectedRow].permanently
            palette.windowText: DravoStyle.textColor
            onToggled: list.rows[list.selectedRow].permanently = checked
        }
        RowLayout {
            Button {
                objectName: list.objectName + "AddButton"
                text: qsTrId("add")
                onClicked: {
                    list.adding = true
                    list.addClicked()
                    list.selectedRow = list.rows.length - 1
                    list.adding = false
                    Qt.callLater(list.editTheAddedRow)
                }
            }
            Button {
                text: qsTrId("delete")
                onClicked: {
                    var chosenRow = list.selectedRow
                    list.selectedRow = -1
                    if (chosenRow >= 0)
                        list.deleteClicked(chosenRow)
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            text: list.settingsText
            color: DravoStyle.textColor
        }
        ColumnLayout {
            id: settingsColumn
        }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            NameList {
                objectName: "blacklist"
                activateText: qsTrId("activate_blacklist_list")
                captionText: qsTrId("blacklist_cpation")
                permanentText: qsTrId("ignore_permanently")
                settingsText: qsTrId("gloabl_blacklisting_settings")
                permanentColor: DravoStyle.alertTextColor
                rows: root.blacklistSource
                listActive: root.controller ? root.controller.blacklistActive : false
                onActiveToggled: root.controller.blacklistActive = active
                onAddClicked: root.controller.addNewBlacklistEntry()
                onDeleteClicked: root.controller.removeEntryAtIndexFromBlacklist(row)

                CheckBox {
                    text: qsTrId("ignore_yelling")
                    checked: root.controller ? root.controller.ignoreYelling : false
                    palette.windowText: DravoStyle.textColor
                    onToggled: root.controller.ignoreYelling = checked
                }
                CheckBox {
                    text: qsTrId("ignore_private_messages")
                    checked: root.controller ? root.controller.ignorePrivateMessages : false
                    palette.windowText: DravoStyle.textColor
                    onToggled: root.controller.ignorePrivateMessages = checked
                }
            }
            NameList {
                objectName: "whitelist"
                activateText: qsTrId("activate_whitelist_list")
                captionText: qsTrId("whitelist_cpation")
                permanentText: qsTrId("allow_permanently")
                settingsText: qsTrId("gloabl_whitelisting_settings")
                permanentColor: DravoStyle.favourableTextColor
                rows: root.whitelistSource
                listActive: root.controller ? root.controller.whitelistActive : false
                onActiveToggled: root.controller.whitelistActive = active
                onAddClicked: root.controller.addNewWhitelistEntry()
                onDeleteClicked: root.controller.removeEntryAtIndexFromWhitelist(row)

                CheckBox {
                    text: qsTrId("allow_vip_messages")
                    checked: root.controller ? root.controller.allowVips : false
                    palette.windowText: DravoStyle.textColor
                    onToggled: root.controller.allowVips = checked
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "whiteBlacklistOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: root.accept()
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}

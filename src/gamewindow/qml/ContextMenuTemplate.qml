import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The context menu's rows, bound to the controller's entries. Every click
// reports `toggled` first and `triggered` second, for plain entries too.
Rectangle {
    id: root
    objectName: "contextMenu"

    property QtObject controller

    width: Math.max(80, column.implicitWidth + 8)
    height: column.implicitHeight + 8
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor

    Column {
        id: column
        x: 4
        y: 4

        Repeater {
            model: root.controller ? root.controller.entries : []

            delegate: Item {
                id: entryRow

                // Entries of a replaced list may be gone before their rows.
                readonly property QtObject entry: modelData
                readonly property bool isSeparator: entry ? entry.isSeparator : false

                width: Math.max(column.width, rowContent.implicitWidth + 8)
                implicitWidth: rowContent.implicitWidth + 8
                height: isSeparator ? 5 : 20

                Rectangle {
                    visible: entryRow.isSeparator
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: DravoStyle.frameColor
                }

                // The check box is as high as a row's text, and each part
                // stands on the row's middle line: at the style's size it
                // stood taller than the row, below its text.
                Row {
                    id: rowContent
                    visible: !entryRow.isSeparator
                    spacing: 12
                    anchors.verticalCenter: parent.verticalCenter

                    CheckBox {
                        objectName: "contextMenuEntryCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 16
                        implicitHeight: 16
                        padding: 0
                        indicator.width: 16
                        indicator.height: 16
                        visible: entryRow.entry ? entryRow.entry.checkable : false
                        checked: entryRow.entry ? entryRow.entry.checked : false
                        onClicked: {
                            entryRow.entry.toggled(checked)
                            entryRow.entry.triggered()
                        }
                    }
                    Text {
                        objectName: "contextMenuEntryText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: entryRow.entry ? entryRow.entry.text : ""
                        textFormat: Text.PlainText
                        color: rowArea.containsMouse ? DravoStyle.textColor : DravoStyle.menuTextColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text.length > 0
                        text: entryRow.entry ? entryRow.entry.shortcutString : ""
                        textFormat: Text.PlainText
                        color: DravoStyle.menuShortcutTextColor
                    }
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    z: -1
                    hoverEnabled: true
                    enabled: !entryRow.isSeparator
                    onClicked: {
                        entryRow.entry.toggled(!entryRow.entry.checked)
                        entryRow.entry.triggered()
                    }
                }
            }
        }
    }
}

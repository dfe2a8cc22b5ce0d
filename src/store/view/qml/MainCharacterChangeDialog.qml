import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The choice of the account's new main character, bought in the store.
// Nothing is chosen until the player picks a row.
DravoDialog {
    id: root

    property QtObject controller
    readonly property var candidates: root.controller ? root.controller.mainCharInfos : []
    readonly property var columns: [
        { role: "characterName", caption: qsTrId("maincharacterchange_column_character"), width: 0 },
        { role: "worldName", caption: qsTrId("maincharacterchange_column_world"), width: 150 },
        { role: "vocation", caption: qsTrId("vocation"), width: 115 },
        { role: "level", caption: qsTrId("level"), width: 45 }
    ]
    readonly property var columnWidths: {
        var widths = root.columns.map(function(column) { return column.width })
        widths[0] = Math.max(0, table.width - widths.reduce(function(sum, width) { return sum + width }, 0))
        return widths
    }

    function confirm() {
        if (table.currentIndex >= 0 && table.currentIndex < root.candidates.length)
            root.controller.requestMainCharChange(root.candidates[table.currentIndex].characterName)
    }

    caption: qsTrId("maincharacterchange_caption")
    width: 650
    height: captionBarHeight + contentMargin + content.implicitHeight + contentMargin
    onReturnPressedFunction: function() { root.confirm() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        Row {
            visible: root.candidates.length > 0
            Repeater {
                model: root.columns
                delegate: Label {
                    width: root.columnWidths[index]
                    textFormat: Text.PlainText
                    text: modelData.caption
                    font.bold: true
                    color: DravoStyle.textColor
                }
            }
        }
        ListView {
            id: table
            objectName: "mainCharacterTable"
            visible: root.candidates.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            clip: true
            model: root.candidates
            currentIndex: -1
            // The list must not pick a row of its own when its model changes.
            onModelChanged: currentIndex = -1
            delegate: Rectangle {
                id: row

                readonly property var entry: modelData

                objectName: "mainCharacterRow_" + modelData.characterName
                width: ListView.view.width
                height: 20
                color: ListView.isCurrentItem ? DravoStyle.currentRowColor : "transparent"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: root.columns
                        delegate: Text {
                            width: root.columnWidths[index]
                            text: String(row.entry[modelData.role])
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DravoStyle.textColor
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: table.currentIndex = index
                }
            }
        }
        Label {
            objectName: "mainCharacterNoneAvailable"
            visible: root.candidates.length === 0
            Layout.fillWidth: true
            text: qsTrId("maincharacterchange_message_nocharacteravailable")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "mainCharacterBuyButton"
                visible: root.candidates.length > 0
                text: qsTrId("store_buy_now")
                highlighted: true
                enabled: table.currentIndex >= 0
                onClicked: root.confirm()
            }
            Button {
                objectName: "mainCharacterCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.requestClose()
            }
        }
    }
}

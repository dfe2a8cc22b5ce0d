import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The character list of the account; every decision is the controller's.
Rectangle {
    id: root

    property QtObject controller
    property int selectedRow: -1
    property string searchText
    readonly property int rowHeight: root.controller && root.controller.showOutfits ? 66 : 29
    readonly property var columns: [
        { role: "outfit", caption: qsTrId("characterselection_column_outfit"), width: 66 },
        { role: "characterName", caption: qsTrId("characterselection_column_character"), width: 200 },
        { role: "dailyRewardState", caption: qsTrId("characterselection_column_status"), width: 55 },
        { role: "level", caption: qsTrId("characterselection_column_level"), width: 50 },
        { role: "vocation", caption: qsTrId("characterselection_column_vocation"), width: 115 },
        { role: "world", caption: qsTrId("characterselection_column_world"), width: 200 }
    ]

    function confirm() {
        if (table.count > 0 && root.selectedRow >= 0)
            root.controller.onCharacterSelectionConfirmed([root.selectedRow])
    }

    function sortBy(column) {
        // The outfit column does not sort: it stands for the name column.
        var order = root.controller.sortColumn === column && root.controller.sortOrder === Qt.AscendingOrder
                ? Qt.DescendingOrder : Qt.AscendingOrder
        if (column === 0) {
            column = 1
            if (root.controller.sortColumn === 1)
                order = root.controller.sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        }
        root.controller.setSortOrder(column, order)
    }

    width: 745
    height: 560
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: root.confirm()
    Keys.onEnterPressed: root.confirm()
    Keys.onEscapePressed: root.controller.onCancelClicked()
    Keys.onPressed: {
        if (event.text.length === 1 && /[A-Za-z ]/.test(event.text)) {
            root.searchText += event.text
            searchReset.restart()
            var row = root.controller.getCharacterIndexForSearchString(root.searchText)
            if (row >= 0)
                root.selectedRow = row
            event.accepted = true
        }
    }

    Timer {
        id: searchReset
        interval: 250
        onTriggered: root.searchText = ""
    }

    Timer {
        id: reselect
        interval: 0
        onTriggered: {
            if (root.controller && root.controller.lastSelectedIndex < table.count)
                root.selectedRow = root.controller.lastSelectedIndex
        }
    }

    Connections {
        target: root.controller
        function onCharacterListChanged() { reselect.restart() }
    }
    onRowHeightChanged: reselect.restart()
    onVisibleChanged: reselect.restart()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            text: qsTrId("characterselection_caption")
            font.bold: true
            color: "white"
        }

        RowLayout {
            visible: root.controller && !root.controller.recoverySetupComplete
            Label {
                Layout.fillWidth: true
                text: qsTrId("recovery_setup_not_complete_message")
                color: "#f86060"
                wrapMode: Text.WordWrap
            }
            Button {
                text: qsTrId("manage_account")
                onClicked: root.controller.manageAccountPressed()
            }
        }

        Row {
            Repeater {
                model: root.columns
                delegate: Button {
                    visible: index !== 0 || (root.controller && root.controller.showOutfits)
                    width: modelData.width
                    text: modelData.caption
                          + (root.controller && root.controller.sortColumn === index
                             ? (root.controller.sortOrder === Qt.AscendingOrder ? " \u25B2" : " \u25BC") : "")
                    onClicked: root.sortBy(index)
                }
            }
        }

        ListView {
            id: table

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.controller ? root.controller.characterList : []
            delegate: Rectangle {
                width: table.width
                height: root.rowHeight
                color: index === root.selectedRow ? "#38506e" : "transparent"

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.selectedRow = index
                    onDoubleClicked: root.confirm()
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Item {
                        visible: root.controller && root.controller.showOutfits
                        width: 66; height: 66
                    }
                    Row {
                        width: 200
                        spacing: 4
                        Button {
                            visible: modelData.isPinned || index === root.selectedRow
                            checkable: true
                            checked: modelData.isPinned
                            text: "\u2691"
                            ToolTip.visible: hovered
                            ToolTip.text: modelData.isPinned ? qsTrId("characterselection_unpin_character_tooltip")
                                                             : qsTrId("characterselection_pin_character_tooltip")
                            onClicked: root.controller.onPinnedChanged(modelData.characterName, !modelData.isPinned)
                        }
                        Image {
                            visible: modelData.isMainCharacter
                            source: "/images/maincharacter.png"
                        }
                        Label { text: modelData.characterName; textFormat: Text.PlainText; color: "white" }
                    }
                    Row {
                        width: 55
                        Image {
                            visible: modelData.isHidden
                            source: "/images/icon-status-hidden.png"
                        }
                    }
                    Label { width: 50; text: modelData.level; textFormat: Text.PlainText; color: "white" }
                    Label { width: 115; text: modelData.vocation; textFormat: Text.PlainText; color: "white" }
                    Column {
                        width: 200
                        Label { text: modelData.world; textFormat: Text.PlainText; color: "white" }
                        Label { text: "(" + modelData.worldRules + ")"; textFormat: Text.PlainText; color: "#a0b0c0" }
                    }
                }
            }
        }

        RowLayout {
            Label { text: qsTrId("characterselection_accountstatus_caption"); color: "white" }
            Image {
                source: root.controller && root.controller.isPremium ? "/images/premium/icon-premium.png"
                                                                     : "/images/premium/icon-nopremium.png"
            }
            Label {
                Layout.fillWidth: true
                // Our own colour markup around translated texts and a day count.
                textFormat: Text.StyledText
                text: root.controller ? root.controller.accountPremiumStatus : ""
                color: "white"
            }
            Button {
                visible: root.controller && root.controller.showGetPremiumButton
                text: qsTrId("get_premium")
                onClicked: root.controller.onGetPremiumClicked()
            }
        }

        ColumnLayout {
            visible: root.controller && !root.controller.isPremium
            Label { text: qsTrId("characterselection_premium_benefits_caption"); color: "white" }
            RowLayout {
                Repeater {
                    model: root.controller ? root.controller.premiumFeaturesModel : []
                    delegate: RowLayout {
                        Image { source: modelData.imageUrl }
                        Label { text: modelData.message; textFormat: Text.PlainText; color: "white" }
                    }
                }
            }
            Label {
                text: qsTrId("characterselection_premium_many_more")
                color: "#7fb0ff"
                font.underline: true
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.onMorePremiumFeaturesClicked()
                }
            }
        }

        RowLayout {
            CheckBox {
                text: qsTrId("characterselection_show_hidden_characters")
                checked: root.controller && root.controller.showHiddenCharacters
                onToggled: root.controller.setShowHiddenCharacters(checked)
            }
            CheckBox {
                text: qsTrId("characterselection_show_outfits")
                checked: root.controller && root.controller.showOutfits
                onToggled: root.controller.setShowOutfits(checked)
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTrId("ok")
                enabled: table.count > 0 && root.selectedRow >= 0
                onClicked: root.confirm()
            }
            Button {
                text: qsTrId("cancel")
                onClicked: root.controller.onCancelClicked()
            }
        }
    }
}

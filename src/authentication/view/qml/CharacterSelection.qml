import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character list of the account; every decision is the controller's.
DravoDialog {
    id: root

    property QtObject controller
    property int selectedRow: -1
    property string searchText
    readonly property bool showOutfits: root.controller !== null && root.controller.showOutfits
    readonly property int rowHeight: root.showOutfits ? 66 : 29
    readonly property int cellPadding: 6
    readonly property var columns: [
        { role: "outfit", caption: qsTrId("characterselection_column_outfit"), width: 66 },
        { role: "characterName", caption: qsTrId("characterselection_column_character"), width: 0 },
        { role: "dailyRewardState", caption: qsTrId("characterselection_column_status"), width: 55 },
        { role: "level", caption: qsTrId("characterselection_column_level"), width: 50 },
        { role: "vocation", caption: qsTrId("characterselection_column_vocation"), width: 115 },
        { role: "world", caption: qsTrId("characterselection_column_world"), width: 200 }
    ]
    // The one width of every column, read by the header and by every row so
    // that both line up. The character column takes what the others leave of
    // the table; a hidden outfit column is 0 wide.
    readonly property var columnWidths: {
        var widths = root.columns.map(function(column) { return column.width })
        if (!root.showOutfits)
            widths[0] = 0
        widths[1] = Math.max(0, table.width - widths.reduce(function(sum, width) { return sum + width }, 0))
        return widths
    }

    function selectLastPlayed() {
        if (root.controller && root.controller.lastSelectedIndex < table.count)
            root.selectedRow = root.controller.lastSelectedIndex
    }

    // The player's own choice wins over a selection the list still has to make.
    function choose(row) {
        reselect.stop()
        root.selectedRow = row
    }

    function confirm() {
        // The list selects the last played character a moment after it opens
        // or changes; a key that comes first means that character.
        if (reselect.running || root.selectedRow < 0) {
            reselect.stop()
            root.selectLastPlayed()
        }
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

    // Letters and blanks typed in a row search the names, whatever their case.
    function search(key) {
        if (key !== Qt.Key_Space && (key < Qt.Key_A || key > Qt.Key_Z))
            return
        root.searchText += String.fromCharCode(key)
        searchReset.restart()
        var row = root.controller.getCharacterIndexForSearchString(root.searchText)
        if (row >= 0)
            root.choose(row)
    }

    width: 745
    // Where the window is lower, the list of characters gives up its empty
    // rows first; at least two rows stay.
    height: boundedHeight(560)
    caption: qsTrId("characterselection_caption")
    onReturnPressedFunction: function() { root.confirm() }
    onCancelPressedFunction: function() { root.controller.onCancelClicked() }
    onKeyPressedFunction: function(key, modifiers) { root.search(key) }

    Timer {
        id: searchReset
        interval: 250
        onTriggered: root.searchText = ""
    }

    Timer {
        id: reselect
        interval: 0
        onTriggered: root.selectLastPlayed()
    }

    Connections {
        target: root.controller
        function onCharacterListChanged() { reselect.restart() }
    }
    Component.onCompleted: reselect.restart()
    onRowHeightChanged: reselect.restart()
    onVisibleChanged: reselect.restart()

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            visible: root.controller && !root.controller.recoverySetupComplete
            Label {
                Layout.fillWidth: true
                text: qsTrId("recovery_setup_not_complete_message")
                color: DravoStyle.alertTextColor
                wrapMode: Text.WordWrap
            }
            Button {
                text: qsTrId("manage_account")
                onClicked: root.controller.manageAccountPressed()
            }
        }

        Row {
            objectName: "characterTableHeader"

            Repeater {
                model: root.columns

                delegate: Rectangle {
                    objectName: "headerCell" + index
                    width: root.columnWidths[index]
                    height: 26
                    visible: width > 0
                    color: headerMouse.pressed ? DravoStyle.columnHeaderPressedColor : DravoStyle.columnHeaderColor

                    // The sort arrow keeps its place when a narrow column elides its caption.
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        spacing: DravoStyle.marginNarrow

                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: modelData.caption
                            elide: Text.ElideRight
                            font.bold: true
                            font.pixelSize: DravoStyle.fontSizeLarge
                            color: DravoStyle.textColor
                        }
                        Label {
                            visible: root.controller !== null && root.controller.sortColumn === index
                            textFormat: Text.PlainText
                            text: root.controller && root.controller.sortOrder === Qt.AscendingOrder ? "\u25B2"
                                                                                                     : "\u25BC"
                            font.pixelSize: DravoStyle.fontSizeSmall
                            color: DravoStyle.characterListMarkColor
                        }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: 1
                        height: parent.height
                        color: DravoStyle.dialogBackgroundColor
                    }
                    MouseArea {
                        id: headerMouse
                        anchors.fill: parent
                        onClicked: root.sortBy(index)
                    }
                }
            }
        }

        ListView {
            id: table

            objectName: "characterTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 2 * root.rowHeight
            Layout.topMargin: -8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller ? root.controller.characterList : []
            ScrollBar.vertical: ScrollBar {}

            Rectangle {
                z: -1
                anchors.fill: parent
                color: DravoStyle.characterRowColor
            }

            delegate: Rectangle {
                readonly property bool selected: index === root.selectedRow

                objectName: "characterRow" + index
                width: table.width
                height: root.rowHeight
                color: selected ? DravoStyle.characterRowSelectedColor : index % 2 ? DravoStyle.characterRowAlternateColor : DravoStyle.characterRowColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.choose(index)
                    onDoubleClicked: root.confirm()
                }

                Row {
                    height: parent.height

                    AppearanceInstanceRenderer {
                        objectName: "cell0"
                        width: root.columnWidths[0]
                        height: parent.height
                        visible: width > 0
                        center: true
                        shrinkToFit: true
                        smoothTextureFiltering: root.controller !== null
                                                && root.controller.clientSettingSmoothFiltering
                        appearanceInstances: [rowOutfit]

                        OutfitAppearanceInstance {
                            id: rowOutfit
                            objectName: "characterOutfit" + index

                            readonly property QtObject outfit: modelData.outfit
                            typeid: outfit ? outfit.id : 0
                            headColor: outfit ? outfit.headColor : DravoStyle.noOutfitColor
                            torsoColor: outfit ? outfit.torsoColor : DravoStyle.noOutfitColor
                            legsColor: outfit ? outfit.legsColor : DravoStyle.noOutfitColor
                            detailColor: outfit ? outfit.detailColor : DravoStyle.noOutfitColor
                            firstAddOn: outfit ? outfit.firstAddOn : false
                            secondAddOn: outfit ? outfit.secondAddOn : false
                        }
                    }
                    Item {
                        objectName: "cell1"
                        width: root.columnWidths[1]
                        height: parent.height
                        clip: true

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 2
                            anchors.rightMargin: root.cellPadding
                            spacing: DravoStyle.marginRelated

                            // The pin keeps its place on every row, so that names do not move with the selection.
                            Item {
                                implicitWidth: 22
                                implicitHeight: 22

                                ToolButton {
                                    anchors.fill: parent
                                    visible: modelData.isPinned || index === root.selectedRow
                                    padding: 0
                                    checkable: true
                                    checked: modelData.isPinned
                                    text: "\u2691"
                                    // Light on the rows' dark ground, also while shown pressed or focused.
                                    palette.button: DravoStyle.toggleFaceColor
                                    palette.buttonText: checked ? DravoStyle.attentionColor : DravoStyle.characterListMarkColor
                                    ToolTip.visible: hovered
                                    ToolTip.text: modelData.isPinned
                                                  ? qsTrId("characterselection_unpin_character_tooltip")
                                                  : qsTrId("characterselection_pin_character_tooltip")
                                    onClicked: root.controller.onPinnedChanged(modelData.characterName,
                                                                               !modelData.isPinned)
                                }
                            }
                            Image {
                                visible: modelData.isMainCharacter
                                source: "/images/maincharacter.png"
                                ToolTip.visible: mainCharacterHover.hovered
                                ToolTip.text: qsTrId("characterselection_maincharacter_tooltip")

                                HoverHandler { id: mainCharacterHover }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.characterName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: DravoStyle.textColor
                            }
                        }
                    }
                    Item {
                        objectName: "cell2"
                        width: root.columnWidths[2]
                        height: parent.height

                        Row {
                            anchors.centerIn: parent
                            spacing: DravoStyle.marginNarrow

                            DravoDailyRewardStatus {
                                objectName: "dailyRewardStatus_" + index
                                dailyRewardState: modelData.dailyRewardState
                            }
                            Image {
                                visible: modelData.isHidden
                                source: "/images/icon-status-hidden.png"
                                ToolTip.visible: hiddenHover.hovered
                                ToolTip.text: qsTrId("characterselection_hidden_tooltip")

                                HoverHandler { id: hiddenHover }
                            }
                        }
                    }
                    Label {
                        objectName: "cell3"
                        width: root.columnWidths[3]
                        height: parent.height
                        leftPadding: root.cellPadding
                        rightPadding: root.cellPadding
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.level
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Label {
                        objectName: "cell4"
                        width: root.columnWidths[4]
                        height: parent.height
                        leftPadding: root.cellPadding
                        rightPadding: root.cellPadding
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.vocation
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: DravoStyle.textColor
                    }
                    Item {
                        objectName: "cell5"
                        width: root.columnWidths[5]
                        height: parent.height
                        clip: true

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width

                            Label {
                                width: parent.width
                                leftPadding: root.cellPadding
                                rightPadding: root.cellPadding
                                text: modelData.world
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: DravoStyle.textColor
                            }
                            Label {
                                width: parent.width
                                leftPadding: root.cellPadding
                                rightPadding: root.cellPadding
                                text: "(" + modelData.worldRules + ")"
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: DravoStyle.fontSizeNormal
                                color: DravoStyle.characterDetailTextColor
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                text: qsTrId("characterselection_accountstatus_caption")
                color: DravoStyle.textColor
            }
            Image {
                objectName: "characterSelectionAccountStatusIcon"
                source: root.controller && root.controller.isPremium ? "/images/premium/icon-premium.png"
                                                                     : "/images/premium/icon-nopremium.png"
            }
            Label {
                Layout.fillWidth: true
                // Our own colour markup around translated texts and a day count.
                textFormat: Text.StyledText
                text: root.controller ? root.controller.accountPremiumStatus : ""
                elide: Text.ElideRight
                font.bold: true
                color: DravoStyle.textColor
            }
            Button {
                visible: root.controller && root.controller.showGetPremiumButton
                text: qsTrId("get_premium")
                palette.button: DravoStyle.characterListPremiumButtonColor
                palette.buttonText: DravoStyle.textColor
                onClicked: root.controller.onGetPremiumClicked()
            }
        }

        ColumnLayout {
            objectName: "characterPremiumBenefits"
            Layout.fillWidth: true
            visible: root.controller && !root.controller.isPremium
            spacing: DravoStyle.marginRelated

            Label {
                text: qsTrId("characterselection_premium_benefits_caption")
                color: DravoStyle.textColor
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 12

                Repeater {
                    model: root.controller ? root.controller.premiumFeaturesModel : []

                    delegate: RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 6

                        Image {
                            objectName: "characterPremiumBenefitPicture_" + index
                            source: modelData.imageUrl
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.message
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: DravoStyle.textColor
                        }
                    }
                }
            }
            Label {
                text: qsTrId("characterselection_premium_many_more")
                color: DravoStyle.premiumNoteTextColor
                font.underline: true

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.controller.onMorePremiumFeaturesClicked()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.frameColor
        }

        RowLayout {
            Layout.fillWidth: true

            // The check boxes give way, with elided texts, to the buttons.
            CheckBox {
                Layout.fillWidth: true
                text: qsTrId("characterselection_show_hidden_characters")
                palette.windowText: DravoStyle.textColor
                checked: root.controller && root.controller.showHiddenCharacters
                onToggled: root.controller.setShowHiddenCharacters(checked)
            }
            CheckBox {
                Layout.fillWidth: true
                text: qsTrId("characterselection_show_outfits")
                palette.windowText: DravoStyle.textColor
                checked: root.showOutfits
                onToggled: root.controller.setShowOutfits(checked)
            }
            Button {
                objectName: "characterSelectionOk"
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

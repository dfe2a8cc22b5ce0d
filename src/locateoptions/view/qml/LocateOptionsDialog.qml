import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Who may locate the character by spell: everyone, or the groups ticked,
// with white lists of characters and guilds, one name a line. Names are
// shown and edited as plain text.
DravoDialog {
    id: root

    property QtObject controller

    function apply() {
        root.controller.applyButtonClicked(characterList.text, guildList.text)
    }

    width: 450
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("locateoptions_caption")
    onReturnPressedFunction: function() { root.apply(); root.controller.closeButtonClicked() }
    onCancelPressedFunction: function() { root.controller.closeButtonClicked() }

    Connections {
        target: root.controller
        function onCharacterWhitelistChanged() { characterList.replace(root.controller.characterWhitelist) }
        function onGuildWhitelistChanged() { guildList.replace(root.controller.guildWhitelist) }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginRelated

        RadioButton {
            objectName: "locateAllowEveryone"
            text: qsTrId("locateoptions_allow_everyone")
            checked: root.controller && root.controller.allowEveryone
            onToggled: root.controller.allowEveryone = true
        }
        RadioButton {
            objectName: "locateAllowSelectedGroups"
            text: qsTrId("locateoptions_allow_selected_groups")
            checked: root.controller && !root.controller.allowEveryone
            onToggled: root.controller.allowEveryone = false
        }
        ColumnLayout {
            Layout.leftMargin: 20
            enabled: root.controller && !root.controller.allowEveryone

            Repeater {
                model: [
                    { name: "allowGuild", text: qsTrId("locateoptions_allow_guild") },
                    { name: "allowParty", text: qsTrId("locateoptions_allow_party") },
                    { name: "allowVIPs", text: qsTrId("locateoptions_allow_VIPs") },
                    { name: "allowCharacterWhitelist", text: qsTrId("locateoptions_allow_characterr_whitelist") },
                    { name: "allowGuildWhitelist", text: qsTrId("locateoptions_allow_guild_whitelist") }
                ]
                delegate: DravoServerStateCheckBox {
                    objectName: "locate_" + modelData.name
                    text: modelData.text
                    serverChecked: root.controller ? root.controller[modelData.name] : false
                    onChangeRequested: root.controller[modelData.name] = checked
                }
            }
            Label {
                text: qsTrId("locateoptions_character_whitelist_caption") + " " + qsTrId("edit_text_one_per_line")
                color: DravoStyle.textColor
            }
            ScrollView {
                objectName: "locateCharacterWhitelistView"
                Layout.fillWidth: true
                Layout.preferredHeight: 80

                TextArea {
                    id: characterList

                    function replace(text) { characterList.text = text; characterList.cursorPosition = characterList.length }

                    objectName: "locateCharacterWhitelist"
                    enabled: root.controller && root.controller.allowCharacterWhitelist
                    textFormat: TextEdit.PlainText
                    text: root.controller ? root.controller.characterWhitelist : ""
                    onLengthChanged: if (length > 2200) remove(2200, length)
                }
            }
            Label {
                text: qsTrId("locateoptions_guild_whitelist_caption") + " " + qsTrId("edit_text_one_per_line")
                color: DravoStyle.textColor
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 80

                TextArea {
                    id: guildList

                    function replace(text) { guildList.text = text; guildList.cursorPosition = guildList.length }

                    objectName: "locateGuildWhitelist"
                    enabled: root.controller && root.controller.allowGuildWhitelist
                    textFormat: TextEdit.PlainText
                    text: root.controller ? root.controller.guildWhitelist : ""
                    onLengthChanged: if (length > 2200) remove(2200, length)
                }
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTrId("locateoptions_allow_guild_war_info")
                color: DravoStyle.secondaryTextColor
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "locateOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: { root.apply(); root.controller.closeButtonClicked() }
            }
            Button {
                objectName: "locateApplyButton"
                text: qsTrId("apply")
                onClicked: root.apply()
            }
            Button {
                objectName: "locateCloseButton"
                text: qsTrId("close")
                onClicked: root.controller.closeButtonClicked()
            }
        }
    }
}

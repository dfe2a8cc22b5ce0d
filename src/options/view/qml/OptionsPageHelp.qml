import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3
import "qrc:/qmlcomponents"

// Help and the player's files: the help offers (some only in a game), the
// export and import of the settings, the minimap export, and the reset of
// all options.
Item {
    id: root

    property QtObject controller

    implicitWidth: 550
    implicitHeight: pageContent.implicitHeight

    ColumnLayout {
        id: pageContent

        anchors.fill: parent

        GroupBox {
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width

                Repeater {
                    model: [
                        { name: "activateLensehelp", text: "optionsmenu_client_help", inGameOnly: true },
                        { name: "openHelpChannel", text: "optionsmenu_tutor_help", inGameOnly: true },
                        { name: "showCompendium", text: "news_dialog_caption", inGameOnly: true },
                        { name: "showRuleViolationsText", text: "optionsmenu_rule_violation", inGameOnly: false },
                        { name: "openManuelUrl", text: "optionsmenu_manual", inGameOnly: false },
                        { name: "openFaqUrl", text: "optionsmenu_faq", inGameOnly: false },
                        { name: "showAboutDialog", text: "optionsmenu_info", inGameOnly: false }
                    ]
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        visible: !modelData.inGameOnly || (root.controller && root.controller.isInGame)

                        DravoButton {
                            objectName: "optionsHelp_" + modelData.name
                            Layout.preferredWidth: 160
                            font.pixelSize: DravoStyle.fontSizeHeading
                            text: qsTrId(modelData.text)
                            onClicked: root.controller[modelData.name]()
                        }
                        Label {
                            objectName: "optionsHelpText_" + modelData.name
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.text + "_help")
                            color: DravoStyle.textColor
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
        GroupBox {
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width

                Repeater {
                    model: [
                        { name: "requestExportAllOptions", text: "optionsmenu_export_all_options", save: true },
                        { name: "requestExportMinimap", text: "optionsmenu_export_minimap", save: true },
                        { name: "requestImportAllOptions", text: "optionsmenu_import_all_options", save: false }
                    ]
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        DravoButton {
                            objectName: "optionsHelp_" + modelData.name
                            Layout.preferredWidth: 160
                            font.pixelSize: DravoStyle.fontSizeHeading
                            text: qsTrId(modelData.text)
                            onClicked: {
                                fileDialog.target = modelData.name
                                fileDialog.selectExisting = !modelData.save
                                fileDialog.title = qsTrId(modelData.save ? "optionsmenu_export_all_options_dialog_caption"
                                                                         : "optionsmenu_import_all_options_dialog_caption")
                                fileDialog.open()
                            }
                        }
                        Label {
                            objectName: "optionsHelpText_" + modelData.name
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.text + "_help")
                            color: DravoStyle.textColor
                            wrapMode: Text.WordWrap
                        }
                    }
                }
                DravoButton {
                    objectName: "optionsHelp_requestResetAllOptionsToDefault"
                    Layout.preferredWidth: 160
                    font.pixelSize: DravoStyle.fontSizeHeading
                    text: qsTrId("optionsmenu_reset_all_options")
                    onClicked: root.controller.requestResetAllOptionsToDefault()
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
    FileDialog {
        id: fileDialog

        property string target

        objectName: "optionsFileDialog"
        folder: shortcuts.documents
        nameFilters: [ qsTrId("optionsmenu_file_selection_zip"), qsTrId("optionsmenu_file_selection_all") ]
        onAccepted: root.controller[target](fileUrl.toString())
    }
}

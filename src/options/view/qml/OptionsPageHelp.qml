import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Help: the help offers (some only in a game) and the reset of all options.
Item {
    id: root

    property QtObject controller

    implicitWidth: 550
    implicitHeight: 300

    ColumnLayout {
        anchors.fill: parent

        GroupBox {
            Layout.fillWidth: true

            ColumnLayout {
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
                        visible: !modelData.inGameOnly || (root.controller && root.controller.isInGame)

                        DravoButton {
                            objectName: "optionsHelp_" + modelData.name
                            Layout.preferredWidth: 160
                            text: qsTrId(modelData.text)
                            onClicked: root.controller[modelData.name]()
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId(modelData.text + "_help")
                            color: "white"
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
        DravoButton {
            objectName: "optionsHelp_requestResetAllOptionsToDefault"
            text: qsTrId("optionsmenu_reset_all_options")
            onClicked: root.controller.requestResetAllOptionsToDefault()
        }
        Item { Layout.fillHeight: true }
    }
}

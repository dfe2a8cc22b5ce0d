import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Light effects and the light levels in percent.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.effectsOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        DravoMenuOptionCheckBox {
            objectName: "options_lightEffects"
            enabled: root.optionsSet !== null && !root.optionsSet.rendererLimitationsActive
            text: qsTrId("optionsmenu_show_light_effects")
            helpText: (root.optionsSet && root.optionsSet.rendererLimitationsActive
                ? qsTrId("optionsmenu_option_not_available_for_active_renderer") + " " : "") + qsTrId("optionsmenu_light_effects_help")
            checked: root.optionsSet ? root.optionsSet.lightEffects : false
            onToggled: root.optionsSet.lightEffects = checked
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.optionsSet !== null && root.optionsSet.lightEffects

            Repeater {
                model: [ { name: "ambientLightLevel", text: "optionsmenu_ambient_light" },
                    { name: "levelSeparatorLevel", text: "optionsmenu_level_separator" },
                    { name: "lightAttenuationCloudsIndoor", text: "optionsmenu_light_attenuation_clouds" } ]
                delegate: OptionVolumeLine {
                    Layout.fillWidth: true
                    optionsSet: root.optionsSet
                    name: modelData.name
                    text: qsTrId(modelData.text)
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}

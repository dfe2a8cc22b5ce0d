import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The mouse cursor, the cooldown bar, the link warning, the loot colouring and the expiry times.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.interfaceOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "highlightMouseTarget", text: "optionsmenu_highlight_object_mouse_target" },
            { name: "systemCursor", text: "optionsmenu_system_cursor" },
            { name: "animatedMouseCursor", text: "optionsmenu_animated_mouse_cursor" },
            { name: "bigMouseCursor", text: "optionsmenu_big_mouse_cursor" },
            { name: "showCooldownBar", text: "optionsmenu_show_cooldown_bar" },
            { name: "showLinkCopyWarning", text: "optionsmenu_show_link_copy_warning" } ]
        }
        OptionsLootColouringLine {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
        }
        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "showExpireInInventory", text: "optionsmenu_expireininventory_enabled", help: "optionsmenu_expireininventory_help" },
                { name: "showExpireInContainers", text: "optionsmenu_expireincontainers_enabled", help: "optionsmenu_expireincontainers_help" } ]
        }
        DravoMenuOptionCheckBox {
            objectName: "options_showExpireWhenUnused"
            enabled: root.optionsSet !== null && (root.optionsSet.showExpireInInventory || root.optionsSet.showExpireInContainers)
            text: qsTrId("optionsmenu_expirewhenunused_enabled")
            helpText: qsTrId("optionsmenu_expirewhenunused_help")
            checked: root.optionsSet ? root.optionsSet.showExpireWhenUnused : false
            onToggled: root.optionsSet.showExpireWhenUnused = checked
        }
        Item { Layout.fillHeight: true }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The chat console: which messages it shows and how.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.consoleOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "showInfoMessages", text: "optionsmenu_show_info_messagese", help: "optionsmenu_show_info_messages_help" },
            { name: "showEventMessages", text: "optionsmenu_show_event_messages" },
            { name: "showStatusMessages", text: "optionsmenu_show_status_messages" },
            { name: "showStatusMessagesOfOthers", text: "optionsmenu_show_other_status_messages" },
            { name: "openNewPrivateMessagesInNewTab", text: "optionsmenu_open_new_private_messages_in_new_tab" },
            { name: "showTimestamps", text: "optionsmenu_show_timestamps" },
            { name: "showTimestampsSeconds", text: "optionsmenu_show_timestamps_seconds", enabledBy: "showTimestamps" },
            { name: "showLevels", text: "optionsmenu_show_levels" } ]
        }
        Item { Layout.fillHeight: true }
    }
}

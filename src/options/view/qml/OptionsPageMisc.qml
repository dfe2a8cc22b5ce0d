import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The confirmation questions and how logging in behaves.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.miscOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "askBeforeBuyingStoreProducts", text: "optionsmenu_ask_before_buying" },
            { name: "askBeforeStowContainerContent", text: "optionsmenu_ask_before_stow_container_content" },
            { name: "askBeforeSortContainerRecursive", text: "optionsmenu_ask_before_sort_container_recursive" },
            { name: "askBeforeMoveContainerContentToManagedContainersRecursive", text: "optionsmenu_ask_before_move_container_content_to_managed_containers_recursive" },
            { name: "stayLoggedInByDefault", text: "optionsmenu_stay_logged_in" },
            { name: "optimizeConnectionStability", text: "optionsmenu_optimize_connection_stability" },
            { name: "quickLogin", text: "optionsmenu_quicklogin" } ]
        }
        Item { Layout.fillHeight: true }
    }
}

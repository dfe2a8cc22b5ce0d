import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey dialog: the tab of the prey slots and the tab of the hunting
// tasks, with the balances the player pays with.
DravoDialog {
    id: root

    property QtObject controller
    readonly property int activeTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState

    objectName: "preyDialog"
    caption: qsTrId("prey_caption")
    width: 698
    layoutHeight: 680
    // Over the lower map of a smaller window the page's slots stand closer,
    // laid out between the tabs and the balances in the least height the
    // page gives; the frame scrolls it only below that.
    readonly property bool compact: maximumHeight > 0 && maximumHeight < layoutHeight
    leastHeightPage: content.item
    onCancelPressedFunction: function() { if (root.controller) root.controller.requestClose() }
    onReturnPressedFunction: function() {}
    onKeyPressedFunction: function(key, modifiers) {
        if (key !== Qt.Key_Tab && key !== Qt.Key_Backtab)
            return
        const next = root.activeTab === PreyDialogController.PreyCreatures ? PreyDialogController.HuntingTasks
                                                                            : PreyDialogController.PreyCreatures
        if (root.controller)
            root.controller.requestTabSwitch(next)
    }

    header: Row {
        spacing: DravoStyle.marginRelated
        Repeater {
            model: [
                { tab: PreyDialogController.PreyCreatures, text: "prey_preyview_function",
                  icon: "/images/icon-prey-preycreature.png", name: "preyTabPreyCreatures" },
                { tab: PreyDialogController.HuntingTasks, text: "prey_huntingtask_function",
                  icon: "/images/icon-prey-preythuntingtask.png", name: "preyTabHuntingTasks" }
            ]
            delegate: DravoButton {
                objectName: modelData.name
                text: qsTrId(modelData.text)
                icon.source: modelData.icon
                checkable: true
                checked: root.activeTab === modelData.tab
                onClicked: {
                    checked = Qt.binding(function() { return root.activeTab === modelData.tab })
                    if (root.controller)
                        root.controller.requestTabSwitch(modelData.tab)
                }
            }
        }
    }

    Loader {
        id: content

        objectName: "preyDialogContent"
        anchors.fill: parent
        readonly property QtObject pageController: !root.controller ? null
            : root.activeTab === PreyDialogController.PreyCreatures ? root.controller.preyPageController
            : root.activeTab === PreyDialogController.HuntingTasks ? root.controller.huntingTasksPageController
            : null
        onPageControllerChanged: {
            if (item)
                item.controller = null
            source = root.activeTab === PreyDialogController.PreyCreatures ? "qrc:/qml/PreyPreyPage.qml"
                   : root.activeTab === PreyDialogController.HuntingTasks ? "qrc:/qml/PreyHuntingTasksPage.qml"
                   : ""
        }
        onLoaded: {
            item.compact = Qt.binding(function() { return root.compact })
            item.controller = Qt.binding(function() { return content.pageController })
            item.isPremium = Qt.binding(function() { return root.controller ? root.controller.isPremium : false })
        }
    }

    footer: RowLayout {
        spacing: 12
        DravoCurrentBalanceView { balanceType: "GoldCoin" }
        DravoCurrentBalanceView { balanceType: "PreyWildcards" }
        DravoButton {
            objectName: "preyGetMoreWildcards"
            text: "+"
            ToolTip.text: qsTrId("prey_get_more_prey_wildcards_tooltip")
            ToolTip.visible: hovered
            onClicked: if (root.controller) root.controller.getMorePreyWildcardsClicked()
        }
        DravoCurrentBalanceView {
            visible: root.activeTab === PreyDialogController.HuntingTasks
            balanceType: "PreyHuntingTaskTokens"
        }
        Item { Layout.fillWidth: true }
        DravoButton {
            objectName: "preyDialogClose"
            text: qsTrId("close")
            onClicked: if (root.controller) root.controller.requestClose()
        }
    }
}

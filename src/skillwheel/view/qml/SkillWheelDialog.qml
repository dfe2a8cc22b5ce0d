import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The skill-wheel dialog: the wheel, the gem atelier and the fragment
// workshop on their tabs, the balances, and the buttons that save, reset
// and close.
DravoDialog {
    id: root

    property QtObject controller
    readonly property QtObject wheelPage: controller ? controller.wheelPageController : null
    readonly property int activeTab: controller ? controller.dialogTab : SkillWheelDialogController.NoTabInitialState
    readonly property bool isLocalPlayer: wheelPage ? wheelPage.isLocalPlayer : false
    readonly property bool isPreview: wheelPage ? wheelPage.isPreview : false
    readonly property bool isDirty: wheelPage ? wheelPage.isWheelDirty : false
    readonly property bool isPremium: controller ? controller.isPremium : false
    readonly property var tabs: [
        { tab: SkillWheelDialogController.Wheel, caption: "skill_wheel_dialog_caption", tooltip: "skill_wheel_dialog_caption", disabledTooltip: "", icon: "/images/icon-skillwheel-large.png" },
        { tab: SkillWheelDialogController.GemAtelier, caption: "skill_wheel_dialog_gem_atelier_tab_caption", tooltip: "skill_wheel_dialog_gem_atelier_tab_caption", disabledTooltip: "skill_wheel_dialog_no_gem_atelier_tooltip", icon: "/images/skillwheel/icon-gematelier.png" },
        { tab: SkillWheelDialogController.FragmentWorkshop, caption: "skill_wheel_dialog_fragment_workshop_tab_caption", tooltip: "skill_wheel_dialog_fragment_workshop_tab_caption", disabledTooltip: "skill_wheel_dialog_no_fragment_workshop_tooltip", icon: "/images/skillwheel/icon-fragmentworkshop.png" }
    ]

    function tabFile(tab) {
        switch (tab) {
        case SkillWheelDialogController.Wheel: return "qrc:/qml/SkillWheelPage.qml"
        case SkillWheelDialogController.GemAtelier: return "qrc:/qml/SkillWheelGemAtelierPage.qml"
        case SkillWheelDialogController.FragmentWorkshop: return "qrc:/qml/SkillWheelFragmentWorkshopPage.qml"
        }
        return ""
    }

    function tabController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case SkillWheelDialogController.Wheel: return controller.wheelPageController
        case SkillWheelDialogController.GemAtelier: return controller.gemAtelierPageController
        case SkillWheelDialogController.FragmentWorkshop: return controller.fragmentWorkshopPageController
        }
        return null
    }

    objectName: "skillWheelDialog"
    width: 1000
    layoutHeight: frameHeight + content.implicitHeight
    // Over the lower map of a smaller window the wheel's page takes the room
    // between the tabs and the buttons, its wheel drawn smaller; the frame
    // scrolls it only below the height in which the wheel's tiles can still
    // be told apart. The other pages keep their height and scroll.
    minimumContentHeight: activeTab === SkillWheelDialogController.Wheel ? 300 : laidOutContentHeight
    caption: (!isLocalPlayer && wheelPage ? qsTrId("skill_wheel_dialog_caption_name_prefix").arg(wheelPage.playerName) : "")
        + qsTrId("skill_wheel_dialog_caption")
        + (isLocalPlayer && isPreview ? qsTrId("skill_wheel_dialog_caption_preview_postfix") : "")
    onReturnPressedFunction: function() { if (root.isLocalPlayer) root.controller.onOkClicked() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    header: TabBar {
        id: tabBar

        objectName: "skillWheelTabBar"
        currentIndex: {
            for (var i = 0; i < root.tabs.length; ++i) {
                if (root.tabs[i].tab === root.activeTab)
                    return i
            }
            return -1
        }

        Repeater {
            model: root.tabs

            DravoTabButton {
                readonly property bool available: modelData.tab === SkillWheelDialogController.Wheel
                    || (root.isLocalPlayer && root.tabController(modelData.tab) !== null)

                objectName: "skillWheelTab_" + modelData.tab
                text: qsTrId(modelData.caption)
                icon.source: modelData.icon
                icon.color: "transparent"
                enabled: available
                ToolTip.text: available || modelData.disabledTooltip === "" ? qsTrId(modelData.tooltip) : qsTrId(modelData.disabledTooltip)
                ToolTip.visible: hovered
                onClicked: root.controller.requestTabSwitch(modelData.tab)
            }
        }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6


        Loader {
            id: pageLoader

            objectName: "skillWheelPageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 522
            source: root.tabFile(root.activeTab)
            onLoaded: {
                // The page lets go of its controller as soon as another tab is
                // active, before the loader replaces it.
                const loadedTab = root.activeTab
                item.controller = Qt.binding(function() {
                    return root.activeTab === loadedTab ? root.tabController(loadedTab) : null
                })
                if (item.hasOwnProperty("isPremium"))
                    item.isPremium = Qt.binding(function() { return root.isPremium })
            }
        }
    }

    footer: ColumnLayout {
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: DravoStyle.dividerColor
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            DravoButton {
                objectName: "skillWheelGetPremium"
                visible: root.isLocalPlayer && !root.isPremium
                icon.source: "/images/icon-store-16x10.png"
                icon.color: "transparent"
                ToolTip.text: qsTrId("get_premium")
                ToolTip.visible: hovered
                onClicked: root.controller.getPremiumClicked()
            }
            // The gold here names no places, only the gold.
            DravoCurrentBalanceView {
                objectName: "skillWheelBalanceGoldCoin"
                rightPadding: 8
                balanceType: "GoldCoin"
                caption: qsTrId("skill_wheel_dialog_balance_gold")
            }
            DravoCurrentBalanceView {
                objectName: "skillWheelBalanceLesserFragments"
                rightPadding: 8
                balanceType: "LesserFragments"
            }
            DravoCurrentBalanceView {
                objectName: "skillWheelBalanceGreaterFragments"
                rightPadding: 8
                balanceType: "GreaterFragments"
            }
            DravoButton {
                objectName: "skillWheelCopyExportCode"
                text: qsTrId("skill_wheel_dialog_copy")
                ToolTip.text: qsTrId("skill_wheel_dialog_copy_exportstring_to_clipboard_tooltip")
                ToolTip.visible: hovered
                onClicked: root.controller.requestCopyExportCodeToClipboarClicked()
            }
            Label {
                objectName: "skillWheelCurrentPreset"
                visible: root.wheelPage && root.wheelPage.presets.currentPresetName !== ""
                textFormat: Text.PlainText
                text: qsTrId("skill_wheel_dialog_current_preset") + " " + (root.wheelPage ? root.wheelPage.presets.currentPresetName : "")
                color: DravoStyle.secondaryTextColor
            }
            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "skillWheelOk"
                visible: root.isLocalPlayer && !root.isPreview
                enabled: root.isDirty
                text: qsTrId("ok")
                ToolTip.text: qsTrId("skill_wheel_dialog_no_changes")
                ToolTip.visible: !enabled && hovered
                onClicked: root.controller.onOkClicked()
            }
            DravoButton {
                objectName: "skillWheelApply"
                visible: root.isLocalPlayer && !root.isPreview
                enabled: root.isDirty
                text: qsTrId("apply")
                ToolTip.text: enabled ? qsTrId("skill_wheel_dialog_save_preset_tooltip") : qsTrId("skill_wheel_dialog_no_changes")
                ToolTip.visible: hovered
                onClicked: root.controller.onApplyClicked()
            }
            DravoButton {
                objectName: "skillWheelReset"
                visible: root.isLocalPlayer && !root.isPreview
                enabled: root.wheelPage ? root.wheelPage.canBeDecreased : false
                text: qsTrId("reset")
                ToolTip.text: root.isLocalPlayer && !root.isPremium ? qsTrId("skill_wheel_dialog_no_change_because_no_premium") : qsTrId("skill_wheel_dialog_why_no_reduction")
                ToolTip.visible: !enabled && hovered
                onClicked: root.controller.onResetClicked()
            }
            DravoButton {
                objectName: "skillWheelClose"
                text: root.isDirty ? qsTrId("cancel") : qsTrId("close")
                onClicked: root.controller.requestClose()
            }
        }
    }
}

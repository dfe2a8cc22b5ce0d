import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia: a tab bar, the active tab's page and a footer with the
// balances, the back button and the close button.
DravoDialog {
    id: root

    property QtObject controller
    readonly property int activeTab: controller ? controller.dialogTab : CyclopediaDialogController.NoTabInitialState
    // The bar shows houses before character information, unlike the enumeration.
    readonly property var tabs: [
        { tab: CyclopediaDialogController.ItemInfo, id: "cyclopedia_items_function", icon: "/images/icon-cyclopedia-iteminfo.png" },
        { tab: CyclopediaDialogController.Monsters, id: "cyclopedia_monsters_function", icon: "/images/icon-cyclopedia-monsterinfo.png" },
        { tab: CyclopediaDialogController.BonusEffects, id: "cyclopedia_bonuseffects_function", icon: "/images/icon-cyclopedia-monsterbonusinfo.png" },
        { tab: CyclopediaDialogController.Map, id: "cyclopedia_map_function", icon: "/images/icon-cyclopedia-map.png" },
        { tab: CyclopediaDialogController.Houses, id: "cyclopedia_houses_function", icon: "/images/icon-cyclopedia-houses.png" },
        { tab: CyclopediaDialogController.CharacterInfo, id: "cyclopedia_characterinfo_function", icon: "/images/icon-cyclopedia-characterinfo.png" },
        { tab: CyclopediaDialogController.Bosscodex, id: "cyclopedia_bosscodex_function", icon: "/images/icon-cyclopedia-bosscodex.png" },
        { tab: CyclopediaDialogController.BossSlots, id: "cyclopedia_bossslots_function", icon: "/images/icon-cyclopedia-bossslots.png" }
    ]

    function tabFile(tab) {
        switch (tab) {
        case CyclopediaDialogController.ItemInfo: return "qrc:/qml/ItemInfoDialog.qml"
        case CyclopediaDialogController.Monsters: return "qrc:/qml/MonstersDialog.qml"
        case CyclopediaDialogController.BonusEffects: return "qrc:/qml/MonsterBonusEffectsDialog.qml"
        case CyclopediaDialogController.Map: return "qrc:/qml/CyclopediaMapDialog.qml"
        case CyclopediaDialogController.CharacterInfo: return "qrc:/qml/CharacterInfoDialog.qml"
        case CyclopediaDialogController.Houses: return "qrc:/qml/HousesInfoDialog.qml"
        case CyclopediaDialogController.Bosscodex: return "qrc:/qml/BosscodexDialog.qml"
        case CyclopediaDialogController.BossSlots: return "qrc:/qml/BossSlotsDialog.qml"
        }
        return ""
    }

    function tabController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case CyclopediaDialogController.ItemInfo: return controller.itemInfoDialogController
        case CyclopediaDialogController.Monsters: return controller.monstersDialogController
        case CyclopediaDialogController.BonusEffects: return controller.bonusEffectsDialogController
        case CyclopediaDialogController.Map: return controller.mapDialogController
        case CyclopediaDialogController.CharacterInfo: return controller.characterInfoDialogController
        case CyclopediaDialogController.Houses: return controller.housesDialogController
        case CyclopediaDialogController.Bosscodex: return controller.bosscodexDialogController
        case CyclopediaDialogController.BossSlots: return controller.bossSlotsDialogController
        }
        return null
    }

    function isOneOf(tabList) {
        return tabList.indexOf(activeTab) >= 0
    }

    // An amount of the footer: the picture of what it counts before it, and
    // what it is while the pointer rests on it.
    component FooterAmount: Row {
        property alias picture: picture.source
        property alias amount: amount
        property string caption
        // The caption stands before the amount instead of in its tooltip.
        property bool captionShown: false

        spacing: DravoStyle.marginNarrow
        ToolTip.visible: hover.hovered && !captionShown
        ToolTip.text: caption

        HoverHandler { id: hover }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.captionShown
            textFormat: Text.PlainText
            text: parent.caption
            color: DravoStyle.textColor
        }
        Image {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
        }
    }

    objectName: "cyclopediaDialog"
    width: 700
    layoutHeight: frameHeight + content.implicitHeight
    // Each page scrolls what does not fit it.
    minimumContentHeight: 340
    caption: qsTrId("cyclopedia_dialog_caption")
    onCancelPressedFunction: function() { root.controller.requestClose() }
    onReturnPressedFunction: function() { }

    header: TabBar {
        id: tabBar

        objectName: "cyclopediaTabBar"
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
                objectName: "cyclopediaTab_" + modelData.tab
                text: qsTrId(modelData.id)
                // The picture as drawn, not tinted in the text's colour.
                icon.source: modelData.icon
                icon.color: "transparent"
                // Compact: eight captions share the dialog's width.
                font.pixelSize: DravoStyle.fontSizeNormal
                leftPadding: 2
                rightPadding: 2
                spacing: DravoStyle.marginNarrow
                enabled: root.tabController(modelData.tab) !== null
                ToolTip.text: qsTrId(modelData.id)
                ToolTip.visible: hovered
                onClicked: root.controller.requestTabSwitch(modelData.tab)
            }
        }
    }

    // Each page lays itself out within this area, as high as the room
    // between tabs and footer allows, and scrolls what is taller than it.
    Item {
        id: content

        objectName: "cyclopediaPageArea"
        anchors.fill: parent
        implicitHeight: 420

        Loader {
            id: tabLoader

            objectName: "cyclopediaTabLoader"
            anchors.fill: parent
            source: root.tabFile(root.activeTab)
            onLoaded: {
                // The page lets go of its controller as soon as another tab
                // becomes active, before the loader replaces it.
                const loadedTab = root.activeTab
                item.controller = Qt.binding(function() {
                    return root.activeTab === loadedTab ? root.tabController(loadedTab) : null
                })
                if (item.initialFocusItem)
                    item.initialFocusItem.forceActiveFocus()
            }
        }
    }

    footer: RowLayout {
        objectName: "cyclopediaFooter"
        spacing: DravoStyle.marginUnrelated

        FooterAmount {
            visible: root.isOneOf([CyclopediaDialogController.Monsters, CyclopediaDialogController.BonusEffects,
                                   CyclopediaDialogController.Map, CyclopediaDialogController.CharacterInfo,
                                   CyclopediaDialogController.BossSlots])
            picture: "/images/icon-goldcoin.png"
            caption: qsTrId("balance_view_total_gold")
            amount.objectName: "cyclopediaGoldBalance"
            amount.text: root.controller ? root.controller.totalGoldBalanceString.split("\u009c")[0] : ""
            amount.color: DravoStyle.resourceAmountColor
        }
        FooterAmount {
            visible: root.isOneOf([CyclopediaDialogController.Monsters, CyclopediaDialogController.BonusEffects,
                                   CyclopediaDialogController.CharacterInfo])
            picture: "/images/icon-cyclopedia-monsterbonusinfo.png"
            caption: qsTrId("balance_view_charm_points")
            amount.objectName: "cyclopediaBonusPoints"
            amount.text: root.controller ? root.controller.monsterBonusPointsString.split("\u009c")[0] : "-"
            amount.color: DravoStyle.textColor
        }
        DravoButton {
            objectName: "cyclopediaManageLootButton"
            visible: root.activeTab === CyclopediaDialogController.ItemInfo
            text: qsTrId("managecontainer_caption")
            onClicked: root.controller.requestOpenManageQuickLootDialog()
        }
        // Houses are paid from the bank alone, which the other tabs' total
        // includes: the amount says whose it is where it differs from theirs.
        FooterAmount {
            visible: root.activeTab === CyclopediaDialogController.Houses
            picture: "/images/icon-goldcoin.png"
            caption: qsTrId("balance_view_bank_gold")
            captionShown: true
            amount.text: root.controller ? root.controller.bankGoldBalanceString : ""
            amount.color: DravoStyle.resourceAmountColor
        }
        DravoButton {
            objectName: "cyclopediaOpenTracker"
            visible: root.activeTab === CyclopediaDialogController.Monsters
            text: qsTrId("monsters_open_tracker")
            onClicked: root.controller.monstersDialogController.requestOpenBestiaryTrackerWidget()
        }
        Item { Layout.fillWidth: true }
        DravoButton {
            objectName: "cyclopediaBack"
            text: qsTrId("back")
            enabled: root.controller ? root.controller.backPossible : false
            onClicked: root.controller.requestBack()
        }
        DravoButton {
            objectName: "cyclopediaClose"
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}

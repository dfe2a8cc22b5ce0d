import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The exaltation forge: a tab for each of its pages, the loaded page, the
// forge's balances and the close button.
DravoDialog {
    id: root

    property QtObject controller
    readonly property var pages: [
        { tab: ExaltationForgeDialogController.Fusion, caption: "exaltation_forge_fusion_tab_caption",
          icon: "/images/icon-fusion.png", file: "qrc:/qml/ExaltationForgeFusionPage.qml", page: "fusionController" },
        { tab: ExaltationForgeDialogController.Transfer, caption: "exaltation_forge_transfer_tab_caption",
          icon: "/images/icon-transfer.png", file: "qrc:/qml/ExaltationForgeTransferPage.qml", page: "transferController" },
        { tab: ExaltationForgeDialogController.Conversion, caption: "exaltation_forge_conversion_tab_caption",
          icon: "/images/icon-conversion.png", file: "qrc:/qml/ExaltationForgeConversionPage.qml", page: "conversionController" },
        { tab: ExaltationForgeDialogController.History, caption: "history",
          icon: "/images/icon-history.png", file: "qrc:/qml/ExaltationForgeHistoryPage.qml", page: "historyController" }
    ]
    readonly property var shownPage: {
        const tab = controller ? controller.dialogTab : ExaltationForgeDialogController.NoTabInitialState
        for (let i = 0; i < pages.length; ++i) {
            if (pages[i].tab === tab)
                return pages[i]
        }
        return null
    }

    objectName: "exaltationForgeDialog"
    width: 720
    layoutHeight: 560
    // Over a lower map a page is laid out between the tabs and the balances
    // in the least height it gives, its explanation or its history shorter;
    // the frame scrolls it only below that.
    leastHeightPage: pageLoader.item
    caption: qsTrId("exaltation_forge_dialog_caption")
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { root.controller.requestClose() }

    header: RowLayout {
        spacing: DravoStyle.marginRelated

        Repeater {
            model: root.pages

            delegate: DravoButton {
                objectName: "exaltationForgeTab_" + modelData.tab
                checkable: true
                checked: root.controller !== null && root.controller.dialogTab === modelData.tab
                enabled: root.controller !== null && root.controller[modelData.page] !== null
                text: qsTrId(modelData.caption)
                icon.source: modelData.icon
                ToolTip.visible: hovered
                ToolTip.text: qsTrId(modelData.caption)
                onClicked: root.controller.requestTabSwitch(modelData.tab)
            }
        }
    }

    Loader {
        id: pageLoader

        objectName: "exaltationForgePage"
        anchors.fill: parent
        source: root.shownPage && root.controller && root.controller[root.shownPage.page] ? root.shownPage.file : ""
        onLoaded: {
            item.controller = Qt.binding(function() {
                return root.controller && root.shownPage ? root.controller[root.shownPage.page] : null
            })
            if (item.hasOwnProperty("readOnlyMode"))
                item.readOnlyMode = Qt.binding(function() { return root.controller ? root.controller.readOnlyMode : true })
            // A page that gives up rows of its objects over a lower map
            // learns the room it has, not the height it is laid out in.
            if (item.hasOwnProperty("room"))
                item.room = Qt.binding(function() { return root.height - root.frameHeight })
            if (item.hasOwnProperty("smoothTextureFiltering"))
                item.smoothTextureFiltering = Qt.binding(function() {
                    return root.controller ? root.controller.smoothTextureFiltering : false
                })
        }
    }

    footer: RowLayout {
        spacing: 12

        DravoCurrentBalanceView {
            objectName: "exaltationForgeBalanceGoldCoin"
            balanceType: "GoldCoin"
        }
        DravoCurrentBalanceView {
            objectName: "exaltationForgeBalanceDust"
            balanceType: "Dust"
        }
        DravoCurrentBalanceView {
            objectName: "exaltationForgeBalanceSlivers"
            balanceType: "Slivers"
        }
        DravoCurrentBalanceView {
            objectName: "exaltationForgeBalanceExaltedCore"
            balanceType: "ExaltedCore"
        }
        Item { Layout.fillWidth: true }
        DravoButton {
            objectName: "exaltationForgeCloseButton"
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}

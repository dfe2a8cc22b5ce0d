import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The in-game store: the categories on the left, the page of the selected
// category, a search or the history on the right.
DravoDialog {
    id: root

    objectName: "storeDialog"

    property QtObject controller
    readonly property string selectedCategoryName: controller ? controller.selectedCategoryName : ""
    readonly property string searchResultName: qsTrId("store_search_result_catergory_name")
    // A button that shows only a picture needs no more room than the picture.
    readonly property int iconButtonWidth: 40

    function search() {
        if (searchField.text.length < 3 || !root.controller)
            return
        var text = searchField.text
        searchField.text = ""
        root.controller.requestSearch(text)
    }

    function loadPage(url) {
        // The same page stays, with its controller, for another category.
        if (pageLoader.source.toString() === url)
            return
        if (pageLoader.item)
            pageLoader.item.controller = null
        pageLoader.source = url
    }

    function showSelectedCategory() {
        if (root.selectedCategoryName === qsTrId("store_home_catergory_name")) {
            loadPage("qrc:/qml/StoreMainPage.qml")
            if (root.visible)
                searchField.forceActiveFocus()
        } else if (root.selectedCategoryName !== "") {
            loadPage("qrc:/qml/StoreOfferPage.qml")
        }
    }

    caption: qsTrId("store_caption")
    width: 780
    layoutHeight: frameHeight + content.implicitHeight
    // The categories and each page scroll what does not fit them.
    minimumContentHeight: 340
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { root.controller.requestClose() }
    onSelectedCategoryNameChanged: showSelectedCategory()
    Component.onCompleted: showSelectedCategory()

    RowLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        ColumnLayout {
            Layout.preferredWidth: 180
            Layout.maximumWidth: 180
            Layout.preferredHeight: 450
            Layout.fillHeight: true
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: categories.implicitHeight
                Column {
                    id: categories
                    objectName: "storeCategories"
                    width: parent.width
                    spacing: DravoStyle.marginNarrow
                    Repeater {
                        model: root.controller ? root.controller.categoryList : []
                        delegate: StoreCategoryWithSubcategory {
                            width: categories.width
                            category: modelData
                            dynamicallyLoadedImageManager: root.controller
                                ? root.controller.dynamicallyLoadedImageManager : null
                            selectedCategoryName: root.selectedCategoryName
                            clickFunction: function(name) { root.controller.selectCategory(name) }
                        }
                    }
                    StoreCategoryWithSubcategory {
                        width: categories.width
                        visible: root.selectedCategoryName === root.searchResultName
                        category: root.controller ? root.controller.searchResultCategory : null
                        selectedCategoryName: root.selectedCategoryName
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: searchField
                    objectName: "storeSearchField"
                    Layout.fillWidth: true
                    // The navigation column is narrow; the hint fits in full.
                    font.pixelSize: DravoStyle.fontSizeLarge
                    placeholderText: qsTrId("type_to_search_placeholder")
                    onAccepted: root.search()
                }
                DravoButton {
                    objectName: "storeSearchButton"
                    Layout.preferredWidth: root.iconButtonWidth
                    icon.source: "/images/icon-search.png"
                    enabled: searchField.text.length >= 3
                    onClicked: root.search()
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 450
            Layout.fillHeight: true
            color: "transparent"
            border.color: DravoStyle.innerFrameColor
            Loader {
                id: pageLoader
                objectName: "storePageLoader"
                anchors.fill: parent
                anchors.margins: 4
                onLoaded: {
                    item.controller = Qt.binding(function() { return root.controller })
                    item.parentFocusItem = searchField
                    if (item.initialFocusItem)
                        item.initialFocusItem.forceActiveFocus()
                }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        DravoCurrentBalanceView {
            balanceType: "DravoCoinLong"
        }
        DravoGetCoinsButton {
            objectName: "storeGetCoinsButton"
            onClicked: root.controller.openGetCoinsUrl()
        }
        DravoButton {
            objectName: "storeTransferCoinsButton"
            Layout.preferredWidth: root.iconButtonWidth
            icon.source: "/images/skin/classic/icon-transfercoins.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("store_transfer_coins_tooltip")
            onClicked: root.controller.requestTransferCredits()
        }
        DravoButton {
            objectName: "storeTradeCharacterButton"
            Layout.preferredWidth: root.iconButtonWidth
            icon.source: "/images/icon-charactertrade.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("store_trade_character_tooltip")
            onClicked: root.controller.requestTradeCharacter()
        }
        Item { Layout.preferredWidth: 20 }
        Button {
            objectName: "storeHistoryButton"
            text: qsTrId("history")
            enabled: root.controller !== null && !root.controller.transactionHistoryLoading
            onClicked: {
                root.loadPage("qrc:/qml/StoreTransactionHistoryPage.qml")
                root.controller.openTransactionHistory()
            }
        }
        Button {
            objectName: "storeCloseButton"
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Leads from the market's potions and runes to the store's; its place stays
// kept while it is hidden, so that the views around it do not move.
Item {
    id: root

    property QtObject controller
    property alias buttonName: button.objectName

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    DravoButton {
        id: button

        anchors.fill: parent
        visible: root.controller ? root.controller.showStoreDeeplink : false
        enabled: visible
        text: root.controller ? qsTrId("market_open_store").arg(root.controller.selectedCategoryName)
                              : qsTrId("dummy_unknown")
        icon.source: "/images/icon-dravostore.png"
        palette.button: DravoStyle.marketStoreButtonColor
        onClicked: root.controller.onStoreDeeplinkClicked()
    }
}

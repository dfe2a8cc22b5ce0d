import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One offer in a list or grid: its highlight flag, its name in the colour of
// its highlight, and a price line per quantity with the icon of its coins.
MouseArea {
    id: root

    property QtObject offer
    property QtObject dynamicallyLoadedImageManager: null
    property bool highlightOnHover: false
    property int currentIndex: -1
    // The page shows coin icons only while it has its controller.
    property bool showCurrency: true
    readonly property var quantities: offer ? offer.quantities : []
    // An offer that cannot be bought fades under its dark overlay.
    readonly property real contentOpacity: offer !== null && !offer.canBeBought ? 0.5 : 1
    // The first highlighted quantity decides the flag and the name's colour.
    readonly property QtObject leadQuantity: {
        for (var i = 0; i < quantities.length; ++i) {
            if (quantities[i].highlightState !== TOffer.STATE_NONE)
                return quantities[i]
        }
        return quantities.length > 0 ? quantities[0] : null
    }

    implicitWidth: 246
    implicitHeight: Math.max(74, details.implicitHeight + 4)
    hoverEnabled: true
    onEntered: if (typeof dravoMouseCursorController !== "undefined") dravoMouseCursorController.setPointingHand(true)
    onExited: if (typeof dravoMouseCursorController !== "undefined") dravoMouseCursorController.setPointingHand(false)

    Rectangle {
        id: frame
        x: 2
        y: 2
        width: 70
        height: 70
        opacity: root.contentOpacity
        color: DravoStyle.insetBackgroundColor
        border.color: DravoStyle.innerFrameColor
        StoreOfferVisualisation {
            objectName: "storeOfferVisualisation"
            anchors.centerIn: parent
            dynamicallyLoadedImageManager: root.dynamicallyLoadedImageManager
            visualisation: root.offer ? root.offer.visualisation : null
        }
    }
    StoreHighlightImage {
        anchors.left: frame.left
        anchors.top: frame.top
        highlightState: root.leadQuantity ? root.leadQuantity.highlightState : TOffer.STATE_NONE
        ToolTip.visible: root.containsMouse && root.leadQuantity !== null && root.leadQuantity.isOnSale
        ToolTip.text: root.leadQuantity ? root.leadQuantity.saleStringShort : ""
    }
    Column {
        id: details
        anchors.left: frame.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4
        spacing: DravoStyle.marginNarrow
        opacity: root.contentOpacity
        StoreHighlightText {
            objectName: "storeOfferName"
            width: parent.width
            text: root.offer ? root.offer.name : ""
            elide: Text.ElideRight
            highlightState: root.leadQuantity ? root.leadQuantity.highlightState : TOffer.STATE_NONE
        }
        Repeater {
            model: root.quantities
            delegate: Row {
                spacing: DravoStyle.marginRelated
                StoreHighlightText {
                    width: 30
                    text: root.quantities.length > 1 || modelData.quantity > 1 ? modelData.quantity + "x" : ""
                    highlightState: modelData.highlightState
                }
                StorePriceView {
                    objectName: "storeOfferDisplayPrice_" + index
                    width: 100
                    quantity: modelData
                    showCurrency: root.showCurrency
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.offer !== null && !root.offer.canBeBought
        color: DravoStyle.unavailableShadeColor
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: DravoStyle.selectedFrameColor
        visible: root.highlightOnHover ? root.containsMouse : typeof index !== "undefined" && index === root.currentIndex
    }
}

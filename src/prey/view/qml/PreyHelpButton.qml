import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A button whose help text shows on hover also while it is disabled: Qt Quick
// Controls give a disabled control no hover, so the item around the button,
// which stays enabled, takes it.
Item {
    id: root

    property alias buttonName: button.objectName
    property alias text: button.text
    // What an action costs, in its currency: "List Reroll (200 gold)" says
    // what "(200)" alone leaves to guess.
    function priced(caption, price, currency) {
        const count = Number(price)
        if (currency === "gold")
            return qsTrId("prey_price_in_gold").arg(caption).arg(price)
        return qsTrId(count === 1 ? "prey_price_in_wildcard" : "prey_price_in_wildcards").arg(caption).arg(price)
    }
    property bool buttonEnabled: true
    // Lower, for a slot over the lower map of a smaller window.
    property bool compact: false
    readonly property bool hovered: button.hovered || hover.hovered

    signal clicked()
    // The pointer came over the button, enabled or not.
    signal entered()

    implicitWidth: button.implicitWidth
    implicitHeight: compact ? 24 : button.implicitHeight
    onHoveredChanged: if (hovered) root.entered()

    DravoButton {
        id: button

        anchors.fill: parent
        // A caption with its price and currency fits a slot's width.
        font.pixelSize: DravoStyle.fontSizeCompact
        enabled: root.buttonEnabled
        onClicked: root.clicked()
    }
    HoverHandler {
        id: hover
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Leads to where coins are sold; the dialog that shows it sets the click.
DravoButton {
    text: qsTrId("store_get_coins")
    icon.source: "/images/icon-dravocoin.png"
    palette.button: DravoStyle.getCoinsButtonColor
    palette.buttonText: DravoStyle.textColor
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("store_get_coins_tooltip")
}

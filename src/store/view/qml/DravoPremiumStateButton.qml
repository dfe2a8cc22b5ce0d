import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Shows whether the account has premium time, and leads to it when it has
// none; the dialog that shows it sets the click.
DravoButton {
    id: root

    property bool hasPremium: false

    // The button's own flat selects the lower of the two heights, for rows
    // of small buttons.
    height: flat ? 22 : 30
    checkable: hasPremium
    checked: hasPremium
    enabled: !hasPremium
    icon.source: hasPremium ? "/images/dailyreward/icon-have-premium.png" : "/images/dailyreward/icon-get-premium.png"
    palette.button: hasPremium ? DravoStyle.premiumStateOwnedButtonColor : DravoStyle.premiumStateButtonColor
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("get_premium")
}

import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An item the auction may highlight: the object with its amount, and its
// name and description on hover.
ContainerSlot {
    id: root

    property int typeId: 0
    property int upgradeTier: 0
    property int amount: 0
    property string name: ""
    property string description: ""

    objectAppearanceInstanceTypeId: root.typeId
    objectAppearanceInstanceUpgradeTier: root.upgradeTier
    objectAppearanceInstanceCumulativeCount: root.amount
    slotText: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(root.amount)
    slotTooltip: root.description !== "" ? root.name + "\n" + root.description : root.name
}

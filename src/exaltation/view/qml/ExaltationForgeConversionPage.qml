import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's three conversions side by side, each disabled while the
// balance does not pay for it or the forge is read-only.
Item {
    id: root

    property QtObject controller
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property int dust: balances ? balances.exaltedDustBalance : 0
    readonly property int slivers: balances ? balances.exaltedSliversCount : 0
    property string helpText

    objectName: "exaltationForgeConversionPage"
    // What it shows laid out without room to spare: the dialog gives it no
    // less over a lower map, and the text below takes what room is left.
    readonly property real leastHeight: layout.implicitHeight

    ColumnLayout {
        id: layout

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            ExaltationForgeConversionPanel {
                objectName: "exaltationForgeConvertDust"
                caption: qsTrId("exaltation_forge_conversion_convert_dust")
                sourceBalanceType: "Dust"
                amount: root.controller ? root.controller.convertDustToSliversCost : 0
                tooLow: root.dust < amount
                readOnly: root.readOnlyMode
                actionText: qsTrId("exaltation_forge_conversion_convert_dust_action")
                            .arg(root.controller ? root.controller.convertDustToSliversResult : 0)
                buttonHoverText: root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                    : tooLow ? qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover")
                    : qsTrId("exaltation_forge_conversion_convert_dust_button_hover").arg(amount)
                      .arg(root.controller ? root.controller.convertDustToSliversResult : 0)
                onClicked: root.controller.convertDust()
                onHovered: root.helpText = text
            }
            ExaltationForgeConversionPanel {
                objectName: "exaltationForgeConvertSlivers"
                caption: qsTrId("exaltation_forge_conversion_convert_slivers")
                sourceBalanceType: "Slivers"
                amount: root.controller ? root.controller.convertSliversToCoresCost : 0
                tooLow: root.slivers < amount
                readOnly: root.readOnlyMode
                actionText: qsTrId("exaltation_forge_conversion_convert_slivers_action")
                            .arg(root.controller ? root.controller.convertSliversToCoresResult : 0)
                buttonHoverText: root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                    : tooLow ? qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover")
                    : qsTrId("exaltation_forge_conversion_convert_slivers_button_hover").arg(amount)
                onClicked: root.controller.convertSlivers()
                onHovered: root.helpText = text
            }
            ExaltationForgeConversionPanel {
                readonly property int newLimit: root.controller ? root.controller.increaseDustLimitResult : 0
                readonly property bool atMaximum: root.controller ? root.controller.maxDustLimitReached : true

                objectName: "exaltationForgeIncreaseDustLimit"
                caption: qsTrId("exaltation_forge_conversion_increase_dust_limit")
                sourceBalanceType: "Dust"
                amount: root.controller ? root.controller.increaseDustLimitCost : 0
                tooLow: root.dust < amount
                readOnly: root.readOnlyMode || atMaximum
                actionText: atMaximum ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                                      : qsTrId("exaltation_forge_conversion_increase_dust_limit_action")
                                        .arg(newLimit - 1).arg(newLimit)
                buttonHoverText: root.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                    : tooLow ? qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover")
                    : qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover").arg(amount)
                      .arg(newLimit - 1).arg(newLimit)
                onClicked: root.controller.increaseDustLimit()
                onHovered: root.helpText = text
            }
        }
        Label {
            objectName: "exaltationForgeConversionHelp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.helpText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.secondaryTextColor
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The loot or the waste analyser; every text id starts with the controller's prefix.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId(prefix + "options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.requestConfigurationContextMenu()

    readonly property string prefix: widgetController ? widgetController.translationPrefix : "loot_"
    readonly property string imagePrefix: widgetController ? widgetController.imagePrefix : "loot"

    function firstVariant(text) {
        return text ? text.split("\u009c")[0] : qsTrId("dummy_unknown")
    }
    // The first of a count's forms that fits the slot's width, else its shortest.
    function fittingCount(forms, width) {
        const variants = forms ? forms.split("\u009c") : [""]
        for (let i = 0; i < variants.length; ++i) {
            if (slotTextMetrics.advanceWidth(variants[i]) <= width)
                return variants[i]
        }
        return variants[variants.length - 1]
    }

    title: qsTrId(prefix + "caption")
    iconSource: "/images/skin/classic/icon-" + imagePrefix + "analyser-widget.png"
    // The first two values whole; the rest scrolls.
    minContentHeight: 2 * 3 + heightOfFirstRows(column, 2)
    initialContentHeight: column.height + 6

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        MouseArea {
            width: parent.width
            height: column.implicitHeight
            acceptedButtons: Qt.RightButton
            onClicked: if (root.widgetController) root.widgetController.requestConfigurationContextMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            // The slot text's font.
            FontMetrics {
                id: slotTextMetrics

                font.pixelSize: DravoStyle.fontSizeCompact
            }
            RowLayout {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: qsTrId(root.prefix + "gold_value"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Text {
                    objectName: "valueText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    color: DravoStyle.textColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                    textFormat: Text.PlainText
                    text: root.widgetController ? root.firstVariant(root.widgetController.gainWasteValueString)
                                                : qsTrId("dummy_unknown")
                }
                Image { source: "/images/icon-goldcoin.png" }
            }
            RowLayout {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: qsTrId(root.prefix + "per_hour"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Text {
                    objectName: "perHourText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    color: DravoStyle.textColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                    textFormat: Text.PlainText
                    text: root.widgetController ? root.firstVariant(root.widgetController.gainWastePerHourString)
                                                : qsTrId("dummy_unknown")
                }
                Image { source: "/images/icon-goldcoin.png" }
            }
            GridView {
                id: grid

                objectName: "itemGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: 34 * Math.ceil(count / 4)
                visible: count > 0
                interactive: false
                cellWidth: 38
                cellHeight: 34
                model: root.widgetController ? root.widgetController.displayedItems : null
                delegate: Item {
                    width: 32
                    height: 32
                    ContainerSlot {
                        objectName: root.imagePrefix + "Slot" + index
                        anchors.fill: parent
                        slotBackgroundVisible: false
                        mouseAreaEnabled: false
                        objectAppearanceInstanceTypeId: model.appearanceId
                        objectAppearanceInstanceCumulativeCount: model.itemCount
                        slotText: root.fittingCount(model.itemCountString, width)
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    // Item names come from the server: shown as plain text.
                    DravoToolTip {
                        visible: hover.containsMouse
                        delay: 300
                        contentItem: Text {
                            textFormat: Text.PlainText
                            color: DravoStyle.captionTextColor
                            font.pixelSize: DravoStyle.fontSizeNormal
                            text: qsTrId(root.prefix + "item_name_and_value").arg(model.itemName)
                                  .arg(model.itemValueString).arg(model.itemValueForCountString)
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.widgetController ? root.widgetController.isGaugeVisible : false
                RowLayout {
                    Layout.fillWidth: true
                    Text { textFormat: Text.PlainText; text: qsTrId(root.prefix + "target_value"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        color: DravoStyle.textColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                        textFormat: Text.PlainText
                        text: root.widgetController
                              ? root.firstVariant(root.widgetController.gaugeTargetValueString) : ""
                    }
                    Image { source: "/images/icon-goldcoin.png" }
                }
                AnalyticsGauge {
                    objectName: "gauge"
                    Layout.fillWidth: true
                    value: root.widgetController ? root.widgetController.gainWastePerHour : 0
                    valueText: root.widgetController ? root.widgetController.gainWastePerHourString : ""
                    target: root.widgetController ? root.widgetController.gaugeTargetValue : 0
                    targetText: root.widgetController ? root.widgetController.gaugeTargetValueString : ""
                    mirror: root.widgetController ? root.widgetController.isGaugeMirrored : false
                    onRightClicked: root.widgetController.requestGaugeContextMenu()
                }
            }
            AnalyticsGraph {
                objectName: "graph"
                Layout.fillWidth: true
                visible: root.widgetController ? root.widgetController.isGraphVisible : false
                xLabel: qsTrId("minutes")
                yLabel: qsTrId(root.prefix + "graph_y")
                yMax: root.widgetController ? root.widgetController.gainWasteGraphMaxY : 1
                values: root.widgetController ? root.widgetController.gainWasteHistory : []
                onRightClicked: root.widgetController.requestGraphContextMenu()
            }
        }
    }

    Lenshelp {
        objectName: "lootAndWasteLenshelp"
        anchors.fill: parent
        caption: qsTrId(root.prefix + "lenshelp_caption")
        content: qsTrId(root.prefix + "lenshelp")
    }
}

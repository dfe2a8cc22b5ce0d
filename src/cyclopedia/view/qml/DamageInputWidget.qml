import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The damage the character takes. Source names come from the server and are
// shown as plain text.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("damageinput_options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.onShowContextMenu()

    readonly property QtObject c: widgetController

    title: qsTrId("damageinput_caption_short")
    iconSource: "/images/skin/classic/icon-defensiveanalyser-widget.png"
    minContentHeight: 50
    initialContentHeight: 220

    // One damage type's row; the roles come in as required properties, since
    // a delegate's "model" would name the repeater's own model here.
    component TypeRow: RowLayout {
        required property url typeImage
        required property string typeName
        required property string damageValueString
        required property string percentageFromTotalString

        Layout.fillWidth: true
        Image {
            Layout.preferredWidth: 11
            Layout.preferredHeight: 11
            source: typeImage
            ToolTip.visible: typeHover.containsMouse
            ToolTip.text: typeName
            MouseArea { id: typeHover; anchors.fill: parent; hoverEnabled: true }
        }
        Text {
            Layout.fillWidth: true
            color: DravoStyle.textColor
            font.pixelSize: DravoStyle.fontSizeCompact
            textFormat: Text.PlainText
            text: qsTrId("damageinput_damage_with_percentage").arg(damageValueString)
                  .arg(percentageFromTotalString)
        }
    }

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
            onClicked: if (root.c) root.c.onShowContextMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            Text { text: qsTrId("damageinput_summary_caption"); color: DravoStyle.captionTextColor; font.pixelSize: DravoStyle.fontSizeNormal; font.bold: true }
            RowLayout {
                Layout.fillWidth: true
                Text { text: qsTrId("damageinput_total"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Text {
                    objectName: "totalDamage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    color: DravoStyle.textColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                    textFormat: Text.PlainText
                    text: root.c ? root.c.totalDamageString : qsTrId("dummy_unknown")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text { text: qsTrId("damageinput_maximum"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    color: DravoStyle.textColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                    textFormat: Text.PlainText
                    text: root.c ? root.c.maxDpsTakenString : qsTrId("dummy_unknown")
                }
            }
            AnalyticsGraph {
                Layout.fillWidth: true
                visible: root.c ? root.c.showDamageGraph : false
                xLabel: qsTrId("minutes")
                yLabel: qsTrId("damageinput_graph_damage_label")
                xMin: root.c && root.c.showSessionValues ? -60 : -4
                yMax: root.c ? root.c.damageTakenGraphMaxY : 1
                values: root.c ? root.c.damageGraphModel : []
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.c ? root.c.showDamageTypeList : false
                Text { text: qsTrId("damageinput_damagetype_caption"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Repeater {
                    id: typeRows

                    model: root.c ? root.c.damageTypesModel : null
                    delegate: TypeRow {}
                }
                Text {
                    visible: typeRows.count === 0
                    text: qsTrId("damageinput_nodata")
                    color: DravoStyle.disabledTextColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.c ? root.c.showDamageSourceList : false
                Text { text: qsTrId("damageinput_damagesource_caption"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Repeater {
                    id: sourceRows

                    model: root.c ? root.c.damageSourcesModel : null
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                            text: model.sourceName
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.c.onDamageSourceDetailsRequested(model.sourceName)
                            }
                        }
                        Text {
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                            textFormat: Text.PlainText
                            text: qsTrId("damageinput_damage_percentage_only").arg(model.percentageFromTotalString)
                            ToolTip.visible: sourceHover.containsMouse
                            ToolTip.text: qsTrId("damageinput_damage_absolute").arg(model.damageValueString)
                            MouseArea { id: sourceHover; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                }
                Text {
                    visible: sourceRows.count === 0
                    text: qsTrId("damageinput_nodata")
                    color: DravoStyle.disabledTextColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: detailRows.count > 0
                    Text {
                        textFormat: Text.PlainText
                        color: DravoStyle.captionTextColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                        font.bold: true
                        text: root.c ? root.c.detailedDamageSource : ""
                        MouseArea { anchors.fill: parent; onClicked: root.c.onDamageSourceDetailsRequested("") }
                    }
                    Repeater {
                        id: detailRows

                        model: root.c ? root.c.damageTypesFromSourceModel : null
                        delegate: TypeRow {}
                    }
                }
            }
        }
    }

    Lenshelp {
        objectName: "damageInputLenshelp"
        anchors.fill: parent
        caption: qsTrId("damageinput_caption")
        content: qsTrId("damageinput_lenshelp")
    }
}

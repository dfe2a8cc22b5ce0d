import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The damage and healing the character deals out.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("impact_options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.onShowContextMenu()

    title: qsTrId("impact_caption")
    iconSource: "/images/skin/classic/icon-impactanalyser-widget.png"
    minContentHeight: 93
    initialContentHeight: 508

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
            onClicked: if (root.widgetController) root.widgetController.onShowContextMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginRelated

            ImpactView {
                objectName: "damageView"
                Layout.fillWidth: true
                controller: root.widgetController
                abbreviation: "dps"
                caption: qsTrId("damage")
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: root.widgetController ? root.widgetController.isDamageTypesVisible : false
                Text { text: qsTrId("impact_typed_damage_caption"); color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
                Repeater {
                    id: typedRepeater

                    objectName: "typedDamage"
                    model: root.widgetController ? root.widgetController.typedDamageModel : null
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        Image { source: model.typeImage; Layout.preferredWidth: 11; Layout.preferredHeight: 11 }
                        Text {
                            Layout.fillWidth: true
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                            textFormat: Text.PlainText
                            text: qsTrId("impact_typed_damage").arg(model.valueString)
                                  .arg(model.percentageFromTotalString)
                        }
                    }
                }
                Text {
                    visible: typedRepeater.count === 0
                    text: qsTrId("impact_typed_no_data")
                    color: DravoStyle.disabledTextColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: DravoStyle.innerFrameColor }
            ImpactView {
                objectName: "healingView"
                Layout.fillWidth: true
                controller: root.widgetController
                abbreviation: "hps"
                caption: qsTrId("healing")
            }
        }
    }

    Lenshelp {
        objectName: "impactLenshelp"
        anchors.fill: parent
        caption: qsTrId("impact_caption")
        content: qsTrId("impact_lenshelp")
    }
}

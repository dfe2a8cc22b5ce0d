import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The status bar above or below the game view: hit points and mana, the
// experience, the chosen skills in two columns and the player states.
Rectangle {
    id: root

    property QtObject statusController: null
    property bool sideStrip: false
    property bool rightSide: false

    readonly property int style: statusController ? statusController.dialogStyle : StatusBarController.Default
    readonly property bool parallel: style === StatusBarController.Parallel
    readonly property bool compact: style === StatusBarController.Compact

    objectName: "statusBar"
    implicitHeight: sideStrip ? 300 : content.implicitHeight + 6
    implicitWidth: sideStrip ? content.implicitWidth + 6 : 300
    color: DravoStyle.statusBarColor
    border.color: DravoStyle.statusBarFrameColor
    // Nothing of the strip may cover the sidebars beside the map.
    clip: true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        hoverEnabled: true
        onClicked: if (root.statusController) root.statusController.requestContextMenu()
        ToolTip.text: qsTrId("right_click_for_more_options_tooltip")
        ToolTip.visible: containsMouse
        ToolTip.delay: 1000
    }

    Grid {
        id: content

        anchors.fill: parent
        anchors.margins: 3
        flow: root.sideStrip ? Grid.TopToBottom : Grid.LeftToRight
        layoutDirection: root.rightSide ? Qt.RightToLeft : Qt.LeftToRight
        columns: root.sideStrip ? 1 : 4
        rows: root.sideStrip ? 4 : 1
        spacing: DravoStyle.marginRelated

        Loader {
            objectName: "healthManaLoader"
            width: root.sideStrip ? item && item.implicitWidth : Math.max(200, root.width / 3)
            height: root.sideStrip ? Math.max(200, root.height / 3) : (item ? item.implicitHeight : 14)
            source: root.parallel ? (root.sideStrip ? "StatusBarHealthManaParallelSides.qml"
                                                    : "StatusBarHealthManaParallel.qml")
                                  : (root.sideStrip ? "StatusBarHealthManaSides.qml" : "StatusBarHealthMana.qml")
            onLoaded: {
                item.statusController = Qt.binding(function() { return root.statusController })
                item.rightSide = root.rightSide
            }
        }

        StatusBarSkill {
            objectName: "experienceSkill"
            visible: root.statusController !== null && root.statusController.xpSkill !== null
            entry: root.statusController ? root.statusController.xpSkill : null
            showValue: !root.compact
            useAdditionalValue: true
            width: 110
            onStoreClicked: root.statusController.onClickedOpenStoreXPBoost()
            showStoreButton: true
        }

        Grid {
            objectName: "skillGrid"
            columns: root.sideStrip ? 1 : 2
            spacing: DravoStyle.marginNarrow

            Repeater {
                model: root.statusController ? root.statusController.skillList : []
                delegate: StatusBarSkill {
                    entry: modelData
                    showValue: !root.compact
                    width: 90
                }
            }
        }

        StatusBarSkill {
            objectName: "remainingSkill"
            visible: entry !== null
            entry: root.statusController ? root.statusController.remainingSkill : null
            showValue: !root.compact
            width: 184
        }

        Row {
            objectName: "playerStates"
            spacing: 1

            Repeater {
                model: root.statusController ? root.statusController.playerStates : []
                delegate: Image {
                    source: modelData.imageSource
                    width: 11
                    height: 11
                    ToolTip.text: modelData.tooltip
                }
            }
        }
    }
}

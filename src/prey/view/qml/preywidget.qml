import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents/PreyRichText.js" as PreyRichText
import "qrc:/qmlcomponents"

// The prey slots and hunting tasks in a sidebar, one line per unlocked slot;
// a click opens the prey dialog at the matching page.
DravoSidebarWidget {
    id: root

    readonly property QtObject controller: widgetController


    title: qsTrId("prey_caption")
    iconSource: "/images/skin/classic/icon-prey-widget.png"
    readonly property int lineHeight: 22

    // The first slot whole below its heading; the rest scrolls.
    minContentHeight: 2 * 4 + heightOfFirstRows(column, 1) + DravoStyle.marginNarrow + lineHeight
    initialContentHeight: 190

    Flickable {
        anchors.fill: parent
        anchors.margins: 4
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: DravoStyle.marginNarrow

            Text { color: DravoStyle.labelTextColor; font.bold: true; font.pixelSize: DravoStyle.fontSizeCompact; text: "Prey Creatures" }
            Column {
                objectName: "preyWidgetPreys"
                Layout.fillWidth: true
                spacing: DravoStyle.marginNarrow
                Repeater {
                    model: root.controller ? root.controller.preyList : null
                    delegate: Item {
                        id: preyLine

                        objectName: "preyWidgetPrey_" + index
                        width: parent.width
                        height: root.lineHeight
                        visible: !model.prey.isLocked

                        RowLayout {
                            anchors.fill: parent
                            spacing: DravoStyle.marginRelated
                            PreyMonsterLook {
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                placeholder: "/images/prey-noprey-small.png"
                                outfitId: model.prey.isActive ? model.prey.monsterOutfitId : 0
                                headColor: model.prey.monsterHeadColor
                                torsoColor: model.prey.monsterTorsoColor
                                legsColor: model.prey.monsterLegsColor
                                detailColor: model.prey.monsterDetailColor
                                firstAddOn: model.prey.monsterFirstAddOn
                                secondAddOn: model.prey.monsterSecondAddOn
                            }
                            Image { source: model.prey.bonusIconSmall }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Text {
                                    objectName: "preyWidgetPreyName_" + index
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    color: DravoStyle.textColor
                                    font.pixelSize: DravoStyle.fontSizeCompact
                                    text: model.prey.isActive ? model.prey.monsterName : qsTrId("prey_inactive")
                                }
                                ProgressBar {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 4
                                    value: model.prey.isActive ? model.prey.timeLeftProgress : 0
                                }
                            }
                            Image {
                                source: model.prey.automaticPreyExtendType === PreyEnums.EPreyAutomaticExtendType.BonusReroll
                                        ? (root.controller && root.controller.bonusRerollpossible
                                           ? "/images/prey-auto-reroll-enabled.png" : "/images/prey-auto-reroll-enabled-failing.png")
                                        : model.prey.automaticPreyExtendType === PreyEnums.EPreyAutomaticExtendType.LockPrey
                                        ? (root.controller && root.controller.lockPreyPossible
                                           ? "/images/prey-lock-prey-enabled.png" : "/images/prey-lock-prey-enabled-failing.png")
                                        : "/images/prey-auto-extend-disabled.png"
                            }
                        }
                        ToolTip.visible: preyHover.hovered
                        ToolTip.text: model.prey.isActive
                            ? qsTrId("prey_hover_prey_view_active").arg(PreyRichText.escaped(model.prey.monsterName)).arg(model.prey.timeLeft)
                                  .arg(model.prey.bonusGradeText).arg(model.prey.bonusTypeText)
                                  + "<br>" + model.prey.automaticExtendTypeText + "<br>" + model.prey.preyDescription
                                  + "<br>" + qsTrId("prey_widget_tooltip_click_widget")
                            : qsTrId("prey_widget_tooltip_inactive")
                        // The hover texts' lines around the escaped creature name.
                        SharedToolTip.textFormat: Text.StyledText
                        HoverHandler { id: preyHover }
                        // The dialog opens over the line, which then hears no more of the
                        // pointer: its tooltip would stay over the dialog's buttons.
                        TapHandler {
                            onTapped: {
                                preyLine.ToolTip.hide()
                                if (root.controller)
                                    root.controller.requestOpenPreyDialog()
                            }
                        }
                    }
                }
            }

            Text { color: DravoStyle.labelTextColor; font.bold: true; font.pixelSize: DravoStyle.fontSizeCompact; text: "Hunting Tasks" }
            Column {
                objectName: "preyWidgetTasks"
                Layout.fillWidth: true
                spacing: DravoStyle.marginNarrow
                Repeater {
                    model: root.controller ? root.controller.preyHuntingTaskList : null
                    delegate: Item {
                        id: taskLine
                        objectName: "preyWidgetTask_" + index
                        width: parent.width
                        height: root.lineHeight
                        visible: task.slotState !== PreyEnums.EPreyHuntingTaskState.Locked

                        HuntingTaskHelper {
                            id: task
                            controller: model.taskSlot
                        }
                        RowLayout {
                            anchors.fill: parent
                            spacing: DravoStyle.marginRelated
                            Image { source: "/images/preyhuntingtask-tokens.png" }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Text {
                                    objectName: "preyWidgetTaskName_" + index
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    color: DravoStyle.textColor
                                    font.pixelSize: DravoStyle.fontSizeCompact
                                    text: task.hunting ? task.selectedRaceName
                                        : task.slotState === PreyEnums.EPreyHuntingTaskState.Exhausted ? qsTrId("preyhuntingtask_exhausted_caption")
                                        : qsTrId("prey_inactive")
                                }
                                ProgressBar {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 4
                                    value: task.hunting ? task.huntProgress : 0
                                }
                            }
                        }
                        ToolTip.visible: taskHover.hovered
                        ToolTip.text: task.hunting
                            ? qsTrId("preyhuntingtask_hover_running").arg(PreyRichText.escaped(task.selectedRaceName)).arg(task.amountHunted)
                                  .arg(task.amountToHunt).arg(task.rewardRating).arg(task.rewardTokens)
                                  + "<br>" + qsTrId("preyhuntingtask_widget_tooltip_click_widget")
                            : task.slotState === PreyEnums.EPreyHuntingTaskState.Exhausted ? qsTrId("preyhuntingtask_widget_tooltip_exhausted")
                            : qsTrId("preyhuntingtask_widget_tooltip_inactive")
                        SharedToolTip.textFormat: Text.StyledText
                        HoverHandler { id: taskHover }
                        TapHandler {
                            onTapped: {
                                taskLine.ToolTip.hide()
                                if (root.controller)
                                    root.controller.requestOpenPreyHuntingTasksDialog()
                            }
                        }
                    }
                }
            }
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("preywidget_lenshelp_caption")
        content: qsTrId("preywidget_lenshelp")
    }
}

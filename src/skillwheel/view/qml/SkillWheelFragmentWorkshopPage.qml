import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The fragment workshop tab: the selected mod's four grades with the button
// that raises it, and the character's mods 30 to a page, searched and
// filtered.
Item {
    id: root

    property QtObject controller
    property bool isPremium: false
    readonly property bool canBeChanged: controller ? controller.canBeChanged : false
    readonly property QtObject mods: controller ? controller.modList : null
    readonly property QtObject filter: mods ? mods.sourceModel : null
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property real gold: balances ? balances.totalGoldBalance : 0
    readonly property var selectedMod: selection.currentRow
    readonly property int filteredMods: {
        selection.revision
        return filter ? filter.rowCount() : 0
    }
    readonly property int grade: selectedMod ? selectedMod.grade : 0
    readonly property int selectedModId: selectedMod ? selectedMod.modID : -1
    readonly property bool selectedModIsBasic: selectedMod ? selectedMod.isBasicMod : false
    readonly property int goldCost: !selectedMod || !controller ? 0
        : selectedMod.isBasicMod ? controller.getGoldCostsForBasicModWithGrade(grade) : controller.getGoldCostsForSupremeModWithGrade(grade)
    readonly property int fragmentCost: controller && selectedMod ? controller.getFragmentCostsForGrade(grade) : 0
    readonly property int fragments: !balances || !selectedMod ? 0
        : selectedMod.isBasicMod ? balances.lesserFragmentCount : balances.greaterFragmentCount
    property int animationFrame: 0

    function reasons(list) {
        return list.filter(function(entry) { return entry.shown }).map(function(entry) { return entry.text }).join("\n")
    }

    objectName: "skillWheelFragmentWorkshopPage"
    // The page is made anew on each visit, over a list already filled: no
    // rows arrive to choose the first one, and without a chosen mod the
    // panel would say that none matches above a grid full of them.
    Component.onCompleted: Qt.callLater(function() {
        selection.follow()
        selection.chooseFirstWhenNone()
    })

    SkillWheelListSelection {
        id: selection

        model: root.mods
        chosenIndex: root.controller ? root.controller.selectedModIndex : undefined
        onRowChosen: {
            root.animationFrame = 0
            gradeAnimation.restart()
            if (root.controller)
                root.controller.selectedModIndex = index
        }
    }
    Timer {
        id: gradeAnimation

        interval: 150
        repeat: true
        running: root.visible && root.selectedMod !== null
        onTriggered: root.animationFrame = (root.animationFrame + 1) % 27
    }

    RowLayout {
        anchors.fill: parent
        spacing: 10

        // The selected mod's grades.
        ColumnLayout {
            objectName: "skillWheelWorkshopModDetails"
            Layout.preferredWidth: 352
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            Label { text: qsTrId("skill_wheel_fragment_workshop_enhance_mod_grade_caption"); font.bold: true; color: DravoStyle.textColor }
            Label {
                objectName: "skillWheelWorkshopNoMod"
                visible: root.selectedMod === null
                text: qsTrId("skill_wheel_fragment_workshop_no_filtered_mods")
                color: DravoStyle.secondaryTextColor
            }
            Label {
                objectName: "skillWheelWorkshopAugmentName"
                visible: root.selectedMod !== null
                textFormat: Text.PlainText
                text: root.selectedMod ? root.selectedMod.augmentName : ""
                color: DravoStyle.highlightColor
            }
            Repeater {
                // Top to bottom grade 4 to 1.
                model: root.selectedMod ? [
                    { level: 4, kind: "top", bonus: root.selectedMod.grade4Bonus, text: "skill_wheel_atelier_grade_4_text" },
                    { level: 3, kind: "mid", bonus: root.selectedMod.grade3Bonus, text: "skill_wheel_atelier_grade_3_text" },
                    { level: 2, kind: "mid", bonus: root.selectedMod.grade2Bonus, text: "skill_wheel_atelier_grade_2_text" },
                    { level: 1, kind: "bottom", bonus: root.selectedMod.grade1Bonus, text: "skill_wheel_atelier_grade_1_text" }
                ] : []

                RowLayout {
                    readonly property bool reached: root.grade >= modelData.level - 1

                    objectName: "skillWheelWorkshopGrade_" + modelData.level
                    spacing: DravoStyle.marginUnrelated

                    Column {
                        Item {
                            width: 48
                            height: 48

                            Image {
                                anchors.fill: parent
                                source: parent.parent.parent.reached ? "image://backdrop-grades-circle-" + modelData.kind + "/" + root.animationFrame
                                                                     : "/images/skillwheel/backdrop_grades_circle_" + modelData.kind + ".png"
                            }
                            Image {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                opacity: parent.parent.parent.reached ? 1.0 : 0.4
                                source: root.controller ? root.controller.getModGradeImageSource(modelData.level - 1) : ""
                            }
                            Image {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                opacity: parent.parent.parent.reached ? 1.0 : 0.4
                                source: root.selectedMod ? root.selectedMod.modImageSource : ""
                            }
                        }
                        Image {
                            visible: modelData.level > 1
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: parent.parent.reached ? "image://backdrop-grades-line/" + root.animationFrame
                                                          : "/images/skillwheel/backdrop_grades_line.png"
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.text).arg(modelData.bonus)
                        color: root.grade === modelData.level - 1 ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
                        wrapMode: Text.WordWrap
                    }
                }
            }
            // The button above its two prices, each named beside it.
            ColumnLayout {
                id: enhancing

                visible: root.selectedMod !== null && root.grade < 3
                spacing: 6

                readonly property bool goldEnough: root.goldCost <= root.gold
                readonly property bool fragmentsEnough: root.fragmentCost <= root.fragments

                DravoButton {
                    objectName: "skillWheelWorkshopEnhance"
                    text: qsTrId("skill_wheel_atelier_enhance")
                    enabled: enhancing.goldEnough && enhancing.fragmentsEnough && root.isPremium && root.canBeChanged
                    ToolTip.visible: hovered && !enabled
                    ToolTip.text: root.reasons([
                        { shown: !enhancing.goldEnough, text: qsTrId("skill_wheel_atelier_enhance_insufficient_money") },
                        { shown: !enhancing.fragmentsEnough && root.selectedMod && root.selectedMod.isBasicMod, text: qsTrId("skill_wheel_atelier_enhance_insufficient_lesser_fragments") },
                        { shown: !enhancing.fragmentsEnough && root.selectedMod && !root.selectedMod.isBasicMod, text: qsTrId("skill_wheel_atelier_enhance_insufficient_greater_fragments") },
                        { shown: !root.isPremium, text: qsTrId("skill_wheel_atelier_enhance_not_premium") },
                        { shown: !root.canBeChanged, text: qsTrId("skill_wheel_atelier_enhance_not_in_temple") },
                        { shown: root.grade >= 3, text: qsTrId("skill_wheel_atelier_enhance_already_max_grade") }])
                    onClicked: root.controller.enhanceModGrade(root.selectedMod.isBasicMod, root.selectedMod.modID)
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 6
                    rowSpacing: 2

                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("skill_wheel_dialog_balance_gold")
                        color: DravoStyle.labelTextColor
                    }
                    SkillWheelCostView {
                        objectName: "skillWheelWorkshopGoldCost"
                        cost: root.goldCost
                        balance: root.gold
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId(root.selectedMod && root.selectedMod.isBasicMod ? "skill_wheel_fragment_workshop_lesser_fragments"
                                                                                     : "skill_wheel_fragment_workshop_greater_fragments")
                        color: DravoStyle.labelTextColor
                    }
                    SkillWheelCostView {
                        objectName: "skillWheelWorkshopFragmentCost"
                        cost: root.fragmentCost
                        balance: root.fragments
                        iconSource: ""
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }

        // The mods.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            RowLayout {
                spacing: 6

                TextField {
                    objectName: "skillWheelWorkshopSearch"
                    Layout.preferredWidth: 180
                    text: root.filter ? root.filter.filterModName : ""
                    selectByMouse: true
                    onTextEdited: root.filter.filterModName = text
                    // Enter would close the dialog.
                    Keys.onReturnPressed: event.accepted = true
                    Keys.onEnterPressed: event.accepted = true
                }
                ComboBox {
                    objectName: "skillWheelWorkshopFilter"
                    Layout.preferredWidth: 160
                    model: [qsTrId("skill_wheel_fragment_workshop_mods_filter_all"), qsTrId("skill_wheel_fragment_workshop_mods_filter_basic"),
                        qsTrId("skill_wheel_fragment_workshop_mods_filter_supreme"), qsTrId("skill_wheel_fragment_workshop_mods_filter_socketed"),
                        qsTrId("skill_wheel_fragment_workshop_mods_filter_grade1"), qsTrId("skill_wheel_fragment_workshop_mods_filter_grade2"),
                        qsTrId("skill_wheel_fragment_workshop_mods_filter_grade3"), qsTrId("skill_wheel_fragment_workshop_mods_filter_grade4")]
                    currentIndex: root.controller ? root.controller.filterMods : 0
                    onActivated: root.controller.filterMods = index
                }
            }
            GridView {
                id: modGrid

                objectName: "skillWheelWorkshopMods"
                Layout.preferredWidth: 5 * cellWidth
                Layout.preferredHeight: 6 * cellHeight
                interactive: false
                cellWidth: 72
                cellHeight: 70
                model: root.mods
                delegate: Rectangle {
                    readonly property int modId: model.modID
                    readonly property bool basicMod: model.isBasicMod
                    readonly property int grade: model.grade
                    readonly property bool selected: selection.currentIndex.valid && selection.currentIndex.row === index

                    objectName: "skillWheelWorkshopMod_" + index
                    width: modGrid.cellWidth - 4
                    height: modGrid.cellHeight - 4
                    color: DravoStyle.gemCellColor
                    border.color: selected ? DravoStyle.selectedFrameColor : DravoStyle.unselectedFrameColor
                    border.width: selected ? 2 : 1

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: selection.selectRow(index)
                        ToolTip.visible: containsMouse
                        ToolTip.text: model.modName
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        source: root.controller ? root.controller.getModGradeImageSource(model.grade) : ""
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        source: model.modImageSource
                    }
                    Image {
                        x: 2
                        y: 2
                        visible: model.isSocketed
                        source: "/images/skillwheel/icon-socketed.png"

                        MouseArea { id: socketedMouse; anchors.fill: parent; hoverEnabled: true }
                        ToolTip.visible: socketedMouse.containsMouse
                        ToolTip.text: qsTrId("skill_wheel_fragment_workshop_socketed_tooltip")
                    }
                    Label {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        visible: model.amountOnGemsInAtelier > 0
                        textFormat: Text.PlainText
                        text: qsTrId("skill_wheel_fragment_workshop_amount_text").arg(model.amountOnGemsInAtelier)
                        color: DravoStyle.activeTextColor

                        MouseArea { id: amountMouse; anchors.fill: parent; hoverEnabled: true }
                        ToolTip.visible: amountMouse.containsMouse
                        ToolTip.text: qsTrId("skill_wheel_fragment_workshop_amount_tooltip")
                    }
                }
            }
            RowLayout {
                spacing: 6

                DravoButton {
                    objectName: "skillWheelWorkshopPreviousPage"
                    text: "<"
                    enabled: root.mods ? root.mods.hasPreviousPage : false
                    onClicked: root.mods.currentPage = root.mods.currentPage - 1
                }
                Label {
                    objectName: "skillWheelWorkshopPageCount"
                    textFormat: Text.PlainText
                    text: root.mods ? qsTrId("skill_wheel_fragment_workshop_page_count_total").arg(root.mods.currentPage).arg(root.mods.numberOfPages).arg(root.filteredMods) : ""
                    color: DravoStyle.activeTextColor
                }
                DravoButton {
                    objectName: "skillWheelWorkshopNextPage"
                    text: ">"
                    enabled: root.mods ? root.mods.hasNextPage : false
                    onClicked: root.mods.currentPage = root.mods.currentPage + 1
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The wheel tab: the wheel and its points, the panes of what is selected or
// pointed at with the point buttons, and the summaries and presets.
Item {
    id: root

    property QtObject controller
    property bool isPremium: false
    readonly property QtObject tileInformation: !controller ? null
        : (controller.board.hoveredTileInformation.maximumSkillPoints > 0 ? controller.board.hoveredTileInformation : controller.board.selectedTileInformation)
    readonly property QtObject largePerkInformation: !controller ? null
        : (controller.board.hoveredLargePerkInformation.perkName !== "" ? controller.board.hoveredLargePerkInformation : controller.board.selectedLargePerkInformation)
    readonly property QtObject vesselInformation: !controller ? null
        : (controller.board.hoveredVesselInformation.vesselActivation !== "" ? controller.board.hoveredVesselInformation : controller.board.selectedVesselInformation)
    readonly property int available: controller ? Math.max(0, controller.totalSkillPoints - controller.spentSkillPoints) : 0
    // The point buttons act on the selected tile, the gem button on the selected vessel.
    readonly property int selectedTile: controller ? controller.board.selectedTile : -1
    readonly property int selectedQuarter: controller ? controller.board.selectedVessel : -1

    objectName: "skillWheelPage"

    RowLayout {
        anchors.fill: parent
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 6

            // The wheel as large as the page leaves room for beside its
            // points: over a lower page it is drawn smaller, but whole.
            Item {
                readonly property real fit: Math.max(0.5, Math.min(1, (root.height - points.implicitHeight
                                                                       - parent.spacing) / wheel.implicitHeight))

                implicitWidth: wheel.implicitWidth * fit
                implicitHeight: wheel.implicitHeight * fit

                SkillWheel {
                    id: wheel

                    objectName: "skillWheel"
                    controller: root.controller
                    transformOrigin: Item.TopLeft
                    scale: parent.fit
                }
            }
            Label {
                id: points

                objectName: "skillWheelPoints"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTrId("skill_wheel_skill_promotion_points_captions") + "\n"
                    + qsTrId("count_slash_total").arg(root.available).arg(root.controller ? root.controller.totalSkillPoints : 0)
                color: DravoStyle.activeTextColor
                ToolTip.text: root.controller ? qsTrId("skill_wheel_skill_promotion_points_header_tooltip")
                    .arg(root.controller.regularSkillPoints).arg(root.controller.modGradesSkillPoints)
                    .arg(root.controller.totalModGradesSkillPoints).arg(root.controller.specialSkillPoints)
                    + (root.controller.bonusPointItemNames !== ""
                       ? qsTrId("skill_wheel_skill_promotion_points_bonus_items_tooltip").arg(root.controller.bonusPointItemNames) : "") : ""
                ToolTip.visible: pointsMouse.containsMouse

                MouseArea { id: pointsMouse; anchors.fill: parent; hoverEnabled: true }
            }
        }

        // A filled tile, perk or vessel pane can be taller than the page: the
        // panes scroll rather than push the page over the dialog's buttons.
        Flickable {
            id: panes

            objectName: "skillWheelPanes"
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            contentWidth: width
            // The column's height, which follows its implicit height once it is
            // laid out: asked for the implicit height itself, the column lays
            // its panes out first and reports a new height while this one is
            // being set.
            contentHeight: paneColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: panesBar }

            ColumnLayout {
                id: paneColumn

                // Clear of the bar, which stays while the panes hold more.
                width: panes.width - panesBar.room
                // Narrow: with nothing chosen the panes show all they hold in
                // the least height the page is laid out in.
                spacing: DravoStyle.marginNarrow

                SkillWheelTileInformation {
                    Layout.fillWidth: true
                    informationSet: root.tileInformation
                }
                RowLayout {
                    objectName: "skillWheelPointButtons"
                    readonly property int tile: root.controller && root.controller.board.selectedTileInformation.maximumSkillPoints > 0 ? root.selectedTile : -1

                    // Four buttons share the pane's width, so that the pane stays clear of the summaries.
                    Layout.fillWidth: true
                    spacing: DravoStyle.marginRelated
                    // A model of plain values: a function in a model's entry does not reach the delegate.
                    Repeater {
                        model: [
                            { name: "Fill", label: ">>", increases: true },
                            { name: "Add", label: "+", increases: true },
                            { name: "Remove", label: "-", increases: false },
                            { name: "Clear", label: "<<", increases: false }
                        ]

                        DravoButton {
                            objectName: "skillWheel" + modelData.name + "Button"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 60
                            text: modelData.label
                            // While the page closes, its model goes before its buttons.
                            enabled: root.controller !== null && root.selectedTile >= 0 && modelData
                                     && (modelData.increases ? root.controller.board.selectedTileInformation.canBeIncreased
                                                             : root.controller.board.selectedTileInformation.canBeDecreased)
                            onClicked: {
                                const modifiers = Qt.application.keyboardModifiers
                                switch (modelData.name) {
                                case "Fill": root.controller.fillSkill(root.selectedTile); break
                                case "Add": root.controller.addToSkill(root.selectedTile, modifiers); break
                                case "Remove": root.controller.removeFromSkill(root.selectedTile, modifiers); break
                                case "Clear": root.controller.clearSkill(root.selectedTile); break
                                }
                            }
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTrId("skill_wheel_dialog_right_click_fillorreset_hint") + " " + qsTrId("skill_wheel_dialog_right_click_fillorreset_stepsize_hint")
                    color: DravoStyle.hintTextColor
                    font.pixelSize: DravoStyle.fontSizeCompact
                }
                SkillWheelLargePerkInformation {
                    Layout.fillWidth: true
                    informationSet: root.largePerkInformation
                }
                SkillWheelVesselInformation {
                    Layout.fillWidth: true
                    informationSet: root.vesselInformation
                    isLocalPlayer: root.controller ? root.controller.isLocalPlayer : false
                    onChangeGemClicked: root.controller.changedGem(root.selectedQuarter)
                }
            }
        }

        // The right bar shows one of its pages at a time, chosen on its tabs:
        // the bonuses in four lists or in one, or the presets. The lists then
        // have the bar's height to themselves, which over the lower map of a
        // smaller window is no more than their rows take.
        ColumnLayout {
            id: summaries

            // The presets are the own wheel's, and only where points may be taken off.
            property bool presetsChosen: false
            readonly property bool showsPresets: presetsChosen && root.controller !== null && root.controller.canManagePresets
            readonly property bool split: root.controller !== null && !root.controller.board.showFullSummary
            // The lists are laid out in whole rows in the page's height (the
            // column's own height follows its items): what they share is
            // that height less the tabs and the gaps between all of them.
            readonly property real listSpace: root.height - summaryTabs.height - spacing * (split ? 4 : 1)
            // The small and the large perks show all their rows where the
            // page has room for them and a line of each of the other two;
            // on a lower page each gives up rows in proportion.
            readonly property real splitLeast: mediumSummary.heightFor(0) + vesselsSummary.heightFor(0)
            readonly property real fixedShare: Math.min(1, Math.max(0, listSpace - splitLeast)
                                                            / (smallSummary.fittedHeight + largeSummary.fittedHeight))
            // The medium perks and the vessels share what the small and the large perks leave.
            readonly property real splitSpace: listSpace - smallSummary.Layout.preferredHeight
                - largeSummary.Layout.preferredHeight

            // As wide whichever page it shows: the rest of the page's width.
            Layout.preferredWidth: 252
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            TabBar {
                id: summaryTabs

                objectName: "skillWheelSummaryTabs"
                Layout.fillWidth: true
                currentIndex: summaries.showsPresets ? 2 : (summaries.split ? 0 : 1)

                Repeater {
                    model: [
                        { name: "skillWheelSummaryTab", caption: "skill_wheel_dialog_summary_tab", tooltip: "" },
                        { name: "skillWheelShowFullSummary", caption: "skill_wheel_dialog_full_summary_tab", tooltip: "skill_wheel_dialog_show_full_summary" },
                        { name: "skillWheelPresetsTab", caption: "skill_wheel_dialog_presets_tab", tooltip: "" }
                    ]

                    // Low and narrow: the bar's three tabs share its width, and the lists its height.
                    DravoTabButton {
                        objectName: modelData.name
                        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
                        padding: 4
                        text: qsTrId(modelData.caption)
                        enabled: index < 2 || (root.controller !== null && root.controller.canManagePresets)
                        ToolTip.text: modelData.tooltip !== "" ? qsTrId(modelData.tooltip) : ""
                        ToolTip.visible: hovered && modelData.tooltip !== ""
                        onClicked: {
                            summaries.presetsChosen = index === 2
                            if (index < 2)
                                root.controller.board.setShowFullSummary(index === 1)
                        }
                    }
                }
            }
            SkillWheelSummaryList {
                visible: root.controller !== null && !summaries.split && !summaries.showsPresets
                Layout.fillWidth: true
                Layout.preferredHeight: heightFor(summaries.listSpace)
                listObjectName: "skillWheelFullSummary"
                model: root.controller ? root.controller.board.fullSummaryModel : null
            }
            // Every list shows whole rows and scrolls to the rest: the full
            // list as many as fit, the small and the large perks all of
            // theirs where there is room, the medium perks and the vessels
            // their first ones.
            SkillWheelSummaryList {
                id: smallSummary

                visible: summaries.split && !summaries.showsPresets
                Layout.fillWidth: true
                Layout.preferredHeight: heightFor(fittedHeight * summaries.fixedShare)
                listObjectName: "skillWheelSmallSummary"
                model: root.controller ? root.controller.board.smallPerkSummaryModel : null
            }
            SkillWheelSummaryList {
                id: mediumSummary

                visible: summaries.split && !summaries.showsPresets
                Layout.fillWidth: true
                Layout.preferredHeight: heightFor(summaries.splitSpace - vesselsSummary.Layout.preferredHeight)
                listObjectName: "skillWheelMediumSummary"
                model: root.controller ? root.controller.board.mediumPerkSummaryModel : null
                fittedRows: 6
            }
            SkillWheelSummaryList {
                id: vesselsSummary

                visible: summaries.split && !summaries.showsPresets
                Layout.fillWidth: true
                // Its share in whole rows; the medium perks take what its rows leave.
                Layout.preferredHeight: heightFor(summaries.splitSpace * fittedHeight
                    / (fittedHeight + mediumSummary.fittedHeight))
                listObjectName: "skillWheelVesselsSummary"
                model: root.controller ? root.controller.board.vesselsSummaryModel : null
                fittedRows: 4
            }
            SkillWheelSummaryList {
                id: largeSummary

                visible: summaries.split && !summaries.showsPresets
                Layout.fillWidth: true
                Layout.preferredHeight: heightFor(fittedHeight * summaries.fixedShare)
                listObjectName: "skillWheelLargeSummary"
                model: root.controller ? root.controller.board.largePerkSummaryModel : null
            }
            ListView {
                id: presets

                objectName: "skillWheelPresets"
                visible: summaries.showsPresets
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 80
                Layout.minimumHeight: 42
                clip: true
                model: root.controller ? root.controller.presets.presetsInfoModel : null
                delegate: Label {
                    width: presets.width
                    textFormat: Text.PlainText
                    text: model.name + "  (" + model.availablePoints + ")"
                    color: root.controller && model.name === root.controller.presets.currentPresetName ? DravoStyle.highlightColor : DravoStyle.secondaryTextColor

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.presets.selectPresetByName(model.name, false)
                    }
                }
            }
            // The rest of the bar, under the lists.
            Item {
                visible: !presets.visible
                Layout.fillHeight: true
            }
            GridLayout {
                id: presetButtons

                objectName: "skillWheelPresetButtons"
                visible: presets.visible
                Layout.fillWidth: true
                columns: 3
                columnSpacing: DravoStyle.marginRelated
                rowSpacing: DravoStyle.marginRelated

                Repeater {
                    model: root.controller ? [
                        { name: "New", label: "new", enabled: root.controller.presets.morePresetsPossible },
                        { name: "Rename", label: "rename", enabled: root.controller.presets.currentPresetName !== "" && !root.controller.presets.isPresetDirty },
                        { name: "Import", label: "import", enabled: root.controller.presets.morePresetsPossible },
                        { name: "Export", label: "export", enabled: root.controller.presets.currentPresetName !== "" },
                        { name: "Delete", label: "delete", enabled: root.controller.presets.currentPresetName !== "" && root.controller.presets.deletePresetsPossible }
                    ] : []

                    DravoButton {
                        objectName: "skillWheelPreset" + modelData.name
                        // Three a row: the column keeps the width the summaries leave it.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 80
                        leftPadding: 4
                        rightPadding: 4
                        text: qsTrId(modelData.label)
                        enabled: modelData.enabled
                        onClicked: {
                            switch (modelData.name) {
                            case "New": root.controller.presets.requestNewPresetClicked(); break
                            case "Rename": root.controller.presets.requestRenamePresetClicked(); break
                            case "Import": root.controller.presets.requestImportPresetClicked(); break
                            case "Export": root.controller.exporter.requestExportPresetClicked(); break
                            case "Delete": root.controller.presets.requestDeletePresetClicked(); break
                            }
                        }
                    }
                }
            }
        }
    }
}

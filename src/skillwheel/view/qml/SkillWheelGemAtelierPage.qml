import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The gem atelier tab: the four vessels' sockets, the selected gem with its
// mods and the buttons that socket, re-attune and dismantle it, the
// unrevealed gems to reveal, and the revealed gems 15 to a page.
Item {
    id: root

    property QtObject controller
    property bool isPremium: false
    readonly property bool canBeChanged: controller ? controller.canBeChanged : false
    readonly property QtObject gems: controller ? controller.gemInventory : null
    readonly property QtObject filter: gems ? gems.sourceModel : null
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property real gold: balances ? balances.totalGoldBalance : 0
    readonly property var selectedGem: selection.currentRow
    readonly property int selectedGemId: selectedGem ? selectedGem.gemId : -1
    readonly property int filteredGems: {
        selection.revision
        return filter ? filter.rowCount() : 0
    }

    function reasons(list) {
        return list.filter(function(entry) { return entry.shown }).map(function(entry) { return entry.text }).join("\n")
    }

    objectName: "skillWheelGemAtelierPage"

    SkillWheelListSelection {
        id: selection

        model: root.gems
        chosenIndex: root.controller ? root.controller.selectedGemIndex : undefined
        onRowChosen: {
            if (root.controller)
                root.controller.selectedGemIndex = index
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: 10
        rowSpacing: DravoStyle.marginUnrelated

        // The sockets of the four vessels.
        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.alignment: Qt.AlignTop
            spacing: DravoStyle.marginRelated

            Label { text: qsTrId("skill_wheel_atelier_sockets_caption"); font.bold: true; color: DravoStyle.textColor }
            Item {
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                Layout.alignment: Qt.AlignHCenter

                Image { anchors.fill: parent; source: "/images/skillwheel/socket-gematelier.png" }
                Repeater {
                    model: [
                        { domain: SkillWheelEnums.TopLeft, socket: root.controller ? root.controller.topLeftSocket : null, x: 14, y: 14 },
                        { domain: SkillWheelEnums.TopRight, socket: root.controller ? root.controller.topRightSocket : null, x: 72, y: 14 },
                        { domain: SkillWheelEnums.BottomLeft, socket: root.controller ? root.controller.bottomLeftSocket : null, x: 14, y: 72 },
                        { domain: SkillWheelEnums.BottomRight, socket: root.controller ? root.controller.bottomRightSocket : null, x: 72, y: 72 }
                    ]

                    SkillWheelGemSocket {
                        objectName: "skillWheelAtelierSocket_" + modelData.domain
                        x: modelData.x
                        y: modelData.y
                        socket: modelData.socket
                        selected: root.selectedGem !== null && modelData.socket !== null && modelData.socket.gemId === root.selectedGem.gemId
                        onSocketClicked: {
                            root.controller.selectGem(gemId)
                            root.filter.filterDomainAffinity = modelData.domain
                        }
                    }
                }
            }
        }

        // The selected gem.
        ColumnLayout {
            objectName: "skillWheelAtelierGemDetails"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: DravoStyle.marginRelated

            Label { text: qsTrId("skill_wheel_atelier_gemdetails_caption"); font.bold: true; color: DravoStyle.textColor }
            Label {
                visible: root.selectedGem === null
                text: qsTrId("skill_wheel_atelier_no_gem_selection")
                color: DravoStyle.secondaryTextColor
            }
            RowLayout {
                visible: root.selectedGem !== null
                spacing: DravoStyle.marginUnrelated

                Image {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    source: root.selectedGem ? root.selectedGem.gemImageSource : ""
                }
                ColumnLayout {
                    spacing: DravoStyle.marginNarrow

                    Label {
                        objectName: "skillWheelAtelierGemName"
                        textFormat: Text.PlainText
                        text: root.selectedGem ? root.selectedGem.gemName : ""
                        color: DravoStyle.highlightColor
                    }
                    Row {
                        spacing: DravoStyle.marginRelated
                        Label { text: qsTrId("skill_wheel_atelier_domain_affinity"); color: DravoStyle.secondaryTextColor }
                        Image { source: root.selectedGem ? root.selectedGem.domainAffinitySource : "" }
                    }
                }
            }
            Repeater {
                model: root.selectedGem ? [1, 2, 3] : []

                RowLayout {
                    readonly property string prefix: "mod" + modelData
                    // The selection may go before the rows do.
                    readonly property var gem: root.selectedGem || ({})
                    readonly property string icon: gem[prefix + "ImageSource"] ? gem[prefix + "ImageSource"].toString() : ""
                    readonly property bool shown: icon !== ""
                    readonly property bool active: gem[prefix + "Active"] || false
                    readonly property int grade: gem[prefix + "Grade"] || 0
                    readonly property int potential: gem[prefix + "PotentialGrade"] || 0

                    objectName: "skillWheelAtelierGemMod_" + modelData
                    visible: shown
                    spacing: 6

                    Item {
                        width: 32
                        height: 32
                        opacity: parent.active ? 1.0 : 0.45

                        Image { anchors.fill: parent; source: modMouse.containsMouse ? root.controller.getModGradeHighlightImageSource(parent.parent.grade) : root.controller.getModGradeImageSource(parent.parent.grade) }
                        Image { anchors.fill: parent; source: parent.parent.icon }
                        Image {
                            anchors.fill: parent
                            visible: parent.parent.grade < parent.parent.potential
                            source: root.controller.getModGradePotentialSource(parent.parent.potential)
                        }
                        MouseArea {
                            id: modMouse

                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.controller.selectModInFragmentWorkshop(parent.parent.gem[parent.parent.prefix + "Id"], modelData === 3)
                        }
                        ToolTip.visible: modMouse.containsMouse && !parent.active
                        ToolTip.text: qsTrId("skill_wheel_atelier_mod_inactive")
                            + (parent.grade < parent.potential ? "\n" + qsTrId("skill_wheel_atelier_mod_grade_reduced") : "")
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: parent.gem[parent.prefix + "EffectString"] || ""
                        color: parent.active ? DravoStyle.activeTextColor : DravoStyle.disabledTextColor
                        wrapMode: Text.WordWrap
                    }
                }
            }
            RowLayout {
                visible: root.selectedGem !== null
                spacing: 6

                readonly property bool socketed: root.selectedGem ? root.selectedGem.isSocketed : false
                readonly property bool lastOfDomain: root.selectedGem ? root.selectedGem.isLastOfDomainAffinity : false
                readonly property bool dismantlable: root.selectedGem ? root.selectedGem.canBeDismantled : false
                readonly property bool locked: root.selectedGem ? root.selectedGem.isLocked : false
                readonly property int affinityCost: root.controller ? root.controller.changeAffinityCost : 0

                DravoButton {
                    objectName: "skillWheelAtelierSocketButton"
                    text: qsTrId(parent.socketed ? "skill_wheel_atelier_unsocket" : "skill_wheel_atelier_socket")
                    enabled: root.isPremium && root.canBeChanged
                    ToolTip.visible: hovered && !enabled
                    ToolTip.text: root.reasons([
                        { shown: !root.isPremium, text: qsTrId("skill_wheel_atelier_socket_not_premium") },
                        { shown: !root.canBeChanged, text: qsTrId("skill_wheel_atelier_socket_not_in_temple") }])
                    onClicked: root.controller.socketOrUnsocketGem(root.selectedGem.gemId)
                }
                DravoButton {
                    objectName: "skillWheelAtelierChangeAffinityButton"
                    readonly property bool affordable: parent.affinityCost <= root.gold
                    text: qsTrId("skill_wheel_atelier_change_affinity")
                    enabled: !parent.lastOfDomain && root.isPremium && root.canBeChanged && !parent.socketed
                             && affordable && parent.dismantlable && !parent.locked
                    ToolTip.visible: hovered
                    ToolTip.text: enabled ? qsTrId("skill_wheel_atelier_change_affinity_tooltip").arg(TextHelper.formatNumberWithThousandSeparators(parent.affinityCost))
                        : parent.lastOfDomain ? qsTrId("skill_wheel_atelier_change_affinity_last_gem")
                        : root.reasons([
                            { shown: !root.isPremium, text: qsTrId("skill_wheel_atelier_change_affinity_not_premium") },
                            { shown: !root.canBeChanged, text: qsTrId("skill_wheel_atelier_change_affinity_not_in_temple") },
                            { shown: parent.socketed, text: qsTrId("skill_wheel_atelier_change_affinity_gem_socketed") },
                            { shown: !parent.socketed && !parent.dismantlable, text: qsTrId("skill_wheel_atelier_change_affinity_changes_not_applied") },
                            { shown: parent.locked, text: qsTrId("skill_wheel_atelier_change_affinity_still_locked") },
                            { shown: !affordable, text: qsTrId("skill_wheel_atelier_change_affinity_insufficient_money").arg(TextHelper.formatNumberWithThousandSeparators(parent.affinityCost)) }])
                    onClicked: root.controller.changeAffinityOfGem(root.selectedGem.gemId)
                }
                SkillWheelCostView {
                    objectName: "skillWheelAtelierChangeAffinityCost"
                    cost: parent.affinityCost
                    balance: root.gold
                }
                DravoButton {
                    objectName: "skillWheelAtelierDismantleButton"
                    text: qsTrId("skill_wheel_atelier_dismantle")
                    enabled: !parent.lastOfDomain && root.isPremium && root.canBeChanged && !parent.socketed
                             && parent.dismantlable && !parent.locked
                    ToolTip.visible: hovered && !enabled
                    ToolTip.text: parent.lastOfDomain ? qsTrId("skill_wheel_atelier_dismantle_last_gem")
                        : root.reasons([
                            { shown: !root.isPremium, text: qsTrId("skill_wheel_atelier_dismantle_not_premium") },
                            { shown: !root.canBeChanged, text: qsTrId("skill_wheel_atelier_dismantle_not_in_temple") },
                            { shown: parent.socketed, text: qsTrId("skill_wheel_atelier_dismantle_still_socketed") },
                            { shown: !parent.socketed && !parent.dismantlable, text: qsTrId("skill_wheel_atelier_dismantle_changes_not_applied") },
                            { shown: parent.locked, text: qsTrId("skill_wheel_atelier_dismantle_still_locked") }])
                    onClicked: root.controller.dismantleGem(root.selectedGem.gemId)
                }
            }
        }

        // The unrevealed gems.
        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.alignment: Qt.AlignTop
            spacing: DravoStyle.marginRelated

            Label {
                text: qsTrId("skill_wheel_atelier_relevation_caption")
                font.bold: true
                color: DravoStyle.textColor
                ToolTip.text: qsTrId("skill_wheel_atelier_reveal_tooltip")
                ToolTip.visible: revealHelp.containsMouse

                MouseArea { id: revealHelp; anchors.fill: parent; hoverEnabled: true }
            }
            Repeater {
                model: root.controller ? [
                    { quality: SkillWheelEnums.Lesser, type: root.controller.unrevealedLesserGemAppearanceType, name: root.controller.unrevealedLesserGemName, count: root.controller.unrevealedLesserGems, cost: root.controller.revealLesserGemCost },
                    { quality: SkillWheelEnums.Regular, type: root.controller.unrevealedRegularGemAppearanceType, name: root.controller.unrevealedRegularGemName, count: root.controller.unrevealedRegularGems, cost: root.controller.revealRegularGemCost },
                    { quality: SkillWheelEnums.Greater, type: root.controller.unrevealedGreaterGemAppearanceType, name: root.controller.unrevealedGreaterGemName, count: root.controller.unrevealedGreaterGems, cost: root.controller.revealGreaterGemCost }
                ] : []

                RowLayout {
                    readonly property bool affordable: modelData.cost <= root.gold
                    readonly property bool roomLeft: root.controller.gemsInInventory < root.controller.maxRevealedGems

                    spacing: 6

                    ContainerSlot {
                        objectName: "skillWheelAtelierUnrevealedGem_" + modelData.quality
                        slotID: index
                        objectAppearanceInstanceTypeId: modelData.type
                        objectAppearanceInstanceCumulativeCount: 1
                        slotTooltip: modelData.name
                    }
                    Label {
                        objectName: "skillWheelAtelierUnrevealed_" + modelData.quality
                        Layout.preferredWidth: 150
                        textFormat: Text.PlainText
                        text: qsTrId("skill_wheel_atelier_reveal_name_count").arg(modelData.name).arg(modelData.count)
                        color: DravoStyle.activeTextColor
                        elide: Text.ElideRight
                    }
                    // Wide enough for the greater gem's cost and its coin.
                    SkillWheelCostView {
                        Layout.preferredWidth: 110
                        cost: modelData.cost
                        balance: root.gold
                    }
                    DravoButton {
                        objectName: "skillWheelAtelierReveal_" + modelData.quality
                        text: qsTrId("skill_wheel_atelier_reveal")
                        enabled: parent.affordable && modelData.count > 0 && parent.roomLeft && root.isPremium && root.canBeChanged
                        ToolTip.visible: hovered && !enabled
                        ToolTip.text: root.reasons([
                            { shown: !parent.affordable, text: qsTrId("skill_wheel_atelier_reveal_insufficient_money").arg(TextHelper.formatNumberWithThousandSeparators(modelData.cost)) },
                            { shown: modelData.count <= 0, text: qsTrId("skill_wheel_atelier_reveal_no_unrevealed_gems") },
                            { shown: !parent.roomLeft, text: qsTrId("skill_wheel_atelier_reveal_too_many_gems").arg(root.controller.maxRevealedGems) },
                            { shown: !root.isPremium, text: qsTrId("skill_wheel_atelier_reveal_not_premium") },
                            { shown: !root.canBeChanged, text: qsTrId("skill_wheel_atelier_reveal_not_in_temple") }])
                        onClicked: root.controller.revealGem(modelData.quality)
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }

        // The revealed gems.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            RowLayout {
                Layout.fillWidth: true
                spacing: DravoStyle.marginRelated

                // The search takes what the filters leave.
                TextField {
                    objectName: "skillWheelAtelierSearch"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 80
                    text: root.filter ? root.filter.filterModName : ""
                    selectByMouse: true
                    onTextEdited: root.filter.filterModName = text
                    // Enter would close the dialog.
                    Keys.onReturnPressed: event.accepted = true
                    Keys.onEnterPressed: event.accepted = true
                }
                ComboBox {
                    objectName: "skillWheelAtelierDomainFilter"
                    // Wide enough for "All Domains" and "All Qualities" beside the arrows.
                    Layout.preferredWidth: 145
                    model: [qsTrId("skill_wheel_atelier_domain_affinity_filter_all"), qsTrId("skill_wheel_domain_name_topleft"),
                        qsTrId("skill_wheel_domain_name_topright"), qsTrId("skill_wheel_domain_name_bottomleft"), qsTrId("skill_wheel_domain_name_bottomright")]
                    currentIndex: root.filter ? root.filter.filterDomainAffinity + 1 : 0
                    onActivated: root.filter.filterDomainAffinity = index - 1
                }
                ComboBox {
                    objectName: "skillWheelAtelierQualityFilter"
                    Layout.preferredWidth: 145
                    model: [qsTrId("skill_wheel_atelier_gem_quality_filter_all"), qsTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
                        qsTrId("skill_wheel_atelier_gem_quality_filter_regular"), qsTrId("skill_wheel_atelier_gem_quality_filter_greater")]
                    currentIndex: root.filter ? root.filter.filterGemQuality + 1 : 0
                    onActivated: root.filter.filterGemQuality = index - 1
                }
                CheckBox {
                    objectName: "skillWheelAtelierLockedOnly"
                    text: qsTrId("skill_wheel_atelier_gem_show_locked_only")
                    checked: root.filter ? root.filter.showLockedOnly : false
                    onToggled: root.filter.showLockedOnly = checked
                }
            }
            GridView {
                id: gemGrid

                objectName: "skillWheelAtelierGems"
                Layout.preferredWidth: 5 * cellWidth
                Layout.preferredHeight: 3 * cellHeight
                interactive: false
                cellWidth: 106
                cellHeight: 72
                model: root.gems
                delegate: Rectangle {
                    id: cell

                    readonly property int gemId: model.gemId
                    readonly property string gemName: model.gemName
                    readonly property bool selected: selection.currentIndex.valid && selection.currentIndex.row === index

                    objectName: "skillWheelAtelierGem_" + index
                    width: gemGrid.cellWidth - 4
                    height: gemGrid.cellHeight - 4
                    color: DravoStyle.gemCellColor
                    border.color: selected ? DravoStyle.selectedFrameColor : DravoStyle.unselectedFrameColor
                    border.width: selected ? 2 : 1

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: selection.selectRow(index)
                        ToolTip.visible: containsMouse
                        ToolTip.text: model.gemName
                    }
                    Image {
                        x: 4
                        y: 4
                        width: 32
                        height: 32
                        source: model.gemImageSource
                    }
                    Image {
                        x: 38
                        y: 4
                        visible: model.isSocketed
                        source: model.domainAffinitySource
                    }
                    Row {
                        x: 4
                        y: 40
                        spacing: DravoStyle.marginNarrow

                        Repeater {
                            model: [1, 2, 3]

                            Item {
                                readonly property string icon: cell.modIcon(modelData)
                                readonly property int grade: cell.modValue(modelData, "Grade")
                                readonly property int potential: cell.modValue(modelData, "PotentialGrade")

                                width: 26
                                height: 26
                                visible: icon !== ""

                                Image { anchors.fill: parent; source: root.controller ? root.controller.getModGradeImageSource(parent.grade) : "" }
                                Image { anchors.fill: parent; source: parent.icon }
                                Image {
                                    anchors.fill: parent
                                    visible: parent.grade < parent.potential
                                    source: root.controller ? root.controller.getModGradePotentialSource(parent.potential) : ""
                                }
                            }
                        }
                    }
                    DravoServerStateCheckBox {
                        objectName: "skillWheelAtelierGemLock_" + index
                        x: parent.width - width
                        y: 0
                        serverChecked: model.isLocked
                        enabled: root.canBeChanged
                        ToolTip.visible: hovered
                        ToolTip.text: enabled ? qsTrId("skill_wheel_atelier_lock_button_tooltip") : qsTrId("skill_wheel_atelier_lock_not_in_temple")
                        onChangeRequested: root.controller.toggleGemLock(model.gemId)
                    }

                    function modIcon(mod) {
                        const source = model["mod" + mod + "ImageSource"]
                        return source ? source.toString() : ""
                    }
                    function modValue(mod, name) {
                        return model["mod" + mod + name] || 0
                    }
                }
            }
            RowLayout {
                spacing: 6

                DravoButton {
                    objectName: "skillWheelAtelierPreviousPage"
                    text: "<"
                    enabled: root.gems ? root.gems.hasPreviousPage : false
                    onClicked: root.gems.currentPage = root.gems.currentPage - 1
                }
                Label {
                    objectName: "skillWheelAtelierPageCount"
                    textFormat: Text.PlainText
                    text: root.gems ? qsTrId("skill_wheel_atelier_page_count_total").arg(root.gems.currentPage).arg(root.gems.numberOfPages).arg(root.filteredGems) : ""
                    color: DravoStyle.activeTextColor
                }
                DravoButton {
                    objectName: "skillWheelAtelierNextPage"
                    text: ">"
                    enabled: root.gems ? root.gems.hasNextPage : false
                    onClicked: root.gems.currentPage = root.gems.currentPage + 1
                }
            }
        }
    }
}

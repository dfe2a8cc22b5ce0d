import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml" as GameViews

// The character information: the character's box and the menu of the kinds
// of information on the left, the chosen kind on the right. Everything shown
// comes from the server as plain text.
Item {
    id: root

    property QtObject controller
    readonly property QtObject baseInfo: controller ? controller.characterBaseInfo : null
    readonly property bool ownCharacter: baseInfo ? baseInfo.isOwnCharacter : false
    readonly property int category: controller ? controller.dialogCategory : -1

    objectName: "characterInfoDialog"

    // Opens a menu group's further entries while one of its categories is shown.
    readonly property var menuGroups: [
        { visible: true, entries: [
            { id: "charinfo_generalstats", category: CharacterInfoDialogController.StatsMainMenu },
            { id: "charinfo_overview", category: CharacterInfoDialogController.GeneralStats },
            { id: "charinfo_combatstats", category: CharacterInfoDialogController.CombatStats } ] },
        { visible: true, entries: [
            { id: "charinfo_battleresults", category: CharacterInfoDialogController.BattleMainMenu },
            { id: "charinfo_recentdeaths", category: CharacterInfoDialogController.Deaths },
            { id: "charinfo_recentkills", category: CharacterInfoDialogController.Kills } ] },
        { visible: true, entries: [
            { id: "charinfo_achievements", category: CharacterInfoDialogController.Achievements } ] },
        { visible: true, entries: [
            { id: "charinfo_itemsummary", category: CharacterInfoDialogController.Items } ] },
        { visible: true, entries: [
            { id: "charinfo_outfitmountsummonskinssummary", category: CharacterInfoDialogController.OutfitsMountsSummonSkins } ] },
        { visible: root.ownCharacter, entries: [
            { id: "charinfo_storesummary", category: CharacterInfoDialogController.StorePurchases } ] },
        { visible: root.ownCharacter, entries: [
            { id: "charinfo_titels", category: CharacterInfoDialogController.Titles } ] }
    ]

    function groupActive(group) {
        for (var i = 0; i < group.entries.length; ++i) {
            if (group.entries[i].category === root.category)
                return true
        }
        return false
    }

    function pageFile(category) {
        switch (category) {
        case CharacterInfoDialogController.GeneralStats: return generalPage
        case CharacterInfoDialogController.CombatStats: return combatPage
        case CharacterInfoDialogController.Deaths: return deathsPage
        case CharacterInfoDialogController.Kills: return killsPage
        case CharacterInfoDialogController.Achievements: return achievementsPage
        case CharacterInfoDialogController.Items: return itemsPage
        case CharacterInfoDialogController.OutfitsMountsSummonSkins: return outfitsPage
        case CharacterInfoDialogController.StorePurchases: return storePage
        case CharacterInfoDialogController.InspectCharacter: return inspectionPage
        case CharacterInfoDialogController.Titles: return titlesPage
        }
        return null
    }

    component PlainLabel: Label {
        textFormat: Text.PlainText
        color: DravoStyle.textColor
    }

    component ValueRow: RowLayout {
        property alias caption: captionLabel.text
        property alias value: valueLabel.text
        property alias valueColor: valueLabel.color
        property string tooltip: ""

        Layout.fillWidth: true
        PlainLabel { id: captionLabel; Layout.fillWidth: true }
        PlainLabel {
            id: valueLabel

            ToolTip.text: parent.tooltip
            ToolTip.visible: parent.tooltip !== "" && valueHover.hovered
            HoverHandler { id: valueHover }
        }
    }

    component PaginatedTable: ColumnLayout {
        id: table

        property var rows: []
        property bool withStatus: false
        property bool waiting: false
        // A date and time with its zone is wider than the column's 155 pixels.
        readonly property real timeColumnWidth: Math.max(155, Math.ceil(timeMetrics.advanceWidth))

        onRowsChanged: waiting = false
        spacing: DravoStyle.marginRelated

        DravoDateTimeMetrics {
            id: timeMetrics

            font: pageText.font
        }

        ListView {
            id: tableList

            objectName: table.objectName + "List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: table.rows
            ScrollBar.vertical: DravoScrollBar { id: tableBar }
            header: RowLayout {
                width: tableList.width - tableBar.room
                PlainLabel { Layout.preferredWidth: table.timeColumnWidth; text: qsTrId("charinfo_datetime_header"); font.bold: true }
                PlainLabel {
                    Layout.fillWidth: true
                    text: table.withStatus ? qsTrId("charinfo_killdescription_header") : qsTrId("charinfo_deathdescription_header")
                    font.bold: true
                }
                PlainLabel { visible: table.withStatus; Layout.preferredWidth: 80; text: qsTrId("status"); font.bold: true }
            }
            delegate: RowLayout {
                width: tableList.width - tableBar.room
                PlainLabel { Layout.preferredWidth: table.timeColumnWidth; text: modelData.timestamp }
                PlainLabel { Layout.fillWidth: true; text: modelData.description; wrapMode: Text.Wrap }
                PlainLabel {
                    visible: table.withStatus
                    Layout.preferredWidth: 80
                    text: table.withStatus ? modelData.unjustified : ""
                    color: !table.withStatus ? DravoStyle.textColor
                         : modelData.unjustifiedCode === 0 ? DravoStyle.positiveColor
                         : modelData.unjustifiedCode === 1 ? DravoStyle.negativeColor
                         : modelData.unjustifiedCode === 2 ? DravoStyle.cautionTextColor : DravoStyle.textColor
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            DravoButton {
                objectName: "charinfoPreviousPage"
                text: qsTrId("charinfo_pagination_previous")
                enabled: !table.waiting && root.controller && root.controller.currentPage > 1
                onClicked: { table.waiting = true; root.controller.previousPaginatedPage() }
            }
            PlainLabel {
                id: pageText

                objectName: "charinfoPageText"
                text: qsTrId("charinfo_pagination_text").arg(root.controller ? root.controller.currentPage : 1)
                                                        .arg(root.controller ? root.controller.numberOfPages : 1)
            }
            DravoButton {
                objectName: "charinfoNextPage"
                text: qsTrId("charinfo_pagination_next")
                enabled: !table.waiting && root.controller && root.controller.currentPage < root.controller.numberOfPages
                onClicked: { table.waiting = true; root.controller.nextPaginatedPage() }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginUnrelated

        ColumnLayout {
            Layout.preferredWidth: 160
            Layout.maximumWidth: 160
            Layout.fillHeight: true
            spacing: DravoStyle.marginRelated

            Rectangle {
                objectName: "charinfoCharacterBox"
                Layout.fillWidth: true
                Layout.preferredHeight: boxColumn.implicitHeight + 8
                color: DravoStyle.rowColor
                border.color: DravoStyle.infoBoxFrameColor

                ColumnLayout {
                    id: boxColumn

                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: DravoStyle.marginNarrow
                    PlainLabel { objectName: "charinfoName"; text: root.baseInfo ? root.baseInfo.name : ""; font.bold: true }
                    Item {
                        objectName: "charinfoOutfit"
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64

                        readonly property bool known: root.baseInfo !== null && root.baseInfo.outfitID !== 0

                        Image { anchors.fill: parent; visible: !parent.known; source: "/images/unknownoutfit.png" }
                        AppearanceInstanceRenderer {
                            anchors.fill: parent
                            visible: parent.known
                            center: true
                            shrinkToFit: true
                            appearanceInstances: [characterOutfit]
                        }
                        OutfitAppearanceInstance {
                            id: characterOutfit

                            typeid: root.baseInfo ? root.baseInfo.outfitID : 0
                            headColor: root.baseInfo ? root.baseInfo.headColor : DravoStyle.noOutfitColor
                            torsoColor: root.baseInfo ? root.baseInfo.torsoColor : DravoStyle.noOutfitColor
                            legsColor: root.baseInfo ? root.baseInfo.legsColor : DravoStyle.noOutfitColor
                            detailColor: root.baseInfo ? root.baseInfo.detailColor : DravoStyle.noOutfitColor
                            firstAddOn: root.baseInfo ? root.baseInfo.firstAddon : false
                            secondAddOn: root.baseInfo ? root.baseInfo.secondAddon : false
                        }
                    }
                    PlainLabel { objectName: "charinfoTitle"; visible: text !== ""; text: root.baseInfo ? root.baseInfo.title : "" }
                    PlainLabel {
                        objectName: "charinfoLevel"
                        text: qsTrId("charinfo_level").arg(root.baseInfo ? root.baseInfo.level : 0)
                    }
                    PlainLabel { objectName: "charinfoVocation"; text: root.baseInfo ? root.baseInfo.vocation : "" }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.controller.setDialogCategory(CharacterInfoDialogController.InspectCharacter)
                }
            }

            // Below the card what room the page leaves, the entries scrolling
            // when they take more: the smaller window's page is lower than
            // the card and every entry of an opened group.
            Flickable {
                id: menu

                objectName: "charinfoMenu"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: width
                contentHeight: menuColumn.implicitHeight
                ScrollBar.vertical: DravoScrollBar { id: menuBar }

                ColumnLayout {
                    id: menuColumn

                    width: menu.width - menuBar.room
                    spacing: DravoStyle.marginRelated

                    Repeater {
                        model: root.menuGroups

                        ColumnLayout {
                            readonly property var group: modelData
                            readonly property bool active: root.groupActive(group)

                            visible: group.visible
                            Layout.fillWidth: true
                            spacing: 0

                            Repeater {
                                model: parent.group.entries

                                DravoButton {
                                    objectName: "charinfoMenu_" + modelData.category
                                    Layout.fillWidth: true
                                    // A menu of a dozen entries fits the tab's height in a compact row each.
                                    implicitHeight: 24
                                    padding: 2
                                    font.pixelSize: DravoStyle.fontSizeLarge
                                    visible: index === 0 || parent.active
                                    text: (index === 0 ? "" : "  ") + qsTrId(modelData.id)
                                    checkable: true
                                    checked: modelData.category === root.category
                                    onClicked: root.controller.setDialogCategory(modelData.category)
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "charinfoLoading"
                anchors.centerIn: parent
                visible: !root.controller || root.controller.dataIsLoading
                PlainLabel { text: qsTrId("charinfo_data_loading") }
                Image { Layout.alignment: Qt.AlignHCenter; source: "/images/dynamic/dynamic-image-loading.png" }
            }
            Loader {
                objectName: "charinfoPage"
                anchors.fill: parent
                visible: root.controller && !root.controller.dataIsLoading
                sourceComponent: root.controller ? root.pageFile(root.category) : null
            }
        }
    }

    Component {
        id: generalPage

        RowLayout {
            objectName: "charinfoGeneralStats"
            spacing: DravoStyle.marginUnrelated

            // The two columns share the page evenly: the rows of the skills
            // widget have no width of their own to claim it by.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: root.controller ? root.controller.characterStatsFirstBlock : []
                    GameViews.SkillWidgetEntry {
                        objectName: "charinfoStat_" + index
                        Layout.fillWidth: true
                        entry: modelData
                        onStoreClicked: root.controller.openStoreWithXpBoostCategory()
                    }
                }
                ColumnLayout {
                    readonly property QtObject account: root.controller ? root.controller.accountInfos : null
                    visible: account !== null && account.canShowAccountInfos
                    ValueRow {
                        caption: qsTrId("charinfo_account_status")
                        value: parent.account && parent.account.isPremium ? qsTrId("charinfo_account_status_premium") : qsTrId("charinfo_account_status_free")
                        valueColor: parent.account && parent.account.isPremium ? DravoStyle.positiveColor : DravoStyle.textColor
                    }
                    ValueRow {
                        caption: qsTrId("charinfo_account_onlinestatus")
                        value: parent.account && parent.account.isOnline ? qsTrId("charinfo_account_online") : qsTrId("charinfo_account_offline")
                        valueColor: parent.account && parent.account.isOnline ? DravoStyle.accountOnlineTextColor : DravoStyle.textColor
                    }
                    ValueRow {
                        caption: qsTrId("charinfo_loyaltytitle")
                        value: parent.account && parent.account.loyaltyTitle !== "" ? parent.account.loyaltyTitle : qsTrId("charinfo_no_loyaltytitle")
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                Layout.alignment: Qt.AlignTop
                PlainLabel { text: qsTrId("charinfo_skills_header"); font.bold: true }
                Repeater {
                    model: root.controller ? root.controller.characterStatsSecondBlock : []
                    GameViews.SkillWidgetEntry { objectName: "charinfoSkill_" + index; Layout.fillWidth: true; entry: modelData }
                }
                GridLayout {
                    readonly property QtObject account: root.controller ? root.controller.accountInfos : null
                    visible: account !== null && account.canShowAccountInfos && badges.count > 0
                    columns: 3
                    Repeater {
                        id: badges

                        model: parent.account ? parent.account.accountBadges : null
                        Image {
                            width: 64
                            height: 64
                            smooth: false
                            source: model.badgeIcon
                            ToolTip.text: model.badgeName
                        }
                    }
                }
            }
        }
    }

    Component {
        id: combatPage

        RowLayout {
            objectName: "charinfoCombatStats"
            readonly property QtObject stats: root.controller ? root.controller.combatStats : null
            spacing: DravoStyle.marginUnrelated

            // The two columns share the page evenly: the rows of the skills
            // widget on the right have no width of their own to claim it by.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                Layout.alignment: Qt.AlignTop
                ValueRow { caption: qsTrId("charinfo_attack_value"); value: stats ? stats.attackValueString : ""; tooltip: qsTrId("charinfo_attack_value_tooltip") }
                ValueRow {
                    caption: qsTrId("charinfo_special_attack")
                    value: stats && stats.hasSpecialAttackConversion ? stats.specialAttackConversionString : qsTrId("charinfo_none")
                }
                ValueRow { caption: qsTrId("charinfo_defense_value"); value: stats ? stats.defenseValueString : ""; tooltip: qsTrId("charinfo_defense_value_tooltip") }
                ValueRow { caption: qsTrId("charinfo_armor_value"); value: stats ? stats.armorValueString : ""; tooltip: qsTrId("charinfo_armor_value_tooltip") }
                ValueRow { caption: qsTrId("charinfo_mitigation_percent") + ":"; value: stats ? stats.mitigationPercentString : ""; tooltip: qsTrId("charinfo_mitigation_percent_tooltip") }
                RowLayout {
                    ValueRow {
                        caption: qsTrId("charinfo_blessings")
                        value: qsTrId("charinfo_blessings_number").arg(stats ? stats.currentBlessings : 0).arg(stats ? stats.maxBlessings : 0)
                    }
                    DravoButton {
                        objectName: "charinfoBlessings"
                        icon.source: stats ? "/images/blessings/button-blessings-" + stats.blessingButtonColor + "-idle.png" : ""
                        onClicked: root.controller.openBlessingsDialog()
                    }
                }
                PlainLabel { text: qsTrId("charinfo_damage_reduction"); font.bold: true }
                Repeater {
                    model: stats ? stats.damageReductions : []
                    ValueRow {
                        caption: "  " + modelData.damageTypeName
                        value: modelData.reductionPercentString
                        valueColor: modelData.reductionPercent < 0 ? DravoStyle.negativeColor : DravoStyle.positiveColor
                    }
                }
                PlainLabel { visible: !stats || stats.damageReductions.length === 0; text: "  " + qsTrId("charinfo_none") }
                PlainLabel {
                    visible: root.controller && root.controller.characterConcoctionsBlock.length > 0
                    text: qsTrId("charinfo_concoctions_header")
                    font.bold: true
                }
                Repeater {
                    model: root.controller ? root.controller.characterConcoctionsBlock : []
                    PlainLabel { text: "%1: %2".arg(modelData.name).arg(Math.floor(modelData.secondsRemaining / 60) + ":" + ("0" + modelData.secondsRemaining % 60).slice(-2)) }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: root.controller ? root.controller.characterStatsSecondBlock : []
                    GameViews.SkillWidgetEntry { Layout.fillWidth: true; entry: modelData }
                }
            }
        }
    }

    Component {
        id: deathsPage

        PaginatedTable {
            objectName: "charinfoDeaths"
            rows: root.controller ? root.controller.characterDeaths : []
        }
    }

    Component {
        id: killsPage

        PaginatedTable {
            objectName: "charinfoKills"
            withStatus: true
            rows: root.controller ? root.controller.characterKills : []
        }
    }

    Component {
        id: achievementsPage

        ColumnLayout {
            objectName: "charinfoAchievements"
            readonly property QtObject achievements: root.controller ? root.controller.achievementsController : null
            spacing: DravoStyle.marginRelated

            PlainLabel {
                objectName: "charinfoAchievementPoints"
                text: qsTrId("charinfo_achievement_points").arg(achievements ? achievements.achievementPointsSum : 0)
            }
            Repeater {
                model: 4
                PlainLabel {
                    readonly property var counts: achievements ? [achievements.unlockedGrade1Achievements, achievements.unlockedGrade2Achievements,
                                                                  achievements.unlockedGrade3Achievements, achievements.unlockedGrade4Achievements] : [0, 0, 0, 0]
                    text: qsTrId("charinfo_achievement_points_grade" + (index + 1)) + " " + counts[index]
                }
            }
            RowLayout {
                Repeater {
                    model: [
                        { id: "charinfo_achievement_filter_all", value: AchievementInfoController.All },
                        { id: "charinfo_achievement_filter_locked", value: AchievementInfoController.Locked },
                        { id: "charinfo_achievement_filter_discovered", value: AchievementInfoController.Discovered }
                    ]
                    DravoRadioButton {
                        objectName: "charinfoAchievementFilter" + modelData.value
                        text: qsTrId(modelData.id)
                        checked: achievements && achievements.filterCriterion === modelData.value
                        onClicked: achievements.filterCriterion = modelData.value
                    }
                }
                PlainLabel { text: qsTrId("charinfo_achievement_sorting") }
                DravoComboBox {
                    objectName: "charinfoAchievementSorting"
                    readonly property var criteria: achievements && achievements.filterCriterion === AchievementInfoController.Locked
                        ? [AchievementInfoController.Name, AchievementInfoController.Grade]
                        : [AchievementInfoController.Name, AchievementInfoController.Grade, AchievementInfoController.UnlockDate]
                    model: criteria.map(function(criterion) {
                        return criterion === AchievementInfoController.Name ? qsTrId("charinfo_achievement_sorting_alphabetically")
                             : criterion === AchievementInfoController.Grade ? qsTrId("charinfo_achievement_sorting_grade")
                             : qsTrId("charinfo_achievement_sorting_unlockdate")
                    })
                    currentIndex: achievements ? Math.max(0, criteria.indexOf(achievements.sortingCriterion)) : 0
                    onActivated: achievements.sortingCriterion = criteria[index]
                }
            }
            Repeater {
                model: [
                    { id: "charinfo_achievement_regular", unlocked: achievements ? achievements.unlockedRegularAchievements : 0,
                      total: achievements ? achievements.totalRegularAchievements : 0 },
                    { id: "charinfo_achievement_secret", unlocked: achievements ? achievements.unlockedSecretAchievements : 0,
                      total: achievements ? achievements.totalSecretAchievements : 0 }
                ]
                RowLayout {
                    Layout.fillWidth: true
                    PlainLabel { Layout.preferredWidth: 120; text: qsTrId(modelData.id) }
                    ProgressBar {
                        Layout.fillWidth: true
                        // No secret achievements to find leaves the bar empty.
                        value: modelData.total > 0 ? modelData.unlocked / modelData.total : 0
                    }
                    PlainLabel { text: qsTrId("charinfo_achievement_progressbar_text").arg(modelData.unlocked).arg(modelData.total) }
                }
            }
            ListView {
                objectName: "charinfoAchievementList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: DravoStyle.marginRelated
                model: achievements ? achievements.achievementList : []
                delegate: ColumnLayout {
                    width: ListView.view.width
                    RowLayout {
                        PlainLabel {
                            Layout.fillWidth: true
                            text: modelData.secret ? qsTrId("charinfo_achievement_name_secret").arg(modelData.name) : modelData.name
                            font.bold: true
                        }
                        PlainLabel { visible: text !== ""; text: modelData.unlockDateString }
                    }
                    PlainLabel { Layout.fillWidth: true; text: modelData.description; wrapMode: Text.Wrap }
                }
            }
        }
    }

    Component {
        id: itemsPage

        ColumnLayout {
            id: itemsColumn

            objectName: "charinfoItems"
            readonly property QtObject summary: root.controller ? root.controller.itemSummary : null
            spacing: DravoStyle.marginRelated

            // What a line counts: only the places whose box is ticked, so that
            // a helmet worn and another in the depot read 1 until the depot is
            // shown too.
            function shownAmount(item) {
                if (!summary)
                    return 0
                return (summary.showInventory ? item.inventoryAmount : 0) + (summary.showStash ? item.stashAmount : 0)
                        + (summary.showDepot ? item.depotAmount : 0) + (summary.showInbox ? item.inboxAmount : 0)
                        + (summary.showStoreInbox ? item.storeInboxAmount : 0)
            }

            // The places wrap onto a second line rather than reach past the page.
            Flow {
                Layout.fillWidth: true
                spacing: DravoStyle.marginRelated
                Repeater {
                    model: [
                        { id: "charinfo_items_inventory", flag: "showInventory" },
                        { id: "charinfo_items_depot", flag: "showDepot" },
                        { id: "charinfo_items_inbox", flag: "showInbox" },
                        { id: "charinfo_items_stash", flag: "showStash" },
                        { id: "charinfo_items_storeinbox", flag: "showStoreInbox" }
                    ]
                    DravoCheckBox {
                        objectName: "charinfoItems_" + modelData.flag
                        text: qsTrId(modelData.id)
                        checked: summary ? summary[modelData.flag] : false
                        onToggled: { itemList.positionViewAtBeginning(); summary[modelData.flag] = checked }
                    }
                }
            }
            TextField {
                objectName: "charinfoItemsSearch"
                Layout.fillWidth: true
                maximumLength: 50
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: { itemList.positionViewAtBeginning(); if (summary) summary.updateNameFilter(text) }
            }
            RowLayout {
                RadioButton {
                    id: listLayout

                    objectName: "charinfoItemsLayoutList"
                    text: qsTrId("charinfo_items_layout_list")
                    checked: true
                }
                RadioButton {
                    objectName: "charinfoItemsLayoutGrid"
                    text: qsTrId("charinfo_items_layout_grid")
                }
            }
            GridView {
                objectName: "charinfoItemsGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !listLayout.checked
                clip: true
                cellWidth: 40
                cellHeight: 40
                model: summary
                ScrollBar.vertical: DravoScrollBar {}
                delegate: Rectangle {
                    width: 36
                    height: 36
                    color: DravoStyle.insetBackgroundColor
                    border.color: DravoStyle.innerFrameColor
                    ToolTip.text: qsTrId("charinfo_items_amount_origin_tooltip").arg(model.name).arg(model.inventoryAmount)
                                  .arg(model.stashAmount).arg(model.depotAmount).arg(model.inboxAmount).arg(model.storeInboxAmount)
                    ToolTip.visible: gridHover.hovered
                    HoverHandler { id: gridHover }
                    PlainLabel {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        text: itemsColumn.shownAmount(model)
                        font.pixelSize: DravoStyle.fontSizeCompact
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.openItemInformation(model.appearanceTypeID)
                    }
                }
            }
            ListView {
                id: itemList

                objectName: "charinfoItemsList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: listLayout.checked
                clip: true
                model: summary
                // A character carries more kinds of objects than the page has rows.
                ScrollBar.vertical: DravoScrollBar {}
                header: RowLayout {
                    PlainLabel { Layout.preferredWidth: 350; text: qsTrId("name"); font.bold: true }
                    PlainLabel { Layout.preferredWidth: 100; text: qsTrId("charinfo_items_amount_caption"); font.bold: true }
                }
                delegate: RowLayout {
                    width: ListView.view.width
                    height: 36
                    PlainLabel { Layout.preferredWidth: 350; text: model.name !== "" ? model.name : qsTrId("dummy_unknown") }
                    PlainLabel { Layout.preferredWidth: 100; text: Number(itemsColumn.shownAmount(model)).toLocaleString(Qt.locale("en_US"), "f", 0) }
                    MouseArea {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        onClicked: root.controller.openItemInformation(model.appearanceTypeID)
                    }
                }
            }
        }
    }

    Component {
        id: outfitsPage

        ColumnLayout {
            objectName: "charinfoOutfits"
            readonly property QtObject outfits: root.controller ? root.controller.outfitMountModel : null
            readonly property int typeFilter: outfits ? outfits.typeFilter : OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits
            spacing: DravoStyle.marginRelated

            // The kinds and the sources wrap rather than reach past the page.
            Flow {
                Layout.fillWidth: true
                spacing: DravoStyle.marginRelated
                Repeater {
                    model: [
                        { id: "charinfo_outfitsmounts_typefilter_outfits", value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits },
                        { id: "charinfo_outfitsmounts_typefilter_mounts", value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts },
                        { id: "charinfo_outfitsmounts_typefilter_summonskins", value: OutfitMountSummonSkinsListDataModelSortFilterProxy.SummonSkins }
                    ]
                    DravoRadioButton {
                        objectName: "charinfoOutfitType" + modelData.value
                        text: qsTrId(modelData.id)
                        checked: typeFilter === modelData.value
                        onClicked: outfits.typeFilter = modelData.value
                    }
                }
                DravoComboBox {
                    objectName: "charinfoOutfitSource"
                    model: typeFilter === OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts
                        ? [qsTrId("charinfo_mounts_sourcefilter_all"), qsTrId("charinfo_mounts_sourcefilter_quest"), qsTrId("charinfo_mounts_sourcefilter_store")]
                        : typeFilter === OutfitMountSummonSkinsListDataModelSortFilterProxy.SummonSkins
                        ? [qsTrId("charinfo_summonskins_sourcefilter_all"), qsTrId("charinfo_summonskins_sourcefilter_standard"), qsTrId("charinfo_summonskins_sourcefilter_quest")]
                        : [qsTrId("charinfo_outfits_sourcefilter_all"), qsTrId("charinfo_outfits_sourcefilter_standard"),
                           qsTrId("charinfo_outfits_sourcefilter_quest"), qsTrId("charinfo_outfits_sourcefilter_store")]
                    // Mounts are never standard: their entries skip that source.
                    onActivated: outfits.sourceFilter = typeFilter === OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts && index > 0 ? index + 1 : index
                }
            }
            GridView {
                objectName: "charinfoOutfitsGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: 152
                cellHeight: 110
                model: outfits
                delegate: DravoButton {
                    width: 148
                    height: 106
                    text: model.name
                    display: AbstractButton.TextUnderIcon

                    AppearanceInstanceRenderer {
                        anchors.top: parent.top
                        anchors.topMargin: 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [entryOutfit]
                    }
                    OutfitAppearanceInstance {
                        id: entryOutfit

                        typeid: model.outfitID
                        headColor: outfits ? outfits.headColor : DravoStyle.noOutfitColor
                        torsoColor: outfits ? outfits.torsoColor : DravoStyle.noOutfitColor
                        legsColor: outfits ? outfits.legsColor : DravoStyle.noOutfitColor
                        detailColor: outfits ? outfits.detailColor : DravoStyle.noOutfitColor
                        firstAddOn: model.hasFirstAddon
                        secondAddOn: model.hasSecondAddon
                    }
                    Image {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        visible: model.source === OutfitsMountsSummonSkinsModel.Store
                        source: "/images/icon-dravostore.png"
                    }
                    ToolTip.text: model.source === OutfitsMountsSummonSkinsModel.Store
                        ? (model.isOutfit ? qsTrId("charinfo_outfitsmounts_tooltip_storeoutfits") : qsTrId("charinfo_outfitsmounts_tooltip_storemounts")) : ""
                    onClicked: root.controller.openOutfitDialog(model.outfitID, model.isOutfit, model.isMount, model.isSummonSkin)
                }
            }
        }
    }

    Component {
        id: storePage

        ColumnLayout {
            objectName: "charinfoStore"
            readonly property QtObject store: root.controller ? root.controller.storePurchases : null
            function shown(value) { return store ? qsTrId("charinfo_store_count_display").arg(value) : qsTrId("dummy_unknown") }
            spacing: DravoStyle.marginNarrow

            PlainLabel { text: qsTrId("charinfo_store_xpboosts"); font.bold: true }
            ValueRow { caption: qsTrId("charinfo_store_storexpboost_time"); value: store ? store.remainingStoreXpBoost : qsTrId("dummy_unknown") }
            ValueRow { caption: qsTrId("charinfo_store_dailyrewardxpboost_time"); value: store ? store.remainingDailyRewardXpBoost : qsTrId("dummy_unknown") }
            PlainLabel { text: qsTrId("charinfo_store_blessings"); font.bold: true }
            PlainLabel { text: qsTrId("charinfo_store_available_blessings") }
            Repeater {
                model: store ? store.storeBlessings : null
                PlainLabel { text: qsTrId("charinfo_store_count_display").arg(model.count) + " " + model.name }
            }
            PlainLabel { text: qsTrId("charinfo_store_prey"); font.bold: true }
            ValueRow { caption: qsTrId("charinfo_store_preyslots"); value: shown(store ? store.preySlots : 0) }
            ValueRow { caption: qsTrId("charinfo_store_preywildcards"); value: shown(store ? store.preyWildcards : 0) }
            PlainLabel { text: qsTrId("charinfo_store_dailyreward"); font.bold: true }
            ValueRow { caption: qsTrId("charinfo_store_collectiontokens"); value: shown(store ? store.collectionTokens : 0) }
            PlainLabel { text: qsTrId("charinfo_store_charms"); font.bold: true }
            ValueRow {
                caption: qsTrId("charinfo_store_charmexpansion")
                value: store ? (store.hasCharmExpansion ? qsTrId("yes") : qsTrId("no")) : qsTrId("dummy_unknown")
            }
            PlainLabel { text: qsTrId("charinfo_store_hirelings"); font.bold: true }
            ValueRow { caption: qsTrId("charinfo_store_hireling_count"); value: shown(store ? store.hirelings : 0) }
            ValueRow {
                caption: qsTrId("charinfo_store_hireling_jobs")
                value: store && store.hirelingJobs.length > 0 ? store.hirelingJobs.join(", ") : qsTrId("none")
            }
            PlainLabel { text: qsTrId("charinfo_store_hireling_outfits") }
            Repeater {
                model: store ? store.hirelingOutfits : null
                PlainLabel { text: qsTrId("charinfo_store_count_display").arg(model.count) + " " + model.name }
            }
            PlainLabel { text: qsTrId("charinfo_store_available_house_items"); font.bold: true }
            Repeater {
                model: store ? store.houseItems : null
                PlainLabel { text: qsTrId("charinfo_store_house_item_and_count").arg(model.name).arg(model.count) }
            }
        }
    }

    Component {
        id: inspectionPage

        Item {
            objectName: "charinfoInspection"
            InspectPlayerLayout {
                anchors.centerIn: parent
                entries: root.controller ? root.controller.inspectPlayerList : []
                smoothFiltering: root.controller ? root.controller.clientSettingSmoothFiltering : false
            }
        }
    }

    Component {
        id: titlesPage

        ColumnLayout {
            objectName: "charinfoTitles"
            readonly property QtObject titles: root.controller ? root.controller.titlesInfo : null
            spacing: DravoStyle.marginRelated

            RowLayout {
                PlainLabel { text: qsTrId("charinfo_character_title_current_caption"); font.bold: true }
                PlainLabel { objectName: "charinfoCurrentTitle"; text: titles ? titles.currentTitle : "" }
                PlainLabel {
                    visible: titles && !titles.isCurrentTitleActive
                    text: qsTrId("charinfo_character_title_temporarily_disabled")
                    color: DravoStyle.cautionTextColor
                }
                DravoButton {
                    objectName: "charinfoClearTitle"
                    visible: titles && titles.hasCurrentTitle
                    icon.source: "/images/icon-delete.png"
                    ToolTip.text: qsTrId("charinfo_character_title_clear_tooltip")
                    onClicked: root.controller.resetCharacterTitle()
                }
            }
            // The filters wrap rather than reach past the page.
            Flow {
                Layout.fillWidth: true
                spacing: DravoStyle.marginRelated
                Repeater {
                    model: [
                        { id: "charinfo_character_title_all", value: TitlesModel.ShowAllTitles },
                        { id: "charinfo_character_title_permanent", value: TitlesModel.ShowPermanentTitles },
                        { id: "charinfo_character_title_temporary", value: TitlesModel.ShowTemporaryTitles },
                        { id: "charinfo_character_title_unlocked", value: TitlesModel.ShowUnlockedTitles },
                        { id: "charinfo_character_title_locked", value: TitlesModel.ShowLockedTitles }
                    ]
                    DravoRadioButton {
                        objectName: "charinfoTitleFilter" + modelData.value
                        text: qsTrId(modelData.id)
                        checked: titles && titles.titlesModel.titleFilter === modelData.value
                        onClicked: titles.titlesModel.titleFilter = modelData.value
                    }
                }
            }
            TextField {
                id: titleSearch

                objectName: "charinfoTitleSearch"
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                // The text the filter holds is no typing to pass on.
                onTextChanged: if (!titles || text !== titles.titlesModel.nameFilter) searchDelay.restart()
                Timer {
                    id: searchDelay

                    interval: 300
                    onTriggered: if (titles) titles.titlesModel.nameFilter = titleSearch.text
                }
                Connections {
                    target: titles ? titles.titlesModel : null
                    function onFilterChanged() {
                        searchDelay.stop()
                        titleSearch.text = titles.titlesModel.nameFilter
                    }
                }
            }
            ListView {
                objectName: "charinfoTitlesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: titles ? titles.titlesModel : null
                delegate: RowLayout {
                    width: ListView.view.width
                    PlainLabel {
                        Layout.fillWidth: true
                        text: model.name
                        font.bold: titles && model.titleId === titles.currentTitleId
                    }
                    Image { source: model.isPermanent ? "/images/icon-yes.png" : "/images/icon-no.png" }
                    Image { source: model.isUnlocked ? "/images/icon-yes.png" : "/images/icon-no.png" }
                    DravoButton {
                        visible: model.canBeChosen
                        icon.source: "/images/icon-edit.png"
                        onClicked: root.controller.showContextMenuForCharacterTitleID(model.titleId)
                    }
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The bosscodex: every boss as a card, eight to a page, with the filter of
// categories and kill grades and a search over the bosses already met.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: searchField

    objectName: "bosscodexDialog"

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Repeater {
                model: [
                    { id: "bosscodex_prowess", stars: "\u2605", tooltip: "bosscodex_prowess_explanation_tooltip" },
                    { id: "bosscodex_expertise", stars: "\u2605\u2605", tooltip: "bosscodex_expertise_explanation_tooltip" },
                    { id: "bosscodex_mastery", stars: "\u2605\u2605\u2605", tooltip: "bosscodex_mastery_explanation_tooltip" }
                ]
                Label {
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: modelData.stars + " " + qsTrId(modelData.id)
                    ToolTip.text: qsTrId(modelData.tooltip)
                    ToolTip.visible: legendHover.hovered
                    HoverHandler { id: legendHover }
                }
            }
            Item { Layout.fillWidth: true }
        }

        GroupBox {
            objectName: "bosscodexFilter"
            Layout.fillWidth: true
            title: qsTrId("bosscodex_filter_header")

            Flow {
                anchors.fill: parent
                spacing: DravoStyle.marginRelated

                Repeater {
                    model: [
                        { property: "showBaneBosses", id: "bosscodex_bane", tooltip: "baneTooltip" },
                        { property: "showArchfoeBosses", id: "bosscodex_archfoe", tooltip: "archfoeTooltip" },
                        { property: "showNemesisBosses", id: "bosscodex_nemesis", tooltip: "nemesisTooltip" },
                        { property: "showNoKillBosses", id: "bosscodex_no_kills", tooltip: "" },
                        { property: "showFewKillsBosses", id: "bosscodex_few_kills", tooltip: "" },
                        { property: "showProwessBosses", id: "bosscodex_prowess", tooltip: "" },
                        { property: "showExpertiseBosses", id: "bosscodex_expertise", tooltip: "" },
                        { property: "showMasteryBosses", id: "bosscodex_mastery", tooltip: "" }
                    ]
                    DravoCheckBox {
                        objectName: "bosscodexFilter_" + modelData.property
                        text: qsTrId(modelData.id)
                        checked: root.controller ? root.controller[modelData.property] : false
                        ToolTip.text: root.controller && modelData.tooltip !== "" ? root.controller[modelData.tooltip] : ""
                        ToolTip.visible: hovered && ToolTip.text !== ""
                        onToggled: root.controller[modelData.property] = checked
                    }
                }
            }
        }

        // Two rows of cards, more than a low window's page has room for: the
        // cards scroll, the filters and page buttons stay.
        DravoWheelScroller {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: grid.height

            Grid {
                id: grid

                objectName: "bosscodexGrid"
                columns: 4
                spacing: DravoStyle.marginRelated

                Repeater {
                    model: root.controller ? root.controller.bosses : []

                    Rectangle {
                        objectName: "bosscodexCard_" + index
                        width: 159
                        height: 151
                        color: DravoStyle.rowColor
                        border.color: DravoStyle.bossCardFrameColor

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 4
                            spacing: DravoStyle.marginNarrow

                            RowLayout {
                                Image {
                                    source: model.bossRaritySource
                                    Layout.preferredWidth: 16
                                    Layout.preferredHeight: 16
                                    ToolTip.text: model.bossRarityTooltip
                                    ToolTip.visible: rarityHover.hovered
                                    HoverHandler { id: rarityHover }
                                }
                                Label {
                                    objectName: "bosscodexBossName"
                                    Layout.fillWidth: true
                                    color: DravoStyle.textColor
                                    // The village's longest boss name fits the card in full.
                                    font.pixelSize: DravoStyle.fontSizeLarge
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: model.kills > 0 ? model.name : qsTrId("bosscodex_unknown_boss_name")
                                }
                            }
                            Label {
                                objectName: "bosscodexKills"
                                color: DravoStyle.textColor
                                textFormat: Text.PlainText
                                text: qsTrId("bosscodex_total_kills") + " " + model.kills
                            }
                            BosscodexUnlockProgress {
                                Layout.fillWidth: true
                                kills: model.kills
                                killsForProwess: model.killsForProwess
                                killsForExpertise: model.killsForExpertise
                                killsForMastery: model.killsForMastery
                            }
                            Item { Layout.fillHeight: true }
                            DravoServerStateCheckBox {
                                id: trackBox

                                objectName: "bosscodexTrackBox"
                                text: qsTrId("bosscodex_track_boss_checkbox")
                                serverChecked: model.tracked
                                enabled: checked || (root.controller && root.controller.canTrackMoreBosses)
                                ToolTip.text: qsTrId(model.tracked ? "bosscodex_untrack_boss_tooltip" : "bosscodex_track_boss_tooltip")
                                ToolTip.visible: hovered
                                onChangeRequested: root.controller.requestToggleBosscodexTracking(model.bossRaceId, checked)
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            DravoButton {
                objectName: "bosscodexPreviousPage"
                text: "<"
                enabled: root.controller && root.controller.currentPage > 1
                onClicked: root.controller.requestPreviousPage()
            }
            Label {
                objectName: "bosscodexPageText"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.controller ? qsTrId("count_slash_total").arg(root.controller.currentPage).arg(root.controller.numberOfPages) : ""
            }
            DravoButton {
                objectName: "bosscodexNextPage"
                text: ">"
                enabled: root.controller && root.controller.currentPage < root.controller.numberOfPages
                onClicked: root.controller.requestNextPage()
            }
            Item { Layout.fillWidth: true }
            TextField {
                id: searchField

                objectName: "bosscodexSearchField"
                Layout.preferredWidth: 180
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 29
                text: root.controller ? root.controller.searchString : ""
                onTextEdited: root.controller.searchString = text
            }
        }
    }
}

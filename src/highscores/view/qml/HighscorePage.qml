import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"
import com.veltrak.qmlcomponents 1.0

// One page of a highscores list with its filters and paging.
DravoDialog {
    id: root

    property QtObject controller
    readonly property bool loading: root.controller ? root.controller.showLoadingComponent : true
    readonly property bool dataAvailable: root.controller ? root.controller.dataAvailable : false
    readonly property bool showLoyaltyTitle: root.controller ? root.controller.showLoyaltyTitle : false
    readonly property var entries: root.controller && root.controller.highscoreData
                                   ? root.controller.highscoreData.highscoreEntryModel : null

    objectName: "highscoresDialog"
    width: 700
    fittedContent: content
    // Over a lower map the table gives up rows and scrolls them itself, so
    // that the filters above it and the paging below stay in sight; the
    // frame scrolls only below the filters and a few rows.
    minimumContentHeight: Math.min(laidOutContentHeight, (filters.visible ? filters.implicitHeight + content.spacing : 0)
                                   + tableArea.Layout.minimumHeight)
    caption: qsTrId("highscores_dialog_caption")
    onCancelPressedFunction: function() { root.controller.requestClose() }

    function scoreTitle() {
        const valueType = root.controller ? root.controller.valueType : HighscoresDialogController.Points
        if (valueType === HighscoresDialogController.Points)
            return qsTrId("highscores_score_column_title_points")
        if (valueType === HighscoresDialogController.Skill)
            return qsTrId("highscores_score_column_title_level")
        return qsTrId("highscores_score_column_title_score")
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        GroupBox {
            id: filters

            objectName: "highscoresFilters"
            Layout.fillWidth: true
            visible: root.dataAvailable
            enabled: !root.loading
            title: qsTrId("highscores_page_caption")

            GridLayout {
                anchors.fill: parent
                columns: 3
                columnSpacing: 10

                Label { text: qsTrId("highscores_selectworld_caption"); color: DravoStyle.textColor }
                Label { text: qsTrId("highscores_selectvocation_caption"); color: DravoStyle.textColor }
                Label { text: qsTrId("highscores_selectcategory_caption"); color: DravoStyle.textColor }
                HighscoreFilterBox {
                    objectName: "highscoresWorld"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.availableWorlds : []
                    selectedIndex: root.controller ? root.controller.indexOfSelectedWorld : -1
                    onPicked: root.controller.indexOfSelectedWorld = index
                }
                HighscoreFilterBox {
                    objectName: "highscoresVocation"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.availableVocations : []
                    selectedIndex: root.controller ? root.controller.indexOfSelectedVocation : -1
                    onPicked: root.controller.indexOfSelectedVocation = index
                }
                HighscoreFilterBox {
                    objectName: "highscoresCategory"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.availableCategories : []
                    selectedIndex: root.controller ? root.controller.indexOfSelectedCategory : -1
                    onPicked: root.controller.indexOfSelectedCategory = index
                }
                Label {
                    Layout.columnSpan: 3
                    text: qsTrId("highscores_selectworldtype_caption")
                    color: DravoStyle.textColor
                }
                // The world types and the submit button below the three boxes.
                RowLayout {
                    Layout.columnSpan: 3
                    Layout.fillWidth: true

                    Grid {
                        columns: 3
                        rowSpacing: 0
                        columnSpacing: 6

                        Repeater {
                            model: root.controller ? root.controller.worldTypeModel : null

                            DravoCheckBox {
                                objectName: "highscoresWorldType_" + model.worldType
                                height: 17
                                padding: 0
                                spacing: DravoStyle.marginRelated
                                font.pixelSize: DravoStyle.fontSizeNormal
                                indicator.width: 14
                                indicator.height: 14
                                text: model.name
                                checked: model.checked
                                onClicked: root.controller.toggleSelectedWorldType(model.worldType)
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "highscoresSubmit"
                        Layout.alignment: Qt.AlignBottom
                        text: qsTrId("highscores_submit_button")
                        onClicked: root.controller.applyFilters()
                    }
                }
            }
        }

        Rectangle {
            id: tableArea

            objectName: "highscoresTableArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A page of twenty rows below the captions, or three of them.
            Layout.preferredHeight: header.height + 20 * table.rowHeight + 2
            Layout.minimumHeight: header.height + 3 * table.rowHeight + 2
            color: DravoStyle.tableBackgroundColor
            border.color: DravoStyle.tableFrameColor

            Label {
                objectName: "highscoresNoData"
                anchors.centerIn: parent
                visible: !root.dataAvailable
                text: qsTrId("highscores_no_data")
                color: DravoStyle.textColor
            }
            Image {
                anchors.centerIn: parent
                visible: root.dataAvailable && root.loading
                source: "/images/dynamic/dynamic-image-loading.png"
            }
            Column {
                anchors.fill: parent
                anchors.margins: 1
                visible: root.dataAvailable && !root.loading

                Row {
                    id: header

                    readonly property var widths: [42, root.showLoyaltyTitle ? 152 : 227, 118, 86, 42,
                                                   root.showLoyaltyTitle ? 142 : 0]
                    readonly property int scoreWidth: parent.width - tableBar.room - widths.reduce((a, b) => a + b, 0)
                    height: 20

                    Repeater {
                        model: [qsTrId("highscores_rank_column_title"), qsTrId("highscores_character_column_title"),
                                qsTrId("highscores_vocation_column_title"), qsTrId("highscores_world_column_title"),
                                qsTrId("highscores_level_column_title"),
                                qsTrId("highscores_loyaltytitle_column_title")]

                        HighscoreColumnContent {
                            width: header.widths[index]
                            height: header.height
                            visible: width > 0
                            text: modelData
                            font.bold: true
                        }
                    }
                    HighscoreColumnContent {
                        objectName: "highscoresScoreTitle"
                        width: header.scoreWidth
                        height: header.height
                        horizontalAlignment: Text.AlignRight
                        text: root.scoreTitle()
                        font.bold: true
                    }
                }
                ListView {
                    id: table

                    readonly property int rowHeight: 16

                    objectName: "highscoresTable"
                    width: parent.width
                    height: parent.height - header.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: DravoScrollBar { id: tableBar }
                    model: root.entries
                    currentIndex: -1
                    highlight: Rectangle { color: DravoStyle.tableHighlightColor }
                    highlightMoveDuration: 0
                    // Over a lower map the table shows fewer rows: it
                    // scrolls to the selected one, the player's own place.
                    onModelChanged: Qt.callLater(function() {
                        const selected = root.controller ? root.controller.selectedIndex : -1
                        if (selected !== -1)
                            table.currentIndex = selected
                    })

                    delegate: Row {
                        objectName: "highscoresRow_" + index
                        height: table.rowHeight

                        HighscoreColumnContent {
                            width: header.widths[0]; height: parent.height; ownCharacter: model.isOwnCharacter
                            text: model.rank
                        }
                        HighscoreColumnContent {
                            width: header.widths[1]; height: parent.height; ownCharacter: model.isOwnCharacter
                            text: model.character
                        }
                        HighscoreColumnContent {
                            width: header.widths[2]; height: parent.height; ownCharacter: model.isOwnCharacter
                            text: model.vocation
                        }
                        HighscoreColumnContent {
                            width: header.widths[3]; height: parent.height; ownCharacter: model.isOwnCharacter
                            text: model.world
                        }
                        HighscoreColumnContent {
                            width: header.widths[4]; height: parent.height; ownCharacter: model.isOwnCharacter
                            text: model.level
                        }
                        HighscoreColumnContent {
                            width: header.widths[5]; height: parent.height; ownCharacter: model.isOwnCharacter
                            visible: root.showLoyaltyTitle
                            text: model.loyaltyTitle
                        }
                        HighscoreColumnContent {
                            width: header.scoreWidth; height: parent.height; ownCharacter: model.isOwnCharacter
                            horizontalAlignment: Text.AlignRight
                            text: model.score
                        }
                    }
                }
            }
        }
    }

    footer: ColumnLayout {
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            visible: root.dataAvailable
            enabled: !root.loading
            spacing: 6

            readonly property int page: root.controller ? root.controller.selectedPage : 0
            readonly property int pages: root.controller ? root.controller.totalPages : 0

            Button {
                objectName: "highscoresShowMe"
                text: qsTrId("highscores_showme_button_title")
                onClicked: root.controller.onClickedShowMyPlaceButton()
            }
            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "highscoresFirstPage"
                Layout.preferredWidth: 32
                enabled: parent.page > 1
                icon.source: enabled ? "/images/icon-arrowskip.png" : "/images/icon-arrowskip-disabled.png"
                onClicked: root.controller.onClickedFirstPage()
            }
            DravoButton {
                objectName: "highscoresPreviousPage"
                Layout.preferredWidth: 32
                enabled: parent.page > 1
                icon.source: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                onClicked: root.controller.onClickedPreviousPage()
            }
            Label {
                objectName: "highscoresPageCount"
                textFormat: Text.PlainText
                text: qsTrId("count_slash_total").arg(parent.page).arg(parent.pages)
                color: DravoStyle.textColor
            }
            DravoButton {
                id: nextPage

                objectName: "highscoresNextPage"
                Layout.preferredWidth: 32
                enabled: parent.page < parent.pages
                icon.source: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                transform: Scale { origin.x: nextPage.width / 2; xScale: -1 }
                onClicked: root.controller.onClickedNextPage()
            }
            DravoButton {
                id: lastPage

                objectName: "highscoresLastPage"
                Layout.preferredWidth: 32
                enabled: parent.page < parent.pages
                icon.source: enabled ? "/images/icon-arrowskip.png" : "/images/icon-arrowskip-disabled.png"
                transform: Scale { origin.x: lastPage.width / 2; xScale: -1 }
                onClicked: root.controller.onClickedLastPage()
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "highscoresRefreshText"
                textFormat: Text.PlainText
                text: root.controller ? root.controller.dataActualisationText : ""
                color: DravoStyle.noteTextColor
            }
        }
        Button {
            objectName: "highscoresClose"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The houses: the filters and the list of a town's houses on the left, the
// chosen house with the actions open to the player on the right. Every
// action goes through the controller, which asks for confirmation first.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: houseList
    readonly property var selected: houseList.currentItem

    objectName: "housesInfoDialog"

    // The first house of a new list becomes the chosen one, unless a view is
    // being restored.
    function selectCurrentRow() {
        if (!controller || controller.disableQmlSelect)
            return
        if (houseList.count > 0 && houseList.currentIndex < 0)
            houseList.currentIndex = 0
        if (houseList.currentItem)
            controller.selectHouse(houseList.currentItem.houseIdValue)
    }

    onControllerChanged: {
        if (!controller)
            return
        controller.setHouseWorldMapQuickItem(previewMap)
        controller.setHouseCameraViewport(previewCamera)
        controller.setHouseMinimapRendererQuickItem(previewSurroundings)
        controller.requestDynamicDataForTown()
    }

    Connections {
        target: root.controller
        function onHouseActionConfirmed() { bidLimit.text = "" }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ColumnLayout {
            Layout.preferredWidth: 330
            Layout.fillHeight: true
            spacing: 4

            ComboBox {
                objectName: "housesTownFilter"
                Layout.fillWidth: true
                model: root.controller ? root.controller.townFilterModel : []
                currentIndex: root.controller ? root.controller.townFilterCurrentIndex : 0
                onActivated: root.controller.setTownFilter(textAt(index))
            }
            RowLayout {
                ComboBox {
                    objectName: "housesStateFilter"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.statesFitlerModel : []
                    textRole: "text"
                    currentIndex: root.controller ? root.controller.stateFilterCurrentIndex : 0
                    onActivated: root.controller.setStateFilter(model[index].state)
                }
                ComboBox {
                    objectName: "housesSortOrder"
                    Layout.fillWidth: true
                    model: root.controller ? root.controller.sortOrderModel : []
                    textRole: "text"
                    currentIndex: root.controller ? root.controller.sortOrderCurrentIndex : 0
                    onActivated: root.controller.setSortOrder(model[index].sortOrder)
                }
            }
            RowLayout {
                DravoButton {
                    objectName: "housesTypeHouses"
                    text: qsTrId("houses_type_houses")
                    checkable: true
                    checked: root.controller ? root.controller.houseType === 0 : true
                    onClicked: root.controller.setHouseTypeFilter(0)
                }
                DravoButton {
                    objectName: "housesTypeGuildHalls"
                    text: qsTrId("houses_type_guild_halls")
                    checkable: true
                    checked: root.controller ? root.controller.houseType === 1 : false
                    onClicked: root.controller.setHouseTypeFilter(1)
                }
                Item { Layout.fillWidth: true }
                DravoButton {
                    objectName: "housesRefresh"
                    text: qsTrId("houses_refresh")
                    onClicked: root.controller.refresh()
                }
            }
            ListView {
                id: houseList

                objectName: "housesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                model: root.controller ? root.controller.housesModel : null
                onCountChanged: root.selectCurrentRow()
                delegate: Rectangle {
                    // Through "model.": a delegate's own properties (its state
                    // among them) would hide the roles of the same name.
                    readonly property int houseIdValue: model.houseId
                    readonly property string houseName: model.name
                    readonly property int houseState: model.state
                    readonly property bool houseHasBids: model.hasBids
                    readonly property string houseBidReason: model.disableBidReasonString
                    readonly property string houseHighestBidder: model.highestBidderName
                    readonly property bool houseIsGuildHall: model.isGuildHall
                    // What the player already placed on the house counts towards a new bid.
                    readonly property real houseOwnLimit: model.ownLimitSet ? Number(model.ownBidLimit) : 0

                    objectName: "housesRow" + index
                    width: ListView.view.width
                    height: 40
                    color: ListView.isCurrentItem ? "#505050" : (index % 2 ? "#303030" : "#282828")

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 3
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: "white"
                            text: model.name + " (" + model.size + " sqm, " + model.maxBeds + ")"
                        }
                        Label {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            // The model escapes what the server sent.
                            textFormat: Text.RichText
                            color: "#c0c0c0"
                            text: model.shortStatusString
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            houseList.currentIndex = index
                            root.controller.selectHouse(model.houseId)
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            Label {
                objectName: "housesSelectedName"
                font.bold: true
                color: "white"
                textFormat: Text.PlainText
                text: root.selected ? root.selected.houseName : ""
            }
            Label {
                objectName: "housesSelectedBidder"
                visible: root.selected !== null && root.selected.houseHasBids
                color: "white"
                textFormat: Text.PlainText
                text: root.selected ? root.selected.houseHighestBidder : ""
            }
            // The chosen house from above, floor by floor, drawn from the
            // world's own map data of it.
            Rectangle {
                objectName: "housesPreview"
                Layout.fillWidth: true
                Layout.preferredHeight: 212
                color: "black"
                clip: true

                // The satellite pictures of the world around the house (its
                // local map below the surface) show dimmed under the house.
                MinimapRenderer {
                    id: previewSurroundings

                    objectName: "housesPreviewSurroundings"
                    anchors.fill: parent
                    opacity: 0.8
                    showAreaCaptions: false
                    visible: previewMap.visible
                }
                WorldMap {
                    id: previewMap

                    objectName: "housesPreviewMap"
                    anchors.fill: parent
                    smoothTextureFiltering: true
                    visible: root.selected !== null
                }
                WorldMapCameraViewport {
                    id: previewCamera

                    size: Qt.size(previewMap.width, previewMap.height)
                    onViewportChanged: {
                        const centre = centerSubfieldCoordinate
                        previewSurroundings.camera.scaleFactor = scaleFactor
                        previewSurroundings.camera.centerAtSubfieldCoordinate(centre)
                        previewSurroundings.tileType = centre.z > 7 ? MinimapRenderer.LocalMinimap
                                                                    : MinimapRenderer.Satellite
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: root.selected === null
                    color: "white"
                    text: qsTrId("houses_no_house_selected")
                }
                Column {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    spacing: 2
                    visible: root.selected !== null && root.controller
                        && root.controller.maximumHouseLayer > root.controller.minimumHouseLayer
                    readonly property int shownLayer: previewCamera.centerSubfieldCoordinate.z

                    DravoButton {
                        objectName: "housesPreviewLayerUp"
                        text: "\u25b2"
                        enabled: parent.shownLayer > root.controller.minimumHouseLayer
                        onClicked: previewCamera.translateToLayer(parent.shownLayer - 1)
                    }
                    DravoButton {
                        objectName: "housesPreviewLayerDown"
                        text: "\u25bc"
                        enabled: parent.shownLayer < root.controller.maximumHouseLayer
                        onClicked: previewCamera.translateToLayer(parent.shownLayer + 1)
                    }
                }
            }
            DravoButton {
                objectName: "housesShowOnMap"
                enabled: root.selected !== null
                text: qsTrId("houses_show_on_map")
                onClicked: root.controller.showOnCyclopediaMap()
            }
            RowLayout {
                visible: root.selected !== null && root.selected.houseState === 0
                TextField {
                    id: bidLimit

                    objectName: "housesBidLimit"
                    Layout.fillWidth: true
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{1,11}/ }
                    placeholderText: qsTrId("houses_bid_limit")
                }
                DravoButton {
                    objectName: "housesBid"

                    readonly property real limit: Number(bidLimit.text)
                    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                                         ? storeAndResourceBalanceHelper : null
                    // The bank pays with the limit placed already; a guild hall
                    // may be paid from the guild bank instead.
                    readonly property bool enoughGold: balances !== null && root.selected !== null
                        && (limit <= balances.bankGoldBalance + root.selected.houseOwnLimit
                            || (root.selected.houseIsGuildHall
                                && limit <= balances.guildBankGoldBalance + root.selected.houseOwnLimit))

                    text: qsTrId("houses_action_bid")
                    enabled: root.selected !== null && root.selected.houseBidReason === "" && bidLimit.text !== ""
                             && limit <= 10000000000 && enoughGold
                    ToolTip.visible: hovered && root.selected !== null && root.selected.houseBidReason !== ""
                    ToolTip.text: root.selected ? root.selected.houseBidReason : ""
                    onClicked: root.controller.onActionBidClicked(Number(bidLimit.text))
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}

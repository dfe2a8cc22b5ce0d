import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The store's home page: the featured offers in turn, and the recently
// added offers in a grid that jumps to an offer's own page.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: null
    property Item parentFocusItem: null
    readonly property var featured: controller ? controller.featuredOffers : []
    readonly property int featuredIndex: controller ? controller.featuredOfferIndex : -1
    readonly property bool pictureReady: featuredRepeater.count > 0 && featuredIndex >= 0
        && featuredIndex < featuredRepeater.count && featuredRepeater.itemAt(featuredIndex) !== null
        && featuredRepeater.itemAt(featuredIndex).status === Image.Ready

    function restartTimer() {
        if (!pictureMouse.containsMouse && !leftMouse.containsMouse && !rightMouse.containsMouse)
            featureTimer.restart()
        else
            featureTimer.stop()
    }

    Timer {
        id: featureTimer
        objectName: "storeFeatureTimer"
        interval: Math.max(1, root.controller ? root.controller.displayTimePerFeature : 1000)
        repeat: true
        running: root.featured.length > 1
        onTriggered: if (root.controller) root.controller.getNextFeaturedOffer()
    }

    Rectangle {
        id: featuredFrame
        anchors.left: parent.left
        anchors.right: parent.right
        height: 200
        color: DravoStyle.insetBackgroundColor
        Image {
            anchors.centerIn: parent
            visible: !root.pictureReady
            source: "/images/dynamic/dynamic-image-loading.png"
        }
        Repeater {
            id: featuredRepeater
            model: root.featured
            delegate: Image {
                objectName: "storeFeaturedOffer_" + index
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: modelData
                visible: index === root.featuredIndex
            }
        }
        MouseArea {
            id: pictureMouse
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: root.restartTimer()
            onClicked: if (root.controller) root.controller.onFeaturedOfferClicked()
        }
        Image {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.featured.length > 1 && root.pictureReady
            source: leftMouse.containsMouse ? "/images/button-featured-offers-left-highlight.png"
                                            : "/images/button-featured-offers-left.png"
            MouseArea {
                id: leftMouse
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: root.restartTimer()
                onClicked: {
                    root.controller.getPreviousFeaturedOffer()
                    root.restartTimer()
                }
            }
        }
        Image {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.featured.length > 1 && root.pictureReady
            source: rightMouse.containsMouse ? "/images/button-featured-offers-right-highlight.png"
                                             : "/images/button-featured-offers-right.png"
            MouseArea {
                id: rightMouse
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: root.restartTimer()
                onClicked: {
                    root.controller.getNextFeaturedOffer()
                    root.restartTimer()
                }
            }
        }
    }

    Label {
        id: recentCaption
        anchors.top: featuredFrame.bottom
        anchors.topMargin: 6
        text: qsTrId("store_recently_added")
        color: DravoStyle.textColor
    }
    GridView {
        id: recentGrid
        objectName: "storeRecentlyAddedGrid"
        anchors.top: recentCaption.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        cellWidth: width / 2
        cellHeight: 78
        model: root.controller ? root.controller.availableOffers : []
        delegate: StoreOfferDisplay {
            objectName: "storeRecentOffer_" + index
            width: recentGrid.cellWidth
            offer: modelData
            dynamicallyLoadedImageManager: root.controller ? root.controller.dynamicallyLoadedImageManager : null
            highlightOnHover: true
            showCurrency: root.controller !== null
            onClicked: {
                if (root.controller && offer.quantities.length > 0)
                    root.controller.requestJumpToOfferWithID(offer.quantities[0].offerID)
            }
        }
    }
}

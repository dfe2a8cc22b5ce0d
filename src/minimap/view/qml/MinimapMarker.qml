import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One marker over the minimap: its symbol with the marker's text as a
// tooltip. A marker changed in the last 15 seconds blinks with the overlay's
// highlightsVisible until those seconds are over.
Item {
    id: root

    objectName: "minimapMarker"

    property int highlightShowDurationMillis: 15000
    property QtObject minimapMarkerInfo: null
    readonly property string symbolSource: minimapMarkerInfo ? minimapMarkerInfo.symbol
                                                             : "image://minimap-markers/0"
    readonly property string tooltipText: minimapMarkerInfo ? minimapMarkerInfo.tooltiptext : ""
    readonly property var timestamp: minimapMarkerInfo ? minimapMarkerInfo.lastModifiedTimestamp : null

    width: 12
    height: 12

    function updateHighlight() {
        if (!timestamp || !parent)
            return
        const remaining = timestamp.getTime() + highlightShowDurationMillis - Date.now()
        // An unknown time (not a number) never blinks either.
        if (!(remaining > 0))
            return
        highlight.visible = Qt.binding(function() { return root.parent ? root.parent.highlightsVisible === true : false })
        highlightEnd.interval = remaining
        highlightEnd.restart()
    }

    onTimestampChanged: updateHighlight()
    onParentChanged: updateHighlight()

    Image {
        id: highlight
        objectName: "minimapMarkerHighlight"

        anchors.centerIn: symbol
        source: "/images/minimap/background-for-highlighting-markers.png"
        visible: false
    }

    Image {
        id: symbol

        anchors.fill: parent
        source: root.symbolSource
        smooth: false

        MouseArea {
            id: hoverArea

            anchors.fill: parent
            hoverEnabled: true
            // Clicks belong to the panel's mouse area below.
            acceptedButtons: Qt.NoButton
            onEntered: if (root.parent) root.parent.infoOfCurrentlyHoveredMinimapMarker = root.minimapMarkerInfo
            onExited: {
                if (root.parent && root.parent.infoOfCurrentlyHoveredMinimapMarker === root.minimapMarkerInfo)
                    root.parent.infoOfCurrentlyHoveredMinimapMarker = null
            }
        }

        // Its plain text in the tooltips' own colours: marker texts come
        // from players and the server, never markup.
        DravoToolTip {
            objectName: "minimapMarkerToolTip"
            visible: hoverArea.containsMouse && root.tooltipText !== ""
            text: root.tooltipText
        }
    }

    Timer {
        id: highlightEnd

        repeat: false
        onTriggered: highlight.visible = false
    }
}

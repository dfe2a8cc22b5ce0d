import QtQuick 2.15
import "qrc:/qmlcomponents"

// Offers premium time; shown by its controller only when it is worth it.
DravoSidebarPanel {
    id: root

    implicitHeight: 30

    Text {
        anchors.centerIn: parent
        text: qsTrId("premium_panel_get_premium")
        color: "#f0c060"
        font.pixelSize: 11
    }
}

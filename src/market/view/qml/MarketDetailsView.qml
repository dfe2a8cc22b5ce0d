import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The chosen object's details and its price statistics, as the server gave them.
ColumnLayout {
    property QtObject controller
    property string itemDetailsModel
    property string itemStatisticsModel

    Label {
        text: qsTrId("market_details")
        color: DravoStyle.labelTextColor
        font.bold: true
    }
    Label {
        objectName: "marketDetailsText"
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: parent.itemDetailsModel
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: DravoStyle.labelTextColor
    }
    Label {
        text: qsTrId("market_statistics")
        color: DravoStyle.labelTextColor
        font.bold: true
    }
    Label {
        objectName: "marketStatisticsText"
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: parent.itemStatisticsModel
        textFormat: Text.PlainText
        color: DravoStyle.labelTextColor
    }
    MarketStoreButton {
        buttonName: "marketDetailsStoreButton"
        controller: parent.controller
    }
}

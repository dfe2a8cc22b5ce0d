import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The object types the market trades, found by name; choosing one shows its offers.
ColumnLayout {
    id: root

    property QtObject controller

    signal filterSelected(string name, bool byLevel, bool byVocation, bool oneHand, bool twoHand, bool lockerOnly)
    signal itemSelected(int typeId, int tier)

    function selectItemIndex(index) {
        items.currentIndex = index
    }

    spacing: 2

    Label {
        text: qsTrId("market_object_types")
        color: "#d0d4da"
    }
    ListView {
        id: items

        objectName: "marketItemList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        currentIndex: -1
        model: root.controller ? root.controller.appearanceTypeListModel : null
        onCountChanged: currentIndex = -1
        delegate: Rectangle {
            objectName: "marketItem_" + model.typeName.replace(/ /g, "_")
            width: items.width
            height: 20
            color: ListView.isCurrentItem ? "#585e66" : "transparent"
            opacity: model.typeCount === 0 ? 0.5 : 1
            Label {
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: model.typeName
                color: model.typeCount === 0 ? "#808080" : "#d0d4da"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    items.currentIndex = index
                    root.itemSelected(model.typeID, model.upgradeTier)
                }
            }
        }
    }
    TextField {
        id: search

        objectName: "marketSearchField"
        Layout.fillWidth: true
        implicitHeight: 22
        topPadding: 1
        bottomPadding: 1
        maximumLength: 29
        placeholderText: qsTrId("type_to_search_placeholder")
        onTextChanged: root.filterSelected(text, false, false, false, false, false)
    }
}

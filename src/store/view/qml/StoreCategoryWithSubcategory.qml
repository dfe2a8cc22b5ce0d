import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import com.veltrak.qmlcomponents 1.0

// A category's button in the store's navigation; its subcategories are
// listed under it while one of them is selected.
Column {
    id: root

    property QtObject category
    property string selectedCategoryName
    property var clickFunction: null
    property QtObject dynamicallyLoadedImageManager: null
    readonly property var subcategories: category ? category.subcategoryList : []
    readonly property bool subcategorySelected: {
        for (var i = 0; i < subcategories.length; ++i) {
            if (subcategories[i].name === selectedCategoryName)
                return true
        }
        return false
    }

    // Names without blanks, so that a button is found by its category.
    function buttonName(text) { return "storeCategory_" + text.replace(/\s/g, "") }

    spacing: 1

    DravoButton {
        objectName: root.buttonName(text)
        width: root.width
        height: 22
        text: root.category ? root.category.name : ""
        checkable: true
        checked: text === root.selectedCategoryName
        icon.width: 13
        icon.height: 13
        icon.source: {
            if (text === qsTrId("store_home_catergory_name"))
                return "/images/icon-store-home.png"
            if (text === qsTrId("store_search_result_catergory_name"))
                return "/images/icon-store-search-result.png"
            return ""
        }
        // A category of the server shows the service's icon.
        DynamicallyLoadedImage {
            objectName: parent.objectName + "_icon"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            visible: root.category !== null && root.category.imageIdentifiers.length > 0
                     && root.dynamicallyLoadedImageManager !== null
            sourceImageSize: 13
            imageKey: visible ? root.category.imageIdentifiers[0] : ""
            dynamicallyLoadedImageManager: root.dynamicallyLoadedImageManager
        }
        onClicked: {
            // The checked state follows the selection the server answers with.
            checked = Qt.binding(function() { return text === root.selectedCategoryName })
            if (root.clickFunction)
                root.clickFunction(text)
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: root.subcategories.length > 0 && !root.subcategorySelected
            source: "/images/icon-arrow7x7-down.png"
        }
    }
    Repeater {
        model: root.subcategorySelected ? root.subcategories : []
        delegate: DravoButton {
            objectName: root.buttonName(text)
            x: 12
            width: root.width - 12
            height: 20
            text: modelData.name
            checkable: true
            checked: text === root.selectedCategoryName
            onClicked: {
                checked = Qt.binding(function() { return text === root.selectedCategoryName })
                if (root.clickFunction)
                    root.clickFunction(text)
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: parent.checked
                source: "/images/icon-arrow7x7-right.png"
            }
        }
    }
}

import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A monster drawn from its outfit, or a picture where there is none.
Rectangle {
    id: root

    property int outfitId: 0
    property color headColor: DravoStyle.noOutfitColor
    property color torsoColor: DravoStyle.noOutfitColor
    property color legsColor: DravoStyle.noOutfitColor
    property color detailColor: DravoStyle.noOutfitColor
    property bool firstAddOn: false
    property bool secondAddOn: false
    property string placeholder: "/images/prey-noprey.png"

    color: DravoStyle.pictureBackgroundColor

    AppearanceInstanceRenderer {
        anchors.fill: parent
        visible: root.outfitId !== 0
        animated: false
        center: true
        shrinkToFit: true
        appearanceInstances: [look]
    }
    OutfitAppearanceInstance {
        id: look

        typeid: root.outfitId
        headColor: root.headColor
        torsoColor: root.torsoColor
        legsColor: root.legsColor
        detailColor: root.detailColor
        firstAddOn: root.firstAddOn
        secondAddOn: root.secondAddOn
    }
    Image {
        anchors.fill: parent
        visible: root.outfitId === 0
        fillMode: Image.PreserveAspectFit
        source: root.placeholder
    }
}

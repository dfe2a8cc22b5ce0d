import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An offer's picture: the image service's picture for an offer shown by an
// image identifier, else the outfit, mount or object it sells.
Item {
    id: root

    property QtObject dynamicallyLoadedImageManager: null
    property QtObject visualisation: null
    property bool smoothTextureFiltering: false
    property int imageSize: 64
    // Shown larger than the picture the service keeps, as the offer page does.
    property bool scaleUp: false

    implicitWidth: imageSize
    implicitHeight: imageSize

    DynamicallyLoadedImage {
        objectName: "storeOfferPicture"
        anchors.fill: parent
        visible: root.visualisation !== null
                 && root.visualisation.visualisationType === TOfferVisualisation.VISUALISATION_IMAGE_IDENTIFIER
                 && root.dynamicallyLoadedImageManager !== null
        smooth: root.smoothTextureFiltering
        sourceImageSize: root.imageSize
        scaleUp: root.scaleUp
        imageKey: visible ? root.visualisation.imageIdentifier : ""
        dynamicallyLoadedImageManager: root.dynamicallyLoadedImageManager
    }

    readonly property int kind: visualisation ? visualisation.visualisationType : -1

    AppearanceInstanceRenderer {
        objectName: "storeOfferAppearance"
        anchors.fill: parent
        visible: root.kind > TOfferVisualisation.VISUALISATION_IMAGE_IDENTIFIER
        center: true
        shrinkToFit: true
        appearanceInstances: visible ? [root.kind === TOfferVisualisation.VISUALISATION_OBJECT ? objectLook : outfitLook]
                                     : []
    }
    OutfitAppearanceInstance {
        id: outfitLook
        objectName: "storeOfferOutfitLook"
        typeid: root.kind === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                ? root.visualisation.appearanceTypeForGenderToShow
                : root.kind === TOfferVisualisation.VISUALISATION_OUTFIT || root.kind === TOfferVisualisation.VISUALISATION_MOUNT
                  ? root.visualisation.appearanceTypeID : 0
        headColor: root.visualisation ? root.visualisation.headColor : DravoStyle.noOutfitColor
        torsoColor: root.visualisation ? root.visualisation.torsoColor : DravoStyle.noOutfitColor
        legsColor: root.visualisation ? root.visualisation.legsColor : DravoStyle.noOutfitColor
        detailColor: root.visualisation ? root.visualisation.detailColor : DravoStyle.noOutfitColor
        firstAddOn: root.visualisation ? root.visualisation.hasAddon1 : false
        secondAddOn: root.visualisation ? root.visualisation.hasAddon2 : false
    }
    ObjectAppearanceInstance {
        id: objectLook
        typeid: root.kind === TOfferVisualisation.VISUALISATION_OBJECT ? root.visualisation.appearanceTypeID : 0
    }
}

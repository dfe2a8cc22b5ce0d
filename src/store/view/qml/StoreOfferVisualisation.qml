import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// An offer's picture: the image service's picture for an offer shown by an
// image identifier, nothing for the others.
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
}

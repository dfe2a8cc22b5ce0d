#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>

namespace dravo::renderer {
class TWorldMapCamera;
class TWorldMapCameraViewport;
} // namespace dravo::renderer

namespace dravo::worldmap {
class TWorldMapSubfieldCoordinate;
} // namespace dravo::worldmap

namespace dravo::qmlcomponents {

class TWorldMapCoordinateQmlType;
class TWorldMapCuboidQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// The camera of a map view as QML sees it; made by the item that owns the camera.
class TWorldMapCameraQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged)
    Q_PROPERTY(QPoint referencePoint READ referencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *topLeftSubfieldCoordinate READ
            topLeftSubfieldCoordinate NOTIFY cameraViewportChanged)

public:
    explicit TWorldMapCameraQmlType(
        std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject *pParent = nullptr);

    float scaleFactor() const;
    void setScaleFactor(float factor);
    QPoint referencePoint() const;
    void setReferencePoint(const QPoint &point);
    TWorldMapSubfieldCoordinateQmlType *topLeftSubfieldCoordinate() const;

    Q_INVOKABLE void moveSubfieldCoordinateToPoint(
        dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *pCoordinate, const QPoint &point);
    Q_INVOKABLE void centerAtSubfieldCoordinate(
        dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *pCoordinate);

signals:
    void cameraViewportChanged();

private:
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
};

// The fields a map view shows; "volume" and every coordinate read are new
// objects on every read. Made by QML, it has a viewport of its own until the
// view hands it another. Pixels are those of the view, stretched by the scale.
class TWorldMapCameraViewportQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCuboidQmlType *volume READ volume NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *centerSubfieldCoordinate READ
            centerSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *centerLayerTopLeftSubfieldCoordinate
            READ centerLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(
        dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *centerLayerBottomRightSubfieldCoordinate
            READ centerLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(int topLayer READ topLayer WRITE setTopLayer NOTIFY viewportChanged)
    Q_PROPERTY(int bottomLayer READ bottomLayer WRITE setBottomLayer NOTIFY viewportChanged)

public:
    explicit TWorldMapCameraViewportQmlType(QObject *pParent = nullptr);

    // The viewport of the view this object describes; none shows no fields.
    void setViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pViewport);
    const std::shared_ptr<renderer::TWorldMapCameraViewport> &viewport() const { return m_pViewport; }
    TWorldMapCuboidQmlType *volume() const;
    QSize size() const;
    // A width or height below 1 makes the size 0 x 0.
    void setSize(const QSize &size);
    float scaleFactor() const;
    // Factors of 0 or below are ignored.
    void setScaleFactor(float factor);
    TWorldMapSubfieldCoordinateQmlType *centerSubfieldCoordinate() const;
    // The floor is limited to the floor range; a null object changes nothing.
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType *pCoordinate);
    // What lies under the top-left and the bottom-right pixel on the centre's floor.
    TWorldMapSubfieldCoordinateQmlType *centerLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType *centerLayerBottomRightSubfieldCoordinate() const;
    int topLayer() const;
    void setTopLayer(int layer);
    int bottomLayer() const;
    void setBottomLayer(int layer);

    Q_INVOKABLE dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *convertToWorldMapSubfieldCoordinate(
        const QPoint &StretchedPixelCoordinate) const;
    // The pixel of the field's top-left corner; (-1, -1) for none.
    Q_INVOKABLE QPoint convertCoordinateToStretchedPixelCoordinate(
        dravo::qmlcomponents::TWorldMapCoordinateQmlType *WorldMapCoordinate) const;
    // (-1, -1) for none.
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *WorldMapSubfieldCoordinate) const;
    // Changes the scale keeping the map point under the pixel in place, to
    // the sub-field; factors of 0 or below are ignored.
    Q_INVOKABLE void zoomAtPoint(float ScaleFactor, const QPoint &StretchedPixelCoordinate);
    // Pans so that the sub-field lies under the pixel; a null object changes nothing.
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *WorldMapSubfieldCoordinate,
        const QPoint &PixelCoordinate);
    // Moves the centre to another floor on the same line of sight: every
    // floor up shifts the centre one field down and to the right.
    Q_INVOKABLE void translateToLayer(int NewLayer);
    // Fields beyond each edge that the visible volume takes in as well.
    Q_INVOKABLE void setAdditionalColumnsAndRows(
        int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom);
    // Moves what the view shows by the given pixels, as a drag of the map does.
    Q_INVOKABLE void moveByPixels(qreal dx, qreal dy);
    // Changes the scale so that the sub-field under the point of the view
    // stays under it; factors of 0 or below are ignored.
    Q_INVOKABLE void scaleAtPoint(float factor, const QPointF &point);

signals:
    void viewportChanged();

protected slots:
    void onViewportChanged();

private:
    // The sub-field under a pixel on the centre's floor.
    worldmap::TWorldMapSubfieldCoordinate subfieldAtPixel(const QPoint &pixel) const;
    // The centre moved by sub-fields, kept within the world.
    void moveCenterBy(double subfieldsX, double subfieldsY);
    // The centre placed at a point given in fractions of sub-fields.
    void placeCenter(double x, double y);
    // The centre set to a point kept within the world, its floor limited to the range.
    void setCenterWithin(double x, double y, int z);

    // The sub-field, to its fraction, under the point of the last scale
    // change, and the centre that change left: the steps of one zoom keep
    // to it instead of adding up the rounding of the centre.
    struct TScaleAnchor {
        QPointF point;
        double x = 0.0;
        double y = 0.0;
        std::int32_t centreX = 0;
        std::int32_t centreY = 0;
        bool valid = false;
    };

    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pViewport;
    QMetaObject::Connection m_ViewportConnection;
    TScaleAnchor m_ScaleAnchor;
};

} // namespace dravo::qmlcomponents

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

namespace dravo::qmlcomponents {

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

// The fields a map view shows; "volume" is a new cuboid on every read. Made
// by QML, it has a viewport of its own until the view hands it another.
class TWorldMapCameraViewportQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCuboidQmlType *volume READ volume NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType *centerSubfieldCoordinate READ
            centerSubfieldCoordinate NOTIFY viewportChanged)

public:
    explicit TWorldMapCameraViewportQmlType(QObject *pParent = nullptr);

    // The viewport of the view this object describes; none shows no fields.
    void setViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pViewport);
    const std::shared_ptr<renderer::TWorldMapCameraViewport> &viewport() const { return m_pViewport; }
    TWorldMapCuboidQmlType *volume() const;
    QSize size() const;
    void setSize(const QSize &size);
    float scaleFactor() const;
    // Factors of 0 or below are ignored.
    void setScaleFactor(float factor);
    TWorldMapSubfieldCoordinateQmlType *centerSubfieldCoordinate() const;

    // Moves the centre to another floor on the same line of sight: every
    // floor up shifts the centre one field down and to the right.
    Q_INVOKABLE void translateToLayer(int NewLayer);
    // Moves what the view shows by the given pixels, as a drag of the map does.
    Q_INVOKABLE void moveByPixels(qreal dx, qreal dy);
    // Changes the scale so that the sub-field under the point of the view
    // stays under it; factors of 0 or below are ignored.
    Q_INVOKABLE void scaleAtPoint(float factor, const QPointF &point);

signals:
    void viewportChanged();

private:
    // The centre moved by sub-fields, kept within the world.
    void moveCenterBy(double subfieldsX, double subfieldsY);
    // The centre placed at a point given in fractions of sub-fields.
    void placeCenter(double x, double y);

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

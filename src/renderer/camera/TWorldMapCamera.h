#pragma once

#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>

namespace dravo::renderer {

// Maps projected sub-field points (x + 32 z, y + 32 z) to item pixels from a
// top-left sub-field coordinate and a zoom; its floor is the top-left's z.
class TWorldMapCamera : public QObject {
    Q_OBJECT

public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    void setTopLeftSubfieldCoordinate(const worldmap::TWorldMapSubfieldCoordinate &coordinate);
    // Keeps the coordinate under the reference point where it is.
    void setScaleFactor(float factor);
    void updateTransformation();
    // The point read as lying on the camera's floor.
    worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAtPoint(const QPoint &point) const;
    QPoint subfieldToPixel(const worldmap::TWorldMapSubfieldCoordinate &coordinate) const;
    // Moves the camera so that the coordinate is drawn under the point, on its own floor.
    void moveSubfieldCoordinateToPoint(
        const worldmap::TWorldMapSubfieldCoordinate &coordinate, const QPoint &point);
    // Fields only partly inside at the right or bottom edge are left out.
    worldmap::TWorldMapCuboid visibleFieldExtent() const;
    QRect extentToPixelRect(const worldmap::TWorldMapCuboid &cuboid) const;
    void centerAtSubfieldCoordinate(const worldmap::TWorldMapSubfieldCoordinate &coordinate);
    // Both run on the next turn of the event loop, when the view has its size.
    void centerAtSubfieldCoordinateLater(const worldmap::TWorldMapSubfieldCoordinate &coordinate);
    void setTopLeftSubfieldCoordinateLater(const worldmap::TWorldMapSubfieldCoordinate &coordinate);

    const QMatrix4x4 &transformation() const { return m_Transformation; }
    const QMatrix4x4 &translationTransformation() const { return m_TranslationTransformation; }
    const worldmap::TWorldMapSubfieldCoordinate &topLeftSubfieldCoordinate() const { return m_TopLeft; }
    const QPoint &referencePoint() const { return m_ReferencePoint; }
    void setReferencePoint(const QPoint &point);
    const worldmap::TWorldMapSubfieldCoordinate &referenceSubfieldCoordinate() const
    {
        return m_ReferenceSubfieldCoordinate;
    }
    float scaleFactor() const { return m_ScaleFactor; }
    const QSize &viewportSize() const { return m_ViewportSize; }
    void setViewportSize(const QSize &size) { m_ViewportSize = size; }
    bool isGeometryInitialized() const { return m_GeometryInitialized; }
    // Called once by the item that shows the camera, when it first has a size.
    void initializeGeometry(const QSize &size);

signals:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    QMatrix4x4 m_Transformation;
    QMatrix4x4 m_TranslationTransformation;
    worldmap::TWorldMapSubfieldCoordinate m_TopLeft;
    QPoint m_ReferencePoint;
    worldmap::TWorldMapSubfieldCoordinate m_ReferenceSubfieldCoordinate;
    float m_ScaleFactor = 1.0f;
    QSize m_ViewportSize { -1, -1 };
    bool m_GeometryInitialized = false;
};

// Anchored at a centre sub-field coordinate, with a floor range and extra
// rows and columns around the visible fields.
class TWorldMapCameraViewport : public QObject {
    Q_OBJECT

public:
    TWorldMapCameraViewport();
    ~TWorldMapCameraViewport() override;

    void updateTransformation();
    void applyCenter(const worldmap::TWorldMapSubfieldCoordinate &coordinate);
    // Clamps the floor into the range, in the argument too.
    void setCenterSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate &coordinate);
    void setFloorRange(int lowest, int highest);
    // The all-zero cuboid while the view has no valid size.
    worldmap::TWorldMapCuboid visibleExtent() const;
    QPoint subfieldToPixel(const worldmap::TWorldMapSubfieldCoordinate &coordinate) const;

    const QMatrix4x4 &transformation() const { return m_Transformation; }
    const worldmap::TWorldMapSubfieldCoordinate &centerSubfieldCoordinate() const { return m_Center; }
    int lowestFloor() const { return m_LowestFloor; }
    int highestFloor() const { return m_HighestFloor; }
    float zoomFactor() const { return m_ZoomFactor; }
    void setZoomFactor(float zoom) { m_ZoomFactor = zoom; }
    const QSize &size() const { return m_Size; }
    void setSize(const QSize &size) { m_Size = size; }
    void setAdditionalFields(int columnsLeft, int columnsRight, int rowsTop, int rowsBottom);

signals:
    void viewportChanged();

private:
    float m_ZoomFactor = 1.0f;
    QSize m_Size { -1, -1 };
    QMatrix4x4 m_Transformation;
    worldmap::TWorldMapSubfieldCoordinate m_Center;
    int m_LowestFloor = 0;
    int m_HighestFloor = 15;
    int m_AdditionalColumnsLeft = 0;
    int m_AdditionalColumnsRight = 0;
    int m_AdditionalRowsTop = 0;
    int m_AdditionalRowsBottom = 0;
};

// The projected pixel rectangle of the cuboid's origin floor, without a camera.
QRect tilePixelRect(const worldmap::TWorldMapCuboid &cuboid);

} // namespace dravo::renderer

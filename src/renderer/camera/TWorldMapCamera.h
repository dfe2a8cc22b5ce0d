#pragma once

#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QRect>
#include <QSize>

namespace dravo::renderer {

// Turns sub-field positions into item pixels. Floors are drawn obliquely:
// everything on floor z moves 32 * z pixels right and down, so the camera maps
// the projected point (x + 32 z, y + 32 z) through one matrix anchored at its
// top-left sub-field position.
class TWorldMapCamera : public QObject {
    Q_OBJECT

public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    const QMatrix4x4 &transformation() const { return m_Transformation; }
    const worldmap::TWorldMapSubfieldCoordinate &topLeftSubfieldCoordinate() const { return m_TopLeft; }
    const QSize &viewportSize() const { return m_ViewportSize; }

    virtual void setTopLeftSubfieldCoordinate(const worldmap::TWorldMapSubfieldCoordinate &coordinate);
    // Written by the item that shows the camera, in its pixels.
    virtual void setViewportSize(const QSize &size);
    // Announces cameraViewportChanged only when the matrix changed.
    virtual void updateTransformation();
    // The whole fields in view on the camera's floor; a field cut by the
    // right or bottom edge is left out.
    virtual worldmap::TWorldMapCuboid visibleFieldExtent() const;
    // From the origin's corner to one pixel before the end's corner, the end
    // projected with its own floor.
    virtual QRect extentToPixelRect(const worldmap::TWorldMapCuboid &cuboid) const;

signals:
    void cameraViewportChanged();

private:
    QMatrix4x4 m_Transformation;
    worldmap::TWorldMapSubfieldCoordinate m_TopLeft;
    QSize m_ViewportSize { -1, -1 };
};

} // namespace dravo::renderer

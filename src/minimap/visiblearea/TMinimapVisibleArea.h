#pragma once

#include <QMatrix4x4>

namespace dravo::minimap {

// The part of the minimap an item shows: a block of fields from a top-left
// field at a zoom level, and the view matrix that draws it. The matrix only
// ever moves the map by whole pixels, so tiles stay sharp while scrolling.
class TMinimapVisibleArea {
public:
    TMinimapVisibleArea();
    virtual ~TMinimapVisibleArea();

    // Pixels per field: 2 to the power of the zoom level.
    virtual float scale() const;
    virtual void setTopLeft(int x, int y, int floor);
    virtual void updateTransform();
    // Keeps the centre while the item's pixel size or the zoom decide a new
    // width and height in fields.
    virtual void recalculateVisibleArea();

    void setPixelSize(int width, int height);
    void setZoomLevel(float zoomLevel);

    int x() const { return m_X; }
    int y() const { return m_Y; }
    int floor() const { return m_Floor; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    int pixelWidth() const { return m_PixelWidth; }
    int pixelHeight() const { return m_PixelHeight; }
    float zoomLevel() const { return m_ZoomLevel; }
    const QMatrix4x4 &viewMatrix() const { return m_ViewMatrix; }

private:
    int m_X = 0;
    int m_Y = 0;
    int m_Floor = 7;
    int m_Width = 0;
    int m_Height = 0;
    int m_PixelWidth = 0;
    int m_PixelHeight = 0;
    float m_ZoomLevel = 0.0f;
    QMatrix4x4 m_ViewMatrix;
};

} // namespace dravo::minimap

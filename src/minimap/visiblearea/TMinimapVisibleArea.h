#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>

namespace dravo::config {
class TCharacterConfigurationManager;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::minimap {

class TMinimapTile;

// The camera of a minimap panel: the block of fields it shows from a
// top-left field on one floor, at a zoom level of 2^zoom pixels per field
// (zoom -1 to 2), and the transform from fields to the item's pixels. The
// transform only ever moves the map by whole pixels, so tiles stay sharp
// while scrolling. The zoom level is kept in the character's sidebar options;
// position and floor are not stored. It has no signals: whoever changes it
// asks for the repaint.
class TMinimapVisibleArea : public QObject {
    Q_OBJECT

public:
    static constexpr float LowestZoomLevel = -1.0F;
    static constexpr float HighestZoomLevel = 2.0F;
    static constexpr int HighestMapCoordinate = 65535;
    // Markers this many fields off the area still count as visible, so that
    // their icons reaching over the edge are drawn.
    static constexpr int MarkerMargin = 5;

    TMinimapVisibleArea();
    ~TMinimapVisibleArea() override;

    // Takes the zoom level from the configuration's sidebar options and keeps
    // following it, also when the character's file is loaded later; without
    // a configuration the zoom stays as it is and is no longer saved.
    virtual void connectToCharacterConfiguration(
        std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager);
    virtual worldmap::TWorldMapCoordinate getVisibleAreaPosition() const;
    virtual worldmap::TWorldMapExtent getVisibleAreaExtent() const;
    // Not clamped to the map.
    virtual void setCenterCoordinate(const worldmap::TWorldMapCoordinate &centre);
    virtual worldmap::TWorldMapCoordinate getCenterCoordinate() const;
    virtual worldmap::TWorldMapCoordinate getTopLeftCoordinate() const;
    // The first field outside the area on each axis.
    virtual worldmap::TWorldMapCoordinate getBottomRightCoordinate() const;
    virtual void setPixelSize(int width, int height);
    virtual bool isTileVisible(const TMinimapTile &tile) const;
    virtual bool isCoordinateVisible(const worldmap::TWorldMapCoordinate &coordinate) const;
    // Scrolling stays on the map.
    virtual void scrollHorizontally(int delta);
    virtual void scrollVertically(int delta);
    virtual void changeLayer(int delta);
    virtual int getCurrentLayer() const;
    virtual void setCurrentLayer(int layer);
    virtual QMatrix4x4 getTransform() const;
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float getScaleFactor() const;
    // The field under a pixel, rounded down also left of and above the map.
    virtual worldmap::TWorldMapCoordinate pixelToCoordinate(const QPoint &pixel) const;
    // The pixel of a field's centre.
    virtual QPoint coordinateToPixel(int x, int y) const;

    float getZoomLevel() const { return m_ZoomLevel; }
    QSize getPixelSize() const { return QSize(m_PixelWidth, m_PixelHeight); }

public slots:
    void restoreZoomLevelFromOptions();

private:
    void recalculateVisibleArea();
    void updateTransform();
    void saveZoomLevelToOptions();

    ::shared::TQtConnectionManager m_ConnectionManager;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    worldmap::TWorldMapCoordinate m_TopLeft { 0, 0, 0 };
    worldmap::TWorldMapExtent m_Extent { 1, 1, 1 };
    float m_ZoomLevel = 0.0F;
    int m_PixelWidth = 1;
    int m_PixelHeight = 1;
    QMatrix4x4 m_Transform;
};

} // namespace dravo::minimap

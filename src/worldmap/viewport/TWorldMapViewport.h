#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QObject>

#include <cstdint>

namespace dravo::worldmap {

// The block of fields that belongs to the view around a centre (the player,
// followed every frame): 15 x 11 visible fields widened by margins, over the
// floors that can be seen from the centre's floor. The volume only changes
// when the centre moves into another field or floor.
class TWorldMapViewport : public QObject {
    Q_OBJECT

public:
    TWorldMapViewport();
    ~TWorldMapViewport() override;

    virtual void setCenter(const TWorldMapCoordinate &center);
    virtual void setCenterSubfield(const TWorldMapSubfieldCoordinate &center);
    // In sub-field units, rounded up to whole fields; the origin follows with
    // the next centre. Set it after the margins, which overwrite it.
    virtual void setViewSize(std::uint32_t width, std::uint32_t height);
    virtual TWorldMapCuboid worldMapVolume() const;
    // Always the 15 x 11 fields on the centre's floor, whatever the margins.
    virtual TWorldMapCuboid visibleFloorCuboid() const;
    virtual TWorldMapSubfieldCoordinate volumeTopLeftSubfield() const;
    virtual TWorldMapSubfieldCoordinate centerSubfield() const;
    virtual TWorldMapCoordinate centerField() const;
    virtual int floor() const;
    virtual TWorldMapSubfieldCoordinate visibleTopLeftSubfield() const;
    virtual void setHorizontalMargins(int left, int right);
    virtual void setVerticalMargins(int top, int bottom);

signals:
    void worldMapVolumeChanged();

private:
    void updateVisibleFieldArea();

    int m_LeftMargin = 1;
    int m_RightMargin = 2;
    int m_TopMargin = 1;
    int m_BottomMargin = 2;
    TWorldMapCoordinate m_VolumeOrigin { 0, 0, 0 };
    TWorldMapExtent m_VolumeExtent { 18, 14, 8 };
    // Field (8, 6) on floor 4, which agrees with the volume above.
    TWorldMapSubfieldCoordinate m_Center { 256, 192, 4 };
};

} // namespace dravo::worldmap

#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace dravo::worldmap {

// A light's radius in fields and its colour.
struct TLightDescription {
    std::uint8_t intensity = 0;
    QColor color;
};

// The light options and the server's ambient colour a light map is made with.
struct TLightMapSettings {
    // Option "lightAmbientLevel", 0..1.
    float ambientLevel = 0.25f;
    // Option "lightLevelSeparatorLevel": how much light passes between floors.
    float levelSeparatorFactor = 0.8f;
    // Option "lightAttenuationCloudsIndoor": 1 switches clouds and indoor shade off.
    float cloudFactor = 0.75f;
    QColor serverAmbientColor;
};

// One colour per field of the visible area for one frame, multiplied over
// the drawn map. Cell (0, 0) shows the origin field on the origin's floor;
// fields of other floors are projected onto it along the line of sight.
class TLightMap {
public:
    TLightMap(const TWorldMapCoordinate &origin, int width, int height, const TLightMapSettings &settings);
    virtual ~TLightMap();

    // The state of a light map just made with these arguments, keeping the
    // room of the cell lists, so that a map made every frame allocates nothing.
    void reset(const TWorldMapCoordinate &origin, int width, int height, const TLightMapSettings &settings);

    virtual TWorldMapCoordinate origin() const;
    virtual QColor *cellAt(const TWorldMapCoordinate &coordinate);
    virtual const QColor *cellAt(const TWorldMapCoordinate &coordinate) const;
    virtual float cloudFactorAt(const TWorldMapCoordinate &coordinate) const;
    virtual int lightnessAt(const TWorldMapCoordinate &coordinate) const;
    // Bilinear between the four fields around the position.
    virtual int lightnessAtSubfield(const TWorldMapSubfieldCoordinate &position) const;
    virtual QColor colorAt(const TWorldMapCoordinate &coordinate) const;
    virtual void setColorAt(const TWorldMapCoordinate &coordinate, const QColor &color);
    // Light combines with what is there by maximum per channel. Where the
    // predicate (ground) says no, the light is weakened as between floors.
    virtual void addLightSource(const TWorldMapSubfieldCoordinate &position, const TLightDescription &light,
        const std::function<bool(const TWorldMapCoordinate &)> &hasGround);
    virtual void dimAllCells();
    virtual QColor ambientColor(bool fromServer) const;
    virtual void setAmbientAt(const TWorldMapCoordinate &coordinate, bool outdoor);
    virtual void setAmbientAt(const TWorldMapCoordinate &coordinate, bool key, bool outdoor);
    virtual float attenuationAt(const TWorldMapCoordinate &coordinate, bool outdoor) const;
    virtual QImage toImage() const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    // Drifting cloud shadows at the given time; only while clouds are on.
    void computeCloudGrid(std::int64_t nowMilliseconds);
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    float levelSeparatorFactor() const { return m_LevelSeparatorFactor; }
    float cloudFactor() const { return m_CloudFactor; }
    float indoorFactor() const { return m_IndoorFactor; }
    bool isAboveGround() const { return m_AboveGround; }

private:
    int cellIndex(const TWorldMapCoordinate &coordinate) const;
    int cloudCellIndex(const TWorldMapCoordinate &coordinate) const;

    TWorldMapCoordinate m_Origin;
    TWorldMapSubfieldCoordinate m_SubfieldOrigin;
    int m_Width = 0;
    int m_Height = 0;
    int m_CloudWidth = 0;
    int m_CloudHeight = 0;
    int m_CloudOriginX = 0;
    int m_CloudOriginY = 0;
    std::uint8_t m_AmbientLevel = 0;
    QColor m_DefaultColor;
    float m_LevelSeparatorFactor = 0.0f;
    float m_CloudFactor = 0.0f;
    float m_IndoorFactor = 0.0f;
    QColor m_ServerAmbientColor;
    // Indoor (0) and outdoor (1).
    std::array<QColor, 2> m_AmbientColors;
    bool m_AboveGround = false;
    std::vector<QColor> m_Cells;
    std::vector<float> m_CloudFactors;
};

} // namespace dravo::worldmap

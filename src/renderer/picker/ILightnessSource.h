#pragma once

namespace dravo::worldmap {

class TWorldMapCoordinate;

// The light the player sees on a field of this frame's light map.
class ILightnessSource {
public:
    virtual ~ILightnessSource() = default;
    // HSL lightness 0..255 of the field's light; 0 outside the light map and
    // -1 while there is no light map at all.
    virtual int lightnessAt(const TWorldMapCoordinate &coordinate) const = 0;
};

} // namespace dravo::worldmap

#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <cstdint>

namespace dravo::input {

// One object of a map field, named by its place in the field's stack.
class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext {
public:
    static constexpr int Kind = 11;

    TLocationWorldMapCoordinateWithStackPositionContext(
        const dravo::worldmap::TWorldMapCoordinate &coordinate, std::uint8_t stackPosition);

    int getKind() const override { return Kind; }
    const dravo::worldmap::TWorldMapCoordinate &getCoordinate() const { return m_coordinate; }
    std::uint8_t getStackPosition() const { return m_stackPosition; }

private:
    dravo::worldmap::TWorldMapCoordinate m_coordinate;
    std::uint8_t m_stackPosition;
};

} // namespace dravo::input

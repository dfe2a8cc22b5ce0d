/*
 * Carries a map coordinate alone, without a stack position, under a kind of its own.
 */
#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::input {

// A field of the world map.
class TLocationWorldMapCoordinateContext : public IGameActionContext {
public:
    static constexpr int Kind = 10;

    explicit TLocationWorldMapCoordinateContext(const dravo::worldmap::TWorldMapCoordinate &coordinate);

    int getKind() const override { return Kind; }
    // The reference points into the context, so it is valid only while a shared pointer keeps the
    // context alive.
    const dravo::worldmap::TWorldMapCoordinate &getCoordinate() const { return m_coordinate; }

private:
    dravo::worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace dravo::input

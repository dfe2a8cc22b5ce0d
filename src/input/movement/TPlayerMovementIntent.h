#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <cstdint>

namespace dravo::input {

// What the player wants the own character to do: walk to a field, step in a
// direction, turn, or stop. Intents are values: made once, compared by value.
class TPlayerMovementIntent {
public:
    enum EKind : std::int32_t { TargetCoordinate = 0, Direction = 1, Rotate = 2, Stop = 3 };

    virtual ~TPlayerMovementIntent() = default;
    virtual std::int32_t getKind() const = 0;
    virtual bool operator==(const TPlayerMovementIntent &other) const = 0;
    virtual bool operator!=(const TPlayerMovementIntent &other) const { return !(*this == other); }
};

// Walk to a field. Clicks on the world map, the object menu and the tutorial
// may walk onto a field the minimap marks impassable; the minimap and the
// cyclopedia map may not.
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent {
public:
    TMovementIntentTargetCoordinate(
        const worldmap::TWorldMapCoordinate &coordinate, bool walkOntoBlockedTarget)
        : m_coordinate(coordinate)
        , m_walkOntoBlockedTarget(walkOntoBlockedTarget)
    {
    }

    std::int32_t getKind() const override { return TargetCoordinate; }
    bool operator==(const TPlayerMovementIntent &other) const override;
    const worldmap::TWorldMapCoordinate &getCoordinate() const { return m_coordinate; }
    bool getWalkOntoBlockedTarget() const { return m_walkOntoBlockedTarget; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
    bool m_walkOntoBlockedTarget;
};

// One step while a movement key is held; the direction is a creature move
// direction from 0 (north) to 7 (north-west).
class TMovementIntentDirection : public TPlayerMovementIntent {
public:
    explicit TMovementIntentDirection(std::uint32_t direction)
        : m_direction(direction)
    {
    }

    std::int32_t getKind() const override { return Direction; }
    bool operator==(const TPlayerMovementIntent &other) const override;
    std::uint32_t getDirection() const { return m_direction; }

private:
    std::uint32_t m_direction;
};

// Turn in place: 0 north, 1 east, 2 south, 3 west.
class TMovementIntentRotate : public TPlayerMovementIntent {
public:
    explicit TMovementIntentRotate(std::uint8_t lookDirection)
        : m_lookDirection(lookDirection)
    {
    }

    std::int32_t getKind() const override { return Rotate; }
    bool operator==(const TPlayerMovementIntent &other) const override;
    std::uint8_t getLookDirection() const { return m_lookDirection; }

private:
    std::uint8_t m_lookDirection;
};

class TMovementIntentStop : public TPlayerMovementIntent {
public:
    std::int32_t getKind() const override { return Stop; }
    bool operator==(const TPlayerMovementIntent &other) const override { return other.getKind() == Stop; }
};

} // namespace dravo::input

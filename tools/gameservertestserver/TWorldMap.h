#pragma once

#include "gameservertestserver/TWorldObject.h"

#include <map>
#include <vector>

namespace dravo::testserver {

// The fields of a scripted world and the objects on them, in the order a
// field stacks them: grounds and the objects drawn right above them (walls)
// first, then, after the creatures that the world keeps aside, the other
// objects, the newest first.
class TWorldMap {
public:
    // Empty for a field that holds nothing.
    const std::vector<TWorldObject> &objectsAt(const TWorldPosition &position) const;
    std::vector<TWorldObject> &objectsAt(const TWorldPosition &position);

    // Puts the object where the field stacks it: after the grounds and walls,
    // or on top of the other objects. Returns its index.
    std::size_t add(const TWorldPosition &position, TWorldObject object);
    // How many objects of the field stand below its creatures.
    std::size_t countBelowCreatures(const TWorldPosition &position) const;
    // Throws std::out_of_range for an index past the field's objects.
    TWorldObject take(const TWorldPosition &position, std::size_t index);

    // A ground to stand on and nothing that blocks the way.
    bool isWalkable(const TWorldPosition &position) const;
    // Floors a step onto the field takes the walker down (1) or up (-1); 0 for none.
    int floorChangeAt(const TWorldPosition &position) const;

    // Every field that holds something, in position order.
    const std::map<TWorldPosition, std::vector<TWorldObject>> &fields() const { return m_Fields; }

private:
    std::map<TWorldPosition, std::vector<TWorldObject>> m_Fields;
};

} // namespace dravo::testserver

/*
 * Keeps each field's objects in one vector whose index is the stacking order, with those that
 * stand below creatures as an unbroken run at the front. Adding inserts at the end of that run,
 * and the queries about walking and floor changes read the flags of each object's type. A type the
 * table lacks counts as neither ground nor obstacle.
 */
#include "gameservertestserver/TWorldMap.h"

#include "WorldObjectTypes.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::testserver {

namespace wo = dravo::worldobjects;

const std::vector<TWorldObject> &TWorldMap::objectsAt(const TWorldPosition &position) const
{
    // One shared empty vector lets a lookup of an unknown position return a reference without
    // adding an entry to the map.
    static const std::vector<TWorldObject> Nothing;
    const auto found = m_Fields.find(position);
    return found == m_Fields.end() ? Nothing : found->second;
}

std::vector<TWorldObject> &TWorldMap::objectsAt(const TWorldPosition &position)
{
    return m_Fields[position];
}

namespace {

bool standsBelowCreatures(const TWorldObject &object)
{
    const wo::TObjectType *pType = object.type();
    return pType && (pType->isGround() || pType->has(wo::Bottom));
}

} // namespace

std::size_t TWorldMap::countBelowCreatures(const TWorldPosition &position) const
{
    const std::vector<TWorldObject> &objects = objectsAt(position);
    return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(), standsBelowCreatures));
}

std::size_t TWorldMap::add(const TWorldPosition &position, TWorldObject object)
{
    // Both kinds go where the one ends and the other begins.
    const std::size_t index = countBelowCreatures(position);
    // With a ground, a wall and a coin the index is 2: a sword lands before the coin, a second
    // wall right after the first.
    std::vector<TWorldObject> &objects = m_Fields[position];
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    return index;
}

TWorldObject TWorldMap::take(const TWorldPosition &position, std::size_t index)
{
    std::vector<TWorldObject> &objects = m_Fields.at(position);
    TWorldObject object = std::move(objects.at(index));
    // Later objects move down by one, so an index taken before this call may name another object.
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    return object;
}

bool TWorldMap::isWalkable(const TWorldPosition &position) const
{
    const std::vector<TWorldObject> &objects = objectsAt(position);
    const auto isGround = [](const TWorldObject &object) {
        const wo::TObjectType *pType = object.type();
        return pType && pType->isGround();
    };
    const auto blocks = [](const TWorldObject &object) {
        const wo::TObjectType *pType = object.type();
        return pType && pType->has(wo::Unpassable);
    };
    // An empty field has no ground and so is not walkable.
    return std::any_of(objects.begin(), objects.end(), isGround) &&
        std::none_of(objects.begin(), objects.end(), blocks);
}

int TWorldMap::floorChangeAt(const TWorldPosition &position) const
{
    for (const TWorldObject &object : objectsAt(position)) {
        const wo::TObjectType *pType = object.type();
        if (pType && pType->floorChange != 0)
            return pType->floorChange;
    }
    return 0;
}

} // namespace dravo::testserver

/*
 * Maps between a coordinate triple and the variants of ObjectPosition, in both directions. The x
 * value decides first whether the triple is a map field; for the rest y selects the variant and z
 * carries a slot or an index. Coordinates survive a round trip for inventory, container and depot
 * search positions, but the variant inside a container may change, because writing uses the plain
 * slot field.
 */
#include "protocol/reader/TProtobufObjectPositionHelper.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/SharedStructures.pb.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr int kNotOnMap = 0xFFFF;
constexpr int kDepotSearchDepot = 32;
constexpr int kDepotSearchInbox = 33;
constexpr int kFirstContainer = 64;
constexpr int kLastInventorySlot = 10;

// Folds the variants of the container slot into one number. A special slot whose flag is false
// counts as slot 0, the same as no slot at all, and 254 written back later arrives as plain slot
// 254.
int containerSlot(const pp::ContainerObjectPosition &container)
{
    switch (container.slot_kind_case()) {
    case pp::ContainerObjectPosition::kSlot:
        return static_cast<int>(container.slot());
    case pp::ContainerObjectPosition::kSpecialSlot254:
        return container.special_slot_254() ? 254 : 0;
    case pp::ContainerObjectPosition::kSpecialSlot255:
        return container.special_slot_255() ? 255 : 0;
    case pp::ContainerObjectPosition::SLOT_KIND_NOT_SET:
        break;
    }
    return 0;
}

} // namespace

dravo::worldmap::TWorldMapCoordinate TProtobufObjectPositionHelper::coordinateFromObjectPosition(
    const pp::ObjectPosition &position) const
{
    using Coordinate = dravo::worldmap::TWorldMapCoordinate;
    switch (position.position_case()) {
    case pp::ObjectPosition::kWorldmap: {
        const pp::Coordinate &c = position.worldmap().coordinate();
        return Coordinate(static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()));
    }
    case pp::ObjectPosition::kInventory:
        return Coordinate(kNotOnMap, position.inventory().slot(), 0);
    case pp::ObjectPosition::kContainer:
        // Container 3 with slot 5 becomes (65535, 67, 5); the offset keeps container ids clear of
        // the inventory and depot search values of y.
        return Coordinate(kNotOnMap, static_cast<int>(position.container().container_id()) + kFirstContainer,
            containerSlot(position.container()));
    case pp::ObjectPosition::kDepotSearchDepot:
        return Coordinate(
            kNotOnMap, kDepotSearchDepot, static_cast<int>(position.depot_search_depot().index()));
    case pp::ObjectPosition::kDepotSearchInbox:
        return Coordinate(
            kNotOnMap, kDepotSearchInbox, static_cast<int>(position.depot_search_inbox().index()));
    case pp::ObjectPosition::kUnknownLocation:
        // A false flag gives (0, 0, 0), the same result as a position that is not set.
        return Coordinate(position.unknown_location() ? kNotOnMap : 0, 0, 0);
    case pp::ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return Coordinate(0, 0, 0);
}

void TProtobufObjectPositionHelper::fillObjectPosition(
    pp::ObjectPosition &position, const dravo::worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto z = static_cast<std::uint32_t>(coordinate.z);
    // Has to be tested first, since y and z are ordinary map values unless x is the marker. A map
    // field may therefore not have x 65535 itself.
    if (coordinate.x != kNotOnMap) {
        pp::Coordinate *pCoordinate = position.mutable_worldmap()->mutable_coordinate();
        pCoordinate->set_x(static_cast<std::uint32_t>(coordinate.x));
        pCoordinate->set_y(static_cast<std::uint32_t>(coordinate.y));
        pCoordinate->set_z(z);
    } else if (coordinate.y == 0) {
        position.set_unknown_location(true);
    } else if (coordinate.y >= 1 && coordinate.y <= kLastInventorySlot) {
        position.mutable_inventory()->set_slot(coordinate.y);
    } else if (coordinate.y == kDepotSearchDepot) {
        position.mutable_depot_search_depot()->set_index(z);
    } else if (coordinate.y == kDepotSearchInbox) {
        position.mutable_depot_search_inbox()->set_index(z);
    } else if (coordinate.y >= kFirstContainer) {
        pp::ContainerObjectPosition *pContainer = position.mutable_container();
        // Undoes the offset and keeps the id within one byte: y 67 gives container 3, and y 320
        // gives 256 % 256 = 0.
        pContainer->set_container_id(static_cast<std::uint32_t>(coordinate.y - kFirstContainer) % 256);
        pContainer->set_slot(z);
    }
}

} // namespace dravo::protocol

/*
 * Feeds hex bytes to the protocol reader to check coordinates, colours and scaled numbers, then
 * converts object positions to and from the coordinate triple that stands for them. In such a
 * triple an x of 0xFFFF means a place off the map: y picks the kind of place and z the slot or
 * index in it. The two directions are not exact opposites, so each has its own table of cases.
 */
#include "TranslatorFixture.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::worldmap::TWorldMapCoordinate;

TEST(ProtocolReaderTest, CoordinateReadsFiveBytesOrThreeWhenXIsGiven)
{
    TranslatorFixture f(hexBytes("1000200007"
                                 "2000ff"));
    EXPECT_EQ(xyz(f.pProtocolReader->readWorldMapCoordinate()), std::make_tuple(16, 32, 7));
    // With x given, only y and z are read: 2000 is 32 and ff is 255, as z is unsigned. That makes
    // 5 + 3 = 8 bytes in all.
    EXPECT_EQ(xyz(f.pProtocolReader->readWorldMapCoordinate(0x0123)), std::make_tuple(0x0123, 32, 255));
    EXPECT_EQ(f.pDeviceReader->pos(), 8u);
}

TEST(ProtocolReaderTest, CutCoordinateThrowsTheReadersError)
{
    TranslatorFixture f(hexBytes("100020"));
    try {
        // x takes the first two bytes; y needs two at position 2, but only the byte 20 is left.
        f.pProtocolReader->readWorldMapCoordinate();
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "not enough bytes (2) available at position 2");
    }
}

struct ColorRow {
    const char *byte;
    QColor expected;
};

TEST(ProtocolReaderTest, ColourByteIndexesTheCubeAndIsBlackAbove)
{
    // The six steps per channel are 51 apart, and the index is 36 * red + 6 * green + blue. 0x24
    // is 36, one step of red; 0xd7 is 215 = 180 + 30 + 5, which is white; 0xd8 is the first index
    // past the cube.
    const ColorRow rows[] = { { "00", QColor(0, 0, 0) }, { "01", QColor(0, 0, 51) },
        { "24", QColor(51, 0, 0) }, { "d7", QColor(255, 255, 255) }, { "d8", QColor(0, 0, 0, 255) },
        { "ff", QColor(0, 0, 0, 255) } };
    for (const ColorRow &row : rows) {
        TranslatorFixture f(hexBytes(row.byte));
        EXPECT_EQ(f.pProtocolReader->readColor(), row.expected) << row.byte;
    }
}

struct FixedPointRow {
    const char *bytes;
    double expected;
};

TEST(ProtocolReaderTest, FixedPointWrapsIn32Bits)
{
    // A precision byte is followed by a 32-bit raw value; the result is the raw value minus
    // 0x7FFFFFFF, divided by ten to the power of the precision. In the first row 0x80000095 minus
    // the offset is 150, and two places make it 1.5.
    const FixedPointRow rows[] = {
        { "02"
          "95000080",
            1.5 }, // 0x7FFFFFFF + 150, two places
        { "00"
          "ffffff7f",
            0.0 }, // the offset itself
        { "00"
          "00000000",
            -2147483647.0 }, // smallest raw value
        { "00"
          "ffffffff",
            -2147483648.0 }, // the difference wraps to INT_MIN
        { "ff"
          "00000080",
            1e-255 }, // precision is unsigned, up to 255
    };
    for (const FixedPointRow &row : rows) {
        TranslatorFixture f(hexBytes(row.bytes));
        EXPECT_DOUBLE_EQ(f.pProtocolReader->readDouble(), row.expected) << row.bytes;
        EXPECT_EQ(f.pDeviceReader->pos(), 5u);
    }
}

// A slotKind other than 2, 3 or 4 leaves the container without a slot. For 3 and 4 the slot only
// serves as the flag, and a 0 still sets the field, to false.
pp::ObjectPosition containerPosition(unsigned id, int slotKind, unsigned slot)
{
    pp::ObjectPosition position;
    pp::ContainerObjectPosition *pContainer = position.mutable_container();
    pContainer->set_container_id(id);
    if (slotKind == 2) {
        pContainer->set_slot(slot);
    } else if (slotKind == 3) {
        pContainer->set_special_slot_254(slot != 0);
    } else if (slotKind == 4) {
        pContainer->set_special_slot_255(slot != 0);
    }
    return position;
}

TEST(ObjectPositionHelperTest, PositionToBinaryCoordinate)
{
    struct Row {
        const char *label;
        pp::ObjectPosition position;
        std::tuple<int, int, int> expected;
    };
    pp::ObjectPosition map;
    map.mutable_worldmap()->mutable_coordinate()->set_x(100);
    map.mutable_worldmap()->mutable_coordinate()->set_y(200);
    map.mutable_worldmap()->mutable_coordinate()->set_z(7);
    map.mutable_worldmap()->set_stack_position(3);
    pp::ObjectPosition mapWithoutCoordinate;
    mapWithoutCoordinate.mutable_worldmap();
    pp::ObjectPosition inventory;
    inventory.mutable_inventory()->set_slot(6);
    pp::ObjectPosition depot;
    depot.mutable_depot_search_depot()->set_index(7);
    pp::ObjectPosition inbox;
    inbox.mutable_depot_search_inbox()->set_index(9);
    pp::ObjectPosition flagTrue;
    flagTrue.set_unknown_location(true);
    pp::ObjectPosition flagFalse;
    flagFalse.set_unknown_location(false);

    // A container's y is 64 plus its id: 3 gives 0x43. Id 200 gives 264, so this direction does
    // not cut the sum to a byte. A special slot flag that is present but false counts as slot 0.
    const Row rows[] = {
        { "map", map, { 100, 200, 7 } },
        { "map without coordinate", mapWithoutCoordinate, { 0, 0, 0 } },
        { "inventory", inventory, { 0xFFFF, 6, 0 } },
        { "container slot", containerPosition(3, 2, 5), { 0xFFFF, 0x43, 5 } },
        { "container 254", containerPosition(3, 3, 1), { 0xFFFF, 0x43, 254 } },
        { "container 255", containerPosition(3, 4, 1), { 0xFFFF, 0x43, 255 } },
        { "container flag false", containerPosition(3, 3, 0), { 0xFFFF, 0x43, 0 } },
        { "container without slot", containerPosition(200, 0, 0), { 0xFFFF, 264, 0 } },
        { "depot search depot", depot, { 0xFFFF, 32, 7 } },
        { "depot search inbox", inbox, { 0xFFFF, 33, 9 } },
        { "flag true", flagTrue, { 0xFFFF, 0, 0 } },
        { "flag false", flagFalse, { 0, 0, 0 } },
        { "nothing set", pp::ObjectPosition(), { 0, 0, 0 } },
    };
    const dravo::protocol::TProtobufObjectPositionHelper helper;
    for (const Row &row : rows) {
        EXPECT_EQ(xyz(helper.coordinateFromObjectPosition(row.position)), row.expected) << row.label;
    }
}

TEST(ObjectPositionHelperTest, BinaryCoordinateToPosition)
{
    struct Row {
        const char *label;
        TWorldMapCoordinate binary;
        pp::ObjectPosition expected;
    };
    pp::ObjectPosition map;
    map.mutable_worldmap()->mutable_coordinate()->set_x(100);
    map.mutable_worldmap()->mutable_coordinate()->set_y(200);
    map.mutable_worldmap()->mutable_coordinate()->set_z(7);
    pp::ObjectPosition flag;
    flag.set_unknown_location(true);
    pp::ObjectPosition inventory;
    inventory.mutable_inventory()->set_slot(10);
    pp::ObjectPosition depot;
    depot.mutable_depot_search_depot()->set_index(4);
    pp::ObjectPosition inbox;
    inbox.mutable_depot_search_inbox()->set_index(5);

    // Going back, y = 0x141 less 64 is 257, which wraps at 256 and becomes container 1. A z of 254
    // comes back as an ordinary slot, so a special slot does not survive the round trip. The y
    // values 11 and 63 name no kind, and the position stays empty.
    const Row rows[] = {
        { "map", { 100, 200, 7 }, map },
        { "flag", { 0xFFFF, 0, 0 }, flag },
        { "inventory", { 0xFFFF, 10, 0 }, inventory },
        { "depot", { 0xFFFF, 32, 4 }, depot },
        { "inbox", { 0xFFFF, 33, 5 }, inbox },
        { "first container", { 0xFFFF, 64, 3 }, containerPosition(0, 2, 3) },
        { "container id wraps", { 0xFFFF, 0x141, 3 }, containerPosition(1, 2, 3) },
        { "254 is a slot, not the flag", { 0xFFFF, 64 + 2, 254 }, containerPosition(2, 2, 254) },
        { "no kind (11)", { 0xFFFF, 11, 1 }, pp::ObjectPosition() },
        { "no kind (63)", { 0xFFFF, 63, 1 }, pp::ObjectPosition() },
    };
    const dravo::protocol::TProtobufObjectPositionHelper helper;
    for (const Row &row : rows) {
        pp::ObjectPosition position;
        helper.fillObjectPosition(position, row.binary);
        EXPECT_EQ(position.SerializeAsString(), row.expected.SerializeAsString()) << row.label;
    }
}

TEST(ObjectPositionHelperTest, FillKeepsTheStackPositionOfAMapPosition)
{
    pp::ObjectPosition position;
    position.mutable_worldmap()->set_stack_position(2);
    // Only the coordinate is written into the existing map position; the stack position set before
    // the call has to be there afterwards.
    dravo::protocol::TProtobufObjectPositionHelper().fillObjectPosition(position, { 1, 2, 3 });
    EXPECT_EQ(position.worldmap().stack_position(), 2u);
    EXPECT_EQ(position.worldmap().coordinate().y(), 2u);
}

} // namespace

/*
 * Checks how world messages become protobuf messages and how map messages move the view. Single
 * messages are rows of bytes with the message they stand for. Map areas have their own tests,
 * where the view is state kept in the translator: a full map sets it, and a later row, column or
 * floor message is laid out around the moved view, so the reads must come in that order. One area
 * test counts empty fields and checks the corners, another checks the place of each listed field
 * after skips, and the last reads a message that ends too early.
 */
#include "MessageBodyCases.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "proto/MapMessages.pb.h"
#include "proto/SharedStructures.pb.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;

// Sets the three parts even when one is zero, so the top floor, 0, is a present value and not a
// missing one.
void coordinate(pp::Coordinate *p, unsigned x, unsigned y, unsigned z)
{
    p->set_x(x);
    p->set_y(y);
    p->set_z(z);
}

INSTANTIATE_TEST_SUITE_P(World, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "FieldDataKeepsTheViewAndStampsItsOwnField",
                          "69"
                          "6400"
                          "6500"
                          "07"
                          "6400"
                          "05"
                          "00ff",
                          [](pp::GameserverMessage &m) {
                              auto *p = m.MutableExtension(pp::gameserver_field_data);
                              coordinate(p->mutable_position(), 100, 101, 7);
                              pp::MapField *pField =
                                  p->mutable_area()->mutable_field_data()->mutable_fields()->add_fields();
                              // The coordinate is on the wire once, ahead of the field. It appears
                              // in the message twice, as the position and as the stamp in the
                              // extra data of the field.
                              coordinate(
                                  pField->MutableExtension(pp::map_field_extra_data)->mutable_coordinate(),
                                  100, 101, 7);
                              pp::AppearanceInstance *pThing = pField->add_things();
                              pThing->set_type_id(100);
                              // The count 05 follows type 100 because that type is cumulative. The
                              // 00ff after it ends the field: the low byte says how many fields to
                              // skip, here none.
                              pThing->MutableExtension(pp::cumulative_object)->set_count(5);
                          } },
        MessageBodyRow { "CreateOnMapObjectWithItsExtraByte",
            "6a"
            "6400"
            "6400"
            "07"
            "02"
            "6400"
            "05",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_create_on_map);
                coordinate(p->mutable_position(), 100, 100, 7);
                // The stack position is a single byte between the position and the object.
                p->set_stack_position(2);
                p->mutable_thing()->set_type_id(100);
                p->mutable_thing()->MutableExtension(pp::cumulative_object)->set_count(5);
            } },
        // The creature id of the marker form wins over the one the turn carries.
        MessageBodyRow { "ChangeOnMapCreatureForm",
            "6b"
            "ffff"
            "78563412"
            "6300"
            "44332211"
            "02"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_change_on_map)->mutable_thing();
                p->set_type_id(99);
                // The value ffff in the place of x marks the form without a position, and a
                // four-byte creature id follows it. Type 99 then has an id of its own, 44332211,
                // read with the low byte first as 0x11223344, which goes to the known id.
                auto *c = p->MutableExtension(pp::creature_data);
                c->set_known_creature_id(0x11223344);
                c->set_creature_id(0x12345678);
                c->set_direction(2);
                c->set_unpassable(true);
            } },
        MessageBodyRow { "ChangeOnMapCreatureFormWithAnObject",
            "6b"
            "ffff"
            "78563412"
            "c800",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_change_on_map)->mutable_thing();
                p->set_type_id(200);
                // The thing is a plain object, yet it still gets the creature extension, filled
                // with nothing but the id from the marker form.
                p->MutableExtension(pp::creature_data)->set_creature_id(0x12345678);
            } },
        MessageBodyRow { "ChangeOnMapAtAPosition",
            "6b"
            "6400"
            "6400"
            "07"
            "01"
            "6500"
            "03",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_change_on_map);
                // The first two bytes are 6400 and not ffff, so a full position and a stack
                // position come before the thing, and no creature extension is set.
                coordinate(p->mutable_position(), 100, 100, 7);
                p->set_stack_position(1);
                p->mutable_thing()->set_type_id(101);
                p->mutable_thing()->MutableExtension(pp::liquid_object)->set_liquid_type(3);
            } },
        MessageBodyRow { "DeleteOnMapCreature",
            "6c"
            "ffff"
            "01000000",
            [](pp::GameserverMessage &m) {
                // The marker form holds just the id; the object position stays unset, as the row
                // below leaves the creature id unset.
                m.MutableExtension(pp::gameserver_delete_on_map)->set_creature_id(1);
            } },
        MessageBodyRow { "DeleteOnMapObject",
            "6c"
            "6400"
            "6500"
            "08"
            "0a",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_delete_on_map)->mutable_object_position();
                // Position and stack position are grouped in a submessage here, while the create
                // and change messages hold them directly.
                coordinate(p->mutable_coordinate(), 100, 101, 8);
                p->set_stack_position(10);
            } },
        MessageBodyRow { "MoveCreatureById",
            "6d"
            "ffff"
            "01000000"
            "6400"
            "6400"
            "07",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_move_creature);
                // The marker and the id take the place of the origin and its stack position. The
                // destination is a full position in both forms.
                p->set_creature_id(1);
                coordinate(p->mutable_to_position(), 100, 100, 7);
            } },
        MessageBodyRow { "MoveCreatureFromAPosition",
            "6d"
            "6400"
            "6400"
            "07"
            "01"
            "6500"
            "6400"
            "07",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_move_creature);
                // The origin with its stack byte comes first, the destination second. They differ
                // in x alone, 100 and 101, which is enough to show an exchange.
                coordinate(p->mutable_from_position(), 100, 100, 7);
                p->set_stack_position(1);
                coordinate(p->mutable_to_position(), 101, 100, 7);
            } },
        MessageBodyRow { "AmbientLight",
            "82"
            "ff"
            "d7",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_ambient_light);
                // Both bytes are above 127, so they have to be read as unsigned: ff is 255 and d7
                // is 215, not -1 and -41.
                p->set_light_intensity(255);
                p->set_light_color(215);
            } },
        // Delay 300 on the first effect only; two offsets of 20 move 4 right
        // and 2 down; a reversed missile ends where it is placed; sounds leave
        // a pending delay for the next effect.
        MessageBodyRow { "GraphicalEffectsOfEveryKind",
            "83"
            "6400"
            "6400"
            "07"
            "02"
            "2c01"
            "03"
            "0a00"
            "01"
            "14"
            "01"
            "14"
            "03"
            "0b00"
            "04"
            "0c00"
            "ff"
            "02"
            "05"
            "0d00"
            "01"
            "ff"
            "06"
            "03"
            "e803"
            "02"
            "0500"
            "07"
            "02"
            "01"
            "e903"
            "03"
            "0e00"
            "00",
            [](pp::GameserverMessage &m) {
                // The five bytes after the opcode give the starting place (100, 100, 7). After
                // that each entry starts with a kind byte, and a kind of 00 ends the list.
                auto *p = m.MutableExtension(pp::gameserver_graphical_effects);
                // The delay is set even when it is zero, so an effect with no delay pending states
                // 0.
                const auto graphical = [p](unsigned id, unsigned x, unsigned y, unsigned delay) {
                    auto *e = p->add_effects();
                    e->set_type_id(id);
                    auto *g = e->MutableExtension(pp::graphical_effect);
                    coordinate(g->mutable_coordinate(), x, y, 7);
                    g->set_delay(delay);
                };
                // Missiles have a source and a target and no delay; both ends lie on floor 7, the
                // floor of the starting place.
                const auto missile = [p](unsigned id, unsigned sx, unsigned sy, unsigned tx, unsigned ty) {
                    auto *e = p->add_effects();
                    e->set_type_id(id);
                    auto *g = e->MutableExtension(pp::missile_effect);
                    coordinate(g->mutable_source(), sx, sy, 7);
                    coordinate(g->mutable_target(), tx, ty, 7);
                };
                // Both sounds are at (104, 102, 7), the place reached by the offsets earlier in
                // the message, since a sound entry has no coordinate of its own.
                const auto sound = [p](unsigned id, int source, int kind) {
                    auto *s = p->add_effects()->MutableExtension(pp::sound_effect);
                    coordinate(s->mutable_coordinate(), 104, 102, 7);
                    s->set_sound_id(id);
                    s->set_sound_source(source);
                    s->set_sound_kind(kind);
                };
                // Kind 02 set the delay 2c01, which is 300, and this effect takes it. It stands at
                // the starting place, as no offset came before it.
                graphical(10, 100, 100, 300);
                // The two offsets add up to 40. With 18 fields to a row that is 2 rows and 4
                // fields, so the place moves from (100, 100) to (104, 102), and it remains there
                // for the rest of the list. The delay was used up by the first effect.
                graphical(11, 104, 102, 0);
                // The offsets ff and 02 are signed, -1 and 2, and lead from the current place
                // (104, 102) to the target (103, 104).
                missile(12, 104, 102, 103, 104);
                // Kind 05 applies its offsets to the other end: 1 and -1 give the source (105,
                // 101), and the current place is the target.
                missile(13, 105, 101, 104, 102);
                // Kind 06 has one byte, 03, for the sound kind and none for the source, which is
                // set to 0.
                sound(1000, 0, 3);
                // Kind 07 has both bytes, the source 2 and then the sound kind 1, before the
                // two-byte sound id.
                sound(1001, 2, 1);
                // The delay 0500 came before the second sound, which has no field for it. It stays
                // pending and reaches this effect.
                graphical(14, 104, 102, 5);
            } },
        MessageBodyRow { "RemoveGraphicalEffect",
            "84"
            "6400"
            "6400"
            "07"
            "0f00",
            [](pp::GameserverMessage &m) {
                // The position comes before the two-byte type on the wire. No delay is set here,
                // unlike in the effects list.
                auto *p = m.MutableExtension(pp::gameserver_remove_graphical_effect)->mutable_effect();
                p->set_type_id(15);
                coordinate(p->MutableExtension(pp::graphical_effect)->mutable_coordinate(), 100, 100, 7);
            } },
        MessageBodyRow { "SoundTriggerFirstKind",
            "85"
            "00"
            "0100",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_sound_trigger);
                p->set_trigger_kind(0);
                // The trigger kind decides which id field is filled: 0 fills sound_id_0, and 2 in
                // the next row fills sound_id_2.
                p->set_sound_id_0(1);
            } },
        MessageBodyRow { "SoundTriggerLastKind",
            "85"
            "02"
            "0300",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_sound_trigger);
                p->set_trigger_kind(2);
                p->set_sound_id_2(3);
            } },
        MessageBodyRow { "SnapBack",
            "b5"
            "03",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_snap_back)->set_direction(3);
            } }));

// Each code is one past the last known one: effect kinds are used up to 7, sound trigger kinds up
// to 2. The kind 8 stands where the first list entry would begin.
INSTANTIATE_TEST_SUITE_P(World, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "EffectKindBeyondTheKnownOnes",
                          "83"
                          "6400"
                          "6400"
                          "07"
                          "08"
                          "00",
                          "unknown graphical effect kind 8" },
        RejectedBodyRow { "SoundTriggerKindBeyondTheKnownOnes",
            "85"
            "03"
            "00",
            "unknown sound trigger kind 3" }));

using TXyz = std::tuple<int, int, int>;

// A map area message after a full map at a start position; every field is
// empty, so the field count is the number of fields the message covers.
struct AreaRow {
    const char *label;
    // The view before the message under test. A row, column or floor message has no position of
    // its own and moves this one.
    TXyz start;
    // Has to match the number of fields in a full map at that start, 2016 on the surface and 1260
    // for the underground starts used here, or the second read would begin in the wrong place.
    int startFieldCount;
    const char *messageHex; // opcode and the bytes before the fields
    int fieldCount;
    // The first and last fields fix the order, the shift per floor and the size at both ends. They
    // are not compared when the message covers no fields.
    TXyz firstField;
    TXyz lastField;
    TXyz viewAfter;
    // Picks the area out of the message, since each opcode stores its area in an extension of its
    // own.
    const pp::MapArea &(*area)(const pp::GameserverMessage &);
};

// GoogleTest finds this through the argument type and prints the label instead of the bytes of the
// row.
void PrintTo(const AreaRow &row, std::ostream *os)
{
    *os << row.label;
}

// One empty field is the end marker alone, 00ff, with nothing to skip. A surface map of 2016
// fields therefore takes 4032 bytes.
QByteArray emptyFields(int count)
{
    return hexBytes("00ff").repeated(count);
}

// Writes a position as messages hold it: x and y in two bytes with the low one first, z in one.
// (100, 100, 7) becomes 64 00 64 00 07, so x and y must fit in 16 bits.
QByteArray coordinateBytes(const TXyz &position)
{
    QByteArray bytes;
    for (int value : { std::get<0>(position), std::get<1>(position) }) {
        bytes.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8));
    }
    return bytes.append(static_cast<char>(std::get<2>(position)));
}

// Reads the stamp in the extra data of a field, and casts because the message holds unsigned
// numbers while TXyz holds int.
TXyz fieldCoordinate(const pp::MapField &field)
{
    const pp::Coordinate &c = field.GetExtension(pp::map_field_extra_data).coordinate();
    return { static_cast<int>(c.x()), static_cast<int>(c.y()), static_cast<int>(c.z()) };
}

class MapAreaTest : public ::testing::TestWithParam<AreaRow> { };

// Reads a full map to set the view, then the message of the row, and compares the reader position,
// the view, the number of fields and both corner fields. The translator is local, so no view is
// left over for the next row.
TEST_P(MapAreaTest, LaysTheFieldsOutAroundTheMovedView)
{
    const AreaRow &row = GetParam();
    const QByteArray start = hexBytes("64") + coordinateBytes(row.start) + emptyFields(row.startFieldCount);
    const QByteArray message = hexBytes(row.messageHex) + emptyFields(row.fieldCount);
    // The byte 5a behind the message belongs to nothing. If the translator read too far, the
    // position check after the second read would notice.
    TranslatorFixture f(start + message + '\x5a');
    f.pTranslator->readGameserverMessage();
    // Asserted because a wrong end of the first message would make the results of the second
    // meaningless.
    ASSERT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(start.size()));
    const auto pMessage = f.pTranslator->readGameserverMessage();
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(start.size() + message.size()));
    EXPECT_EQ(xyz(f.pTranslator->mapViewPosition()), row.viewAfter);
    const pp::MapArea &area = row.area(*pMessage);
    // Required even for the rows that read nothing: an area without fields still has its field
    // data, just an empty list.
    ASSERT_TRUE(area.has_field_data());
    const auto &fields = area.field_data().fields().fields();
    ASSERT_EQ(fields.size(), row.fieldCount);
    // Get(0) and Get(fieldCount - 1) need at least one field to exist.
    if (row.fieldCount > 0) {
        EXPECT_EQ(fieldCoordinate(fields.Get(0)), row.firstField);
        EXPECT_EQ(fieldCoordinate(fields.Get(row.fieldCount - 1)), row.lastField);
    }
}

// This and the six functions below differ only in the extension they read. The returned reference
// points into the message, so the message must outlive it.
const pp::MapArea &fullMapArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_full_map).area();
}
const pp::MapArea &topRowArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_top_row).area();
}
const pp::MapArea &rightColumnArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_right_column).area();
}
const pp::MapArea &bottomRowArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_bottom_row).area();
}
const pp::MapArea &leftColumnArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_left_column).area();
}
const pp::MapArea &topFloorArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_top_floor).area();
}
const pp::MapArea &bottomFloorArea(const pp::GameserverMessage &m)
{
    return m.GetExtension(pp::gameserver_bottom_floor).area();
}

constexpr TXyz kSurface { 100, 100, 7 };
// A filler for the corner fields of rows with a field count of zero.
constexpr TXyz kNone { 0, 0, 0 };

// One floor is 18 by 14 fields, 252 in all, starting 8 left of and 6 above the view. For a view at
// (100, 100, 8), floor 6 is shifted by 2 and starts at (94, 96); floor 10 is shifted by -2 and
// ends at (107, 105). Five floors make 1260 fields. A top row is 18 fields on eight floors, 144,
// and a column 14 on eight, 112. A change of floor also moves x and y by one.
INSTANTIATE_TEST_SUITE_P(Areas, MapAreaTest,
    ::testing::Values(
        // Surface: all eight floors, highest first, each shifted one field per floor.
        AreaRow { "FullMapOnTheSurface", kSurface, 2016,
            "64"
            "6400"
            "6400"
            "07",
            2016, { 92, 94, 7 }, { 116, 114, 0 }, kSurface, fullMapArea },
        AreaRow { "FullMapUnderground", kSurface, 2016,
            "64"
            "6400"
            "6400"
            "08",
            1260, { 94, 96, 6 }, { 107, 105, 10 }, { 100, 100, 8 }, fullMapArea },
        AreaRow { "FullMapOnTheLowestFloor", kSurface, 2016,
            "64"
            "6400"
            "6400"
            "0f",
            756, { 94, 96, 13 }, { 109, 107, 15 }, { 100, 100, 15 }, fullMapArea },
        AreaRow {
            "TopRow", kSurface, 2016, "65", 144, { 92, 93, 7 }, { 116, 100, 0 }, { 100, 99, 7 }, topRowArea },
        AreaRow { "RightColumn", kSurface, 2016, "66", 112, { 110, 94, 7 }, { 117, 114, 0 }, { 101, 100, 7 },
            rightColumnArea },
        AreaRow { "BottomRow", kSurface, 2016, "67", 144, { 92, 108, 7 }, { 116, 115, 0 }, { 100, 101, 7 },
            bottomRowArea },
        AreaRow { "LeftColumn", kSurface, 2016, "68", 112, { 91, 94, 7 }, { 98, 114, 0 }, { 99, 100, 7 },
            leftColumnArea },
        AreaRow { "TopFloorOntoTheSurface", { 100, 100, 8 }, 1260, "be", 1512, { 95, 97, 5 }, { 117, 115, 0 },
            { 101, 101, 7 }, topFloorArea },
        AreaRow { "TopFloorUnderground", { 100, 100, 9 }, 1260, "be", 252, { 95, 97, 6 }, { 112, 110, 6 },
            { 101, 101, 8 }, topFloorArea },
        AreaRow { "TopFloorAboveTheSurfaceReadsNothing", kSurface, 2016, "be", 0, kNone, kNone,
            { 101, 101, 6 }, topFloorArea },
        AreaRow { "BottomFloorBelowTheSurface", kSurface, 2016, "bf", 756, { 91, 93, 8 }, { 106, 104, 10 },
            { 99, 99, 8 }, bottomFloorArea },
        AreaRow { "BottomFloorUnderground", { 100, 100, 9 }, 1260, "bf", 252, { 89, 91, 12 },
            { 106, 104, 12 }, { 99, 99, 10 }, bottomFloorArea },
        AreaRow { "BottomFloorNearTheLowestReadsNothing", { 100, 100, 13 }, 1260, "bf", 0, kNone, kNone,
            { 99, 99, 14 }, bottomFloorArea }));

// Fields of one thing each, followed by skips of every size that matters: none,
// to the end of a column (14 fields), of a floor (252), the longest one (255),
// and one that ends exactly at the last field.
struct SkipRow {
    const char *label;
    QByteArray before; // a full map that sets the view, or nothing
    const char *messageHex;
    // Takes the view as it is after the message and returns the fields that the message covers.
    dravo::worldmap::TWorldMapCuboid (*volume)(const dravo::worldmap::TWorldMapCoordinate &);
    TXyz viewAfter;
    const pp::MapArea &(*area)(const pp::GameserverMessage &);
};

void PrintTo(const SkipRow &row, std::ostream *os)
{
    *os << row.label;
}

class MapAreaSkipTest : public ::testing::TestWithParam<SkipRow> { };

// Writes a message with one object in each listed field and skips in between, notes the index of
// each listed field, and checks that the translator gives it the coordinate belonging to that
// index. The coordinate comes from the same volume functions that the row names.
TEST_P(MapAreaSkipTest, EveryListedFieldHasThePlaceItsIndexGivesItInProtocolOrder)
{
    namespace wm = dravo::worldmap;
    const SkipRow &row = GetParam();
    const wm::TWorldMapCoordinate view(
        std::get<0>(row.viewAfter), std::get<1>(row.viewAfter), std::get<2>(row.viewAfter));
    const wm::TWorldMapCuboid volume = row.volume(view);
    const std::int64_t fieldCount = wm::fieldCountOf(volume);
    // With no fields both loops below would have nothing to do, and the test would pass without
    // checking a thing.
    ASSERT_GT(fieldCount, 0);

    // One cycle lists 10 fields and skips 543, so it covers 553. The first indexes are 0, 1, 15,
    // 17, 18 and 270.
    const int skips[] = { 0, 13, 1, 0, 251, 14, 255, 2, 0, 7 };
    QByteArray fields;
    std::vector<std::int64_t> listed;
    for (std::int64_t index = 0, k = 0; index < fieldCount; ++k) {
        // Limits the skip to the fields that are left. On the surface the last listed index is
        // 1944, so 255 shrinks to 2016 - 1944 - 1 = 71, and the run ends exactly at the last
        // field.
        const auto skip =
            static_cast<int>(std::min<std::int64_t>(skips[k % std::size(skips)], fieldCount - index - 1));
        fields += hexBytes("c800");
        // The object c800 has no extra byte, so the skip count and ff follow it at once. A skip of
        // 255 gives ffff, in which the first ff is still the count.
        fields.append(static_cast<char>(skip)).append('\xff');
        listed.push_back(index);
        index += 1 + skip;
    }

    TranslatorFixture f(row.before + hexBytes(row.messageHex) + fields);
    // A row without a full map in front is itself a full map and sets the view on its own.
    if (!row.before.isEmpty())
        f.pTranslator->readGameserverMessage();
    const auto pMessage = f.pTranslator->readGameserverMessage();
    // No byte follows the fields, so a skip that was counted wrongly would leave bytes unread or
    // run past the end.
    EXPECT_TRUE(f.pDeviceReader->isAtEnd());
    EXPECT_EQ(xyz(f.pTranslator->mapViewPosition()), row.viewAfter);
    const auto &read = row.area(*pMessage).field_data().fields().fields();
    // Skipped fields leave no entry in the message, whereas an empty field with its own marker
    // does, as MapAreaTest shows. Asserted because the loop uses i for both lists.
    ASSERT_EQ(read.size(), static_cast<int>(listed.size()));
    for (int i = 0; i < read.size(); ++i) {
        // The last argument tells whether the view is underground, since floors come in a
        // different order there: upwards from 7 to 0 on the surface, downwards below it.
        const wm::TWorldMapCoordinate expected =
            wm::fieldCoordinateInProtocolOrder(volume, listed[i], wm::isUnderground(view));
        EXPECT_EQ(fieldCoordinate(read.Get(i)), xyz(expected)) << "field " << i << ", index " << listed[i];
        EXPECT_EQ(read.Get(i).things_size(), 1);
    }
}

// The position is given without the opcode, which is added here. The field count must suit the
// floor, 2016 for floor 7 and 1260 for floor 8.
QByteArray fullMapAt(const char *positionHex, int fieldCount)
{
    return hexBytes("64") + hexBytes(positionHex) + emptyFields(fieldCount);
}

INSTANTIATE_TEST_SUITE_P(Areas, MapAreaSkipTest,
    ::testing::Values(SkipRow { "FullMapOnTheSurface", {}, "646400640007",
                          dravo::worldmap::streamedMapVolumeAround, kSurface, fullMapArea },
        SkipRow { "FullMapUnderground", {}, "646400640008", dravo::worldmap::streamedMapVolumeAround,
            { 100, 100, 8 }, fullMapArea },
        SkipRow { "FullMapOnTheLowestFloor", {}, "64640064000f", dravo::worldmap::streamedMapVolumeAround,
            { 100, 100, 15 }, fullMapArea },
        SkipRow { "RightColumn", fullMapAt("6400640007", 2016), "66", dravo::worldmap::rightColumnVolume,
            { 101, 100, 7 }, rightColumnArea },
        SkipRow { "TopFloorOntoTheSurface", fullMapAt("6400640008", 1260), "be",
            dravo::worldmap::topFloorChangeVolume, { 101, 101, 7 }, topFloorArea }));

// The row message should bring 144 fields but ends after one. Reading it throws, and the view is
// still one field further up, at y 99, so the move happens before the fields are read and is not
// undone.
TEST(MapAreaFailureTest, ACutRowStillMovesTheView)
{
    TranslatorFixture f(hexBytes("64"
                                 "6400"
                                 "6400"
                                 "07") +
        emptyFields(2016) +
        hexBytes("65"
                 "00ff"));
    // Sets the view to (100, 100, 7); without this full map the row would have nothing to move.
    f.pTranslator->readGameserverMessage();
    EXPECT_THROW(f.pTranslator->readGameserverMessage(), std::runtime_error);
    EXPECT_EQ(xyz(f.pTranslator->mapViewPosition()), TXyz(100, 99, 7));
}

} // namespace

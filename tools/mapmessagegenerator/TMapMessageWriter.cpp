/*
 * Builds map messages byte by byte in m_Bytes. The message methods write an opcode and then its
 * fields, and return the writer so that calls can be chained in the order the messages are to be
 * read. The methods for a step take the position before it, work out the one after it and leave
 * the fields to area(), which asks the contents callback for each field and packs empty ones into
 * skip counts. No position is remembered between calls, so the caller has to pass the right one
 * each time.
 */
#include "TMapMessageWriter.h"

#include <algorithm>

namespace dravo::mapmessagegenerator {

namespace {

constexpr std::uint8_t CreatureDataOpcode = 3;
constexpr std::uint8_t FullMapOpcode = 100;
constexpr std::uint8_t TopRowOpcode = 101;
constexpr std::uint8_t RightColumnOpcode = 102;
constexpr std::uint8_t BottomRowOpcode = 103;
constexpr std::uint8_t LeftColumnOpcode = 104;
constexpr std::uint8_t FieldDataOpcode = 105;
constexpr std::uint8_t CreateOnMapOpcode = 106;
constexpr std::uint8_t ChangeOnMapOpcode = 107;
constexpr std::uint8_t DeleteOnMapOpcode = 108;
constexpr std::uint8_t AmbientLightOpcode = 130;
constexpr std::uint8_t TopFloorOpcode = 190;
constexpr std::uint8_t BottomFloorOpcode = 191;
constexpr std::uint8_t TimeOpcode = 239;

// These stand where an object has its type id, so an object with type id 97, 98 or 99 would write
// the same two bytes as a creature.
constexpr std::uint16_t NewCreatureMarker = 97;
constexpr std::uint16_t RedescribedCreatureMarker = 98;
constexpr std::uint16_t KnownCreatureMarker = 99;
// The low byte is free for the number of fields to skip; a skip of 5 gives 0xFF05, written as the
// bytes 05 FF.
constexpr std::uint32_t FieldEnd = 0xFF00;
constexpr int LongestSkip = 0xFF;
constexpr int GroundFloor = 7;
constexpr int DeepestFloor = 15;
// The position's field within its floor's block.
constexpr int PositionColumn = 8;
constexpr int PositionRow = 6;

// The floors streamed around a floor, in the order a description lists them:
// above ground the deepest first, below ground the highest first.
std::vector<int> floorsAround(int z)
{
    // Floor numbers grow downwards. From 7 or above the list is 7 to 0; from 8 it is 6 to 10, and
    // from 15 it ends early: 13, 14, 15.
    std::vector<int> floors;
    if (z <= GroundFloor) {
        for (int floor = GroundFloor; floor >= 0; --floor)
            floors.push_back(floor);
    } else {
        for (int floor = z - 2; floor <= std::min(z + 2, DeepestFloor); ++floor)
            floors.push_back(floor);
    }
    return floors;
}

TPosition moved(const TPosition &position, int dx, int dy, int dz)
{
    return { position.x + dx, position.y + dy, position.z + dz };
}

} // namespace

TMapMessageWriter &TMapMessageWriter::fullMap(const TPosition &position, const TContentsOfField &contents)
{
    u8(FullMapOpcode);
    // The parameter hides the method of the same name, hence the this.
    this->position(position);
    area(position, 0, 0, Width, Height, floorsAround(position.z), contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::leftColumn(const TPosition &position, const TContentsOfField &contents)
{
    u8(LeftColumnOpcode);
    // The message carries no position, so the reader must already know the one before the step.
    // The new edge is taken from the block around the position after it.
    const TPosition next = moved(position, -1, 0, 0);
    area(next, 0, 0, 1, Height, floorsAround(next.z), contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::rightColumn(const TPosition &position, const TContentsOfField &contents)
{
    u8(RightColumnOpcode);
    const TPosition next = moved(position, 1, 0, 0);
    area(next, Width - 1, 0, 1, Height, floorsAround(next.z), contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::topRow(const TPosition &position, const TContentsOfField &contents)
{
    u8(TopRowOpcode);
    const TPosition next = moved(position, 0, -1, 0);
    area(next, 0, 0, Width, 1, floorsAround(next.z), contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::bottomRow(const TPosition &position, const TContentsOfField &contents)
{
    u8(BottomRowOpcode);
    const TPosition next = moved(position, 0, 1, 0);
    area(next, 0, Height - 1, Width, 1, floorsAround(next.z), contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::topFloor(const TPosition &position, const TContentsOfField &contents)
{
    u8(TopFloorOpcode);
    // The step east and south makes up for the change of floor: area() shifts each floor by its
    // distance, so floors already streamed keep their fields. From (100, 100, 8) floor 5 starts at
    // column 100 - 8 + 3 = 95, and from (101, 101, 7) at 101 - 8 + 2 = 95.
    const TPosition next = moved(position, 1, 1, -1);
    // Below ground the floor two above comes into view; at ground level the
    // floors above the two that were streamed from below.
    std::vector<int> floors;
    // Going from 10 to 9 the floors change from 8 to 12 into 7 to 11, so 7 is new. Above ground
    // level the list stays empty and the message is the opcode alone, as floors 7 to 0 are all
    // there already.
    if (next.z > GroundFloor)
        floors = { next.z - 2 };
    else if (next.z == GroundFloor)
        floors = { 5, 4, 3, 2, 1, 0 };
    area(next, 0, 0, Width, Height, floors, contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::bottomFloor(const TPosition &position, const TContentsOfField &contents)
{
    u8(BottomFloorOpcode);
    const TPosition next = moved(position, -1, -1, 1);
    std::vector<int> floors;
    // Arriving at 8 from 7, only floors 7 to 0 were there, so all three from 8 down are new.
    // Further down just the floor two below is: 11 on arriving at 9. Arriving at 14 or 15 adds
    // none, since 15 is the deepest.
    if (next.z == GroundFloor + 1)
        floors = { 8, 9, 10 };
    else if (next.z > GroundFloor + 1 && next.z <= DeepestFloor - 2)
        floors = { next.z + 2 };
    area(next, 0, 0, Width, Height, floors, contents);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::fieldData(const TPosition &field, const std::vector<TThing> &things)
{
    u8(FieldDataOpcode);
    position(field);
    for (const TThing &entry : things)
        thing(entry);
    // A skip of zero ends the list; for an empty field it is all that follows the position.
    u16(FieldEnd);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::createOnMap(
    const TPosition &field, std::uint8_t stackPosition, const TThing &entry)
{
    u8(CreateOnMapOpcode);
    position(field);
    u8(stackPosition);
    thing(entry);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::changeOnMap(
    const TPosition &field, std::uint8_t stackPosition, const TThing &entry)
{
    u8(ChangeOnMapOpcode);
    position(field);
    u8(stackPosition);
    thing(entry);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::deleteOnMap(const TPosition &field, std::uint8_t stackPosition)
{
    u8(DeleteOnMapOpcode);
    position(field);
    u8(stackPosition);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::deleteCreatureOnMap(std::uint32_t creatureId)
{
    u8(DeleteOnMapOpcode);
    // Stands where a position has its x, to say that a creature's id follows. Marker and id take
    // six bytes, as many as a position with its stack position.
    u16(0xFFFF);
    u32(creatureId);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::changeCreatureOnMap(std::uint32_t creatureId, const TThing &entry)
{
    u8(ChangeOnMapOpcode);
    u16(0xFFFF);
    u32(creatureId);
    thing(entry);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::creatureData(const TNewCreature &described)
{
    u8(CreatureDataOpcode);
    creature(described, false);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::ambientLight(std::uint8_t intensity, std::uint8_t color)
{
    u8(AmbientLightOpcode);
    u8(intensity);
    u8(color);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::time(std::uint8_t hour, std::uint8_t minute)
{
    u8(TimeOpcode);
    u8(hour);
    u8(minute);
    return *this;
}

TMapMessageWriter &TMapMessageWriter::raw(const QByteArray &bytes)
{
    // Appended as they are, without an opcode or a length, so the caller has to bring whole
    // messages.
    m_Bytes.append(bytes);
    return *this;
}

// Writes a block of fields floor by floor, in each floor column by column from the west and in
// each column from the north. The marker after a field both ends it and tells how many empty
// fields follow. The count runs on across columns and floors.
void TMapMessageWriter::area(const TPosition &position, int dx, int dy, int width, int height,
    const std::vector<int> &floors, const TContentsOfField &contents)
{
    // skip: -1 before the first written field, else the empty fields that
    // follow the last written one.
    int skip = -1;
    for (const int floor : floors) {
        // A floor higher up is seen one field further east and south.
        const int shift = position.z - floor;
        const int west = position.x - PositionColumn + dx + shift;
        const int north = position.y - PositionRow + dy + shift;
        for (int column = 0; column < width; ++column) {
            for (int row = 0; row < height; ++row) {
                const std::vector<TThing> things = contents({ west + column, north + row, floor });
                if (things.empty()) {
                    ++skip;
                    // The count has to fit in the marker's low byte. After this marker no field is
                    // open, so the count goes back to -1, as at the start.
                    if (skip == LongestSkip) {
                        u16(FieldEnd | LongestSkip);
                        skip = -1;
                    }
                    continue;
                }
                // Two fields next to each other are parted by a skip of 0. With no field before
                // it, the marker's own place stands for the first empty field: three empty ones at
                // the start give a skip of 2.
                if (skip >= 0)
                    u16(FieldEnd | static_cast<std::uint32_t>(skip));
                for (const TThing &entry : things)
                    thing(entry);
                skip = 0;
            }
        }
    }
    // Ends the last field and covers the empty ones after it. Nothing is left to write when the
    // floor list was empty or a longest skip has just been written.
    if (skip >= 0)
        u16(FieldEnd | static_cast<std::uint32_t>(skip));
}

void TMapMessageWriter::u8(std::uint32_t value)
{
    // Keeps the low eight bits only, which u16() and u32() rely on to write a number lowest byte
    // first.
    m_Bytes.append(static_cast<char>(value & 0xFF));
}

void TMapMessageWriter::u16(std::uint32_t value)
{
    u8(value);
    u8(value >> 8);
}

void TMapMessageWriter::u32(std::uint32_t value)
{
    u16(value);
    u16(value >> 16);
}

void TMapMessageWriter::position(const TPosition &field)
{
    u16(static_cast<std::uint32_t>(field.x));
    u16(static_cast<std::uint32_t>(field.y));
    u8(static_cast<std::uint32_t>(field.z));
}

void TMapMessageWriter::thing(const TThing &entry)
{
    if (const auto *pObject = std::get_if<TObject>(&entry)) {
        u16(pObject->typeId);
        m_Bytes.append(pObject->details);
    } else if (const auto *pKnown = std::get_if<TKnownCreature>(&entry)) {
        u16(KnownCreatureMarker);
        u32(pKnown->id);
        u8(pKnown->direction);
        u8(pKnown->unpassable ? 1 : 0);
    } else if (const auto *pRedescribed = std::get_if<TRedescribedCreature>(&entry)) {
        u16(RedescribedCreatureMarker);
        creature(pRedescribed->creature, true);
    } else {
        u16(NewCreatureMarker);
        creature(std::get<TNewCreature>(entry), false);
    }
}

// A known creature is written by its id without type and name; a new one has the id of the
// creature it replaces in front. The two forms differ in length, so the marker or opcode before
// them must match.
void TMapMessageWriter::creature(const TNewCreature &creature, bool known)
{
    if (!known)
        u32(0); // replaces no creature
    u32(creature.id);
    if (!known) {
        u8(creature.type);
        // The length is taken after the conversion, so that it counts the bytes that follow.
        const QByteArray name = creature.name.toLatin1();
        u16(static_cast<std::uint32_t>(name.size()));
        m_Bytes.append(name);
    }
    u8(creature.healthPercent);
    u8(creature.direction);
    u16(creature.lookType);
    // The colours and add-ons are there only with a look, and the mount's colours below only with
    // a mount; a zero tells the reader to expect none.
    if (creature.lookType != 0) {
        u8(creature.head);
        u8(creature.body);
        u8(creature.legs);
        u8(creature.feet);
        u8(creature.addOns);
    } else {
        u16(0); // no object look either
    }
    u16(creature.mount);
    if (creature.mount != 0) {
        u8(creature.mountHead);
        u8(creature.mountBody);
        u8(creature.mountLegs);
        u8(creature.mountFeet);
    }
    u8(0); // light intensity
    u8(0); // light colour
    u16(creature.speed);
    u8(0); // no icons
    u8(creature.playerKillerMark);
    u8(creature.partyFlag);
    if (!known)
        u8(0); // new-creature marker
    // Written for known creatures too, and for new ones a second time after the type before the
    // name. Type 0 has one more byte behind it.
    u8(creature.type);
    if (creature.type == 0)
        u8(0); // vocation
    u8(0); // sub-kind
    u8(0);
    u8(0);
    u8(creature.unpassable ? 1 : 0);
}

} // namespace dravo::mapmessagegenerator

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace dravo::mapmessagegenerator {

struct TPosition {
    int x = 0;
    int y = 0;
    int z = 0;
};

struct TObject {
    std::uint16_t typeId = 0;
    // The bytes its kind carries after the type id (a pile's count, a
    // container's flags); none for a plain object.
    QByteArray details {};
};

// A creature the client does not know yet.
struct TNewCreature {
    std::uint32_t id = 0;
    QString name;
    // 0 player, 1 monster, 2 non-player character (no summons: they carry more).
    std::uint8_t type = 1;
    // 0 north, 1 east, 2 south, 3 west.
    std::uint8_t direction = 2;
    bool unpassable = true;
    std::uint8_t healthPercent = 100;
    // 0: no outfit, and no object look either.
    std::uint16_t lookType = 0;
    std::uint8_t head = 0, body = 0, legs = 0, feet = 0;
    std::uint8_t addOns = 0;
    // The mount it rides, 0 for none, and its colours.
    std::uint16_t mount = 0;
    std::uint8_t mountHead = 0, mountBody = 0, mountLegs = 0, mountFeet = 0;
    std::uint16_t speed = 220;
    // 0 none, 1 to 6 the player-killer marks.
    std::uint8_t playerKillerMark = 0;
    // Its party shield: 0 none, 3 a member of the player's party, 4 its leader.
    std::uint8_t partyFlag = 0;
};

// A creature the client knows, described again in full: all of a new one but
// its type and name.
struct TRedescribedCreature {
    TNewCreature creature;
};

// A creature the client knows, turned and its passability set.
struct TKnownCreature {
    std::uint32_t id = 0;
    std::uint8_t direction = 2;
    bool unpassable = true;
};

using TThing = std::variant<TObject, TNewCreature, TKnownCreature, TRedescribedCreature>;

// The things of one field, bottom first; none for an empty field. Runs of
// empty fields are written as the server writes them: the first of a run as a
// field without things, the others skipped.
using TContentsOfField = std::function<std::vector<TThing>(const TPosition &field)>;

// Writes server messages one after the other, opcode first, little-endian.
class TMapMessageWriter {
public:
    static constexpr int Width = 18;
    static constexpr int Height = 14;

    TMapMessageWriter &fullMap(const TPosition &position, const TContentsOfField &contents);
    // The new edge after the step; position is the map position before it.
    TMapMessageWriter &leftColumn(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &rightColumn(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &topRow(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &bottomRow(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &topFloor(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &bottomFloor(const TPosition &position, const TContentsOfField &contents);
    TMapMessageWriter &fieldData(const TPosition &field, const std::vector<TThing> &things);
    TMapMessageWriter &createOnMap(const TPosition &field, std::uint8_t stackPosition, const TThing &thing);
    TMapMessageWriter &changeOnMap(const TPosition &field, std::uint8_t stackPosition, const TThing &thing);
    TMapMessageWriter &deleteOnMap(const TPosition &field, std::uint8_t stackPosition);
    TMapMessageWriter &deleteCreatureOnMap(std::uint32_t creatureId);
    TMapMessageWriter &changeCreatureOnMap(std::uint32_t creatureId, const TThing &thing);
    // A creature described apart from any field, as one the client does not
    // know yet: a party member out of sight, say.
    TMapMessageWriter &creatureData(const TNewCreature &creature);
    TMapMessageWriter &ambientLight(std::uint8_t intensity, std::uint8_t color);
    TMapMessageWriter &time(std::uint8_t hour, std::uint8_t minute);
    // Appends bytes as they stand, for cut or broken messages.
    TMapMessageWriter &raw(const QByteArray &bytes);

    const QByteArray &bytes() const { return m_Bytes; }

private:
    void u8(std::uint32_t value);
    void u16(std::uint32_t value);
    void u32(std::uint32_t value);
    void position(const TPosition &position);
    void thing(const TThing &thing);
    // A creature's description after its marker.
    void creature(const TNewCreature &creature, bool known);
    // The fields of the given floors of the block seen from position, whose
    // north-west field on the position's floor is offset from it by (dx, dy):
    // floors in the given order, each column by column, north to south.
    void area(const TPosition &position, int dx, int dy, int width, int height,
        const std::vector<int> &floors, const TContentsOfField &contents);

    QByteArray m_Bytes;
};

} // namespace dravo::mapmessagegenerator

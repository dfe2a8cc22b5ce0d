#include "gameservertestserver/TServerMessageWriter.h"

#include <QtEndian>

#include <cmath>

namespace dravo::testserver {

namespace {
// Server opcodes of the messages written here.
enum EServerOpcode : quint8 {
    PendingStateEntered = 10,
    WorldEntered = 15,
    LoginError = 20,
    LoginSuccess = 23,
    Ping = 29,
    PingBack = 30,
    FullMap = 100,
    TopRow = 101,
    RightColumn = 102,
    BottomRow = 103,
    LeftColumn = 104,
    CreateOnMap = 106,
    ChangeOnMap = 107,
    DeleteOnMap = 108,
    MoveCreature = 109,
    AmbientLight = 130,
    PlayerDataBasic = 159,
    PlayerDataCurrent = 160,
    PlayerSkills = 161,
    SnapBack = 181,
    WorldTime = 239,
};

constexpr quint16 NewCreature = 97;
constexpr quint16 KnownCreature = 98;
constexpr quint16 TurnedCreature = 99;
constexpr quint16 EndOfField = 0xFF00;
constexpr int MaximumSkip = 0xFF;
} // namespace

QByteArray TServerMessageWriter::takeBytes()
{
    QByteArray bytes;
    bytes.swap(m_Bytes);
    return bytes;
}

void TServerMessageWriter::u8(quint8 value)
{
    m_Bytes.append(static_cast<char>(value));
}

void TServerMessageWriter::u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_Bytes.append(bytes, 2);
}

void TServerMessageWriter::u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_Bytes.append(bytes, 4);
}

void TServerMessageWriter::u64(quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    m_Bytes.append(bytes, 8);
}

void TServerMessageWriter::string16(const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    u16(static_cast<quint16>(latin1.size()));
    m_Bytes.append(latin1);
}

void TServerMessageWriter::position(const TWorldPosition &position)
{
    u16(static_cast<quint16>(position.x));
    u16(static_cast<quint16>(position.y));
    u8(static_cast<quint8>(position.z));
}

void TServerMessageWriter::fixedPoint(double value, quint8 precision)
{
    u8(precision);
    u32(static_cast<quint32>(std::llround(value * std::pow(10.0, precision)) + 0x7FFFFFFFLL));
}

void TServerMessageWriter::loginSuccess(
    quint32 playerID, quint16 speedParameter, double speedA, double speedB, double speedC, quint8 worldType)
{
    u8(LoginSuccess);
    u32(playerID);
    u16(speedParameter);
    fixedPoint(speedA, 3);
    fixedPoint(speedB, 3);
    fixedPoint(speedC, 3);
    u8(0); // no setting hints
    u8(0);
    string16(QString());
    u16(0);
    u8(worldType);
}

void TServerMessageWriter::pendingStateEntered()
{
    u8(PendingStateEntered);
}

void TServerMessageWriter::worldEntered()
{
    u8(WorldEntered);
}

void TServerMessageWriter::ping()
{
    u8(Ping);
}

void TServerMessageWriter::pingBack()
{
    u8(PingBack);
}

void TServerMessageWriter::loginError(const QString &text)
{
    u8(LoginError);
    string16(text);
}

TServerMessageWriter::TVolume TServerMessageWriter::streamedVolume(const TWorldPosition &position)
{
    TVolume volume;
    if (position.z <= 7) {
        volume.origin = { position.x - 8 + position.z, position.y - 6 + position.z, 0 };
        volume.floors = 8;
    } else {
        volume.origin = { position.x - 6, position.y - 4, position.z - 2 };
        volume.floors = position.z >= 14 ? 18 - position.z : 5;
    }
    return volume;
}

TWorldPosition TServerMessageWriter::fieldPosition(const TVolume &volume, int viewZ, int index)
{
    const int perFloor = volume.width * volume.height;
    const int k = (index / perFloor) % volume.floors;
    const int f = viewZ > 7 ? k : volume.floors - 1 - k;
    return { volume.origin.x + (index / volume.height) % volume.width - f,
        volume.origin.y + index % volume.height - f, volume.origin.z + f };
}

void TServerMessageWriter::area(const TVolume &volume, int viewZ, const TFieldSource &fields)
{
    const int count = volume.width * volume.height * volume.floors;
    std::vector<std::vector<TFieldThing>> things(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        things[static_cast<std::size_t>(index)] = fields(fieldPosition(volume, viewZ, index));
    // Every field that is written ends with the number of empty fields that
    // follow it; those get no bytes of their own.
    int index = 0;
    while (index < count) {
        for (const TFieldThing &each : things[static_cast<std::size_t>(index)])
            thing(each);
        int empty = 0;
        while (empty < MaximumSkip && index + 1 + empty < count &&
            things[static_cast<std::size_t>(index + 1 + empty)].empty())
            ++empty;
        u16(static_cast<quint16>(EndOfField | empty));
        index += empty + 1;
    }
}

void TServerMessageWriter::fullMap(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    u8(FullMap);
    position(newPosition);
    area(streamedVolume(newPosition), newPosition.z, fields);
}

void TServerMessageWriter::topRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    TVolume volume = streamedVolume(newPosition);
    volume.height = 1;
    u8(TopRow);
    area(volume, newPosition.z, fields);
}

void TServerMessageWriter::bottomRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    TVolume volume = streamedVolume(newPosition);
    volume.origin.y += volume.height - 1;
    volume.height = 1;
    u8(BottomRow);
    area(volume, newPosition.z, fields);
}

void TServerMessageWriter::leftColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    TVolume volume = streamedVolume(newPosition);
    volume.width = 1;
    u8(LeftColumn);
    area(volume, newPosition.z, fields);
}

void TServerMessageWriter::rightColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    TVolume volume = streamedVolume(newPosition);
    volume.origin.x += volume.width - 1;
    volume.width = 1;
    u8(RightColumn);
    area(volume, newPosition.z, fields);
}

void TServerMessageWriter::moveCreature(
    const TWorldPosition &from, quint8 stackPosition, const TWorldPosition &to)
{
    u8(MoveCreature);
    position(from);
    u8(stackPosition);
    position(to);
}

void TServerMessageWriter::turnCreature(const TCreatureDescription &turned)
{
    u8(ChangeOnMap);
    u16(0xFFFF);
    u32(turned.id);
    u16(TurnedCreature);
    u32(turned.id);
    u8(turned.direction);
    u8(turned.unpassable ? 1 : 0);
}

void TServerMessageWriter::createOnMap(
    const TWorldPosition &where, quint8 stackPosition, const TFieldThing &what)
{
    u8(CreateOnMap);
    position(where);
    u8(stackPosition);
    thing(what);
}

void TServerMessageWriter::deleteOnMap(const TWorldPosition &where, quint8 stackPosition)
{
    u8(DeleteOnMap);
    position(where);
    u8(stackPosition);
}

void TServerMessageWriter::snapBack(quint8 direction)
{
    u8(SnapBack);
    u8(direction);
}

void TServerMessageWriter::ambientLight(quint8 intensity, quint8 colour)
{
    u8(AmbientLight);
    u8(intensity);
    u8(colour);
}

void TServerMessageWriter::worldTime(quint8 hour, quint8 minute)
{
    u8(WorldTime);
    u8(hour);
    u8(minute);
}

void TServerMessageWriter::playerDataBasic(bool premium, quint8 vocation)
{
    u8(PlayerDataBasic);
    u8(premium ? 1 : 0);
    u32(0);
    u8(vocation);
    u8(0);
    u16(0); // no list entries
    u8(0);
}

void TServerMessageWriter::playerDataCurrent(const TPlayerValues &values)
{
    u8(PlayerDataCurrent);
    u32(values.hitpoints);
    u32(values.maxHitpoints);
    u32(values.capacity);
    u64(values.experience);
    u16(values.level);
    u8(0);
    for (int i = 0; i < 4; ++i)
        u16(0);
    u32(values.mana);
    u32(values.maxMana);
    u8(values.soulpoints);
    for (int i = 0; i < 5; ++i)
        u16(0);
    u8(0);
    u32(0);
    u32(0);
}

void TServerMessageWriter::playerSkills(const TPlayerSkills &skills)
{
    u8(PlayerSkills);
    for (const TSkill &skill : skills.skills) {
        u16(skill.value);
        u16(skill.baseValue);
        u16(skill.loyaltyValue);
        u16(skill.percentHundredths);
    }
    // Critical hit chance and damage, life and mana leech: none.
    for (int i = 0; i < 4 * 2; ++i)
        u16(0);
    // No magic boosts by element.
    u8(0);
    // Onslaught, ruse, momentum, transcendence: none.
    for (int i = 0; i < 4 * 2; ++i)
        u16(0);
    u32(skills.totalCapacity);
    u32(skills.baseCapacity);
}

void TServerMessageWriter::thing(const TFieldThing &what)
{
    if (what.creature) {
        creature(*what.creature, what.creatureKnown);
        return;
    }
    u16(what.objectTypeID);
}

void TServerMessageWriter::outfit(const TCreatureDescription &described)
{
    u16(described.lookType);
    if (described.lookType != 0) {
        u8(described.head);
        u8(described.body);
        u8(described.legs);
        u8(described.feet);
        u8(0); // no add-ons
    } else {
        u16(0); // no object look either
    }
    u16(0); // no mount
}

void TServerMessageWriter::creature(const TCreatureDescription &described, bool known)
{
    u16(known ? KnownCreature : NewCreature);
    if (!known)
        u32(0); // replaces no creature
    u32(described.id);
    if (!known) {
        u8(described.type);
        string16(described.name);
    }
    u8(described.healthPercent);
    u8(described.direction);
    outfit(described);
    u8(0); // light intensity
    u8(0); // light colour
    u16(described.speed);
    u8(0); // no icons
    u8(0); // skull
    u8(0); // party
    if (!known)
        u8(0);
    u8(described.type);
    if (described.type == 0)
        u8(0); // vocation
    u8(0);
    u8(0);
    u8(0);
    u8(described.unpassable ? 1 : 0);
}

} // namespace dravo::testserver

#include "gameservertestserver/TServerMessageWriter.h"

#include "TMapMessageWriter.h"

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
    SessionEndInformation = 24,
    Ping = 29,
    PingBack = 30,
    MoveCreature = 109,
    PlayerDataBasic = 159,
    PlayerDataCurrent = 160,
    PlayerSkills = 161,
    Talk = 170,
    SnapBack = 181,
};

namespace mg = dravo::mapmessagegenerator;

mg::TPosition mapPosition(const TWorldPosition &position, int dx = 0, int dy = 0)
{
    return { position.x + dx, position.y + dy, position.z };
}

mg::TNewCreature mapCreature(const TCreatureDescription &described)
{
    mg::TNewCreature creature;
    creature.id = described.id;
    creature.name = described.name;
    creature.type = described.type;
    creature.direction = described.direction;
    creature.unpassable = described.unpassable;
    creature.healthPercent = described.healthPercent;
    creature.lookType = described.lookType;
    creature.head = described.head;
    creature.body = described.body;
    creature.legs = described.legs;
    creature.feet = described.feet;
    creature.speed = described.speed;
    return creature;
}

mg::TThing mapThing(const TFieldThing &thing)
{
    if (thing.creature == nullptr)
        return mg::TObject { thing.objectTypeID };
    if (thing.creatureKnown)
        return mg::TRedescribedCreature { mapCreature(*thing.creature) };
    return mapCreature(*thing.creature);
}

mg::TContentsOfField mapContents(const TServerMessageWriter::TFieldSource &fields)
{
    return [&fields](const mg::TPosition &field) {
        std::vector<mg::TThing> things;
        for (const TFieldThing &thing : fields({ field.x, field.y, field.z }))
            things.push_back(mapThing(thing));
        return things;
    };
}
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

void TServerMessageWriter::sessionEnd(quint8 reason)
{
    u8(SessionEndInformation);
    u8(reason);
}

void TServerMessageWriter::loginError(const QString &text)
{
    u8(LoginError);
    string16(text);
}

void TServerMessageWriter::talk(
    const QString &speaker, quint8 mode, const TWorldPosition &where, const QString &text)
{
    u8(Talk);
    // No statement id, so no reporting flag follows; a level of 0.
    u32(0);
    string16(speaker);
    u16(0);
    u8(mode);
    position(where);
    string16(text);
}

void TServerMessageWriter::append(const QByteArray &bytes)
{
    m_Bytes.append(bytes);
}

void TServerMessageWriter::fullMap(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().fullMap(mapPosition(newPosition), mapContents(fields)).bytes());
}

// The map writer is told the position before the step.
void TServerMessageWriter::topRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().topRow(mapPosition(newPosition, 0, 1), mapContents(fields)).bytes());
}

void TServerMessageWriter::bottomRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().bottomRow(mapPosition(newPosition, 0, -1), mapContents(fields)).bytes());
}

void TServerMessageWriter::leftColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().leftColumn(mapPosition(newPosition, 1, 0), mapContents(fields)).bytes());
}

void TServerMessageWriter::rightColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().rightColumn(mapPosition(newPosition, -1, 0), mapContents(fields)).bytes());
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
    append(mg::TMapMessageWriter()
               .changeCreatureOnMap(
                   turned.id, mg::TKnownCreature { turned.id, turned.direction, turned.unpassable })
               .bytes());
}

void TServerMessageWriter::createOnMap(
    const TWorldPosition &where, quint8 stackPosition, const TFieldThing &what)
{
    append(mg::TMapMessageWriter().createOnMap(mapPosition(where), stackPosition, mapThing(what)).bytes());
}

void TServerMessageWriter::deleteOnMap(const TWorldPosition &where, quint8 stackPosition)
{
    append(mg::TMapMessageWriter().deleteOnMap(mapPosition(where), stackPosition).bytes());
}

void TServerMessageWriter::snapBack(quint8 direction)
{
    u8(SnapBack);
    u8(direction);
}

void TServerMessageWriter::ambientLight(quint8 intensity, quint8 colour)
{
    append(mg::TMapMessageWriter().ambientLight(intensity, colour).bytes());
}

void TServerMessageWriter::worldTime(quint8 hour, quint8 minute)
{
    append(mg::TMapMessageWriter().time(hour, minute).bytes());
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

} // namespace dravo::testserver

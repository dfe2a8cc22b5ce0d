/*
 * Appends server messages to one growing byte buffer, m_Bytes, until takeBytes hands it over;
 * messages run together with no length or separator between them. A message of fixed fields goes
 * through flat(), which checks it against a table of shapes. One with counts, optional parts or a
 * layout that hangs on a mode is written by hand, opcode first, from the u8 to string16
 * primitives. Map messages are built by a TMapMessageWriter made for the call, and its bytes are
 * appended. Nothing in the bytes names a field, so the order and width of the writes are the
 * protocol itself.
 */
#include "gameservertestserver/TServerMessageWriter.h"

#include "TMapMessageWriter.h"

#include <QtEndian>

#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

namespace dravo::testserver {

namespace {
// Server opcodes of the messages written here outside the flat table.
enum EServerOpcode : quint8 {
    LoginSuccess = 23,
    Container = 110,
    CreateInContainer = 112,
    ChangeInContainer = 113,
    DeleteInContainer = 114,
    NpcOffer = 122,
    PlayerGoods = 123,
    Channels = 171,
    OpenChannel = 172,
    // Also in the flat table, as are 164, 165, 180 and 181: a number changed here has to change in
    // its row there too.
    CloseChannel = 179,
    Message = 180,
    MarketEnter = 246,
    MarketDetail = 248,
    MarketBrowse = 249,
    Dead = 40,
    GraphicalEffects = 131,
    PlayerDataBasic = 159,
    PlayerDataCurrent = 160,
    PlayerSkills = 161,
    SpellDelay = 164,
    SpellGroupDelay = 165,
    PremiumTrigger = 158,
    Talk = 170,
    SnapBack = 181,
    BuddyData = 210,
    ShowMessageDialog = 237,
    BuddyGroupData = 212,
    RequestPurchaseData = 225,
    ResourceBalance = 238,
    ObjectInfo = 244,
    PlayerInventory = 245,
    SetInventory = 120,
};

// The kinds of field flat() can write. On the wire they take one, two and four bytes, a 16-bit
// length with Latin-1 text, and five bytes for a position.
enum class EField { U8, U16, U32, Text, Position };

// One row of the table: the opcode and the fields that follow it, in wire order. The message is
// the key, not the opcode, since two rows may share an opcode and differ in fields, as TextMessage
// and ChannelTextMessage do with 180.
struct TFlatShape {
    EFlatMessage message;
    quint8 opcode;
    std::vector<EField> fields;
};

// The table is built on the first call and kept for the life of the program, so references into it
// stay valid.
const std::vector<TFlatShape> &flatShapes()
{
    using F = EField;
    using M = EFlatMessage;
    // A message without a row here makes flat() throw. The checks compare types and ranges only,
    // so two fields of the same type in the wrong order go unnoticed, both here and at the caller.
    static const std::vector<TFlatShape> shapes {
        { M::Ping, 29, {} },
        { M::PingBack, 30, {} },
        { M::PendingStateEntered, 10, {} },
        { M::WorldEntered, 15, {} },
        { M::ReadyForSecondaryConnection, 11, { F::Text } },
        { M::LoginError, 20, { F::Text } },
        { M::LoginAdvice, 21, { F::Text } },
        { M::LoginWait, 22, { F::Text, F::U8 } },
        { M::SessionEndInformation, 24, { F::U8 } },
        { M::MoveCreature, 109, { F::Position, F::U8, F::Position } },
        { M::SnapBack, 181, { F::U8 } },
        { M::Stop, 188, {} },
        { M::CreatureHealth, 140, { F::U32, F::U8 } },
        { M::CreatureLight, 141, { F::U32, F::U8, F::U8 } },
        { M::CreatureSpeed, 143, { F::U32, F::U16, F::U16 } },
        { M::CreatureSkull, 144, { F::U32, F::U8 } },
        { M::CreatureParty, 145, { F::U32, F::U8 } },
        { M::CreatureUnpass, 146, { F::U32, F::U8 } },
        { M::CreatureMarks, 147, { F::U32, F::U8, F::U8 } },
        { M::InspectionState, 119, { F::U32, F::U8 } },
        { M::ClearTarget, 163, { F::U32 } },
        { M::PlayerState, 162, { F::U32, F::U8 } },
        { M::SetTactics, 167, { F::U8, F::U8, F::U8, F::U8 } },
        { M::SpellDelay, 164, { F::U16, F::U32 } },
        { M::SpellGroupDelay, 165, { F::U8, F::U32 } },
        { M::MultiUseDelay, 166, { F::U32 } },
        { M::Blessings, 156, { F::U16, F::U8 } },
        { M::SwitchPreset, 157, { F::U32 } },
        { M::HirelingNameChange, 219, { F::U32, F::U32 } },
        { M::UnjustifiedPoints, 183, { F::U8, F::U8, F::U8, F::U8, F::U8, F::U8, F::U8 } },
        { M::PvpSituations, 184, { F::U8 } },
        { M::CloseChannel, 179, { F::U16 } },
        { M::PrivateChannel, 173, { F::Text } },
        { M::CloseContainer, 111, { F::U8 } },
        { M::DeleteInventory, 121, { F::U8 } },
        { M::CloseNPCTrade, 124, {} },
        { M::MarketLeave, 247, {} },
        { M::BuddyStatusChange, 211, { F::U32, F::U8 } },
        { M::EditGuildMessage, 174, { F::Text } },
        { M::RemoveGraphicalEffect, 132, { F::Position, F::U16 } },
        { M::TextMessage, 180, { F::U8, F::Text } },
        { M::ChannelTextMessage, 180, { F::U8, F::U16, F::Text } },
        { M::BugReportsAllowed, 26, { F::U8 } },
        { M::ScreenshotEvent, 117, { F::U8 } },
    };
    return shapes;
}

// Searches the table from the top, so the first row for a message counts. A message without a row
// is an error of the caller and throws, rather than sending bytes the client cannot parse.
const TFlatShape &flatShape(EFlatMessage message)
{
    for (const TFlatShape &shape : flatShapes()) {
        if (shape.message == message)
            return shape;
    }
    throw std::invalid_argument("no shape for this flat message");
}

// Tells whether a value has the type and the range of its field. Numbers are held as quint64
// whatever the width of the field, so the range must be checked here: 255 fits a U8, 256 does not.
// The narrowing casts in flat() rely on this.
bool fits(EField field, const TServerMessageWriter::TFlatField &value)
{
    switch (field) {
    case EField::Text:
        return std::holds_alternative<QString>(value);
    case EField::Position:
        return std::holds_alternative<TWorldPosition>(value);
    case EField::U8:
        return std::holds_alternative<quint64>(value) && std::get<quint64>(value) <= 0xFF;
    case EField::U16:
        return std::holds_alternative<quint64>(value) && std::get<quint64>(value) <= 0xFFFF;
    case EField::U32:
        return std::holds_alternative<quint64>(value) && std::get<quint64>(value) <= 0xFFFFFFFF;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

namespace mg = dravo::mapmessagegenerator;

// The shift lets the row and column writers turn the position after a step into the one before it;
// the floor stays as it is.
mg::TPosition mapPosition(const TWorldPosition &position, int dx = 0, int dy = 0)
{
    return { position.x + dx, position.y + dy, position.z };
}

// An empty text stays empty even with a tag set, so a field left empty on purpose does not turn
// into one that holds the tag alone.
QString tagged(const QString &text, const QString &tag)
{
    return text.isEmpty() ? text : text + tag;
}

// Copies the description field by field for the map writer. The name is tagged here because it
// reaches the buffer through the map writer's bytes and not through string16.
mg::TNewCreature mapCreature(const TCreatureDescription &described, const QString &textTag)
{
    mg::TNewCreature creature;
    creature.id = described.id;
    creature.name = tagged(described.name, textTag);
    creature.type = described.type;
    creature.direction = described.direction;
    creature.unpassable = described.unpassable;
    creature.healthPercent = described.healthPercent;
    creature.lookType = described.lookType;
    creature.head = described.head;
    creature.body = described.body;
    creature.legs = described.legs;
    creature.feet = described.feet;
    creature.addOns = described.addOns;
    creature.mount = described.mount;
    creature.mountHead = described.mountHead;
    creature.mountBody = described.mountBody;
    creature.mountLegs = described.mountLegs;
    creature.mountFeet = described.mountFeet;
    creature.speed = described.speed;
    creature.playerKillerMark = described.playerKillerMark;
    creature.partyFlag = described.partyFlag;
    return creature;
}

// Picks one of three forms: an object when there is no creature, a creature the client knows
// already, or a new one. The creature pointer decides first; the object fields are not looked at
// when it is set.
mg::TThing mapThing(const TFieldThing &thing, const QString &textTag)
{
    if (thing.creature == nullptr)
        return mg::TObject { thing.objectTypeID, thing.objectDetails };
    // The caller keeps track of which creatures the client knows. Both forms carry the full
    // description, and only their type tells the map writer which one to write.
    if (thing.creatureKnown)
        return mg::TRedescribedCreature { mapCreature(*thing.creature, textTag) };
    return mapCreature(*thing.creature, textTag);
}

// Adapts a field source to the callback the map writer asks for the contents of a field. The
// callback holds references to both arguments, so it must not outlive them; the callers here use
// it up within one expression.
mg::TContentsOfField mapContents(const TServerMessageWriter::TFieldSource &fields, const QString &textTag)
{
    return [&fields, &textTag](const mg::TPosition &field) {
        std::vector<mg::TThing> things;
        // The order of the source is kept, and with it the order in which the things are stacked
        // in the message.
        for (const TFieldThing &thing : fields({ field.x, field.y, field.z }))
            things.push_back(mapThing(thing, textTag));
        return things;
    };
}
} // namespace

// The tag is fixed for the life of the writer and is added to each text that goes through string16
// and to creature names on the map.
TServerMessageWriter::TServerMessageWriter(QString textTag)
    : m_TextTag(std::move(textTag))
{
}

// Hands over what has been written so far and leaves the buffer empty, so the next message starts
// afresh and no byte is sent twice. The swap avoids copying the bytes.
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

// Numbers go out low byte first whatever the byte order of the machine: 0x0102 becomes 02 01.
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

// The tag is added before the text is measured, so the length written covers it.
void TServerMessageWriter::string16(const QString &text)
{
    untaggedString16(tagged(text, m_TextTag));
}

// For texts that must reach the client unchanged, such as an address. The length counts the bytes
// after the conversion to Latin-1, which is what the reader has to skip; it is not the length of
// the QString.
void TServerMessageWriter::untaggedString16(const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    u16(static_cast<quint16>(latin1.size()));
    m_Bytes.append(latin1);
}

// Takes five bytes: two each for x and y, one for the floor.
void TServerMessageWriter::position(const TWorldPosition &position)
{
    u16(static_cast<quint16>(position.x));
    u16(static_cast<quint16>(position.y));
    u8(static_cast<quint8>(position.z));
}

// Writes the number of decimals, then the scaled value moved up by 0x7FFFFFFF so that negative
// values fit an unsigned field. With precision 3, 1.5 becomes 1500 and goes out as 2147485147,
// while -1.5 goes out as 2147482147. Rounding comes before the shift, so a product just below a
// whole number is not cut down to the one before.
void TServerMessageWriter::fixedPoint(double value, quint8 precision)
{
    u8(precision);
    u32(static_cast<quint32>(std::llround(value * std::pow(10.0, precision)) + 0x7FFFFFFFLL));
}

// Writes a message by its row in the table. The values must come in the order of the row and match
// it in number, type and range, or the call throws.
void TServerMessageWriter::flat(EFlatMessage message, const std::vector<TFlatField> &fields)
{
    const TFlatShape &shape = flatShape(message);
    if (fields.size() != shape.fields.size())
        throw std::invalid_argument("a flat message got another number of fields than its shape has");
    // Checks each field before the first byte is written, so a call that throws leaves the buffer
    // as it was and the messages already in it can still be sent.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fits(shape.fields[i], fields[i]))
            throw std::invalid_argument("a field of a flat message does not fit its shape");
    }
    u8(shape.opcode);
    // The types and ranges are known to match by now, so std::get does not throw and the casts
    // lose nothing.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        switch (shape.fields[i]) {
        case EField::U8:
            u8(static_cast<quint8>(std::get<quint64>(fields[i])));
            break;
        case EField::U16:
            u16(static_cast<quint16>(std::get<quint64>(fields[i])));
            break;
        case EField::U32:
            u32(static_cast<quint32>(std::get<quint64>(fields[i])));
            break;
        case EField::Text:
            string16(std::get<QString>(fields[i]));
            break;
        case EField::Position:
            position(std::get<TWorldPosition>(fields[i]));
            break;
        }
    }
}

// Written by hand because the three speed values are fixed-point numbers, a kind of field the flat
// table does not have. Each takes five bytes, one for the precision and four for the value.
void TServerMessageWriter::loginSuccess(quint32 playerID, quint16 speedParameter, double speedA,
    double speedB, double speedC, quint8 worldType, const QString &storeImageBaseUrl,
    quint16 creditPacketSize)
{
    u8(LoginSuccess);
    u32(playerID);
    u16(speedParameter);
    fixedPoint(speedA, 3);
    fixedPoint(speedB, 3);
    fixedPoint(speedC, 3);
    u8(0); // no setting hints
    u8(0);
    // Without the tag: added to the end of an address, it would make it a different one.
    untaggedString16(storeImageBaseUrl);
    u16(creditPacketSize);
    u8(worldType);
}

void TServerMessageWriter::pendingStateEntered()
{
    flat(EFlatMessage::PendingStateEntered);
}

void TServerMessageWriter::worldEntered()
{
    flat(EFlatMessage::WorldEntered);
}

void TServerMessageWriter::ping()
{
    flat(EFlatMessage::Ping);
}

void TServerMessageWriter::pingBack()
{
    flat(EFlatMessage::PingBack);
}

void TServerMessageWriter::sessionEnd(quint8 reason)
{
    flat(EFlatMessage::SessionEndInformation, { reason });
}

void TServerMessageWriter::loginError(const QString &text)
{
    flat(EFlatMessage::LoginError, { text });
}

// Writes a position whatever the mode, so it suits only modes whose words are heard at a place.
// For others use the overload for a statement, which picks the layout by the mode.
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

// The mode decides what stands between itself and the text: a position, a channel id or nothing.
// Mode 1 is followed by five bytes of position and mode 7 by two bytes of channel id, while in
// mode 4 the text comes at once.
void TServerMessageWriter::talk(const TStatement &statement)
{
    // The modes whose words are heard at a place, and those of a channel.
    static const std::set<quint8> PlacedModes { 1, 2, 3, 9, 10, 36, 37, 52, 53 };
    static const std::set<quint8> ChannelModes { 7, 8, 14 };
    u8(Talk);
    // No statement id, so no reporting flag follows.
    u32(0);
    string16(statement.speaker);
    u16(statement.speakerLevel);
    u8(statement.mode);
    // Nothing in the message says which of the parts follows, so these sets must agree with the
    // client's reading of the mode. A position or channel given with a mode that has no use for it
    // is dropped silently.
    if (PlacedModes.count(statement.mode) != 0)
        position(statement.position);
    else if (ChannelModes.count(statement.mode) != 0)
        u16(statement.channelID);
    string16(statement.text);
}

void TServerMessageWriter::channels(const std::vector<TChannel> &channels)
{
    u8(Channels);
    // One byte holds the count, so a message can name at most 255 channels.
    u8(static_cast<quint8>(channels.size()));
    for (const TChannel &channel : channels) {
        u16(channel.id);
        string16(channel.name);
    }
}

void TServerMessageWriter::openChannel(
    const TChannel &channel, const std::vector<QString> &participants, const std::vector<QString> &invited)
{
    u8(OpenChannel);
    u16(channel.id);
    string16(channel.name);
    // Participants first, then the invited, each list with a count of its own: an empty list still
    // writes its two bytes of zero.
    for (const std::vector<QString> *pNames : { &participants, &invited }) {
        u16(static_cast<quint16>(pNames->size()));
        for (const QString &name : *pNames)
            string16(name);
    }
}

// Gives the same bytes as the CloseChannel row of the flat table.
void TServerMessageWriter::closeChannel(quint16 channelID)
{
    u8(CloseChannel);
    u16(channelID);
}

// Shares opcode 180 with the text messages of the flat table; the client tells the layouts apart
// by the mode that follows. A mode that shows no values is refused before anything is written.
void TServerMessageWriter::valueMessage(const TValueMessage &message)
{
    // Modes with two values, and those whose value takes 64 bits.
    static const std::set<quint8> TwoValues { 23, 24, 27 };
    static const std::set<quint8> WideValues { 26, 29 };
    // Has to contain the modes of both sets above, as a mode missing here throws before they are
    // asked. Modes in this set alone, such as 25, carry a single value of 32 bits.
    static const std::set<quint8> ValueModes { 23, 24, 25, 26, 27, 28, 29, 43 };
    if (ValueModes.count(message.mode) == 0)
        throw std::invalid_argument("a value message needs a mode that shows values on the map");
    u8(Message);
    u8(message.mode);
    position(message.position);
    // The narrow value passes through a signed 32-bit type, so a negative one keeps its two's
    // complement form: -5 goes out as 0xFFFFFFFB.
    if (WideValues.count(message.mode) != 0)
        u64(static_cast<quint64>(message.value));
    else
        u32(static_cast<quint32>(static_cast<qint32>(message.value)));
    u8(message.valueColour);
    // The second value and its colour are there only for these modes; in others what the caller
    // set is ignored. It takes 32 bits.
    if (TwoValues.count(message.mode) != 0) {
        u32(static_cast<quint32>(message.secondValue));
        u8(message.secondValueColour);
    }
    string16(message.text);
}

// Takes bytes already in wire form as they are, without a length or a check.
void TServerMessageWriter::append(const QByteArray &bytes)
{
    m_Bytes.append(bytes);
}

// Writes a type id and then the object's details, which the caller has already put in wire form
// for that type. A creature has no form here and throws.
void TServerMessageWriter::thing(const TFieldThing &thing)
{
    if (thing.creature != nullptr)
        throw std::invalid_argument("only objects lie in containers and inventory slots");
    u16(thing.objectTypeID);
    append(thing.objectDetails);
}

// The tier byte has no flag before it: the reader must know from the type whether one follows. So
// the tier has to be set exactly for the types that can be upgraded, as
// TScriptedWorld::marketKindOf does.
void TServerMessageWriter::marketKind(const TMarketKind &kind)
{
    u16(kind.typeID);
    if (kind.tier)
        u8(*kind.tier);
}

// Unlike the rows and columns below, this takes the position as it is, since the whole view is
// sent and no step has to be undone.
void TServerMessageWriter::fullMap(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    append(mg::TMapMessageWriter().fullMap(mapPosition(newPosition), mapContents(fields, m_TextTag)).bytes());
}

// The map writer is told the position before the step.
void TServerMessageWriter::topRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    // A step north lowers y by one, so the position before it has y one higher: arriving at y 99
    // is told as 100.
    append(mg::TMapMessageWriter()
               .topRow(mapPosition(newPosition, 0, 1), mapContents(fields, m_TextTag))
               .bytes());
}

void TServerMessageWriter::bottomRow(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    // The mirror of the top row: arriving at y 101 is told as 100.
    append(mg::TMapMessageWriter()
               .bottomRow(mapPosition(newPosition, 0, -1), mapContents(fields, m_TextTag))
               .bytes());
}

void TServerMessageWriter::leftColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    // A step west: arriving at x 99 is told as 100.
    append(mg::TMapMessageWriter()
               .leftColumn(mapPosition(newPosition, 1, 0), mapContents(fields, m_TextTag))
               .bytes());
}

void TServerMessageWriter::rightColumn(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    // A step east: arriving at x 101 is told as 100.
    append(mg::TMapMessageWriter()
               .rightColumn(mapPosition(newPosition, -1, 0), mapContents(fields, m_TextTag))
               .bytes());
}

// The stack position belongs to the field the creature leaves. Both positions are of the same
// type, so the shape check cannot catch them swapped.
void TServerMessageWriter::moveCreature(
    const TWorldPosition &from, quint8 stackPosition, const TWorldPosition &to)
{
    flat(EFlatMessage::MoveCreature, { from, stackPosition, to });
}

// Sends the short form of a creature, with just its id, direction and whether it blocks the way,
// so name and looks must have reached the client earlier. The id is given twice: once to find the
// creature, once as part of the form.
void TServerMessageWriter::turnCreature(const TCreatureDescription &turned)
{
    append(mg::TMapMessageWriter()
               .changeCreatureOnMap(
                   turned.id, mg::TKnownCreature { turned.id, turned.direction, turned.unpassable })
               .bytes());
}

void TServerMessageWriter::creatureData(const TCreatureDescription &described)
{
    append(mg::TMapMessageWriter().creatureData(mapCreature(described, m_TextTag)).bytes());
}

// The thing may be an object or a creature; for a creature, creatureKnown must be right for this
// client, as it selects the form that is sent.
void TServerMessageWriter::createOnMap(
    const TWorldPosition &where, quint8 stackPosition, const TFieldThing &what)
{
    append(mg::TMapMessageWriter()
               .createOnMap(mapPosition(where), stackPosition, mapThing(what, m_TextTag))
               .bytes());
}

void TServerMessageWriter::changeOnMap(
    const TWorldPosition &where, quint8 stackPosition, const TFieldThing &what)
{
    append(mg::TMapMessageWriter()
               .changeOnMap(mapPosition(where), stackPosition, mapThing(what, m_TextTag))
               .bytes());
}

void TServerMessageWriter::deleteOnMap(const TWorldPosition &where, quint8 stackPosition)
{
    append(mg::TMapMessageWriter().deleteOnMap(mapPosition(where), stackPosition).bytes());
}

void TServerMessageWriter::snapBack(quint8 direction)
{
    flat(EFlatMessage::SnapBack, { direction });
}

void TServerMessageWriter::ambientLight(quint8 intensity, quint8 colour)
{
    append(mg::TMapMessageWriter().ambientLight(intensity, colour).bytes());
}

void TServerMessageWriter::worldTime(quint8 hour, quint8 minute)
{
    append(mg::TMapMessageWriter().time(hour, minute).bytes());
}

void TServerMessageWriter::playerDataBasic(bool premium, quint32 premiumUntil, quint8 vocation,
    bool preyAccessible, const std::vector<quint16> &knownSpells)
{
    u8(PlayerDataBasic);
    u8(premium ? 1 : 0);
    u32(premiumUntil);
    u8(vocation);
    // Whether the character has reached the main world: the reward wall and prey are open to it.
    u8(preyAccessible ? 1 : 0);
    // This count takes 16 bits, unlike the single byte most lists here use, so it can go past 255
    // spells.
    u16(static_cast<quint16>(knownSpells.size()));
    for (const quint16 spell : knownSpells)
        u16(spell);
    u8(0);
}

// The same layout as the SpellDelay row of the flat table; a change to one has to be made to the
// other. This also holds for the group delay below.
void TServerMessageWriter::spellDelay(quint16 spellID, quint32 milliseconds)
{
    u8(SpellDelay);
    u16(spellID);
    u32(milliseconds);
}

void TServerMessageWriter::spellGroupDelay(quint8 spellGroup, quint32 milliseconds)
{
    u8(SpellGroupDelay);
    u8(spellGroup);
    u32(milliseconds);
}

// A run of fixed fields without counts or flags: leaving one out or changing its width shifts each
// one after it.
void TServerMessageWriter::playerDataCurrent(const TPlayerValues &values)
{
    u8(PlayerDataCurrent);
    u32(values.hitpoints);
    u32(values.maxHitpoints);
    u32(values.capacity);
    u64(values.experience);
    u16(values.level);
    u8(0);
    // No count goes with the gains, so the number of elements in experienceGain is part of the
    // layout.
    for (const quint16 gain : values.experienceGain)
        u16(gain);
    u32(values.mana);
    u32(values.maxMana);
    u8(values.soulpoints);
    u16(values.staminaMinutes);
    u16(values.baseSpeed);
    u16(values.foodSeconds);
    u16(values.offlineTrainingMinutes);
    // No store experience boost running, none to buy, no mana shield.
    u16(0);
    u8(0);
    u32(0);
    u32(0);
}

void TServerMessageWriter::playerSkills(const TPlayerSkills &skills)
{
    u8(PlayerSkills);
    // The skills too go without a count, in the order they are stored; each takes eight bytes.
    for (const TSkill &value : skills.skills)
        skill(value);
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

void TServerMessageWriter::skill(const TSkill &skill)
{
    u16(skill.value);
    u16(skill.baseValue);
    u16(skill.loyaltyValue);
    u16(skill.percentHundredths);
}

// The type decides the width of the balance, and the message does not state it. A balance of type
// 0, the bank's gold, makes ten bytes in all, one of type 30 only six.
void TServerMessageWriter::resourceBalance(quint8 type, qint64 balance)
{
    u8(ResourceBalance);
    u8(type);
    // The three types with a 32-bit balance. It is cast through a signed type, so a negative
    // balance keeps its sign for the reader.
    if (type == 30 || type == 60 || type == 80)
        u32(static_cast<quint32>(static_cast<qint32>(balance)));
    else
        u64(static_cast<quint64>(balance));
}

void TServerMessageWriter::dead(quint8 deathType, quint8 deathValue, bool flag)
{
    u8(Dead);
    u8(deathType);
    // The value is sent for type 0 alone; for other types it is left out altogether and the flag
    // follows the type directly.
    if (deathType == 0)
        u8(deathValue);
    u8(flag ? 1 : 0);
}

void TServerMessageWriter::premiumTrigger(const std::vector<quint8> &triggers)
{
    u8(PremiumTrigger);
    u8(static_cast<quint8>(triggers.size()));
    for (const quint8 trigger : triggers)
        u8(trigger);
}

// Sends a container with the objects in view. Total and first index are taken as the caller gives
// them and not worked out from the list, so the caller has to keep them in agreement with it.
void TServerMessageWriter::container(const TContainerView &view)
{
    u8(Container);
    u8(view.id);
    thing(view.object);
    string16(view.name);
    u8(view.capacity);
    u8(view.hasParent ? 1 : 0);
    u8(view.depotSearch ? 1 : 0);
    u8(1); // updated as its contents change
    u8(0); // one page holds all
    u16(view.totalObjects);
    u16(view.firstIndex);
    // The count has one byte, while the total above has two.
    u8(static_cast<quint8>(view.objects.size()));
    for (const TFieldThing &object : view.objects)
        thing(object);
    u8(0); // no filter
    u8(0); // no filter options
    u8(0); // not sortable
    u8(0); // no moving of all its contents
}

void TServerMessageWriter::closeContainer(quint8 containerID)
{
    flat(EFlatMessage::CloseContainer, { containerID });
}

void TServerMessageWriter::createInContainer(quint8 containerID, quint16 slot, const TFieldThing &object)
{
    u8(CreateInContainer);
    u8(containerID);
    u16(slot);
    thing(object);
}

void TServerMessageWriter::changeInContainer(quint8 containerID, quint16 slot, const TFieldThing &object)
{
    u8(ChangeInContainer);
    u8(containerID);
    u16(slot);
    thing(object);
}

// Removing an object can bring another into view at the end of the page; the caller passes that
// one, or null when there is none.
void TServerMessageWriter::deleteInContainer(
    quint8 containerID, quint16 slot, const TFieldThing *pMovedIntoView)
{
    u8(DeleteInContainer);
    u8(containerID);
    u16(slot);
    // The reader expects a type id in either case. Type 0 stands for no object, and no details
    // follow it.
    if (pMovedIntoView)
        thing(*pMovedIntoView);
    else
        u16(0);
}

void TServerMessageWriter::deleteInventory(quint8 slot)
{
    flat(EFlatMessage::DeleteInventory, { slot });
}

void TServerMessageWriter::npcOffer(
    const QString &trader, quint16 currencyTypeID, const std::vector<TNpcWare> &wares)
{
    u8(NpcOffer);
    string16(trader);
    u16(currencyTypeID);
    // Stays empty even when the writer has a tag, because tagged() leaves empty texts alone.
    string16(QString()); // no currency counted in quest flags
    u16(static_cast<quint16>(wares.size()));
    for (const TNpcWare &ware : wares) {
        u16(ware.typeID);
        u8(ware.data);
        string16(ware.name);
        u32(ware.weight);
        // A price of 0 marks a ware that is not traded in that direction; TScriptedWorld refuses
        // to buy or sell it.
        u32(ware.buyPrice);
        u32(ware.sellPrice);
    }
}

// Counts have 16 bits here, which is why TScriptedWorld::sellableGoods caps them at 65535 before
// they arrive.
void TServerMessageWriter::playerGoods(const std::vector<std::pair<quint16, quint16>> &goods)
{
    u8(PlayerGoods);
    u16(static_cast<quint16>(goods.size()));
    for (const auto &[typeID, count] : goods) {
        u16(typeID);
        u16(count);
    }
}

void TServerMessageWriter::closeNpcTrade()
{
    flat(EFlatMessage::CloseNPCTrade);
}

void TServerMessageWriter::marketEnter(
    quint8 activeOffers, const std::vector<std::pair<TMarketKind, quint16>> &depotObjects)
{
    u8(MarketEnter);
    u8(activeOffers);
    u16(static_cast<quint16>(depotObjects.size()));
    // An entry takes four bytes, or five when its kind has a tier, so the list can only be read
    // from front to back.
    for (const auto &[kind, count] : depotObjects) {
        marketKind(kind);
        u16(count);
    }
}

void TServerMessageWriter::marketDetail(const TMarketKind &kind, const std::vector<QString> &texts,
    const std::vector<TMarketDay> &buyStatistics, const std::vector<TMarketDay> &sellStatistics)
{
    constexpr std::size_t DescriptionTexts = 23;
    // The message carries no count of texts, so a list of another length would shift all that
    // follows. The check stands before the opcode, so a refused call writes nothing.
    if (texts.size() != DescriptionTexts)
        throw std::invalid_argument("a market description has 23 texts");
    u8(MarketDetail);
    marketKind(kind);
    for (const QString &text : texts)
        string16(text);
    // Bought first, then sold. A day takes 28 bytes, and a list without days is a single zero
    // byte.
    for (const std::vector<TMarketDay> *pDays : { &buyStatistics, &sellStatistics }) {
        u8(static_cast<quint8>(pDays->size()));
        for (const TMarketDay &day : *pDays) {
            u32(day.transactions);
            u64(day.totalPrice);
            u64(day.highestPrice);
            u64(day.lowestPrice);
        }
    }
}

// The browse kind sets the layout. For one kind of object the kind stands once in the head and
// each offer ends with its trader. For the player's own offers and the history each offer names
// its kind instead, and only the history adds a state.
void TServerMessageWriter::marketBrowse(quint8 browseKind, const TMarketKind &kind,
    const std::vector<TMarketOffer> &buyOffers, const std::vector<TMarketOffer> &sellOffers)
{
    constexpr quint8 History = 1, OwnOffers = 2, OneKind = 3;
    u8(MarketBrowse);
    u8(browseKind);
    if (browseKind == OneKind)
        marketKind(kind);
    // The buy offers come first, and each list has a 32-bit count even when it is empty.
    for (const std::vector<TMarketOffer> *pOffers : { &buyOffers, &sellOffers }) {
        u32(static_cast<quint32>(pOffers->size()));
        for (const TMarketOffer &offer : *pOffers) {
            u32(offer.timestamp);
            u16(offer.counter);
            if (browseKind == History || browseKind == OwnOffers)
                marketKind(offer.kind);
            u16(offer.amount);
            u64(offer.piecePrice);
            // An own offer ends with its price: trader and state are not sent, so callers may
            // leave them empty. Without a tier such an offer takes 18 bytes.
            if (browseKind == History)
                u8(offer.state);
            else if (browseKind != OwnOffers)
                string16(offer.trader);
        }
    }
}

void TServerMessageWriter::marketLeave()
{
    flat(EFlatMessage::MarketLeave);
}

// Gives the layout of thing() for a type and details held apart. The details must already be in
// wire form for the type.
void TServerMessageWriter::setInventory(quint8 slot, quint16 objectTypeID, const QByteArray &details)
{
    u8(SetInventory);
    u8(slot);
    u16(objectTypeID);
    append(details);
}

void TServerMessageWriter::graphicalEffect(
    const TWorldPosition &where, quint16 effectType, std::optional<TEffectSound> sound)
{
    // Records follow the position until the end record 0; record 3 is an
    // effect on the current field, record 6 a sound there.
    u8(GraphicalEffects);
    position(where);
    u8(3);
    u16(effectType);
    // Without a sound the message takes ten bytes; a sound adds four.
    if (sound) {
        u8(6);
        u8(sound->source);
        u16(sound->soundID);
    }
    // Needed in both cases: no count of records is sent, so the reader goes on until it meets this
    // one.
    u8(0);
}

// The map writer is told the position before the change of floor; a floor
// up moves the map position one field south-east.
void TServerMessageWriter::topFloor(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    // Arriving at (101, 101, 6) is told as (100, 100, 7): the floor number falls on the way up.
    const mg::TPosition before { newPosition.x - 1, newPosition.y - 1, newPosition.z + 1 };
    append(mg::TMapMessageWriter().topFloor(before, mapContents(fields, m_TextTag)).bytes());
}

// The reverse of topFloor: a floor down moves the map position one field north-west, so arriving
// at (99, 99, 8) is told as (100, 100, 7).
void TServerMessageWriter::bottomFloor(const TWorldPosition &newPosition, const TFieldSource &fields)
{
    const mg::TPosition before { newPosition.x + 1, newPosition.y + 1, newPosition.z - 1 };
    append(mg::TMapMessageWriter().bottomFloor(before, mapContents(fields, m_TextTag)).bytes());
}

// Takes the things of a single field as a ready list, in stacking order, where the map and row
// writers ask a field source.
void TServerMessageWriter::fieldData(const TWorldPosition &where, const std::vector<TFieldThing> &things)
{
    std::vector<mg::TThing> mapped;
    for (const TFieldThing &thing : things)
        mapped.push_back(mapThing(thing, m_TextTag));
    append(mg::TMapMessageWriter().fieldData(mapPosition(where), mapped).bytes());
}

void TServerMessageWriter::buddyData(const TBuddy &buddy)
{
    u8(BuddyData);
    u32(buddy.id);
    string16(buddy.name);
    string16(buddy.description);
    u32(buddy.icon);
    u8(buddy.notify ? 1 : 0);
    u8(buddy.status);
    u8(static_cast<quint8>(buddy.groups.size()));
    for (const quint8 group : buddy.groups)
        u8(group);
}

void TServerMessageWriter::showMessageDialog(quint8 kind, const QString &text)
{
    u8(ShowMessageDialog);
    u8(kind);
    string16(text);
}

void TServerMessageWriter::buddyGroupData(const std::vector<TBuddyGroup> &groups, quint8 value)
{
    u8(BuddyGroupData);
    u8(static_cast<quint8>(groups.size()));
    for (const TBuddyGroup &group : groups) {
        u8(group.id);
        string16(group.name);
        u8(group.flag ? 1 : 0);
    }
    u8(value);
}

void TServerMessageWriter::worldTransferPurchaseData(quint32 offerID, bool express,
    const std::vector<TTransferWorld> &worlds, const std::array<bool, 5> &hindrances)
{
    constexpr quint8 CharacterWorldTransfer = 2;
    u8(RequestPurchaseData);
    u32(offerID);
    // The byte after the offer id tells the client which layout follows, as the data for a change
    // of main character share this opcode.
    u8(CharacterWorldTransfer);
    u8(express);
    u8(static_cast<quint8>(worlds.size()));
    for (const TTransferWorld &world : worlds) {
        string16(world.name);
        u8(world.premiumOnly);
        u8(world.lockedForTransfer);
        u8(world.pvpType);
    }
    // Five bytes without a count; the array type holds the caller to that number.
    for (const bool hindrance : hindrances)
        u8(hindrance);
}

void TServerMessageWriter::mainCharacterPurchaseData(
    quint32 offerID, const std::vector<TMainCharacterCandidate> &candidates)
{
    constexpr quint8 MainCharacterChange = 4;
    u8(RequestPurchaseData);
    u32(offerID);
    // Sets this layout apart from that of a world transfer, which has 2 in the same place.
    u8(MainCharacterChange);
    u8(static_cast<quint8>(candidates.size()));
    for (const TMainCharacterCandidate &candidate : candidates) {
        string16(candidate.name);
        string16(candidate.world);
        string16(candidate.vocation);
        u16(candidate.level);
    }
}

void TServerMessageWriter::objectInfo(const std::vector<std::pair<TObjectKind, QString>> &names)
{
    u8(ObjectInfo);
    // One byte for the count here, but two in playerInventory below, though both lists are keyed
    // by the same kind of object.
    u8(static_cast<quint8>(names.size()));
    for (const auto &[kind, name] : names) {
        u16(kind.typeID);
        u8(kind.data);
        string16(name);
    }
}

void TServerMessageWriter::playerInventory(const std::vector<std::pair<TObjectKind, quint16>> &amounts)
{
    u8(PlayerInventory);
    u16(static_cast<quint16>(amounts.size()));
    for (const auto &[kind, amount] : amounts) {
        u16(kind.typeID);
        u8(kind.data);
        u16(amount);
    }
}

} // namespace dravo::testserver

/*
 * Turns protobuf messages about walking, using, looking at and inspecting things into the byte
 * sequence of the client protocol. Each method takes one parsed message and writes its fields
 * through the translator's write helpers, so the order of the calls is the layout on the wire.
 * Messages with variants write a kind first, which decides the fields that follow, and lists write
 * their length first. The methods keep no state between calls.
 */
#include "proto/ClientSessionMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Kinds of the object inspection.
constexpr int InspectMapObject = 0;
constexpr int InspectTypedObject = 1;
constexpr int InspectTradeOffer = 2;
constexpr int InspectTypedObjectOther = 3;
// Player inspection kinds that name the creature.
constexpr int FirstInspectPlayerKindWithCreature = 1;
// Both ends belong to the range: kinds 1 to 5 carry a creature ID, while 0 and 6 are sent as the
// kind alone.
constexpr int LastInspectPlayerKindWithCreature = 5;

} // namespace

void TProtobufClientMessageTranslator::writeGoPath(const pp::GameclientMessageGoPath &message)
{
    // The number of steps goes ahead of them because nothing marks the end of the path: three
    // directions give the count and then three single bytes.
    writeCount8(message.directions_size());
    for (const int direction : message.directions())
        writeUInt8(direction);
}

void TProtobufClientMessageTranslator::writeTeleport(const pp::GameclientMessageTeleport &message)
{
    writeCoordinate(message.destination());
}

void TProtobufClientMessageTranslator::writeBrowseField(const pp::GameclientMessageBrowseField &message)
{
    writeCoordinate(message.coordinate());
}

void TProtobufClientMessageTranslator::writeEquipObject(const pp::GameclientMessageEquipObject &message)
{
    writeUInt16(message.object().type_id());
    writeUInt8(message.object().data());
}

void TProtobufClientMessageTranslator::writeMoveObject(const pp::GameclientMessageMoveObject &message)
{
    // The object is described only at its source; the destination is a bare position, as the same
    // object arrives there.
    writeObjectTriple(message.source(), message.object());
    writeObjectPosition(message.destination());
    writeUInt8(message.count());
    writeBool(message.source_container_flag());
}

void TProtobufClientMessageTranslator::writeUseObject(const pp::GameclientMessageUseObject &message)
{
    writeObjectTriple(message.position(), message.object());
    // A missing index is still written, as 0, so the message keeps its length. On the wire it
    // cannot be told from an index set to 0.
    writeUInt8(message.has_index() ? message.index() : 0);
}

void TProtobufClientMessageTranslator::writeUseTwoObjects(const pp::GameclientMessageUseTwoObjects &message)
{
    // The used object comes first and its target second; both have the same layout, so swapping
    // them would go unnoticed until the roles came out reversed.
    writeObjectTriple(message.position(), message.object());
    writeObjectTriple(message.target_position(), message.target_object());
}

void TProtobufClientMessageTranslator::writeUseOnCreature(const pp::GameclientMessageUseOnCreature &message)
{
    writeObjectTriple(message.position(), message.object());
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeTurnObject(const pp::GameclientMessageTurnObject &message)
{
    writeObjectTriple(message.position(), message.object());
}

void TProtobufClientMessageTranslator::writeConfigureShowOffSocket(
    const pp::GameclientMessageConfigureShowOffSocket &message)
{
    writeObjectTriple(message.position(), message.object());
}

void TProtobufClientMessageTranslator::writeToggleWrapState(
    const pp::GameclientMessageToggleWrapState &message)
{
    writeObjectTriple(message.position(), message.object());
}

void TProtobufClientMessageTranslator::writeLook(const pp::GameclientMessageLook &message)
{
    writeObjectTriple(message.position(), message.object());
}

void TProtobufClientMessageTranslator::writeLookAtCreature(const pp::GameclientMessageLookAtCreature &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeInspectObject(const pp::GameclientMessageInspectObject &message)
{
    // The kind tells the reader which fields follow, so it is written for unknown kinds too, which
    // then carry nothing else.
    writeUInt8(message.kind());
    switch (message.kind()) {
    case InspectMapObject:
        writeObjectPosition(message.position());
        break;
    // Kinds 1 and 3 share one layout and differ only in the kind byte.
    case InspectTypedObject:
    case InspectTypedObjectOther:
        writeUInt16(message.object().type_id());
        writeUInt8(message.object().data());
        break;
    case InspectTradeOffer:
        writeUInt8(message.offer_side());
        writeUInt8(message.index());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeInspectPlayer(const pp::GameclientMessageInspectPlayer &message)
{
    writeUInt8(message.kind());
    if (message.kind() >= FirstInspectPlayerKindWithCreature &&
        message.kind() <= LastInspectPlayerKindWithCreature)
        writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeGetObjectInfo(const pp::GameclientMessageGetObjectInfo &message)
{
    // Counts objects, not bytes: two objects give the count and then two pairs of type ID and
    // data.
    writeCount8(message.objects_size());
    for (const pp::ObjectIdentifier &object : message.objects()) {
        writeUInt16(object.type_id());
        writeUInt8(object.data());
    }
}

} // namespace dravo::protocol

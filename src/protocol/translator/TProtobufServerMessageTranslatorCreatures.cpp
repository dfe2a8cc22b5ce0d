// Creature descriptions and the partial updates of one creature. An update
// sets only the fields it carries, so the creature storage can merge it.
#include "proto/CreatureMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/EVocation.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The one creature type for which readCreatureType expects an owner id.
constexpr int kSummonCreatureType = 3;

} // namespace

// Reads the icon list of a creature, for the update of kind 14 among others. An icon takes four
// bytes: icon, category and a 16-bit value.
void TProtobufServerMessageTranslator::readCreatureIcons(pp::CreatureData &creature)
{
    // A repeated field cannot show whether it was sent empty or not sent at all. This mark makes
    // the difference, so a merge can clear the old icons when the count is 0.
    creature.set_icons_set(true);
    const quint8 iconCount = m_pDeviceReader->readUInt8();
    for (int i = 0; i < iconCount; ++i) {
        pp::CreatureOtherIcons *pIcon = creature.add_icons();
        const quint8 icon = m_pDeviceReader->readUInt8();
        const quint8 category = m_pDeviceReader->readUInt8();
        // The category comes after the icon byte, so the icon is held until its field is known.
        // With icon 5, category 0 sets the plain icon to 5 and category 1 the special icon. For
        // another category neither is set, but the entry stays in the list with its value.
        if (category == 0) {
            pIcon->set_icon(icon);
        } else if (category == 1) {
            pIcon->set_special_icon(icon);
        }
        pIcon->set_value(m_pDeviceReader->readUInt16());
    }
}

// Stores the same id in both fields, which marks the creature as one the client already knows. The
// partial updates below start with this call, since they make sense only for such a creature.
void TProtobufServerMessageTranslator::readCreatureId(pp::CreatureData &creature)
{
    creature.set_creature_id(m_pDeviceReader->readUInt32());
    creature.set_known_creature_id(creature.creature_id());
}

// This message has no type id of its own on the wire, so the kind of description is given as a
// constant. In readCreatureUpdate the id comes from the stream instead.
void TProtobufServerMessageTranslator::readCreatureDataMessage(pp::GameserverMessageCreatureData &message)
{
    readCreatureData(*message.mutable_creature(), kNewCreature);
}

// Reads the creature id and a kind byte that decides what follows. Kind 0 leads to a creature
// description, the kinds 11 to 14 change a single property each.
void TProtobufServerMessageTranslator::readCreatureUpdate(pp::GameserverMessageCreatureUpdate &message)
{
    pp::CreatureData &creature = *message.mutable_creature();
    readCreatureId(creature);
    const quint8 kind = m_pDeviceReader->readUInt8();
    switch (kind) {
    case 0: {
        // readCreatureId has just filled in the known id. It is removed before the description is
        // read, so that it does not stand for a creature this message describes anew.
        creature.clear_known_creature_id();
        const quint16 typeId = m_pDeviceReader->readUInt16();
        // Both ends belong to the range, so kNewCreature and kCreatureTurn themselves are
        // accepted. The type id is already consumed and is therefore passed on.
        if (typeId >= kNewCreature && typeId <= kCreatureTurn) {
            readCreatureData(creature, typeId);
        }
        break;
    }
    case 11:
        creature.set_update_value(m_pDeviceReader->readUInt8());
        break;
    case 12:
        creature.set_update_flag(m_pDeviceReader->readBool());
        break;
    case 13:
        // The wire byte is not stored as it is but mapped to a base vocation first, so the field
        // must not be compared with raw protocol values.
        creature.set_vocation(::shared::baseVocationOfWireByte(m_pDeviceReader->readUInt8()));
        break;
    case 14:
        readCreatureIcons(creature);
        break;
    default:
        // The server might have sent bytes after an update kind the client
        // does not know; reading on would misplace them.
        throw std::runtime_error(QStringLiteral("unknown creature update kind %1").arg(kind).toStdString());
    }
}

void TProtobufServerMessageTranslator::readCreatureHealth(pp::GameserverMessageCreatureHealth &message)
{
    readCreatureId(*message.mutable_creature());
    message.mutable_creature()->set_health(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureLight(pp::GameserverMessageCreatureLight &message)
{
    pp::CreatureData &creature = *message.mutable_creature();
    readCreatureId(creature);
    creature.set_light_intensity(m_pDeviceReader->readUInt8());
    creature.set_light_color(m_pDeviceReader->readUInt8());
}

// Outfit and mount are two outfit blocks in a row, told apart by their order. The mount is read
// with the second and third flag off, so it has a shorter form; using the same flags for both
// would misplace the bytes after it.
void TProtobufServerMessageTranslator::readCreatureOutfit(pp::GameserverMessageCreatureOutfit &message)
{
    pp::CreatureData &creature = *message.mutable_creature();
    readCreatureId(creature);
    readOutfit(*creature.mutable_outfit(), true, true, true);
    readOutfit(*creature.mutable_mount(), true, false, false);
}

// Two speeds arrive, but only the second goes into the creature data and so takes part in the
// merge. The first stays on the message.
void TProtobufServerMessageTranslator::readCreatureSpeed(pp::GameserverMessageCreatureSpeed &message)
{
    pp::CreatureData &creature = *message.mutable_creature();
    readCreatureId(creature);
    message.set_first_speed(m_pDeviceReader->readUInt16());
    creature.set_speed(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readCreatureSkull(pp::GameserverMessageCreatureSkull &message)
{
    readCreatureId(*message.mutable_creature());
    message.mutable_creature()->set_skull(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureParty(pp::GameserverMessageCreatureParty &message)
{
    readCreatureId(*message.mutable_creature());
    message.mutable_creature()->set_party(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureUnpass(pp::GameserverMessageCreatureUnpass &message)
{
    readCreatureId(*message.mutable_creature());
    message.mutable_creature()->set_unpassable(m_pDeviceReader->readBool());
}

// Keeps the id on the message itself and creates no creature data, unlike the updates above. A
// consumer has to look the creature up by this id.
void TProtobufServerMessageTranslator::readCreatureMarks(pp::GameserverMessageCreatureMarks &message)
{
    message.set_creature_id(m_pDeviceReader->readUInt32());
    message.set_mark_kind(m_pDeviceReader->readUInt8());
    message.set_mark_value(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureType(pp::GameserverMessageCreatureType &message)
{
    message.set_creature_id(m_pDeviceReader->readUInt32());
    message.set_creature_type(m_pDeviceReader->readUInt8());
    // The owner id is on the wire for type 3 alone. For other types the message ends after the
    // type byte and the owner stays unset.
    if (message.creature_type() == kSummonCreatureType) {
        message.set_owner_creature_id(m_pDeviceReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readClearTarget(pp::GameserverMessageClearTarget &message)
{
    message.set_creature_id(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readUnjustifiedPointsInfo(pp::UnjustifiedPointsInfo &info)
{
    info.set_first_value(m_pDeviceReader->readUInt8());
    info.set_second_value(m_pDeviceReader->readUInt8());
}

// Three pairs of bytes and a single one, 3 * 2 + 1 = 7 bytes in all. The pairs have no marker, so
// the order of the calls decides which is which.
void TProtobufServerMessageTranslator::readUnjustifiedPoints(pp::GameserverMessageUnjustifiedPoints &message)
{
    readUnjustifiedPointsInfo(*message.mutable_points_1());
    readUnjustifiedPointsInfo(*message.mutable_points_2());
    readUnjustifiedPointsInfo(*message.mutable_points_3());
    message.set_last_value(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readPvpSituations(pp::GameserverMessagePvpSituations &message)
{
    message.set_situation_count(m_pDeviceReader->readUInt8());
}

} // namespace dravo::protocol

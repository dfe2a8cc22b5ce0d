/*
 * Decodes the server's binary messages into protobuf messages. For live data the opcode is read
 * first and readTypedMessage picks the reader for the body; recorded messages are already
 * serialized protobuf and are parsed directly. The binary form has no field tags or lengths to
 * resynchronise on, so the order and the conditions of the reads are the format: one byte too many
 * or too few shifts everything after it. Two pieces of state steer the decoding: the map view
 * position sets the floor order, and the special appearance sets tell which type ids have further
 * bytes.
 */
#include "protocol/translator/TProtobufServerMessageTranslator.h"

#include "mapcoordinates/StreamedMapVolume.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/ArenaMessage.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/EVocation.h"

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The values of the message-type field: every opcode with a typed message
// and a few reserved ones (1, 2, 99 ...) that keep their number although the
// client has no typed message for them.
bool isMessageType(quint8 opcode)
{
    // Values in the gaps give false, for example 0, 193, 196 and 255.
    return (opcode >= 1 && opcode <= 4) || opcode == 10 || opcode == 11 || opcode == 15 ||
        (opcode >= 20 && opcode <= 26) || (opcode >= 29 && opcode <= 31) || (opcode >= 40 && opcode <= 45) ||
        (opcode >= 93 && opcode <= 192) || opcode == 194 || opcode == 195 || (opcode >= 197 && opcode <= 254);
}

bool contains(const TSpecialAppearancesForProtocolParsing::TIdSet &ids, std::uint32_t typeId)
{
    // The message field is 32 bits wide, but the ids tested here were read as 16-bit values, so
    // the cast loses nothing.
    return ids.count(static_cast<std::uint16_t>(typeId)) != 0;
}

// A 16-bit value from here up ends a map field, and its low byte counts the fields to skip after
// it. Type ids inside a map field must therefore lie below 0xFF00.
constexpr quint16 kFieldEndMarker = 0xFF00;

// The fields of a description one after another, laid out as
// fieldCoordinateInProtocolOrder lays them out, a step at a time: a full map
// has about 2,000 fields, and working each one's place out from its index
// takes four 64-bit divisions.
class TProtocolOrderWalk {
public:
    TProtocolOrderWalk(const worldmap::TWorldMapCuboid &volume, bool underground)
        : m_origin(volume.origin())
        , m_extent(volume.extent())
        , m_underground(underground)
    {
    }

    worldmap::TWorldMapCoordinate coordinate() const
    {
        // On the surface the floor with the largest z comes first, underground the one with the
        // smallest. Each step in z moves the field by one in x and y. With origin (100, 200, 0), 8
        // floors and a view on the surface, the first step is 7 and the first field (93, 193, 7).
        const int floorStep = m_underground ? m_floor : m_extent.floorCount() - 1 - m_floor;
        return worldmap::TWorldMapCoordinate(
            m_origin.x + m_column - floorStep, m_origin.y + m_row - floorStep, m_origin.z + floorStep);
    }

    void advance(std::int64_t fields)
    {
        // Counts like an odometer, with the row fastest, then the column, then the floor. With a
        // height of 14, one step from column 0, row 13 leads to column 1, row 0.
        for (; fields > 0; --fields) {
            if (++m_row < m_extent.height())
                continue;
            m_row = 0;
            if (++m_column < m_extent.width())
                continue;
            m_column = 0;
            // Wraps round after the last field, so coordinate() still yields a place inside the
            // volume then.
            if (++m_floor == m_extent.floorCount())
                m_floor = 0;
        }
    }

private:
    worldmap::TWorldMapCoordinate m_origin;
    worldmap::TWorldMapExtent m_extent;
    bool m_underground;
    // These count in the order of the wire; m_floor is the number of floors already passed, not a
    // z value.
    int m_row = 0;
    int m_column = 0;
    int m_floor = 0;
};

} // namespace

// The device reader is taken from the member because the parameter has been moved from by then,
// which requires m_pProtocolReader to be declared before m_pDeviceReader. The protocol reader must
// not be null, as it is dereferenced here.
TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    std::shared_ptr<TProtocolReader> pProtocolReader,
    TSpecialAppearancesForProtocolParsing specialAppearances)
    : m_pProtocolReader(std::move(pProtocolReader))
    , m_pDeviceReader(m_pProtocolReader->getDeviceReader())
    , m_mapViewPosition(10, 8, 7)
    , m_specialAppearances(std::move(specialAppearances))
{
    // Merges the sets into one bit for each type id, so that readObjectDetails can dismiss an
    // ordinary thing with a single test. The bits are filled here once: a set that all() left out
    // would have its extra bytes ignored, and a later change to a set would not show.
    for (const auto *pIds : m_specialAppearances.all()) {
        for (const std::uint16_t typeId : *pIds)
            m_typeIdsWithDetails.set(typeId);
    }
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

dravo::shared::TIODeviceReader &TProtobufServerMessageTranslator::deviceReader() const
{
    return *m_pDeviceReader;
}

TProtocolReader &TProtobufServerMessageTranslator::protocolReader() const
{
    return *m_pProtocolReader;
}

const TSpecialAppearancesForProtocolParsing &TProtobufServerMessageTranslator::specialAppearances() const
{
    return m_specialAppearances;
}

std::string TProtobufServerMessageTranslator::readText()
{
    return m_pDeviceReader->readString().toStdString();
}

// The reader must stand on the opcode. Afterwards it stands on the next opcode, provided that the
// reader of the body consumed exactly its own bytes.
std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::readGameserverMessage()
{
    const quint8 opcode = m_pDeviceReader->readUInt8();
    auto pMessage = makeArenaMessage<pp::GameserverMessage>();
    // An opcode outside the list is stored as type 0, while the dispatch below still gets the
    // original number.
    pMessage->set_type(isMessageType(opcode) ? opcode : 0);
    readTypedMessage(opcode, *pMessage);
    return pMessage;
}

// Takes the type and the body from the serialized bytes, so no opcode is read and the dispatch is
// not involved. The map view position stays as it was.
std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::parseGameserverMessage(
    quint32 byteCount)
{
    auto pMessage = makeArenaMessage<pp::GameserverMessage>();
    // A damaged record still yields what could be parsed.
    m_pDeviceReader->readInPlace(byteCount, [&pMessage](const char *pBytes, quint32 count) {
        static_cast<void>(pMessage->ParsePartialFromArray(pBytes, static_cast<int>(count)));
    });
    return pMessage;
}

// Works like parseGameserverMessage: the result of the parse is ignored, so a cut-off record gives
// a partly filled message and no error.
std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::parseGameclientMessage(
    quint32 byteCount)
{
    auto pMessage = makeArenaMessage<pp::GameclientMessage>();
    m_pDeviceReader->readInPlace(byteCount, [&pMessage](const char *pBytes, quint32 count) {
        static_cast<void>(pMessage->ParsePartialFromArray(pBytes, static_cast<int>(count)));
    });
    return pMessage;
}

dravo::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::mapViewPosition() const
{
    return m_mapViewPosition;
}

// Reads things in wire order until an end marker comes. If type id 500 has no details, the values
// 500 and 0xFF03 give one thing and a skip count of 3; a field that starts with 0xFF00 is empty
// and skips nothing.
void TProtobufServerMessageTranslator::readMapField(pp::MapField &field)
{
    for (;;) {
        const quint16 value = m_pDeviceReader->readUInt16();
        if (value >= kFieldEndMarker) {
            const quint32 skipCount = value & 0xFF;
            // Zero stays unset, so has_skip_count() is true just when fields are really skipped.
            if (skipCount != 0) {
                field.set_skip_count(skipCount);
            }
            return;
        }
        // Zero cannot be passed on, because readAppearanceInstance takes it to mean that the id
        // has not been read yet and would consume two more bytes.
        if (value == 0) {
            throw std::runtime_error("field has more than one zero id appearance");
        }
        readAppearanceInstance(*field.add_things(), value);
    }
}

// Skipped fields get no entry in the area, so an entry's index does not tell its place; the
// coordinate attached to it does. The fields are read for the whole volume, floor after floor, and
// a skip may run on from one floor into the next.
void TProtobufServerMessageTranslator::readMapFields(
    pp::MapArea &area, const dravo::worldmap::TWorldMapCoordinate &origin, int width, int height, int floors)
{
    const worldmap::TWorldMapCuboid volume(origin, worldmap::TWorldMapExtent(width, height, floors));
    const std::int64_t fieldCount = worldmap::fieldCountOf(volume);
    // The floor order follows the current view position, not the origin passed in, so a message
    // that moves the view has to update m_mapViewPosition before its fields are read.
    TProtocolOrderWalk walk(volume, worldmap::isUnderground(m_mapViewPosition));
    pp::MapFields *pFields = area.mutable_field_data()->mutable_fields();
    // Room for every field at once rather than doubling, which in an arena
    // leaves each outgrown array behind.
    pFields->mutable_fields()->Reserve(static_cast<int>(fieldCount));
    for (std::int64_t i = 0; i < fieldCount; ++i) {
        pp::MapField *pField = pFields->add_fields();
        const worldmap::TWorldMapCoordinate coordinate = walk.coordinate();
        pp::Coordinate *pCoordinate =
            pField->MutableExtension(pp::map_field_extra_data)->mutable_coordinate();
        pCoordinate->set_x(static_cast<std::uint32_t>(coordinate.x));
        pCoordinate->set_y(static_cast<std::uint32_t>(coordinate.y));
        pCoordinate->set_z(static_cast<std::uint32_t>(coordinate.z));
        readMapField(*pField);
        if (pField->has_skip_count()) {
            // Together with the loop's own increment this passes the field just read and the
            // skipped ones. A skip count of 3 at index 0 sets i to 3, and the next field read has
            // index 4.
            i += pField->skip_count();
            if (i > fieldCount) {
                throw std::runtime_error("Skip fields exceeds the number of fields to read");
            }
        }
        // Keeps the walk level with i: 1 + 3 steps in the same example. Without a skip count the
        // getter returns 0 and the walk moves by one.
        walk.advance(1 + pField->skip_count());
    }
}

// A caller that has already read the type id passes it in; 0 means that it is still to be read.
// The id also decides what follows, as the creature forms are a closed range of ids and other ids
// stand for objects.
void TProtobufServerMessageTranslator::readAppearanceInstance(
    pp::AppearanceInstance &instance, quint16 typeId)
{
    if (typeId == 0) {
        typeId = m_pDeviceReader->readUInt16();
    }
    instance.set_type_id(typeId);
    if (typeId >= kNewCreature && typeId <= kCreatureTurn) {
        readCreatureData(*instance.MutableExtension(pp::creature_data), typeId);
    } else {
        readObjectDetails(instance);
    }
}

void TProtobufServerMessageTranslator::readObjectIdentifier(pp::ObjectIdentifier &identifier)
{
    identifier.set_type_id(m_pDeviceReader->readUInt16());
    identifier.set_data(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readObjectDetails(pp::AppearanceInstance &instance)
{
    const std::uint32_t typeId = instance.type_id();
    // Most things carry nothing after their id.
    if (!m_typeIdsWithDetails.test(static_cast<std::uint16_t>(typeId)))
        return;
    // The first set that contains the id wins. An id in several sets has just the bytes of the
    // first one read, so the order of the branches is part of the format.
    const auto &sets = m_specialAppearances;
    if (contains(sets.cumulative, typeId)) {
        instance.MutableExtension(pp::cumulative_object)->set_count(m_pDeviceReader->readUInt8());
    } else if (contains(sets.liquid, typeId)) {
        instance.MutableExtension(pp::liquid_object)->set_liquid_type(m_pDeviceReader->readUInt8());
    } else if (contains(sets.container, typeId)) {
        const quint8 flags = m_pDeviceReader->readUInt8();
        // A container without flags gets no extension, so the presence of the extension means that
        // at least one flag is set.
        if (flags == 0) {
            return;
        }
        pp::ContainerObject *pContainer = instance.MutableExtension(pp::container_object);
        pContainer->set_flags(flags);
        // The values follow in the order of their bits, and a cleared bit has no bytes. Flags 9,
        // which is 8 + 1, are followed by two 32-bit values, the first for bit 1 and the second
        // for bit 8.
        if (flags & 1) {
            pContainer->set_flag1_value(m_pDeviceReader->readUInt32());
        }
        if (flags & 2) {
            pContainer->set_flag2_value(m_pDeviceReader->readUInt32());
        }
        if (flags & 8) {
            pContainer->set_flag8_value(m_pDeviceReader->readUInt32());
        }
    } else if (contains(sets.showOffSocket, typeId)) {
        pp::ShowOffSocketObject *pSocket = instance.MutableExtension(pp::show_off_socket_object);
        readOutfit(*pSocket->mutable_outfit(), true, true, true);
        // readOutfit stores an explicit 0 when neither look is present; the socket drops it, so no
        // look type remains set. If an object look was read, the getter also returns 0 and
        // clearing changes nothing.
        if (pSocket->outfit().look_type() == 0) {
            pSocket->mutable_outfit()->clear_look_type();
        }
        // A mount of 0 takes two bytes; any other value is followed by four colour bytes, but no
        // addons.
        readOutfit(*pSocket->mutable_mount(), true, false, false);
        pSocket->set_direction(m_pDeviceReader->readUInt8());
        pSocket->set_flag(m_pDeviceReader->readBool());
    } else if (contains(sets.upgradeable, typeId)) {
        instance.MutableExtension(pp::upgradeable_object)->set_tier(m_pDeviceReader->readUInt8());
    } else if (contains(sets.wearout, typeId)) {
        pp::WearoutObject *pWearout = instance.MutableExtension(pp::wearout_object);
        pWearout->set_value(m_pDeviceReader->readUInt32());
        pWearout->set_flag(m_pDeviceReader->readBool());
    } else if (contains(sets.expireStop, typeId) || contains(sets.expire, typeId)) {
        pp::ExpireObject *pExpire = instance.MutableExtension(pp::expire_object);
        pExpire->set_value(m_pDeviceReader->readUInt32());
        pExpire->set_flag(m_pDeviceReader->readBool());
        // Both sets share one layout, so this flag is what tells them apart later. An id in both
        // sets counts as expireStop.
        pExpire->set_is_expire_stop(contains(sets.expireStop, typeId));
    } else if (contains(sets.decoItemKit, typeId)) {
        instance.MutableExtension(pp::deco_item_kit_object)
            ->set_decoration_type_id(m_pDeviceReader->readUInt16());
    }
}

// The form decides which parts are present. A turn ends after id, direction and the unpassable
// flag; the other two forms go on with the looks, light, speed and icons. A new creature
// additionally brings the replaced id, a first type, a name and a marker.
void TProtobufServerMessageTranslator::readCreatureData(pp::CreatureData &creature, int form)
{
    auto &reader = *m_pDeviceReader;
    const bool isNew = form == kNewCreature;
    if (isNew) {
        const quint32 replacedId = reader.readUInt32();
        // For a new creature, known_creature_id holds the replaced id and stays unset if that is
        // 0; in the other forms it repeats the creature's own id.
        if (replacedId != 0) {
            creature.set_known_creature_id(replacedId);
        }
    }
    creature.set_creature_id(reader.readUInt32());
    if (!isNew) {
        creature.set_known_creature_id(creature.creature_id());
    }
    if (isNew) {
        creature.set_creature_type(reader.readUInt8());
        // Type 3 is followed by an owner id, which must be consumed here or the name would start
        // four bytes early.
        if (creature.creature_type() == 3) {
            creature.set_owner_creature_id(reader.readUInt32());
        }
        creature.set_name(readText());
    }
    // A turn has no health byte, so its direction follows directly on the creature id.
    if (form != kCreatureTurn) {
        creature.set_health(reader.readUInt8());
    }
    creature.set_direction(reader.readUInt8());
    if (form == kCreatureTurn) {
        creature.set_unpassable(reader.readBool());
        return;
    }
    readOutfit(*creature.mutable_outfit(), true, true, true);
    readOutfit(*creature.mutable_mount(), true, false, false);
    creature.set_light_intensity(reader.readUInt8());
    creature.set_light_color(reader.readUInt8());
    creature.set_speed(reader.readUInt16());
    readCreatureIcons(creature);
    creature.set_skull(reader.readUInt8());
    creature.set_party(reader.readUInt8());
    if (isNew) {
        creature.set_new_creature_marker(reader.readUInt8());
    }
    // A new creature carries its type twice, and this one replaces the first. The owner id for
    // type 3 is then read a second time as well.
    creature.set_creature_type(reader.readUInt8());
    if (creature.creature_type() == 3) {
        // Type 0 has a vocation byte in the place where type 3 has the owner id; other types have
        // nothing here. The wire byte is converted, so the stored number may differ from it.
        creature.set_owner_creature_id(reader.readUInt32());
    } else if (creature.creature_type() == 0) {
        creature.set_vocation(::shared::baseVocationOfWireByte(reader.readUInt8()));
    }
    creature.set_creature_sub_kind(reader.readUInt8());
    creature.set_creature_value_a(reader.readUInt8());
    creature.set_creature_value_b(reader.readUInt8());
    creature.set_unpassable(reader.readBool());
}

// The caller has to know whether its message carries addons, since nothing in the bytes tells.
// Availability 1 is followed by a 32-bit value; for other values availability_value stays unset.
void TProtobufServerMessageTranslator::readAvailableOutfitData(
    pp::AvailableOutfitData &outfit, bool readAddons)
{
    outfit.set_outfit_id(m_pDeviceReader->readUInt16());
    outfit.set_name(readText());
    if (readAddons) {
        outfit.set_addons(m_pDeviceReader->readUInt8());
    }
    outfit.set_availability(m_pDeviceReader->readUInt8());
    if (outfit.availability() == 1) {
        outfit.set_availability_value(m_pDeviceReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readSessionDumpStart(pp::GameserverMessageSessionDumpStart &message)
{
    message.set_start_value(m_pDeviceReader->readUInt32());
    message.set_speed_parameter(m_pDeviceReader->readUInt16());
    // A coefficient takes five bytes, one for the precision and four for the value. The same group
    // of speed values appears in readLoginSuccess.
    message.set_speed_coefficient_a(m_pProtocolReader->readDouble());
    message.set_speed_coefficient_b(m_pProtocolReader->readDouble());
    message.set_speed_coefficient_c(m_pProtocolReader->readDouble());
}

// The flags describe the layout the caller expects. With all three set, look 128 takes 2 + 4 + 1 =
// 7 bytes, while look 0 is followed by a 16-bit object look and takes 4. Without allowObjectLook,
// look 0 ends the outfit after two bytes and leaves it empty.
void TProtobufServerMessageTranslator::readOutfit(
    pp::Outfit &outfit, bool readColors, bool readAddons, bool allowObjectLook)
{
    const quint16 look = m_pDeviceReader->readUInt16();
    if (look != 0) {
        outfit.set_look_type(look);
        // The colours are read in any case to keep the stream aligned; if all four are 0, the
        // submessage created for them is removed again.
        if (readColors && !readOutfitColors(*outfit.mutable_colors())) {
            outfit.clear_colors();
        }
        if (readAddons) {
            const quint8 addons = m_pDeviceReader->readUInt8();
            // The byte is consumed either way, but 0 addons stay unset.
            if (addons != 0) {
                outfit.set_addons(addons);
            }
        }
    } else if (allowObjectLook) {
        const quint16 objectLook = m_pDeviceReader->readUInt16();
        if (objectLook != 0) {
            outfit.set_object_look_type(objectLook);
        } else {
            // An explicit 0 records that both looks were read and neither was present, unlike a
            // look type that is not set.
            outfit.set_look_type(0);
        }
    }
}

bool TProtobufServerMessageTranslator::readOutfitColors(pp::OutfitColor &colors)
{
    colors.set_head(m_pDeviceReader->readUInt8());
    colors.set_body(m_pDeviceReader->readUInt8());
    colors.set_legs(m_pDeviceReader->readUInt8());
    colors.set_feet(m_pDeviceReader->readUInt8());
    return colors.head() != 0 || colors.body() != 0 || colors.legs() != 0 || colors.feet() != 0;
}

// The kind selects one parameter with its own type and size. An unlisted kind has no parameter,
// but the two option bytes follow for every kind.
void TProtobufServerMessageTranslator::readStoreOpenParameters(pp::StoreOpenParameters &parameters)
{
    parameters.set_open_kind(m_pDeviceReader->readUInt8());
    switch (parameters.open_kind()) {
    case 1:
        parameters.set_service_type(m_pDeviceReader->readUInt8());
        break;
    case 2: {
        pp::StoreCategoryAndFilter *pCategory = parameters.mutable_category_and_filter();
        pCategory->set_category(readText());
        pCategory->set_filter(readText());
        break;
    }
    case 3:
        parameters.set_offer_type(m_pDeviceReader->readUInt8());
        break;
    case 4:
        parameters.set_offer_id(m_pDeviceReader->readUInt32());
        break;
    case 5:
        parameters.set_search_text(readText());
        break;
    default:
        break;
    }
    parameters.set_option_a(m_pDeviceReader->readUInt8());
    parameters.set_option_b(m_pDeviceReader->readUInt8());
}

// Kinds 2 and 4 leave the switch with break and share the colour bytes at the end; the others
// return, so pColors is set whenever the end is reached. An unlisted kind reads nothing after its
// own byte.
void TProtobufServerMessageTranslator::readStoreVisualisation(pp::StoreVisualisation &visualisation)
{
    visualisation.set_visualisation_kind(m_pDeviceReader->readUInt8());
    pp::OutfitColor *pColors = nullptr;
    switch (visualisation.visualisation_kind()) {
    case 0:
        visualisation.set_image_name(readText());
        return;
    case 1:
        visualisation.set_object_type_id(m_pDeviceReader->readUInt16());
        return;
    case 2:
        visualisation.mutable_outfit()->set_look_type(m_pDeviceReader->readUInt16());
        pColors = visualisation.mutable_outfit()->mutable_colors();
        break;
    case 3:
        visualisation.set_mount_look_type(m_pDeviceReader->readUInt16());
        return;
    case 4: {
        pp::BothGenderOutfits *pOutfits = visualisation.mutable_both_gender_outfits();
        pOutfits->set_gender_mode(m_pDeviceReader->readUInt8());
        pOutfits->set_first_look_type(m_pDeviceReader->readUInt16());
        pOutfits->set_second_look_type(m_pDeviceReader->readUInt16());
        pColors = pOutfits->mutable_colors();
        break;
    }
    default:
        return;
    }
    // Unlike in readOutfit, the colours are kept even if all four are 0, and they follow a look
    // type of 0 too.
    pColors->set_head(m_pDeviceReader->readUInt8());
    pColors->set_body(m_pDeviceReader->readUInt8());
    pColors->set_legs(m_pDeviceReader->readUInt8());
    pColors->set_feet(m_pDeviceReader->readUInt8());
}

// The slot comes in three lengths: a locked one ends after its unlock value, an unlocked one
// without a boss after race id 0, and a filled one has all the values.
void TProtobufServerMessageTranslator::readBossSlotData(pp::BossSlotData &slot)
{
    auto &reader = *m_pDeviceReader;
    slot.set_unlocked(reader.readBool());
    if (!slot.unlocked()) {
        slot.set_unlock_value(reader.readUInt32());
        return;
    }
    pp::BosscodexBossDetail *pBoss = slot.mutable_boss();
    pBoss->set_race_id(reader.readUInt32());
    // The boss submessage exists by now, so has_boss() is also true for an empty slot; a race id
    // of 0 is what marks it.
    if (pBoss->race_id() == 0) {
        return;
    }
    pBoss->set_category(reader.readUInt8());
    slot.set_value_a(reader.readUInt32());
    slot.set_value_b(reader.readUInt16());
    slot.set_value_c(reader.readUInt8());
    slot.set_value_d(reader.readUInt8());
    slot.set_value_e(reader.readUInt32());
    slot.set_flag(reader.readBool());
}

// A day takes 28 bytes, one 32-bit count and three 64-bit values, with no marker for a day without
// entries.
void TProtobufServerMessageTranslator::readMarketTransactionStatisticsForOneDay(
    pp::MarketTransactionStatisticsForOneDay &statistics)
{
    statistics.set_count(m_pDeviceReader->readUInt32());
    statistics.set_value_a(m_pDeviceReader->readUInt64());
    statistics.set_value_b(m_pDeviceReader->readUInt64());
    statistics.set_value_c(m_pDeviceReader->readUInt64());
}

void TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(pp::AppearanceTypeUpgradeable &type)
{
    type.set_type_id(m_pDeviceReader->readUInt16());
    // The tier byte exists just for ids in the upgradeable set, so a set that does not match the
    // server's would shift everything behind this id. The other sets play no part here, unlike in
    // readObjectDetails.
    if (contains(m_specialAppearances.upgradeable, type.type_id())) {
        type.set_tier(m_pDeviceReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readHistoryEntry(pp::HistoryEntry &entry)
{
    entry.set_timestamp(m_pDeviceReader->readUInt32());
    entry.set_kind(m_pDeviceReader->readUInt8());
    entry.set_text(readText());
    entry.set_flag(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readLoginChallenge(pp::GameserverMessageLoginChallenge &message)
{
    message.set_challenge_timestamp(m_pDeviceReader->readUInt32());
    message.set_challenge_random_number(m_pDeviceReader->readUInt8());
}

// The three overloads read the same layout, a single string; the type of the message selects the
// field that receives it.
void TProtobufServerMessageTranslator::readSingleString(
    pp::GameserverMessageReadyForSecondaryConnection &message)
{
    message.set_secondary_login_text(readText());
}

void TProtobufServerMessageTranslator::readSingleString(pp::GameserverMessageLoginError &message)
{
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readSingleString(pp::GameserverMessageLoginAdvice &message)
{
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readLoginWait(pp::GameserverMessageLoginWait &message)
{
    message.set_text(readText());
    // One byte on the wire, so the wait is at most 255 seconds.
    message.set_wait_seconds(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readLoginSuccess(pp::GameserverMessageLoginSuccess &message)
{
    message.set_first_value(m_pDeviceReader->readUInt32());
    message.set_speed_parameter(m_pDeviceReader->readUInt16());
    // Reads through the protocol reader and the device reader can be mixed freely, since both
    // advance the same stream.
    message.set_speed_coefficient_a(m_pProtocolReader->readDouble());
    message.set_speed_coefficient_b(m_pProtocolReader->readDouble());
    message.set_speed_coefficient_c(m_pProtocolReader->readDouble());
    message.set_setting_hints(m_pDeviceReader->readBool());
    message.set_second_flag(m_pDeviceReader->readBool());
    message.set_text(readText());
    message.set_last_value(m_pDeviceReader->readUInt16());
    message.set_world_type(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readSessionEndInformation(
    pp::GameserverMessageSessionEndInformation &message)
{
    message.set_session_end_reason(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readBugReportsAllowed(pp::GameserverMessageBugReportsAllowed &message)
{
    message.set_bug_report_state(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDead(pp::GameserverMessageDead &message)
{
    message.set_death_type(m_pDeviceReader->readUInt8());
    // The extra byte is present for death type 0 alone; for other types the flag follows at once
    // and death_value stays unset.
    if (message.death_type() == 0) {
        message.set_death_value(m_pDeviceReader->readUInt8());
    }
    message.set_death_flag(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readWait(pp::GameserverMessageWait &message)
{
    message.set_delay(m_pDeviceReader->readUInt16());
}

// Hour and minute are passed on as read, without a range check, so a receiver may see any value
// from 0 to 255.
void TProtobufServerMessageTranslator::readDravoTime(pp::GameserverMessageDravoTime &message)
{
    message.set_hour(m_pDeviceReader->readUInt8());
    message.set_minute(m_pDeviceReader->readUInt8());
}

#include "protocol/translator/ServerMessageDispatch.inc"

} // namespace dravo::protocol

/*
 * Turns an opcode and a run of fuzz bytes into two messages: the one to write, and the one that
 * reading its bytes back has to give. build() first tries TReadableBuilder, which takes field
 * values off the front of the body through a TFuzzBytes cursor and fills both messages side by
 * side. Failing that, walking and turning opcodes get an empty extension, and any other opcode has
 * its body parsed as protobuf, with just the opcode expected back. Because the cursor moves with
 * each value taken, the order of the fill calls is the layout of the body, and the corpus seeds
 * depend on it.
 */
#include "ClientMessageBuilder.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientChatMessages.pb.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/GameclientMessage.pb.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/TradeMessages.pb.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

#include <QString>

#include <string>
#include <utility>

namespace {

namespace pp = dravo::protobuf::protocol;

// Talk modes with a channel or a receiver before the text.
constexpr int kTalkModePrivateTo = 5;
constexpr int kTalkModeChannel = 7;
constexpr int kTalkModeChannelHighlighted = 14;
constexpr int kTalkModeNpcTo = 16;
// The market browse kind that names a type.
constexpr int kMarketBrowseType = 3;
// Lists a little longer than an u8 count can announce, so that the writer's
// refusal is reached too.
constexpr int kMaxDirections = 300;

// Little-endian values from the front of the body; zeros once it is used up,
// so that every body makes a message.
class TFuzzBytes {
public:
    explicit TFuzzBytes(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    // The first byte lands in the lowest bits: 34 12 taken with width 2 gives 0x1234. If just 34
    // is left, the result is 0x0034 and the cursor stays at the end. The width must not exceed 8,
    // or the shift would leave the 64-bit value.
    quint64 take(int width)
    {
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            // The cast to quint8 comes first because char may be signed: 0xFF widened as -1 would
            // set all the higher bits too.
            if (m_position < m_bytes.size())
                value |= static_cast<quint64>(static_cast<quint8>(m_bytes.at(m_position++))) << (8 * i);
        }
        return value;
    }

    quint32 u8() { return static_cast<quint32>(take(1)); }
    quint32 u16() { return static_cast<quint32>(take(2)); }
    quint32 u32() { return static_cast<quint32>(take(4)); }
    quint64 u64() { return take(8); }
    // Uses up a whole byte but looks at its lowest bit alone, so 2 is false and 3 is true.
    bool flag() { return (take(1) & 1) != 0; }

    // Latin-1 characters: everything the wire can carry, NUL included.
    std::string text()
    {
        // One length byte, so at most 255 characters. A length beyond the rest of the body is
        // still honoured: 05 68 69 e4 gives three characters followed by two NULs. The string
        // returned is UTF-8, so e4 takes two bytes there although it is one character.
        const int length = static_cast<int>(u8());
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(static_cast<ushort>(u8())));
        return text.toStdString();
    }

private:
    QByteArray m_bytes;
    // The next byte to take. The fill functions receive this object by reference so that they
    // share the cursor; a copy would hand out the same bytes twice.
    int m_position = 0;
};

const dravo::protocol::TProtobufObjectPositionHelper &positionHelper()
{
    static const dravo::protocol::TProtobufObjectPositionHelper helper;
    return helper;
}

// Any of the position kinds, or none; the container number may be too large
// for its byte, which the writer refuses.
void fillPosition(TFuzzBytes &bytes, pp::ObjectPosition &position)
{
    // Remainders 0 to 5 pick a kind and 6 leaves the position unset; a byte of 7 starts again at
    // the map position. Each kind then takes its own number of bytes, so the choice also moves
    // where the following fields start.
    switch (bytes.u8() % 7) {
    case 0: {
        pp::WorldmapObjectPosition *worldmap = position.mutable_worldmap();
        worldmap->mutable_coordinate()->set_x(bytes.u16());
        worldmap->mutable_coordinate()->set_y(bytes.u16());
        worldmap->mutable_coordinate()->set_z(bytes.u8());
        worldmap->set_stack_position(bytes.u8());
        break;
    }
    case 1:
        position.mutable_inventory()->set_slot(static_cast<int>(bytes.u8()));
        break;
    case 2: {
        pp::ContainerObjectPosition *container = position.mutable_container();
        // The range is 0 to 511, so that both sides of the byte limit are reached: 2c 01 gives
        // 300, which does not fit, while 02 00 gives 2.
        container->set_container_id(bytes.u16() % 512);
        switch (bytes.u8() % 3) {
        case 0:
            container->set_slot(bytes.u8());
            break;
        case 1:
            container->set_special_slot_254(bytes.flag());
            break;
        default:
            container->set_special_slot_255(bytes.flag());
            break;
        }
        break;
    }
    case 3:
        position.mutable_depot_search_depot()->set_index(bytes.u8());
        break;
    case 4:
        position.mutable_depot_search_inbox()->set_index(bytes.u8());
        break;
    case 5:
        position.set_unknown_location(bytes.flag());
        break;
    default:
        break;
    }
}

// A position as read back from the coordinate that the writer makes of it.
void readBackPosition(const pp::ObjectPosition &written, pp::ObjectPosition &readBack)
{
    // What the coordinate cannot express is lost here just as it is on the wire. Expecting the
    // written position itself would report a fault wherever the coordinate holds less than the
    // position does.
    positionHelper().fillObjectPosition(readBack, positionHelper().coordinateFromObjectPosition(written));
}

// Takes three or four bytes: 64 00 00 is type 100 without data, 64 00 01 06 is type 100 with data
// 6. The flag byte keeps objects without data reachable.
void fillObject(TFuzzBytes &bytes, pp::ObjectIdentifier &object)
{
    object.set_type_id(bytes.u16());
    if (bytes.flag())
        object.set_data(bytes.u8());
}

// Position and object as the writer names them: the byte after the type is
// the stack position taken from the position, which the reader keeps in the
// object's data.
void objectOnPosition(TFuzzBytes &bytes, pp::ObjectPosition &position, pp::ObjectIdentifier &object,
    pp::ObjectPosition &readBackPositionOut, pp::ObjectIdentifier &readBackObject)
{
    // Both must be filled before the expected object is worked out below, since its data depends
    // on the position and the object together. It is set even when the written object has no data.
    fillPosition(bytes, position);
    fillObject(bytes, object);
    readBackPosition(position, readBackPositionOut);
    readBackObject.set_type_id(object.type_id());
    readBackObject.set_data(
        dravo::protocol::TProtobufClientMessageTranslator::objectStackPosition(position, object));
}

// Good for one message: building uses up the body. It keeps a reference to the upgradeable set,
// which therefore has to outlive it.
class TReadableBuilder {
public:
    TReadableBuilder(const QByteArray &body,
        const dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet &upgradeable)
        : m_bytes(body)
        , m_upgradeable(upgradeable)
    {
    }

    // False for an opcode whose body the reader does not read.
    bool build(quint8 opcode, pp::GameclientMessage &written, pp::GameclientMessage &readBack)
    {
        // The cases have to match the opcodes whose bodies the recorded reader reads. One left out
        // here would be parsed as protobuf and expected back as an unknown message, so a correct
        // reading would count as a fault.
        switch (opcode) {
        case pp::GAMECLIENT_GO_PATH:
            goPath(written, readBack);
            return true;
        case pp::GAMECLIENT_MOVE_OBJECT:
            moveObject(written, readBack);
            return true;
        case pp::GAMECLIENT_USE_OBJECT:
            useObject(written, readBack);
            return true;
        case pp::GAMECLIENT_CLOSE_CONTAINER:
            sameBoth(written, readBack, pp::gameclient_close_container,
                [this](auto &m) { m.set_container_id(m_bytes.u8()); });
            return true;
        case pp::GAMECLIENT_UP_CONTAINER:
            sameBoth(written, readBack, pp::gameclient_up_container,
                [this](auto &m) { m.set_container_id(m_bytes.u8()); });
            return true;
        case pp::GAMECLIENT_LOOK:
            look(written, readBack);
            return true;
        case pp::GAMECLIENT_TALK:
            sameBoth(written, readBack, pp::gameclient_talk, [this](auto &m) { talk(m); });
            return true;
        case pp::GAMECLIENT_MARKET_BROWSE:
            sameBoth(written, readBack, pp::gameclient_market_browse, [this](auto &m) {
                // The kind decides whether more follows: 03 68 00 02 is kind 3 with type 104 and,
                // if that type is upgradeable, tier 2, while kind 1 ends after its single byte.
                m.set_kind(static_cast<int>(m_bytes.u8()));
                if (m.kind() == kMarketBrowseType)
                    upgradeableType(*m.mutable_type());
            });
            return true;
        case pp::GAMECLIENT_MARKET_CREATE:
            sameBoth(written, readBack, pp::gameclient_market_create, [this](auto &m) {
                m.set_offer_kind(static_cast<int>(m_bytes.u8()));
                upgradeableType(*m.mutable_type());
                m.set_count(m_bytes.u16());
                m.set_price(m_bytes.u64());
                m.set_flag_5(m_bytes.flag());
            });
            return true;
        case pp::GAMECLIENT_MARKET_CANCEL:
            sameBoth(written, readBack, pp::gameclient_market_cancel,
                [this](auto &m) { offerId(*m.mutable_offer_id()); });
            return true;
        case pp::GAMECLIENT_MARKET_ACCEPT:
            sameBoth(written, readBack, pp::gameclient_market_accept, [this](auto &m) {
                offerId(*m.mutable_offer_id());
                m.set_count(m_bytes.u16());
            });
            return true;
        default:
            break;
        }
        // Neither message has been touched and no byte taken, so the caller can go on to fill them
        // another way.
        return false;
    }

private:
    template<typename TExtension, typename TFill>
    static void sameBoth(pp::GameclientMessage &written, pp::GameclientMessage &readBack,
        const TExtension &extension, TFill fill)
    {
        // Filled once and then copied. Running the fill a second time for the other message would
        // take the bytes that follow and give different values.
        fill(*written.MutableExtension(extension));
        *readBack.MutableExtension(extension) = written.GetExtension(extension);
    }

    void goPath(pp::GameclientMessage &written, pp::GameclientMessage &readBack)
    {
        sameBoth(written, readBack, pp::gameclient_go_path, [this](auto &m) {
            // The remainder runs from 0 to 300: 2c 01 asks for 300 directions, more than the 255
            // an u8 can count, and 2d 01 wraps to an empty path. Directions beyond the end of the
            // body are 0.
            const int count = static_cast<int>(m_bytes.u16() % (kMaxDirections + 1));
            for (int i = 0; i < count; ++i)
                m.add_directions(static_cast<int>(m_bytes.u8()));
        });
    }

    void moveObject(pp::GameclientMessage &written, pp::GameclientMessage &readBack)
    {
        auto &w = *written.MutableExtension(pp::gameclient_move_object);
        auto &r = *readBack.MutableExtension(pp::gameclient_move_object);
        objectOnPosition(
            m_bytes, *w.mutable_source(), *w.mutable_object(), *r.mutable_source(), *r.mutable_object());
        // The destination has no object of its own, so its expected form comes from the coordinate
        // alone. In the body it stands between the moved object and the count.
        fillPosition(m_bytes, *w.mutable_destination());
        readBackPosition(w.destination(), *r.mutable_destination());
        w.set_count(m_bytes.u8());
        w.set_source_container_flag(m_bytes.flag());
        r.set_count(w.count());
        r.set_source_container_flag(w.source_container_flag());
    }

    void useObject(pp::GameclientMessage &written, pp::GameclientMessage &readBack)
    {
        auto &w = *written.MutableExtension(pp::gameclient_use_object);
        auto &r = *readBack.MutableExtension(pp::gameclient_use_object);
        objectOnPosition(
            m_bytes, *w.mutable_position(), *w.mutable_object(), *r.mutable_position(), *r.mutable_object());
        // Follows the object in the body, after its data byte if there is one.
        w.set_index(m_bytes.u8());
        r.set_index(w.index());
    }

    void look(pp::GameclientMessage &written, pp::GameclientMessage &readBack)
    {
        auto &w = *written.MutableExtension(pp::gameclient_look);
        auto &r = *readBack.MutableExtension(pp::gameclient_look);
        objectOnPosition(
            m_bytes, *w.mutable_position(), *w.mutable_object(), *r.mutable_position(), *r.mutable_object());
    }

    // The mode decides the fields that go on the wire; the message carries
    // only those, as the chat builds it.
    void talk(pp::GameclientMessageTalk &message)
    {
        message.set_mode(static_cast<int>(m_bytes.u8()));
        // The channel or receiver is taken before the text: 07 09 00 01 78 is mode 7, channel 9
        // and the text "x". Other modes go straight from the mode byte to the text.
        if (message.mode() == kTalkModeChannel || message.mode() == kTalkModeChannelHighlighted)
            message.set_channel_id(m_bytes.u16());
        if (message.mode() == kTalkModePrivateTo || message.mode() == kTalkModeNpcTo)
            message.set_receiver(m_bytes.text());
        message.set_text(m_bytes.text());
    }

    // A tier belongs to the upgradeable types alone: the writer puts it on the
    // wire when it is set, the reader reads it for those types.
    void upgradeableType(pp::AppearanceTypeUpgradeable &type)
    {
        // The type has to be set before the lookup. A type outside the set takes no tier byte, so
        // 68 00 02 is used up whole when 104 is upgradeable, while after c8 00 the next field
        // starts at once.
        type.set_type_id(m_bytes.u16());
        if (m_upgradeable.count(static_cast<quint16>(type.type_id())) != 0)
            type.set_tier(m_bytes.u8());
    }

    void offerId(pp::MarketOfferID &offerId)
    {
        // Six bytes: 78 56 34 12 07 00 gives 0x12345678 and 7.
        offerId.set_value_1(m_bytes.u32());
        offerId.set_value_2(m_bytes.u16());
    }

    TFuzzBytes m_bytes;
    const dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet &m_upgradeable;
};

// Walking and turning: read back by their opcode, without a body.
bool isReadBackWithoutBody(quint8 opcode)
{
    // Relies on the opcodes of each group being numbered without gaps. An opcode added between the
    // bounds is treated as one without a body.
    return (opcode >= pp::GAMECLIENT_GO_NORTH && opcode <= pp::GAMECLIENT_GO_NORTH_WEST) ||
        (opcode >= pp::GAMECLIENT_ROTATE_NORTH && opcode <= pp::GAMECLIENT_ROTATE_WEST);
}

// The body as the encoding of extension `opcode`: a length-delimited field of
// the envelope. An opcode without an extension leaves the envelope bare.
bool parseExtension(quint8 opcode, const QByteArray &body, pp::GameclientMessage &message)
{
    std::string encoded;
    // Protobuf's varint: seven bits a byte, lowest first, with 0x80 set on every byte but the
    // last. 300 becomes ac 02. The do-while makes 0 come out as one zero byte instead of nothing.
    const auto appendVarint = [&encoded](quint64 value) {
        do {
            const quint8 low = value & 0x7F;
            value >>= 7;
            encoded.push_back(static_cast<char>(value != 0 ? low | 0x80 : low));
        } while (value != 0);
    };
    constexpr quint64 kLengthDelimited = 2;
    // The field key is the number shifted by three with the wire type below it: opcode 161 gives
    // 1290, encoded as 8a 0a.
    appendVarint((static_cast<quint64>(opcode) << 3) | kLengthDelimited);
    appendVarint(static_cast<quint64>(body.size()));
    encoded.append(body.constData(), static_cast<std::size_t>(body.size()));
    if (!message.ParseFromString(encoded))
        return false;
    // Has to follow the parsing, which clears the message first and with it the type that build()
    // had set.
    message.set_type(opcode);
    return true;
}

} // namespace

TClientMessageBuilder::TClientMessageBuilder(
    dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet upgradeable)
    : m_upgradeable(std::move(upgradeable))
{
}

TBuiltClientMessage TClientMessageBuilder::build(quint8 opcode, const QByteArray &body) const
{
    auto pWritten = std::make_shared<pp::GameclientMessage>();
    auto pReadBack = std::make_shared<pp::GameclientMessage>();
    pWritten->set_type(opcode);
    pReadBack->set_type(opcode);
    if (TReadableBuilder(body, m_upgradeable).build(opcode, *pWritten, *pReadBack))
        return { pWritten, pReadBack, true };
    if (isReadBackWithoutBody(opcode)) {
        // The body from the input is left out on purpose: the reader reads none for these opcodes,
        // so its bytes must not reach the written message.
        parseExtension(opcode, QByteArray(), *pWritten);
        *pReadBack = *pWritten;
        // True although there is no body: the reader then has to end at the last byte written, so
        // anything after the opcode would show up as a fault.
        return { pWritten, pReadBack, true };
    }
    if (!parseExtension(opcode, body, *pWritten))
        return {};
    // Whatever the body held, the reader is expected to report the opcode alone.
    pReadBack->MutableExtension(pp::gameclient_unknown)->set_opcode(opcode);
    return { pWritten, pReadBack, false };
}

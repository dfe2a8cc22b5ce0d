// Client messages that a session dump recorded in their wire form, read back
// into the typed messages the client sends. Each body has exactly the bytes
// that the client-message writer produces for it.
#include "proto/ClientChatMessages.pb.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/GameclientMessage.pb.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/TradeMessages.pb.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/ArenaMessage.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Talk modes with a channel or a receiver before the text.
constexpr int kTalkModePrivateTo = 5;
// Modes 7 and 14 are followed by a 16-bit channel id, modes 5 and 16 by a receiver. No mode is in
// both groups, so a talk body has at most one of the two.
constexpr int kTalkModeChannel = 7;
constexpr int kTalkModeChannelHighlighted = 14;
constexpr int kTalkModeNpcTo = 16;
// The market browse kind that names a type.
constexpr int kMarketBrowseType = 3;

// The helper is built on the first call and then shared by all reads. The language makes that
// first construction thread-safe, and callers get it as const.
const TProtobufObjectPositionHelper &positionHelper()
{
    static const TProtobufObjectPositionHelper helper;
    return helper;
}

// A coordinate and the object on it: the byte after the type is the stack
// position, slot or index that the writer took from the position.
void readObjectOnPosition(
    TProtocolReader &protocolReader, pp::ObjectPosition &position, pp::ObjectIdentifier &object)
{
    // The coordinate must be read first. Type and data then come from the device reader that the
    // protocol reader itself hands out, so they continue right behind the coordinate.
    positionHelper().fillObjectPosition(position, protocolReader.readWorldMapCoordinate());
    object.set_type_id(protocolReader.getDeviceReader()->readUInt16());
    object.set_data(protocolReader.getDeviceReader()->readUInt8());
}

// MutableExtension creates the empty submessage and marks it as present, which is its whole
// purpose here; the returned pointer is not needed. It is a template because each extension
// identifier has its own type.
template<typename TExtension>
void bodyless(pp::GameclientMessage &message, const TExtension &extension)
{
    message.MutableExtension(extension);
}

} // namespace

// Reads the opcode byte, stores it as the type and lets the matching reader fill one extension of
// a new message. The caller gets shared ownership of the result.
std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::readGameclientMessage()
{
    const quint8 opcode = m_pDeviceReader->readUInt8();
    auto pMessage = makeArenaMessage<pp::GameclientMessage>();
    auto &message = *pMessage;
    message.set_type(opcode);
    switch (opcode) {
    case 100:
        readClientGoPath(*message.MutableExtension(pp::gameclient_go_path));
        break;
    // Opcodes 101 to 109 and 111 to 114 consist of the opcode alone. No byte may be read for them,
    // or the next read would start too late.
    case 101:
        bodyless(message, pp::gameclient_go_north);
        break;
    case 102:
        bodyless(message, pp::gameclient_go_east);
        break;
    case 103:
        bodyless(message, pp::gameclient_go_south);
        break;
    case 104:
        bodyless(message, pp::gameclient_go_west);
        break;
    case 105:
        bodyless(message, pp::gameclient_stop);
        break;
    case 106:
        bodyless(message, pp::gameclient_go_north_east);
        break;
    case 107:
        bodyless(message, pp::gameclient_go_south_east);
        break;
    case 108:
        bodyless(message, pp::gameclient_go_south_west);
        break;
    case 109:
        bodyless(message, pp::gameclient_go_north_west);
        break;
    case 111:
        bodyless(message, pp::gameclient_rotate_north);
        break;
    case 112:
        bodyless(message, pp::gameclient_rotate_east);
        break;
    case 113:
        bodyless(message, pp::gameclient_rotate_south);
        break;
    case 114:
        bodyless(message, pp::gameclient_rotate_west);
        break;
    case 120:
        readClientMoveObject(*message.MutableExtension(pp::gameclient_move_object));
        break;
    case 130:
        readClientUseObject(*message.MutableExtension(pp::gameclient_use_object));
        break;
    case 135:
        readClientCloseContainer(*message.MutableExtension(pp::gameclient_close_container));
        break;
    case 136:
        readClientUpContainer(*message.MutableExtension(pp::gameclient_up_container));
        break;
    case 140:
        readClientLook(*message.MutableExtension(pp::gameclient_look));
        break;
    case 150:
        readClientTalk(*message.MutableExtension(pp::gameclient_talk));
        break;
    case 245:
        readClientMarketBrowse(*message.MutableExtension(pp::gameclient_market_browse));
        break;
    case 246:
        readClientMarketCreate(*message.MutableExtension(pp::gameclient_market_create));
        break;
    case 247:
        readClientMarketCancel(*message.MutableExtension(pp::gameclient_market_cancel));
        break;
    case 248:
        readClientMarketAccept(*message.MutableExtension(pp::gameclient_market_accept));
        break;
    // An unknown opcode is kept and does not throw. Its number goes into the extension as well as
    // the type, but bytes behind the opcode stay unread, so the reader need not be at the end of
    // the message afterwards.
    default:
        message.MutableExtension(pp::gameclient_unknown)->set_opcode(opcode);
        break;
    }
    return pMessage;
}

// One byte per step in walking order. The 8-bit count limits a path to 255 steps, and zero leaves
// the list empty.
void TProtobufServerMessageTranslator::readClientGoPath(pp::GameclientMessageGoPath &message)
{
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        message.add_directions(m_pDeviceReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readClientMoveObject(pp::GameclientMessageMoveObject &message)
{
    readObjectOnPosition(*m_pProtocolReader, *message.mutable_source(), *message.mutable_object());
    // The destination is a bare coordinate. Using readObjectOnPosition here would take three more
    // bytes, which are the count, the container flag and whatever follows.
    positionHelper().fillObjectPosition(
        *message.mutable_destination(), m_pProtocolReader->readWorldMapCoordinate());
    message.set_count(m_pDeviceReader->readUInt8());
    message.set_source_container_flag(m_pDeviceReader->readBool());
}

// The same start as a look, plus one index byte at the end.
void TProtobufServerMessageTranslator::readClientUseObject(pp::GameclientMessageUseObject &message)
{
    readObjectOnPosition(*m_pProtocolReader, *message.mutable_position(), *message.mutable_object());
    message.set_index(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readClientCloseContainer(pp::GameclientMessageCloseContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readClientUpContainer(pp::GameclientMessageUpContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readClientLook(pp::GameclientMessageLook &message)
{
    readObjectOnPosition(*m_pProtocolReader, *message.mutable_position(), *message.mutable_object());
}

// The mode decides what stands between it and the text. Channel mode 7 with the text "hi" takes 1
// byte for the mode, 2 for the channel, 2 for the text length and 2 for the text, 7 in all.
void TProtobufServerMessageTranslator::readClientTalk(pp::GameclientMessageTalk &message)
{
    const quint8 mode = m_pDeviceReader->readUInt8();
    message.set_mode(mode);
    if (mode == kTalkModeChannel || mode == kTalkModeChannelHighlighted) {
        message.set_channel_id(m_pDeviceReader->readUInt16());
    }
    if (mode == kTalkModePrivateTo || mode == kTalkModeNpcTo) {
        message.set_receiver(readClientText());
    }
    // Each mode ends with the text, also the ones that have neither channel nor receiver.
    message.set_text(readClientText());
}

// The wire holds a 16-bit byte length and Latin-1 characters, while toStdString gives UTF-8, the
// encoding of protobuf strings. The result can be longer than the length read: the single byte
// 0xE4 becomes the two bytes 0xC3 0xA4.
std::string TProtobufServerMessageTranslator::readClientText()
{
    const quint16 length = m_pDeviceReader->readUInt16();
    const QByteArray bytes = m_pDeviceReader->readBytes(length);
    return QString::fromLatin1(bytes.constData(), bytes.size()).toStdString();
}

void TProtobufServerMessageTranslator::readClientMarketBrowse(pp::GameclientMessageMarketBrowse &message)
{
    message.set_kind(m_pDeviceReader->readUInt8());
    // For the other kinds the body ends after the kind byte. The mutable call stays inside the
    // branch so that the type is not marked as present for them.
    if (message.kind() == kMarketBrowseType) {
        readAppearanceTypeUpgradeable(*message.mutable_type());
    }
}

void TProtobufServerMessageTranslator::readClientMarketCreate(pp::GameclientMessageMarketCreate &message)
{
    message.set_offer_kind(m_pDeviceReader->readUInt8());
    // The type sits between the fixed-width fields, so the count starts wherever
    // readAppearanceTypeUpgradeable stops.
    readAppearanceTypeUpgradeable(*message.mutable_type());
    message.set_count(m_pDeviceReader->readUInt16());
    // The price has 64 bits, unlike the 16-bit count before it; a narrower read would leave price
    // bytes to be taken as the flag.
    message.set_price(m_pDeviceReader->readUInt64());
    message.set_flag_5(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readClientMarketCancel(pp::GameclientMessageMarketCancel &message)
{
    readMarketOfferID(*message.mutable_offer_id());
}

// The same six-byte offer id as in a cancel, followed by the count, which makes 8 bytes.
void TProtobufServerMessageTranslator::readClientMarketAccept(pp::GameclientMessageMarketAccept &message)
{
    readMarketOfferID(*message.mutable_offer_id());
    message.set_count(m_pDeviceReader->readUInt16());
}

// An id has two parts, 32 and then 16 bits. Cancel and accept share this reader, so both keep the
// same layout.
void TProtobufServerMessageTranslator::readMarketOfferID(pp::MarketOfferID &offerId)
{
    offerId.set_value_1(m_pDeviceReader->readUInt32());
    offerId.set_value_2(m_pDeviceReader->readUInt16());
}

} // namespace dravo::protocol

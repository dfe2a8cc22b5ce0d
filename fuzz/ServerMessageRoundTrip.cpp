/*
 * Turns a payload into protobuf messages until its bytes run out or a read throws. Each message is
 * serialized, parsed and serialized again, and the two byte strings are compared. One translator
 * serves the whole payload, so any state it keeps carries over from message to message.
 */
#include "ServerMessageRoundTrip.h"

#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <exception>
#include <memory>

namespace {

// Object types with extra wire bytes, so that the shared readers run too.
dravo::protocol::TSpecialAppearancesForProtocolParsing specialAppearances()
{
    dravo::protocol::TSpecialAppearancesForProtocolParsing sets;
    sets.cumulative = { 100 };
    sets.liquid = { 101 };
    sets.container = { 100, 102 };
    sets.showOffSocket = { 103 };
    sets.upgradeable = { 104 };
    sets.wearout = { 105 };
    sets.expire = { 106, 107 };
    sets.expireStop = { 107 };
    sets.decoItemKit = { 108 };
    return sets;
}

} // namespace

TRoundTripResult roundTripServerMessages(const QByteArray &payload)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(payload);
    pBuffer->open(QIODevice::ReadOnly);
    auto pDeviceReader = std::make_shared<dravo::shared::TIODeviceReader>(pBuffer);
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(pDeviceReader), specialAppearances());

    TRoundTripResult result;
    // An empty payload is at its end at once and gives zero messages with an intact result.
    while (!pBuffer->atEnd()) {
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage;
        try {
            pMessage = translator.readGameserverMessage();
        } catch (const std::exception &) {
            // The failed read may have stopped inside a message, so there is no boundary to go on
            // from. Messages already counted stay counted.
            break;
        }
        ++result.messagesRead;
        const std::string bytes = pMessage->SerializeAsString();
        dravo::protobuf::protocol::GameserverMessage parsed;
        // One mismatch marks the whole payload; the messages after it are still read.
        if (!parsed.ParseFromString(bytes) || parsed.SerializeAsString() != bytes) {
            result.roundTripsIntact = false;
        }
    }
    return result;
}

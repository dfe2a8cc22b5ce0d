/*
 * Builds session dumps for use as input, with contents that follow from the arguments alone. A
 * message is serialized through protobuf, wrapped as a message record, joined with others into a
 * packet record and appended after the head. The two dump builders share these steps and keep no
 * state between calls.
 */
#include "tools/sessiondumpgenerator/TSessiondumpGenerator.h"

#include "proto/ChatMessages.pb.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "sessiondump/format/TSessiondumpFormat.h"

#include <string>

namespace dravo::tools {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr int TextMessageType = 180;

QByteArray bytesOf(const pp::GameserverMessage &message)
{
    // The size is passed along because serialized protobuf may hold zero bytes, at which a plain C
    // string would end.
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

QByteArray TSessiondumpGenerator::head(std::uint8_t messageEncoding)
{
    sessiondump::TSessiondumpMetadata metadata;
    metadata.version = sessiondump::SessiondumpVersion;
    metadata.clientVersion = sessiondump::SessiondumpClientVersion;
    metadata.messageEncoding = messageEncoding;
    metadata.worldName = QStringLiteral("Dravo World");
    metadata.serverName = QStringLiteral("Dravo World");
    metadata.characterName = QStringLiteral("Knight Zed");
    // A fixed time, not the clock, so that repeated runs describe the same moment.
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    return sessiondump::writeSessiondumpHead(metadata);
}

QByteArray TSessiondumpGenerator::serverMessage(int type)
{
    pp::GameserverMessage message;
    message.set_type(type);
    return bytesOf(message);
}

QByteArray TSessiondumpGenerator::messageRecord(int type)
{
    return sessiondump::writeSessiondumpMessageRecord(serverMessage(type));
}

QByteArray TSessiondumpGenerator::textMessage(int textLength)
{
    pp::GameserverMessage message;
    message.set_type(TextMessageType);
    message.mutable_metadata()->set_timestamp(123456);
    pp::GameserverMessageMessage *pText = message.MutableExtension(pp::gameserver_message);
    pText->set_mode(17);
    // The length must not be negative: the cast would make it huge and std::string would throw.
    pText->set_text(std::string(static_cast<std::size_t>(textLength), 'a'));
    return bytesOf(message);
}

QByteArray TSessiondumpGenerator::sampleDump(int packetCount)
{
    const QByteArray clientRecord =
        QByteArray("c") + QByteArray::fromHex("0200") + QByteArray::fromHex("1e01");
    QByteArray dump = head(sessiondump::ProtobufMessageEncoding);
    for (int index = 0; index < packetCount; ++index) {
        // Types run from 0 to 199 and text lengths from 0 to 39, then repeat: packet 240 has type
        // 40 and an empty text.
        const QByteArray records = messageRecord(index % 200) +
            sessiondump::writeSessiondumpMessageRecord(textMessage(index % 40)) + clientRecord;
        dump += sessiondump::writeSessiondumpPacketRecord(static_cast<std::uint32_t>(index * 50), records);
    }
    return dump;
}

QByteArray TSessiondumpGenerator::largeDump(int size, std::vector<QByteArray> *pMessages)
{
    QByteArray dump = head(sessiondump::ProtobufMessageEncoding);
    dump.reserve(size + 4096);
    // Size is checked between packets only, so the last one may pass it; a head already that long
    // gets none.
    for (std::uint32_t time = 0; dump.size() < size; time += 20) {
        QByteArray records;
        for (int index = 0; index < 4; ++index) {
            // Lengths stay within 20 to 219 and shift by one per packet: 20 to 23 at time 0, 21 to
            // 24 at time 20.
            const QByteArray message =
                textMessage(20 + static_cast<int>((time / 20 + static_cast<std::uint32_t>(index)) % 200));
            // Appended without clearing what the caller's vector already holds.
            if (pMessages)
                pMessages->push_back(message);
            records += sessiondump::writeSessiondumpMessageRecord(message);
        }
        dump += sessiondump::writeSessiondumpPacketRecord(time, records);
    }
    return dump;
}

} // namespace dravo::tools

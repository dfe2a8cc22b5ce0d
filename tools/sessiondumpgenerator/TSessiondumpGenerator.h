#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace dravo::tools {

// Synthetic session dumps in the recorder's format.
class TSessiondumpGenerator {
public:
    // The magic and a version-7 header of the given message encoding.
    static QByteArray head(std::uint8_t messageEncoding);
    // A serialized server message of the type and the record holding it.
    static QByteArray serverMessage(int type);
    static QByteArray messageRecord(int type);
    // A text message of `textLength` characters, as a server sends many.
    static QByteArray textMessage(int textLength);
    // `packetCount` packets 50 ms apart, each with a server message, a text
    // message and a client message.
    static QByteArray sampleDump(int packetCount);
    // A dump of at least `size` bytes of packets of a few text messages each,
    // and the serialized messages it holds, in order.
    static QByteArray largeDump(int size, std::vector<QByteArray> *pMessages = nullptr);
};

} // namespace dravo::tools

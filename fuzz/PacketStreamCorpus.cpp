/*
 * Builds streams with a test game server, puts two bytes of circumstances before each, and pairs
 * them with the count of packets to decode and whether the session must end. The server takes the
 * key the reading deciphers with, or no enciphered seed would decode. Frames are joined in the
 * order each seed needs, so a few messages give ordered, repeated, missing and damaged streams.
 */
#include "PacketStreamCorpus.h"

#include "PacketStreamReading.h"
#include "gameservertestserver/TGameserverTestServer.h"

namespace {

using dravo::testserver::TGameserverTestServer;

// Arrival size less one, then the circumstances (see readPacketStream).
QByteArray road(int arrivalSize, bool enciphered, bool copies, int halfSecondsPerArrival = 0)
{
    // An arrival size of 1 to 256 fits its byte: 256 is stored as 255 and the reading adds the one
    // back. The half seconds have six bits above the flags, so 0 to 63; 20 with enciphering gives
    // 20 << 2 | 1 = 81, read as 10000 ms per arrival.
    QByteArray head(2, '\0');
    head[0] = static_cast<char>(arrivalSize - 1);
    head[1] = static_cast<char>((enciphered ? 1 : 0) | (copies ? 2 : 0) | (halfSecondsPerArrival << 2));
    return head;
}

// Server messages as the scripted world sends them; a ping (0x1d) in some.
const QByteArray kChallenge = QByteArray::fromHex("1f0a0b0c0d4f");
const QByteArray kMessages[] = {
    QByteArray::fromHex("1d"),
    QByteArray::fromHex("a00064000000c8000000"),
    QByteArray::fromHex("b40014000b48656c6c6f20776f726c64"),
    QByteArray(300, '\x1e'),
};

} // namespace

std::vector<TPacketStreamSeed> packetStreamSeeds()
{
    TGameserverTestServer server;
    server.setXteaKey(packetStreamXteaKey());
    const auto frame = [&server](quint32 sequence, const QByteArray &messages,
                           TGameserverTestServer::ECompression compression =
                               TGameserverTestServer::NoCompression) {
        return server.buildFrame(sequence, messages, true, compression);
    };
    const QByteArray challenge = server.buildFrame(0, kChallenge, false);

    QByteArray inOrder = challenge;
    QByteArray packetCompressed = challenge;
    for (quint32 i = 0; i < 4; ++i) {
        inOrder += frame(1 + i, kMessages[i]);
        packetCompressed += frame(1 + i, kMessages[i], TGameserverTestServer::PacketCompression);
    }
    // One deflate stream through every packet, each referring back into the ones before.
    QByteArray streamCompressed = challenge;
    // Frames 5 and 6 repeat messages 0 and 1.
    for (quint32 i = 0; i < 6; ++i)
        streamCompressed += frame(1 + i, kMessages[i % 4], TGameserverTestServer::StreamCompression);
    const QByteArray outOfOrder = challenge + frame(1, kMessages[0]) + frame(3, kMessages[2]) +
        frame(2, kMessages[1]) + frame(2, kMessages[1]) + frame(4, kMessages[3]);
    const QByteArray gap =
        challenge + frame(1, kMessages[0]) + frame(3, kMessages[2]) + frame(4, kMessages[3]);

    // A packet marked as compressed whose bytes are no deflate data.
    QByteArray notDeflate = frame(1, QByteArray(16, '\xff'));
    // Bytes 0 and 1 are the size, 2 to 5 the sequence word, lowest first: this sets its top bit.
    notDeflate[5] = static_cast<char>(notDeflate[5] | 0x80);
    // With copies the plain challenge counts twice: 2 + 4 enciphered packets make 6. Size 3 cannot
    // hold the four-byte sequence word; size 7 leaves 3 bytes, no whole XTEA block of 8.
    return {
        { QStringLiteral("plain"),
            road(256, false, false) + challenge + server.buildFrame(1, kMessages[1], false), 2, false },
        { QStringLiteral("in-order"), road(256, true, false) + inOrder, 5, false },
        { QStringLiteral("in-order-bytewise"), road(1, true, false) + inOrder, 5, false },
        { QStringLiteral("packet-compressed"), road(7, true, true) + packetCompressed, 6, false },
        { QStringLiteral("stream-compressed"), road(64, true, false) + streamCompressed, 7, false },
        { QStringLiteral("out-of-order-copies"), road(256, true, true) + outOfOrder, 6, false },
        { QStringLiteral("gap-waited-for"), road(128, true, false, 1) + gap, 2, false },
        { QStringLiteral("gap-given-up"), road(16, true, false, 20) + gap + challenge, 2, true },
        { QStringLiteral("short-size-field"),
            road(256, true, false) + challenge + QByteArray::fromHex("030001000000"), 1, true },
        { QStringLiteral("unaligned-block"),
            road(256, true, false) + challenge + QByteArray::fromHex("070001000000112233"), 1, true },
        { QStringLiteral("broken-deflate"), road(256, true, false) + challenge + notDeflate, 1, true },
    };
}

/*
 * Builds the seeds from one generated sample dump, from altered copies of it and from a dump put
 * together by hand with binary messages. Each seed starts with the byte that readSessiondump takes
 * as its piece size. The same sample under sizes 255, 7 and 1 must give the same 12 records,
 * however the bytes arrive.
 */
#include "SessiondumpCorpus.h"

#include "sessiondump/format/TSessiondumpFormat.h"
#include "tools/sessiondumpgenerator/TSessiondumpGenerator.h"

namespace {

using dravo::tools::TSessiondumpGenerator;
namespace sd = dravo::sessiondump;

QByteArray inPieces(int pieceSize, const QByteArray &dump)
{
    // The size has to fit one byte, 1 to 255; the reader casts it back to unsigned, so 255 does
    // not turn negative.
    return QByteArray(1, static_cast<char>(pieceSize)) + dump;
}

// A version-4 header, whose messages are in the server's binary form.
QByteArray binaryDump()
{
    QByteArray header = QByteArray::fromHex("0400"
                                            "3c050000"
                                            "11000000"
                                            "00e1f505"
                                            "0153"
                                            "2a000000"
                                            "0142");
    QByteArray dump = QByteArrayLiteral("dmp");
    // The header's length goes before it, low byte first: 22 bytes give 22 and 0. The fixed zero
    // holds only while the header stays below 256 bytes.
    dump.append(static_cast<char>(header.size())).append('\0').append(header);
    // An unknown type (its type byte only), a ping and a client message.
    const QByteArray records = QByteArray("m") + QByteArray::fromHex("0100ff") + QByteArray("m") +
        QByteArray::fromHex("01001d") + QByteArray("c") + QByteArray::fromHex("01001e");
    // The second packet has no records, so the scan still reports three.
    return dump + sd::writeSessiondumpPacketRecord(100, records) + sd::writeSessiondumpPacketRecord(200, {});
}

} // namespace

std::vector<TSessiondumpSeed> sessiondumpSeeds()
{
    const QByteArray sample = TSessiondumpGenerator::sampleDump(4);
    QByteArray badType = sample;
    // The offset is counted from the end of the head, so it follows the head if its size changes.
    badType[TSessiondumpGenerator::head(sd::ProtobufMessageEncoding).size() + 5] = 3;
    return {
        { QStringLiteral("whole"), inPieces(255, sample), 12, false },
        { QStringLiteral("byte-by-byte"), inPieces(1, sample), 12, false },
        { QStringLiteral("pieces-of-7"), inPieces(7, sample), 12, false },
        { QStringLiteral("binary-version-4"), inPieces(16, binaryDump()), 3, false },
        { QStringLiteral("encoding-2"),
            inPieces(255, TSessiondumpGenerator::head(2) + sample.mid(TSessiondumpGenerator::head(1).size())),
            12, true },
        { QStringLiteral("packet-type-3"), inPieces(255, badType), 0, true },
        { QStringLiteral("header-only"),
            inPieces(3, TSessiondumpGenerator::head(sd::ProtobufMessageEncoding)), 0, false },
    };
}

/*
 * Checks how the raw data processor turns messages into packet payloads and back: a two-byte
 * little-endian length goes in front, enciphered payloads are padded to blocks of 8 bytes, and
 * compressed ones are inflated. The fixture hands its own cipher object to the processor, so a
 * test can decrypt what the processor enciphered. Packets are changed in place, which is why the
 * failure cases also look at the data after the throw. The inflate mode lives in the processor and
 * carries over from one packet to the next.
 */
#include "network/packet/TGameserverNetworkPacketRawDataProcessor.h"
#include "shared/compression/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <gtest/gtest.h>
#include <zlib.h>

using dravo::network::TGameserverNetworkPacket;
using dravo::network::TGameserverNetworkPacketRawDataProcessor;

namespace {

class PacketRawDataTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the processor already shares the
    // cipher when the key is set on it.
    PacketRawDataTest() { m_pXtea->setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")); }

    TGameserverNetworkPacket packet(int kind, const QByteArray &data, int compression = 0)
    {
        TGameserverNetworkPacket result;
        result.kind = kind;
        result.data = data;
        result.compression = compression;
        return result;
    }

    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea =
        std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    // Must stay declared after m_pXtea, because its initialiser reads that pointer.
    TGameserverNetworkPacketRawDataProcessor m_processor { m_pXtea,
        std::make_shared<dravo::shared::TCompressionHelper>() };
};

// The payload size is the message plus 2 length bytes, rounded up to a multiple of 8.
struct OutgoingRow {
    int messageSize;
    int payloadSize;
};

class OutgoingPacketTest : public PacketRawDataTest, public ::testing::WithParamInterface<OutgoingRow> { };

TEST_P(OutgoingPacketTest, PrefixesTheLengthAndPadsToWholeBlocks)
{
    const QByteArray message(GetParam().messageSize, 'm');
    TGameserverNetworkPacket outgoing = packet(TGameserverNetworkPacket::Enciphered, message);
    m_processor.processOutgoingPacket(outgoing);
    ASSERT_EQ(outgoing.data.size(), GetParam().payloadSize);
    const QByteArray block = m_pXtea->decrypt(outgoing.data);
    // The low byte comes first. The casts keep a byte above 0x7f from being sign-extended where
    // char is signed: 65526 is stored as f6 ff.
    EXPECT_EQ(static_cast<quint8>(block[0]) | (static_cast<quint8>(block[1]) << 8), GetParam().messageSize);
    EXPECT_EQ(block.mid(2, GetParam().messageSize), message);
}

// 0 + 2 is padded to 8, 6 + 2 fills one block exactly, and 7 + 2 = 9 spills into a second block.
// The largest message, 65526 bytes, gives 65528, which is 8191 full blocks.
INSTANTIATE_TEST_SUITE_P(Sizes, OutgoingPacketTest,
    ::testing::Values(OutgoingRow { 0, 8 }, OutgoingRow { 6, 8 }, OutgoingRow { 7, 16 },
        OutgoingRow { TGameserverNetworkPacketRawDataProcessor::MaxClientMessageSize, 65528 }));

TEST_F(PacketRawDataTest, LoginPacketsLeaveUnchangedAndOversizedMessagesAreRefused)
{
    // 100 bytes are no multiple of 8, so an added length, padding or encipherment would show.
    TGameserverNetworkPacket login = packet(TGameserverNetworkPacket::Login, QByteArray(100, 'l'));
    m_processor.processOutgoingPacket(login);
    EXPECT_EQ(login.data, QByteArray(100, 'l'));

    const QByteArray tooLong(TGameserverNetworkPacketRawDataProcessor::MaxClientMessageSize + 1, 'x');
    TGameserverNetworkPacket oversized = packet(TGameserverNetworkPacket::Enciphered, tooLong);
    try {
        m_processor.processOutgoingPacket(oversized);
        FAIL() << "an oversized message was framed";
    } catch (const std::length_error &error) {
        EXPECT_STREQ(error.what(), "Client message of 65527 bytes is too long for a packet");
    }
    EXPECT_EQ(oversized.data, tooLong);
}

struct IncomingRow {
    const char *name;
    QByteArray payload;
    QByteArray expected;
};

class IncomingPlainPacketTest : public PacketRawDataTest,
                                public ::testing::WithParamInterface<IncomingRow> { };

TEST_P(IncomingPlainPacketTest, StripsTheInnerLength)
{
    TGameserverNetworkPacket incoming = packet(TGameserverNetworkPacket::Plain, GetParam().payload);
    m_processor.processIncomingPacket(incoming);
    EXPECT_EQ(incoming.data, GetParam().expected);
}

// The first row announces 5 bytes and carries 6, so the last one is dropped. The second announces
// 9 but holds 2, and what is there is returned. One byte cannot hold a length, so the third gives
// an empty message.
INSTANTIATE_TEST_SUITE_P(Blocks, IncomingPlainPacketTest,
    ::testing::Values(
        IncomingRow { "TrailingPaddingIgnored", QByteArray::fromHex("050068656c6c6f99"), "hello" },
        IncomingRow { "LengthBeyondTheBlock", QByteArray::fromHex("09006869"), "hi" },
        IncomingRow { "SingleByte", QByteArray::fromHex("05"), QByteArray() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PacketRawDataTest, AMalformedEncipheredPayloadThrowsAndLeavesThePacket)
{
    // 12 bytes are one and a half cipher blocks, which the cipher refuses.
    TGameserverNetworkPacket incoming = packet(TGameserverNetworkPacket::Enciphered, QByteArray(12, 'x'));
    try {
        m_processor.processIncomingPacket(incoming);
        FAIL() << "a 12-byte payload was deciphered";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
    }
    EXPECT_EQ(incoming.data, QByteArray(12, 'x'));
}

TEST_F(PacketRawDataTest, TheFirstCompressedPacketFixesTheInflateMode)
{
    // A sync-flushed piece without its trailer only inflates in stream mode,
    // so a later packet marked per-packet must still go through the stream.
    z_stream stream {};
    // The negative window size gives raw deflate data without a zlib header. Both pieces come from
    // this one stream, so the second may refer back to text of the first.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const auto piece = [&stream](const QByteArray &text) {
        QByteArray out(256, '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
        stream.avail_in = static_cast<uInt>(text.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_SYNC_FLUSH);
        // avail_out is the space left over, so this cuts the buffer to the bytes written.
        out.resize(out.size() - static_cast<int>(stream.avail_out));
        // A sync flush ends with the four bytes 00 00 ff ff, which are taken off here.
        out.chop(4);
        return out;
    };
    const QByteArray first = piece("the orc attacks you");
    const QByteArray second = piece("the orc attacks you again");
    deflateEnd(&stream);

    TGameserverNetworkPacket a = packet(TGameserverNetworkPacket::Plain, m_processor.prependLength(first),
        TGameserverNetworkPacket::StreamCompression);
    TGameserverNetworkPacket b = packet(TGameserverNetworkPacket::Plain, m_processor.prependLength(second),
        TGameserverNetworkPacket::PacketCompression);
    // The order matters: the first packet sets stream mode and fills the window that the second
    // one needs.
    m_processor.processIncomingPacket(a);
    m_processor.processIncomingPacket(b);
    EXPECT_EQ(a.data, "the orc attacks you");
    EXPECT_EQ(b.data, "the orc attacks you again");
}

} // namespace

/*
 * Checks which bytes TIODeviceWriter puts on a device, how it treats texts too long for their
 * length field, and when it closes the device. The tests hand the writer an in-memory QBuffer
 * through a shared pointer and keep that pointer, so they can look at the bytes or the open state
 * without asking the writer. Two tables drive the single writes, one for accepted values and one
 * for refused texts. Two further tests read a mixed stream back with TIODeviceReader and watch
 * what the writer's destructor does.
 */
#include "shared/iodevice/TIODeviceWriter.h"

#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using dravo::shared::TIODeviceReader;
using dravo::shared::TIODeviceWriter;

// The test keeps the returned pointer next to the writer, so the bytes can be read while the
// writer still exists. WriteOnly is enough for tests that look at data(); reading back through the
// device needs ReadWrite.
std::shared_ptr<QBuffer> openWriteBuffer(QIODevice::OpenMode mode)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(mode);
    return pBuffer;
}

struct WriteCase {
    const char *name;
    // Makes one write on a fresh writer, so expected is the whole content of the device, length
    // field included.
    std::function<void(TIODeviceWriter &)> write;
    QByteArray expected;
};

class WriteValueTest : public ::testing::TestWithParam<WriteCase> { };

TEST_P(WriteValueTest, EncodesLittleEndian)
{
    const WriteCase &c = GetParam();
    const auto pBuffer = openWriteBuffer(QIODevice::WriteOnly);
    TIODeviceWriter writer(pBuffer);
    c.write(writer);
    // Compared as hex so that a failure prints readable digits instead of raw bytes.
    EXPECT_EQ(pBuffer->data().toHex(), c.expected.toHex());
    // The position counts the length field too: "abc" through writeString ends at 2 + 3 = 5.
    EXPECT_EQ(writer.pos(), c.expected.size());
}

// The lowest byte goes first: 0x0102 becomes 02 01, and -2 cast to 16 bits is 0xFFFE, written as
// fe ff. writeString puts a two-byte length before the text, writeShortString a one-byte length,
// and writeBytes none. The euro sign has no Latin-1 code and turns into 3f, a question mark, while
// the length still counts two characters. Texts of 255 and 65535 characters are the longest that
// fit.
INSTANTIATE_TEST_SUITE_P(Encodings, WriteValueTest,
    ::testing::Values(
        WriteCase { "uint8", [](TIODeviceWriter &w) { w.writeUInt8(0xAB); }, QByteArray::fromHex("ab") },
        WriteCase {
            "uint16", [](TIODeviceWriter &w) { w.writeUInt16(0x0102); }, QByteArray::fromHex("0201") },
        WriteCase { "uint32", [](TIODeviceWriter &w) { w.writeUInt32(0x12345678); },
            QByteArray::fromHex("78563412") },
        WriteCase { "uint64", [](TIODeviceWriter &w) { w.writeUInt64(0x0807060504030201ull); },
            QByteArray::fromHex("0102030405060708") },
        WriteCase { "negativeThroughUnsigned",
            [](TIODeviceWriter &w) { w.writeUInt16(static_cast<quint16>(-2)); },
            QByteArray::fromHex("feff") },
        WriteCase { "boolTrue", [](TIODeviceWriter &w) { w.writeBool(true); }, QByteArray::fromHex("01") },
        WriteCase { "boolFalse", [](TIODeviceWriter &w) { w.writeBool(false); }, QByteArray::fromHex("00") },
        WriteCase { "string", [](TIODeviceWriter &w) { w.writeString(QStringLiteral("abc")); },
            QByteArray::fromHex("0300616263") },
        WriteCase { "shortString", [](TIODeviceWriter &w) { w.writeShortString(QStringLiteral("abc")); },
            QByteArray::fromHex("03616263") },
        WriteCase { "shortStringEmpty", [](TIODeviceWriter &w) { w.writeShortString(QString()); },
            QByteArray::fromHex("00") },
        WriteCase { "stringOutsideLatin1",
            [](TIODeviceWriter &w) { w.writeString(QStringLiteral("\u00e9\u20ac")); },
            QByteArray::fromHex("0200e93f") },
        WriteCase { "shortStringLongest", [](TIODeviceWriter &w) { w.writeShortString(QString(255, 'x')); },
            QByteArray::fromHex("ff") + QByteArray(255, 'x') },
        WriteCase { "stringLongest", [](TIODeviceWriter &w) { w.writeString(QString(65535, 'y')); },
            QByteArray::fromHex("ffff") + QByteArray(65535, 'y') },
        WriteCase { "bytesWithoutLength",
            [](TIODeviceWriter &w) { w.writeBytes(QByteArray::fromHex("00ff10")); },
            QByteArray::fromHex("00ff10") }),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

struct OverlongCase {
    const char *name;
    std::function<void(TIODeviceWriter &)> write;
    std::string error;
};

class OverlongStringTest : public ::testing::TestWithParam<OverlongCase> { };

// A cut length field would shift every value after the text, so nothing of an
// overlong text is written.
TEST_P(OverlongStringTest, RefusedBeforeAnythingIsWritten)
{
    const OverlongCase &c = GetParam();
    const auto pBuffer = openWriteBuffer(QIODevice::WriteOnly);
    TIODeviceWriter writer(pBuffer);
    try {
        c.write(writer);
        // FAIL returns from the test body, so the check of the buffer below runs only after the
        // expected exception.
        FAIL() << "no error";
    } catch (const std::length_error &error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_TRUE(pBuffer->data().isEmpty());
}

// Both rows are one character past the limit. Cut to its field, 256 would become 00 and 65536
// would become 00 00, which a reader takes for an empty text.
INSTANTIATE_TEST_SUITE_P(LengthFields, OverlongStringTest,
    ::testing::Values(
        OverlongCase { "shortString", [](TIODeviceWriter &w) { w.writeShortString(QString(256, 'x')); },
            "text of 256 characters does not fit a length field of at most 255" },
        OverlongCase { "string", [](TIODeviceWriter &w) { w.writeString(QString(65536, 'y')); },
            "text of 65536 characters does not fit a length field of at most 65535" }),
    [](const ::testing::TestParamInfo<OverlongCase> &info) { return std::string(info.param.name); });

// The reads must follow the writes in the same order and with the same widths, since the stream
// carries no type marks.
TEST(TIODeviceWriterTest, ReaderReturnsWhatWasWritten)
{
    const auto pBuffer = openWriteBuffer(QIODevice::ReadWrite);
    TIODeviceWriter writer(pBuffer);
    writer.writeUInt8(200);
    // Signed values travel as the unsigned number with the same bits: -300 goes out as 65236, and
    // readInt16 turns it back into -300.
    writer.writeUInt16(static_cast<quint16>(-300));
    writer.writeUInt32(static_cast<quint32>(-70000));
    writer.writeUInt64(static_cast<quint64>(-5000000000ll));
    writer.writeBool(true);
    writer.writeShortString(QStringLiteral("caf\u00e9"));
    // 300 characters are more than a one-byte length can hold, so this needs both bytes of the
    // length field.
    writer.writeString(QString(300, 'z'));
    writer.writeBytes(QByteArray::fromHex("deadbeef"));

    // Writer and reader work on one device with one position, which stands at the end after the
    // writes. Without going back, the reader would find nothing to read.
    pBuffer->seek(0);
    TIODeviceReader reader(pBuffer);
    EXPECT_EQ(reader.readUInt8(), 200);
    EXPECT_EQ(reader.readInt16(), -300);
    EXPECT_EQ(reader.readInt32(), -70000);
    EXPECT_EQ(reader.readInt64(), -5000000000ll);
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.readShortString(), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(reader.readString(), QString(300, 'z'));
    // writeBytes stored no length, so the reader has to be told the four bytes.
    EXPECT_EQ(reader.readBytes(4).toHex(), QByteArray("deadbeef"));
    // Nothing may be left over: a read that took too few bytes would show here even if its value
    // happened to match.
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(TIODeviceWriterTest, DestructorClosesOnlyDeviceItOpened)
{
    for (const bool openedByWriter : { true, false }) {
        auto pBuffer = std::make_shared<QBuffer>();
        {
            // The inner scope ends the writer's life before the check, while the outer pointer
            // keeps the buffer alive to be asked.
            TIODeviceWriter writer(pBuffer);
            if (openedByWriter)
                ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
            else
                ASSERT_TRUE(pBuffer->open(QIODevice::WriteOnly));
        }
        // A buffer opened through the writer must be closed by now; one the test opened itself
        // must still be open.
        EXPECT_EQ(pBuffer->isOpen(), !openedByWriter) << "opened by writer: " << openedByWriter;
    }
}

} // namespace

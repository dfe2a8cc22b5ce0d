/*
 * Tests TIODeviceReader, which decodes little-endian values, over in-memory buffers, its own
 * bytes, files and a TCP socket. Read operations are wrapped as functions that return text, so
 * tables can run one operation against several readers and compare value, position and error
 * message. The main rule under test is that a read needs the whole value: if bytes are missing it
 * throws, naming the count needed and the position, and consumes nothing, so that it can be
 * repeated when more data has come. Further tests cover closed devices, seeking, block-wise file
 * reading and who closes the device.
 */
#include "shared/iodevice/TIODeviceReader.h"

#include "support/TestText.h"

#include <QBuffer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using dravo::shared::TIODeviceReader;
using ReadOperation = std::function<QString(TIODeviceReader &)>;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

std::shared_ptr<QBuffer> openBuffer(const QByteArray &bytes)
{
    auto pBuffer = std::make_shared<QBuffer>();
    // setData() has no effect on an open buffer, so it comes before open().
    pBuffer->setData(bytes);
    pBuffer->open(QIODevice::ReadOnly);
    return pBuffer;
}

using dravo::test::errorOf;

// The same bytes behind each kind of reader that holds them in memory: a
// QBuffer's, read in place, and the reader's own.
struct MemoryReader {
    const char *kind;
    std::unique_ptr<TIODeviceReader> pReader;
};

std::vector<MemoryReader> memoryReadersOver(const QByteArray &bytes)
{
    std::vector<MemoryReader> readers;
    readers.push_back({ "buffer", std::make_unique<TIODeviceReader>(openBuffer(bytes)) });
    readers.push_back({ "own bytes", std::make_unique<TIODeviceReader>(bytes) });
    return readers;
}

// Each read operation renders its value as text, so that one table holds
// integers, strings and doubles alike.
const ReadOperation readUInt8 = [](TIODeviceReader &r) { return QString::number(r.readUInt8()); };
const ReadOperation readInt8 = [](TIODeviceReader &r) { return QString::number(r.readInt8()); };
const ReadOperation readUInt16 = [](TIODeviceReader &r) { return QString::number(r.readUInt16()); };
const ReadOperation readInt16 = [](TIODeviceReader &r) { return QString::number(r.readInt16()); };
const ReadOperation readUInt32 = [](TIODeviceReader &r) { return QString::number(r.readUInt32()); };
const ReadOperation readInt32 = [](TIODeviceReader &r) { return QString::number(r.readInt32()); };
const ReadOperation readUInt64 = [](TIODeviceReader &r) { return QString::number(r.readUInt64()); };
const ReadOperation readInt64 = [](TIODeviceReader &r) { return QString::number(r.readInt64()); };
// QString::number() gets the bool as an integer, so false shows as "0" and true as "1", whatever
// non-zero byte was read.
const ReadOperation readBool = [](TIODeviceReader &r) { return QString::number(r.readBool()); };
const ReadOperation readDouble = [](TIODeviceReader &r) { return QString::number(r.readDouble(), 'g', 12); };
// The brackets show where the text ends, so an empty string reads "[]" and stray characters at its
// end would be seen.
const ReadOperation readShortString = [](TIODeviceReader &r) {
    return QStringLiteral("[%1]").arg(r.readShortString());
};
const ReadOperation readString = [](TIODeviceReader &r) {
    return QStringLiteral("[%1]").arg(r.readString());
};
const ReadOperation peekUInt8 = [](TIODeviceReader &r) { return QString::number(r.peekUInt8()); };
const ReadOperation readThreeBytes = [](TIODeviceReader &r) {
    return QString::fromLatin1(r.readBytes(3).toHex());
};
const ReadOperation peekThreeBytes = [](TIODeviceReader &r) {
    return QString::fromLatin1(r.peekBytes(3).toHex());
};
// skipTo() yields no value, so the position it reaches is the text to compare.
const ReadOperation skipToFour = [](TIODeviceReader &r) {
    r.skipTo(4);
    return QString::number(r.pos());
};

struct ReadCase {
    const char *name;
    const char *bytes;
    ReadOperation read;
    QString expected;
    // Counted from 0, since the readers are new for a case; peeks leave it at 0.
    quint32 positionAfter;
};

class ReadValueTest : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ReadValueTest, DecodesLittleEndianValue)
{
    const ReadCase &c = GetParam();
    for (const MemoryReader &r : memoryReadersOver(hex(c.bytes))) {
        EXPECT_EQ(c.read(*r.pReader), c.expected) << r.kind;
        EXPECT_EQ(r.pReader->pos(), c.positionAfter) << r.kind;
    }
}

// Bytes 01 02 give 0x0201 = 513. A short string has a one-byte length and a string a two-byte
// length; a NUL ends the text, yet the full length is consumed, so 0300410043 gives "A" and
// position 5. A double is a count of decimals and a 32-bit number offset by 2147483647: for
// 0263000080, 0x80000063 is 2147483747, less the offset is 100, and two decimals make it 1. A raw
// zero is therefore -2147483647.
INSTANTIATE_TEST_SUITE_P(Encodings, ReadValueTest,
    ::testing::Values(ReadCase { "uint8", "ff", readUInt8, "255", 1 },
        ReadCase { "int8", "ff", readInt8, "-1", 1 }, ReadCase { "uint16", "0102", readUInt16, "513", 2 },
        ReadCase { "uint16Max", "ffff", readUInt16, "65535", 2 },
        ReadCase { "int16", "ffff", readInt16, "-1", 2 },
        ReadCase { "uint32", "78563412", readUInt32, "305419896", 4 },
        ReadCase { "int32", "feffffff", readInt32, "-2", 4 },
        ReadCase { "uint64", "0102030405060708", readUInt64, "578437695752307201", 8 },
        ReadCase { "int64", "0000000000000080", readInt64, "-9223372036854775808", 8 },
        ReadCase { "boolFalse", "00", readBool, "0", 1 },
        ReadCase { "boolAnyNonZero", "02", readBool, "1", 1 },
        ReadCase { "shortStringEmpty", "00", readShortString, "[]", 1 },
        ReadCase { "shortString", "03414243", readShortString, "[ABC]", 4 },
        ReadCase { "stringNulEndsText", "0300410043", readString, "[A]", 5 },
        ReadCase { "stringLatin1", "0200e9fc", readString, QStringLiteral("[\u00e9\u00fc]"), 4 },
        ReadCase { "doubleOne", "0263000080", readDouble, "1", 5 },
        ReadCase { "doubleZero", "03ffffff7f", readDouble, "0", 5 },
        ReadCase { "doubleRawZero", "0000000000", readDouble, "-2147483647", 5 },
        ReadCase { "doubleNegativeFraction", "01f5ffff7f", readDouble, "-1", 5 },
        ReadCase { "peekUInt8", "0708", peekUInt8, "7", 0 },
        ReadCase { "peekBytes", "010203", peekThreeBytes, "010203", 0 },
        ReadCase { "readBytes", "01020304", readThreeBytes, "010203", 3 },
        ReadCase { "skipTo", "0102030405", skipToFour, "4", 4 }),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// available and rest together form one complete value; error is for available alone, expected for
// both.
struct TruncatedCase {
    const char *name;
    const char *available;
    const char *rest;
    ReadOperation read;
    std::string error;
    QString expected;
};

class TruncatedReadTest : public ::testing::TestWithParam<TruncatedCase> { };

// A value cut short throws and consumes nothing, compound values included, so
// the same read succeeds once the rest has arrived.
TEST_P(TruncatedReadTest, ThrowsWithoutConsumingAndSucceedsWhenComplete)
{
    const TruncatedCase &c = GetParam();
    const auto pBuffer = openBuffer(hex(c.available));
    TIODeviceReader reader(pBuffer);

    EXPECT_EQ(errorOf([&] { c.read(reader); }), c.error);
    // Position 0 covers a length field that was already looked at: had it been consumed, the
    // second attempt would take text for a length.
    EXPECT_EQ(reader.pos(), 0u);

    // The buffer is open for reading only, so the bytes go straight into its array and not through
    // write().
    pBuffer->buffer().append(hex(c.rest));
    EXPECT_EQ(c.read(reader), c.expected);
}

// A reader over its own bytes has the whole payload: a value cut short by
// the payload's end throws as a buffer's does, and the reader stays where it
// was.
TEST_P(TruncatedReadTest, ThrowsAtTheEndOfItsOwnBytesWithoutConsuming)
{
    const TruncatedCase &c = GetParam();
    TIODeviceReader reader(hex(c.available));
    EXPECT_EQ(errorOf([&] { c.read(reader); }), c.error);
    EXPECT_EQ(reader.pos(), 0u);
    EXPECT_EQ(reader.bytesAvailable(), hex(c.available).size());
}

// A file that is still being written, as a download is: what has not arrived
// yet throws without consuming, and the next read finds the bytes the writer
// has added since.
TEST_P(TruncatedReadTest, ThrowsOnAGrowingFileWithoutConsumingAndSucceedsWhenComplete)
{
    const TruncatedCase &c = GetParam();
    QTemporaryFile writer;
    ASSERT_TRUE(writer.open());
    writer.write(hex(c.available));
    // The reader uses a second handle on the same file and cannot see bytes that are still in the
    // writer's own buffer, hence the flush().
    writer.flush();
    TIODeviceReader reader(std::make_shared<QFile>(writer.fileName()));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    EXPECT_EQ(errorOf([&] { c.read(reader); }), c.error);
    EXPECT_EQ(reader.pos(), 0u);

    writer.write(hex(c.rest));
    writer.flush();
    EXPECT_EQ(c.read(reader), c.expected);
}

// The count in the message is the whole value as far as its size is known. With no complete length
// yet, a string asks for 2 bytes and a short string for 1; once the length is there, it is length
// field plus text, 2 + 5 = 7 for "HELLO" and 1 + 3 = 4 for "ABC". A double asks for its 5 bytes at
// once, and skipTo() for the distance to its target.
INSTANTIATE_TEST_SUITE_P(PartialInput, TruncatedReadTest,
    ::testing::Values(TruncatedCase { "uint8FromEmpty", "", "05", readUInt8,
                          "not enough bytes (1) available at position 0", "5" },
        TruncatedCase {
            "uint16", "01", "02", readUInt16, "not enough bytes (2) available at position 0", "513" },
        TruncatedCase {
            "uint32", "0300", "0000", readUInt32, "not enough bytes (4) available at position 0", "3" },
        TruncatedCase { "uint64", "01000000000000", "00", readUInt64,
            "not enough bytes (8) available at position 0", "1" },
        TruncatedCase { "shortStringLength", "", "0141", readShortString,
            "not enough bytes (1) available at position 0", "[A]" },
        TruncatedCase { "shortStringText", "034142", "43", readShortString,
            "not enough bytes (4) available at position 0", "[ABC]" },
        TruncatedCase { "stringLength", "05", "0048454c4c4f", readString,
            "not enough bytes (2) available at position 0", "[HELLO]" },
        TruncatedCase { "stringText", "05004845", "4c4c4f", readString,
            "not enough bytes (7) available at position 0", "[HELLO]" },
        TruncatedCase {
            "doubleRaw", "0263", "000080", readDouble, "not enough bytes (5) available at position 0", "1" },
        TruncatedCase { "peekBytes", "0102", "03", peekThreeBytes,
            "not enough bytes (3) available at position 0", "010203" },
        TruncatedCase { "readBytes", "0102", "03", readThreeBytes,
            "not enough bytes (3) available at position 0", "010203" },
        TruncatedCase {
            "skipTo", "010203", "04", skipToFour, "not enough bytes (4) available at position 0", "4" }),
    [](const ::testing::TestParamInfo<TruncatedCase> &info) { return std::string(info.param.name); });

TEST(TIODeviceReaderTest, ErrorNamesTheCurrentPosition)
{
    for (const MemoryReader &r : memoryReadersOver(hex("0102030405"))) {
        TIODeviceReader &reader = *r.pReader;
        reader.readUInt16();
        // Three bytes are left where four are needed; the failed read must leave them, so the next
        // one gives 03 04 as 0x0403.
        EXPECT_EQ(errorOf([&] { reader.readUInt32(); }), "not enough bytes (4) available at position 2")
            << r.kind;
        EXPECT_EQ(reader.readUInt16(), 0x0403) << r.kind;
    }
}

// Reading in place moves the buffer's own position, so that whoever shares
// the buffer with the reader finds it where a read through the device would
// have left it.
TEST(TIODeviceReaderTest, ReadsFromABufferMoveTheBuffersPosition)
{
    // Four pieces in order: 4 bytes for an integer, a short string of 3, one byte that the test
    // reads itself, and 2 for the last integer, so the position runs 4, 7, 8, 10.
    const auto pBuffer = openBuffer(hex("01020304"
                                        "024142"
                                        "08"
                                        "090a"));
    TIODeviceReader reader(pBuffer);
    reader.readUInt32();
    EXPECT_EQ(pBuffer->pos(), 4);
    EXPECT_EQ(reader.peekUInt8(), 2);
    EXPECT_EQ(reader.readShortString(), QStringLiteral("AB"));
    EXPECT_EQ(pBuffer->pos(), 7);
    // Read from the buffer directly: the reader must go on at position 8, not at one it
    // remembered.
    EXPECT_EQ(pBuffer->read(1), hex("08"));
    EXPECT_EQ(reader.readUInt16(), 0x0a09);
    // A seek on the buffer moves the reader as well, which then reads the byte at index 1.
    ASSERT_TRUE(pBuffer->seek(1));
    EXPECT_EQ(reader.readUInt8(), 2);
    EXPECT_EQ(reader.pos(), 2u);
}

// Closed, a reader over its own bytes gives none, as a closed device does;
// opened again it goes on where it stood.
TEST(TIODeviceReaderTest, OwnBytesAreReadOnlyWhileOpen)
{
    TIODeviceReader reader(hex("010203"));
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 3u);
    reader.readUInt8();
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.isAtEnd());
    EXPECT_EQ(reader.bytesAvailable(), 0);
    // Even a read of zero bytes throws while closed, and the message still has position 1.
    EXPECT_EQ(errorOf([&] { reader.readBytes(0); }), "not enough bytes (0) available at position 1");
    EXPECT_FALSE(reader.seek(0));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(reader.readUInt16(), 0x0302);
    // Position 3 is just past the last byte and allowed; 4 is beyond the end and refused.
    EXPECT_FALSE(reader.seek(4));
    EXPECT_TRUE(reader.seek(3));
    EXPECT_TRUE(reader.isAtEnd());
}

struct AtEndCase {
    const char *bytes;
    quint32 position;
    bool atEnd;
};

class IsAtEndTest : public ::testing::TestWithParam<AtEndCase> { };

TEST_P(IsAtEndTest, TrueExactlyWhenNoByteIsLeft)
{
    const AtEndCase &c = GetParam();
    for (const MemoryReader &r : memoryReadersOver(hex(c.bytes))) {
        // Seeking to the end, or to 0 in empty input, must succeed as well.
        ASSERT_TRUE(r.pReader->seek(c.position)) << r.kind;
        EXPECT_EQ(r.pReader->isAtEnd(), c.atEnd) << r.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, IsAtEndTest,
    ::testing::Values(AtEndCase { "", 0, true }, AtEndCase { "010203", 0, false },
        AtEndCase { "010203", 1, false }, AtEndCase { "010203", 2, false }, AtEndCase { "010203", 3, true }));

// A file is read through the device, not in place: the same bytes behind it
// show that values read in place end where the device's reads end.
std::vector<MemoryReader> readersOver(const QByteArray &bytes)
{
    std::vector<MemoryReader> readers = memoryReadersOver(bytes);
    auto pFile = std::make_shared<QTemporaryFile>();
    // Writing leaves the file at its end, so it goes back to 0 before the reader takes it. A
    // failure is recorded but not fatal, and the two memory readers are still tested.
    if (pFile->open() && pFile->write(bytes) == bytes.size() && pFile->seek(0))
        readers.push_back({ "file", std::make_unique<TIODeviceReader>(pFile) });
    else
        ADD_FAILURE() << "no temporary file";
    return readers;
}

struct FixedSizeCase {
    const char *name;
    ReadOperation read;
    quint32 width;
    // The value of the input's last width bytes.
    QString lastValue;
};

// Ten bytes, so that every width ends inside, exactly at or past the end.
const char *const TenBytes = "0102030405060708090a";

class FixedSizeAtTheEndTest : public ::testing::TestWithParam<FixedSizeCase> { };

TEST_P(FixedSizeAtTheEndTest, AValueEndingWithTheInputIsRead)
{
    const FixedSizeCase &c = GetParam();
    for (const MemoryReader &r : readersOver(hex(TenBytes))) {
        TIODeviceReader &reader = *r.pReader;
        // For width 4 the value starts at 6 and ends at 10, the exact end. The second read then
        // finds nothing and must name the full width.
        ASSERT_TRUE(reader.seek(10 - c.width)) << r.kind;
        EXPECT_EQ(c.read(reader), c.lastValue) << r.kind;
        EXPECT_EQ(reader.pos(), 10u) << r.kind;
        EXPECT_TRUE(reader.isAtEnd()) << r.kind;
        EXPECT_EQ(errorOf([&] { c.read(reader); }),
            QStringLiteral("not enough bytes (%1) available at position 10").arg(c.width).toStdString())
            << r.kind;
    }
}

// One byte short at any position throws without consuming: the bytes that
// are there are still read whole afterwards.
TEST_P(FixedSizeAtTheEndTest, AValueCrossingTheEndThrowsAndLeavesItsBytes)
{
    const FixedSizeCase &c = GetParam();
    // Leaves width - 1 bytes: width 8 starts at 3 with 7 left, and width 1 starts at 10 with none,
    // where readBytes(0) gives an empty array without throwing.
    const quint32 start = 11 - c.width;
    for (const MemoryReader &r : readersOver(hex(TenBytes))) {
        TIODeviceReader &reader = *r.pReader;
        ASSERT_TRUE(reader.seek(start)) << r.kind;
        EXPECT_EQ(errorOf([&] { c.read(reader); }),
            QStringLiteral("not enough bytes (%1) available at position %2")
                .arg(c.width)
                .arg(start)
                .toStdString())
            << r.kind;
        EXPECT_EQ(reader.pos(), start) << r.kind;
        EXPECT_EQ(reader.readBytes(c.width - 1), hex(TenBytes).mid(static_cast<int>(start))) << r.kind;
    }
}

// Closed, a reader over its own bytes refuses a value it holds, and opened
// again reads it where it stood.
TEST_P(FixedSizeAtTheEndTest, OwnBytesGiveNoValueWhileClosed)
{
    const FixedSizeCase &c = GetParam();
    TIODeviceReader reader(hex(TenBytes));
    ASSERT_TRUE(reader.seek(10 - c.width));
    reader.close();
    // The value lies wholly inside the bytes, so the error comes from the closed state alone.
    EXPECT_EQ(errorOf([&] { c.read(reader); }),
        QStringLiteral("not enough bytes (%1) available at position %2")
            .arg(c.width)
            .arg(10 - c.width)
            .toStdString());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.read(reader), c.lastValue);
}

// The last two bytes 09 0a give 0x0a09 = 2569, the last four 0x0a090807 = 168364039. Their top bit
// is clear, so signed and unsigned types agree, and the bool turns 0a into 1.
INSTANTIATE_TEST_SUITE_P(Widths, FixedSizeAtTheEndTest,
    ::testing::Values(FixedSizeCase { "uint8", readUInt8, 1, "10" },
        FixedSizeCase { "int8", readInt8, 1, "10" }, FixedSizeCase { "uint16", readUInt16, 2, "2569" },
        FixedSizeCase { "int16", readInt16, 2, "2569" },
        FixedSizeCase { "uint32", readUInt32, 4, "168364039" },
        FixedSizeCase { "int32", readInt32, 4, "168364039" },
        FixedSizeCase { "uint64", readUInt64, 8, "723118041428460547" },
        FixedSizeCase { "int64", readInt64, 8, "723118041428460547" },
        FixedSizeCase { "bool", readBool, 1, "1" }),
    [](const ::testing::TestParamInfo<FixedSizeCase> &info) { return std::string(info.param.name); });

TEST(TIODeviceReaderTest, PeekingGivesTheLastByteWithoutConsumingAndThrowsPastIt)
{
    for (const MemoryReader &r : readersOver(hex(TenBytes))) {
        TIODeviceReader &reader = *r.pReader;
        ASSERT_TRUE(reader.seek(9)) << r.kind;
        EXPECT_EQ(reader.peekUInt8(), 10) << r.kind;
        EXPECT_EQ(reader.pos(), 9u) << r.kind;
        EXPECT_EQ(reader.readUInt8(), 10) << r.kind;
        EXPECT_EQ(errorOf([&] { reader.peekUInt8(); }), "not enough bytes (1) available at position 10")
            << r.kind;
    }
}

TEST(TIODeviceReaderTest, SkipToCannotGoBackAndStaysPutOnItsOwnPosition)
{
    for (const MemoryReader &r : memoryReadersOver(hex("0102030405060708"))) {
        TIODeviceReader &reader = *r.pReader;
        reader.skipTo(5);
        EXPECT_EQ(errorOf([&] { reader.skipTo(2); }), "can't skip. pos is already bigger than skip position.")
            << r.kind;
        // The target equals the position, so nothing is skipped and nothing thrown.
        reader.skipTo(5);
        EXPECT_EQ(reader.pos(), 5u) << r.kind;
        // From 5 to 9 is 4 bytes, but 3 are left. The position stays at 5, so the next byte is 06.
        EXPECT_EQ(errorOf([&] { reader.skipTo(9); }), "not enough bytes (4) available at position 5")
            << r.kind;
        EXPECT_EQ(reader.readUInt8(), 6) << r.kind;
    }
}

// A file is read in blocks: values that cross a block's end, runs longer than
// a block and seeks out of the bytes read so far give the file's bytes.
TEST(TIODeviceReaderTest, AFileLargerThanOneBlockIsReadWholeAcrossItsBlocks)
{
    // The extra 7 bytes leave 1048583 % 4 = 3 over, so the loop of four-byte reads ends short of
    // the file's end.
    constexpr int Size = 1024 * 1024 + 7;
    QByteArray bytes(Size, Qt::Uninitialized);
    // The cycle length 251 does not divide a power of two, so bytes taken from the wrong block
    // would differ from the expected ones.
    for (int index = 0; index < Size; ++index)
        bytes[index] = static_cast<char>(index % 251);
    const auto byteAt = [&bytes](
                            qint64 index) { return static_cast<quint8>(bytes.at(static_cast<int>(index))); };
    auto pFile = std::make_shared<QTemporaryFile>();
    ASSERT_TRUE(pFile->open());
    pFile->write(bytes);
    ASSERT_TRUE(pFile->seek(0));
    TIODeviceReader reader(pFile);

    quint64 sum = 0;
    while (reader.bytesAvailable() >= 4)
        sum += reader.readUInt32();
    quint64 expectedSum = 0;
    for (qint64 index = 0; index + 4 <= Size; index += 4)
        expectedSum += qFromLittleEndian<quint32>(bytes.constData() + index);
    EXPECT_EQ(sum, expectedSum);
    EXPECT_EQ(reader.pos(), static_cast<quint32>(Size - Size % 4));

    ASSERT_TRUE(reader.seek(5));
    EXPECT_EQ(reader.readUInt8(), byteAt(5));
    // Runs from 6 up to 614406 and so passes two multiples of 256 KiB.
    const QByteArray run = reader.readBytes(600 * 1024);
    EXPECT_EQ(run, bytes.mid(6, 600 * 1024));
    // The eight bytes from 262141 to 262148 lie on both sides of 262144.
    ASSERT_TRUE(reader.seek(256 * 1024 - 3));
    EXPECT_EQ(reader.readUInt64(), qFromLittleEndian<quint64>(bytes.constData() + 256 * 1024 - 3));
    // Steps back 9 bytes from where the last read ended; the peek that follows must not lower the
    // count of available bytes.
    ASSERT_TRUE(reader.seek(256 * 1024 - 4));
    EXPECT_EQ(reader.peekUInt8(), byteAt(256 * 1024 - 4));
    EXPECT_EQ(reader.bytesAvailable(), Size - (256 * 1024 - 4));
    ASSERT_TRUE(reader.seek(Size - 1));
    EXPECT_EQ(reader.readUInt8(), byteAt(Size - 1));
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(TIODeviceReaderTest, ClosedDeviceHasNoBytes)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(hex("01"));
    // Constructing the reader does not open the device; the reader's open() or the device's owner
    // has to do that.
    TIODeviceReader reader(pBuffer);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(errorOf([&] { reader.readUInt8(); }), "not enough bytes (1) available at position 0");
}

// The destructor closes only what the reader opened itself.
TEST(TIODeviceReaderTest, DestructorClosesOnlyDeviceItOpened)
{
    for (const bool openedByReader : { true, false }) {
        auto pBuffer = std::make_shared<QBuffer>();
        {
            // The inner scope ends the reader's life before the check, while pBuffer keeps the
            // buffer alive.
            TIODeviceReader reader(pBuffer);
            if (openedByReader)
                ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
            else
                ASSERT_TRUE(pBuffer->open(QIODevice::ReadOnly));
        }
        EXPECT_EQ(pBuffer->isOpen(), !openedByReader) << "opened by reader: " << openedByReader;
    }
}

// A connected socket pair on the loopback address; the server side writes, the
// reader sits on the client side, so data arrives in pieces as on the wire.
class SocketReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
        m_pClient->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        QSignalSpy newConnection(&m_server, &QTcpServer::newConnection);
        // The connection may be pending before the spy is there to see it, so that is tested
        // first. wait() runs the event loop, which both sockets need to make progress.
        ASSERT_TRUE(m_server.hasPendingConnections() || newConnection.wait(5000));
        m_pPeer = m_server.nextPendingConnection();
        ASSERT_NE(m_pPeer, nullptr);
        // The client may have connected during the wait above; waiting for a signal that has
        // already come would time out.
        if (m_pClient->state() != QAbstractSocket::ConnectedState) {
            ASSERT_TRUE(QSignalSpy(m_pClient.get(), &QTcpSocket::connected).wait(5000));
        }
    }

    // Sends the bytes from the server side and waits until the client holds
    // the given number of bytes in all.
    bool send(const QByteArray &bytes, qint64 totalBuffered)
    {
        m_pPeer->write(bytes);
        // readyRead may announce just a part of the data, so the count decides and not the signal.
        // The count includes bytes left unread from earlier sends. After 5 seconds without a
        // signal it gives up with false.
        while (m_pClient->bytesAvailable() < totalBuffered) {
            if (!QSignalSpy(m_pClient.get(), &QTcpSocket::readyRead).wait(5000))
                return false;
        }
        return true;
    }

    QTcpServer m_server;
    // Owned by m_server as its child, so it is not deleted here.
    QTcpSocket *m_pPeer = nullptr;
    std::shared_ptr<QTcpSocket> m_pClient = std::make_shared<QTcpSocket>();
};

TEST_F(SocketReaderTest, ValueSplitAcrossSegmentsIsReadWhenComplete)
{
    TIODeviceReader reader(m_pClient);

    ASSERT_TRUE(send(hex("05004845"), 4));
    // Length 5 and "HE" are there, 4 of the 7 bytes. A socket cannot seek back, so the string must
    // not be taken from it before it is complete.
    EXPECT_EQ(errorOf([&] { reader.readString(); }), "not enough bytes (7) available at position 0");
    EXPECT_EQ(reader.peekUInt8(), 5);
    EXPECT_FALSE(reader.isAtEnd());

    // 4 bytes are unread, and 5 more make 9: the string takes 7 and leaves 2a 00.
    ASSERT_TRUE(send(hex("4c4c4f2a00"), 9));
    EXPECT_EQ(reader.readString(), QStringLiteral("HELLO"));
    // A socket is sequential, so the position is 0 even after 7 bytes were read.
    EXPECT_EQ(errorOf([&] { reader.readUInt32(); }), "not enough bytes (4) available at position 0");

    // The 2 bytes left and the 2 new ones make 2a 00 00 00, which is 42.
    ASSERT_TRUE(send(hex("0000"), 4));
    EXPECT_EQ(reader.readUInt32(), 42u);
    EXPECT_TRUE(reader.isAtEnd());
}

TEST_F(SocketReaderTest, DisconnectedSocketRefusesBufferedBytes)
{
    TIODeviceReader reader(m_pClient);
    ASSERT_TRUE(send(hex("0102"), 2));

    QSignalSpy disconnected(m_pClient.get(), &QTcpSocket::disconnected);
    m_pPeer->disconnectFromHost();
    ASSERT_TRUE(disconnected.wait(5000));
    // The bytes are still in the client's buffer, so the refusals below come from the socket's
    // state and not from missing data.
    ASSERT_EQ(m_pClient->bytesAvailable(), 2);

    EXPECT_EQ(errorOf([&] { reader.readUInt8(); }), "attempting to read from unconnected socket");
    EXPECT_EQ(errorOf([&] { reader.peekUInt8(); }), "attempting to read from unconnected socket");
}

} // namespace

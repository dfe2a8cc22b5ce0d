/*
 * Runs tables of inputs through TPackedStreamUnpacker::unpack and compares the outcome with
 * expected bytes or an expected error text. One parameterised test serves all tables; each table
 * covers one area, from input that is no container through the header to the three compressed
 * formats, and is instantiated under its own prefix. A row holds a function that builds its input
 * when the test runs, while its expected bytes are made together with the table. To add a case,
 * add a row; the test body needs no change.
 */
#include "PackedStreamSamples.h"
#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <QByteArray>
#include <QStringBuilder>

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace packedstreamsamples;
using shared::TPackedStreamUnpacker;

// The static inside the function is made at the first call, so the tables can use it during their
// own initialisation without depending on an order of globals.
const QByteArray &sample()
{
    static const QByteArray data = sampleData(1000);
    return data;
}

// Large enough that its lzip member is fed to the decoder in several chunks.
const QByteArray &largeSample()
{
    static const QByteArray data = sampleData(1 << 20);
    return data;
}

// The LZMA-alone payload of the sample with one byte replaced.
QByteArray lzmaWithByte(int offset, char value)
{
    // In this format byte 0 holds the properties, bytes 1 to 4 the dictionary size, 5 to 12 the
    // unpacked size, and byte 13 is the first of the compressed stream. The rows below use offsets
    // 0 and 13.
    QByteArray payload = lzmaAlone(sample(), 4096);
    payload[offset] = value;
    return payload;
}

// The LZMA-alone payload with its 32-bit dictionary size replaced.
QByteArray lzmaWithDictionary(quint32 size)
{
    QByteArray payload = lzmaAlone(sample(), 4096);
    // Lowest byte first, as the LZMA-alone header stores it. The rest of the payload stays as it
    // was encoded with 4096.
    for (int index = 0; index < 4; ++index)
        payload[1 + index] = static_cast<char>(size >> (8 * index));
    return payload;
}

// One row of a table. When expected is empty the test waits for an exception and compares its text
// with error; otherwise error and errorIsPrefix are not looked at.
struct UnpackCase {
    const char *label;
    // A plain function pointer, so the lambdas in the tables cannot capture anything.
    QByteArray (*input)();
    // Either the expected content, or the error: its whole text, or only its
    // start when the byte count depends on where the compressor cut.
    std::optional<QByteArray> expected;
    std::string error = {};
    bool errorIsPrefix = false;
};

// Inputs that are not containers come back as they are.
const UnpackCase notPacked[] = {
    { "empty", [] { return QByteArray(); }, QByteArray() },
    { "onlyZeros", [] { return QByteArray(16, '\0'); }, QByteArray(16, '\0') },
    { "onlyMarker", [] { return QByteArray("\0\0\x70", 3); }, QByteArray("\0\0\x70", 3) },
    { "algorithmAbove23", [] { return container(24, 3, QByteArray("abc")); },
        container(24, 3, QByteArray("abc")) },
    { "otherFile", [] { return QByteArray("\x89PNG\r\n"); }, QByteArray("\x89PNG\r\n") },
    { "zeroUnpackedSize", [] { return container(0, 0, QByteArray("abc")); },
        container(0, 0, QByteArray("abc")) },
    { "zeroPackedSize", [] { return container(0, 3, 0, QByteArray()); }, container(0, 3, 0, QByteArray()) },
};

// Header rules, mostly shown with algorithm 0, whose payload is returned unchanged. In twoByteSize
// the bytes 0x80 0x01 mean 0 + 1 * 128 = 128. Bytes beyond the packed size are ignored, but a
// packed size beyond the input is an error, as is a stored payload that differs in length from the
// unpacked size.
const UnpackCase header[] = {
    { "stored", [] { return container(0, 3, QByteArray("abc")); }, QByteArray("abc") },
    { "leadingZerosSkipped", [] { return container(0, 3, 3, "abc", 5); }, QByteArray("abc") },
    { "twoByteSize",
        []() -> QByteArray { return QByteArray("\x70\x00\x80\x01\x80\x01", 6) + QByteArray(128, 'z'); },
        QByteArray(128, 'z') },
    { "trailingBytesIgnored", [] { return container(0, 3, 3, "abcdef"); }, QByteArray("abc") },
    { "storedShort", [] { return container(0, 5, QByteArray("abc")); }, std::nullopt,
        "Short stored payload: 3 of 5 bytes." },
    { "storedLonger", [] { return container(0, 2, QByteArray("abc")); }, std::nullopt,
        "Corrupt stored payload." },
    { "packedBeyondFile", [] { return container(0, 3, 10, "abc"); }, std::nullopt,
        "Packed size 10 exceeds the 3 bytes after the header." },
    { "sizeRunsPastEnd", [] { return QByteArray("\x70\x00\x80", 3); }, std::nullopt,
        "Truncated container header." },
    { "packedSizeMissing", [] { return QByteArray("\x70\x00\x03", 3); }, std::nullopt,
        "Truncated container header." },
    { "sizeOverElevenBytes",
        []() -> QByteArray {
            // Ten bytes that announce another one, then 0x01 as the eleventh. A 64-bit value needs
            // ten at most, since nine carry 63 bits.
            return QByteArray("\x70\x00", 2) + QByteArray(10, '\x80') + QByteArray("\x01\x01a");
        },
        std::nullopt, "Corrupt container header." },
    { "sizeOver64Bits",
        []() -> QByteArray {
            // Nine full bytes fill 63 bits, so the tenth may add only one more. Its value 2 would
            // set bit 64; with 1 the number is UINT64_MAX, which the next row shows being read and
            // then refused by the limit.
            return QByteArray("\x70\x00", 2) + QByteArray(9, '\xff') + QByteArray("\x02\x01a");
        },
        std::nullopt, "Corrupt container header." },
    { "largestSizeIsOverLimit", [] { return container(0, UINT64_MAX, QByteArray("a")); }, std::nullopt,
        "Unpacked size 18446744073709551615 is above the limit of 268435456 bytes." },
    { "justOverLimit",
        [] { return container(0, TPackedStreamUnpacker::MaximumUnpackedSize + 1, QByteArray("a")); },
        std::nullopt, "Unpacked size 268435457 is above the limit of 268435456 bytes." },
    { "zpaq", [] { return container(6, 3, QByteArray("zpq")); }, std::nullopt,
        "Unsupported compression algorithm 6." },
    { "kitBlockFormat", [] { return container(14, 3, QByteArray("abc")); }, std::nullopt,
        "Unsupported compression algorithm 14." },
    { "highestIdentifier", [] { return container(23, 3, QByteArray("abc")); }, std::nullopt,
        "Unsupported compression algorithm 23." },
};

// The declared size must match exactly here: ten digits declared as 12 are reported as short,
// declared as 8 as corrupt.
const UnpackCase deflateCases[] = {
    { "exact", [] { return container(3, 1000, rawDeflate(sample())); }, sample() },
    { "fewerThanDeclared", [] { return container(3, 12, rawDeflate(QByteArray("0123456789"))); },
        std::nullopt, "Short deflate payload: 10 of 12 bytes." },
    { "moreThanDeclared", [] { return container(3, 8, rawDeflate(QByteArray("0123456789"))); }, std::nullopt,
        "Corrupt deflate payload." },
    { "cutShort", [] { return container(3, 1000, rawDeflate(sample()).left(200)); }, std::nullopt,
        "Short deflate payload: ", true },
    { "notDeflate", [] { return container(3, 10, QByteArray("\xff\xff\xff\xff")); }, std::nullopt,
        "Corrupt deflate payload." },
};

// As strict about the declared size as deflate, and the member's own trailer has to be right as
// well.
const UnpackCase lzip[] = {
    { "exact", [] { return container(4, 1000, lzipMember(sample())); }, sample() },
    { "exactInSeveralChunks", [] { return container(4, largeSample().size(), lzipMember(largeSample())); },
        largeSample() },
    { "fewerThanDeclared", [] { return container(4, 1200, lzipMember(sample())); }, std::nullopt,
        "Short lzip payload: 1000 of 1200 bytes." },
    { "moreThanDeclared", [] { return container(4, 999, lzipMember(sample())); }, std::nullopt,
        "Corrupt lzip payload." },
    { "wrongChecksum",
        [] {
            QByteArray member = lzipMember(sample());
            // A member ends with a 20-byte trailer that starts with the CRC of the data. Flipping
            // one bit there leaves the compressed data intact, so the checksum alone disagrees.
            member[member.size() - 20] = static_cast<char>(member[member.size() - 20] ^ 0x01);
            return container(4, 1000, member);
        },
        std::nullopt, "Corrupt lzip payload." },
    { "trailerCut",
        [] {
            QByteArray member = lzipMember(sample());
            // The last 8 bytes are the member size. All of the data is still present, hence
            // "Corrupt" and not "Short" as in the next row.
            return container(4, 1000, member.left(member.size() - 8));
        },
        std::nullopt, "Corrupt lzip payload." },
    { "cutShort", [] { return container(4, 1000, lzipMember(sample()).left(100)); }, std::nullopt,
        "Short lzip payload: ", true },
    { "notLzip",
        [] {
            // The last letter of the magic is wrong. The text is split into two literals because
            // \x0c would otherwise take the following letters a to f as further hex digits.
            return container(4, 10,
                QByteArray("LZIQ\x01\x0c"
                           "abcdefghijklmnopqrstuvwxyz"));
        },
        std::nullopt, "Corrupt lzip payload." },
};

// Unlike the other formats, a declared size below the real one cuts the output instead of failing.
// The properties byte is lc + 9 * (lp + 5 * pb), at most 8 + 9 * 24 = 224, so 225 is corrupt. The
// value 13 decodes to lc 4 and lp 1, a valid byte but a pair whose sum exceeds the 4 that liblzma
// supports. A valid compressed stream starts with a zero byte, which badRangeCoderStart replaces.
const UnpackCase lzma[] = {
    { "exact", [] { return container(5, 1000, lzmaAlone(sample())); }, sample() },
    { "identifierTen", [] { return container(10, 1000, lzmaAlone(sample())); }, sample() },
    { "declaredSmallerGivesPrefix", [] { return container(5, 500, lzmaAlone(sample())); },
        sample().left(500) },
    // The stream says where it ends; the declared size is only an upper bound.
    { "endMarkerBeforeDeclared", [] { return container(5, 2000, lzmaAlone(sample())); }, sample() },
    { "cutShort", [] { return container(5, 1000, lzmaAlone(sample()).left(300)); }, std::nullopt,
        "Short LZMA payload: ", true },
    { "dictionaryBelowMinimum", [] { return container(5, 1000, lzmaWithDictionary(0)); }, sample() },
    { "hugeDictionary", [] { return container(5, 1000, lzmaWithDictionary(0xFFFFFFFFu)); }, sample() },
    { "payloadOf17Bytes", [] { return container(5, 1000, lzmaAlone(sample()).left(17)); }, std::nullopt,
        "Corrupt LZMA payload." },
    { "propertiesAbove224", [] { return container(5, 1000, lzmaWithByte(0, static_cast<char>(225))); },
        std::nullopt, "Corrupt LZMA payload." },
    { "literalContextTooWide", [] { return container(5, 1000, lzmaWithByte(0, 4 + 9 * 1)); }, std::nullopt,
        "Unsupported LZMA properties." },
    { "badRangeCoderStart", [] { return container(5, 1000, lzmaWithByte(13, '\xff')); }, std::nullopt,
        "Corrupt LZMA payload." },
};

// GoogleTest finds this overload by the type's namespace and prints the label instead of the raw
// bytes of the row.
void PrintTo(const UnpackCase &c, std::ostream *os)
{
    *os << c.label;
}

class PackedStreamUnpackTest : public ::testing::TestWithParam<UnpackCase> { };

TEST_P(PackedStreamUnpackTest, UnpacksOrReports)
{
    const UnpackCase &c = GetParam();
    const QByteArray input = c.input();
    if (c.expected) {
        const QByteArray result = TPackedStreamUnpacker::unpack(input);
        EXPECT_EQ(result.size(), c.expected->size());
        // Compared inside EXPECT_TRUE so that a mismatch does not print a whole megabyte; the size
        // check before it gives the figures.
        EXPECT_TRUE(result == *c.expected);
        return;
    }
    try {
        TPackedStreamUnpacker::unpack(input);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error &error) {
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix.
        if (c.errorIsPrefix)
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        else
            EXPECT_EQ(std::string(error.what()), c.error);
    }
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its table.
std::string caseName(const ::testing::TestParamInfo<UnpackCase> &info)
{
    return info.param.label;
}

// The prefixes keep equal labels apart, such as "exact", which three tables use.
INSTANTIATE_TEST_SUITE_P(NotPacked, PackedStreamUnpackTest, ::testing::ValuesIn(notPacked), caseName);
INSTANTIATE_TEST_SUITE_P(Header, PackedStreamUnpackTest, ::testing::ValuesIn(header), caseName);
INSTANTIATE_TEST_SUITE_P(Deflate, PackedStreamUnpackTest, ::testing::ValuesIn(deflateCases), caseName);
INSTANTIATE_TEST_SUITE_P(Lzip, PackedStreamUnpackTest, ::testing::ValuesIn(lzip), caseName);
INSTANTIATE_TEST_SUITE_P(Lzma, PackedStreamUnpackTest, ::testing::ValuesIn(lzma), caseName);

} // namespace

/*
 * Checks a pair of functions that pack a 48-byte block into a raw deflate stream and unpack it
 * again. Packing is compared with a fixed stream, and unpacking is run on both fresh and fixed
 * streams. The rest feeds unpacking with input that is not exactly one such stream and expects no
 * value.
 */
#include "shared/compression/RawDeflate.h"

#include <QByteArray>
#include <QStringBuilder>

#include <gtest/gtest.h>
#include <numeric>
#include <optional>

namespace {

using dravo::shared::deflateRaw;
using dravo::shared::inflateRaw;
using dravo::shared::TRawDeflateBlock;

TRawDeflateBlock countingBlock()
{
    TRawDeflateBlock block {};
    std::iota(block.begin(), block.end(), std::uint8_t { 0 });
    return block;
}

// Raw deflate streams of the bytes 0, 1, 2 ... made once with Python's zlib
// (level 9, window bits -15, memory level 8).
const QByteArray Counting48 = QByteArray::fromHex(
    "6360646266616563e7e0e4e2e6e1e5e3171014121611151397909492969195935750545256515553d7d0d4d2d6d1d5d30700");
// This and the next are complete streams in themselves, one byte short of a block and one byte
// over, so only the length check can refuse them.
const QByteArray Counting47 = QByteArray::fromHex(
    "6360646266616563e7e0e4e2e6e1e5e3171014121611151397909492969195935750545256515553d7d0d4d2d6d1d50300");
const QByteArray Counting49 = QByteArray::fromHex(
    "6360646266616563e7e0e4e2e6e1e5e3171014121611151397909492969195935750545256515553d7d0d4d2d6d1d5d3370000");

std::optional<TRawDeflateBlock> inflateBytes(const QByteArray &bytes)
{
    return inflateRaw(
        reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

TEST(RawDeflateTest, DeflateMatchesKnownStream)
{
    // Compares packed bytes, not just content, so a change of compression settings can fail here
    // while the round trip still works. Hex keeps a failure message readable.
    const std::vector<std::uint8_t> packed = deflateRaw(countingBlock());
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char *>(packed.data()), static_cast<int>(packed.size())).toHex(),
        Counting48.toHex());
}

TEST(RawDeflateTest, InflateRestoresDeflatedBlocks)
{
    TRawDeflateBlock filled {};
    filled.fill(0xFF);
    for (const TRawDeflateBlock &block : { TRawDeflateBlock {}, countingBlock(), filled }) {
        const std::vector<std::uint8_t> packed = deflateRaw(block);
        EXPECT_EQ(inflateRaw(packed.data(), packed.size()), block);
    }
    // Independent of deflateRaw(): a matching fault in both directions would pass the round trip
    // above but not this.
    EXPECT_EQ(inflateBytes(Counting48), countingBlock());
}

struct RejectedCase {
    const char *name;
    QByteArray input;
};

class InflateRawRejectsTest : public ::testing::TestWithParam<RejectedCase> { };

// Anything but one stream of exactly 48 bytes gives no value; in particular a
// short stream is not padded out to a block.
TEST_P(InflateRawRejectsTest, ReturnsNoValue)
{
    EXPECT_EQ(inflateBytes(GetParam().input), std::nullopt);
}

// extraByte holds a whole valid block first, so refusing it takes a check that the input was used
// up. cutShort loses the end of its stream.
INSTANTIATE_TEST_SUITE_P(Inputs, InflateRawRejectsTest,
    ::testing::Values(RejectedCase { "empty", QByteArray() },
        RejectedCase { "extraByte", QByteArray(Counting48).append('\0') },
        RejectedCase { "cutShort", Counting48.left(Counting48.size() - 2) },
        RejectedCase { "endsBefore48", Counting47 }, RejectedCase { "longerThan48", Counting49 },
        RejectedCase { "corrupt", QByteArray::fromHex("ffffffff") },
        RejectedCase { "zlibWrapped", QByteArray::fromHex("78da") + Counting48 }),
    [](const ::testing::TestParamInfo<RejectedCase> &info) { return std::string(info.param.name); });

} // namespace

/*
 * Checks that TCompressionHelper inflates raw deflate payloads in two modes, one complete stream
 * per payload or pieces of one shared stream, against fixed bytes and against payloads that zlib
 * deflates here. Tests choose the mode with init() before they decompress, apart from the one for
 * the missing call. The parameterized tests walk tables of cases, and the last table pairs broken
 * payloads with their exact error text. Sizes of 65535 and 65536 bytes mark both sides of the
 * output limit.
 */
#include "shared/compression/TCompressionHelper.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace {

using dravo::shared::TCompressionHelper;

constexpr bool ResetMode = true;
constexpr bool ContinuousMode = false;

// Known answers made once with Python's zlib (level 9, window bits -15). The
// continuous pieces come from one stream with a sync flush after each message
// and its 00 00 FF FF left off; the second and third copy from the first.
const QByteArray ChestText("You see a wooden chest. It weighs 120.00 oz.");
const QByteArray ChestStream = QByteArray::fromHex(
    "8bcc2f55284e4d55485428cfcf4f49cd5348ce482d2ed153f02c51284fcd4ccf2856303432d0333050c8afd20300");
const QByteArray HelloText("Hello, world!");
const QByteArray HelloStream = QByteArray::fromHex("f348cdc9c9d75128cf2fca49510400");
// The chest text again, with a two-byte zlib header in front and a four-byte checksum behind. The
// helper expects raw deflate, so both modes must refuse it.
const QByteArray ChestZlibWrapped =
    QByteArray::fromHex("78da8bcc2f55284e4d55485428cfcf4f49cd5348ce482d2ed153f02c51284fcd4ccf2856303432d03330"
                        "50c8afd20300520f0e29");
// A complete stream that holds no text inflates to an empty result, unlike a payload of zero
// bytes, which is an error.
const QByteArray EmptyStream = QByteArray::fromHex("0300");

const std::vector<QByteArray> CombatTexts = { "The orc attacks you. The orc attacks you. ",
    "The orc attacks you. You lose 12 hitpoints.", "You lose 12 hitpoints due to an attack by an orc." };
const std::vector<QByteArray> CombatPieces = { QByteArray::fromHex(
                                                   "0ac94855c82f4a56482c29494cce2e56a8cc2fd55308c1260800"),
    QByteArray::fromHex("c22a18995faa90935f9caa6068a490915952909f995752ac0700"),
    QByteArray::fromHex("c22aaa90529aaa5092af909807354221a912c4019aa90700") };

QByteArray sizedText(int size)
{
    QByteArray text(size, Qt::Uninitialized);
    // The i / 13 term moves the pattern on by one letter after 13 bytes: index 13 gives (91 + 1) %
    // 26 = 14, an 'o', where the step of 7 alone would give 'n'.
    for (int i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return text;
}

// Deflates with zlib as the sender does: a complete stream, or one sync-flushed
// piece without its trailer.
QByteArray deflatePayload(const QByteArray &text, bool wholeStream)
{
    // Zeroing also clears the allocator fields, which deflateInit2 reads; null there selects
    // zlib's own allocator.
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // There is a single deflate call and no loop, so the output must fit at once. deflateBound
    // counts for Z_FINISH, and the extra 16 bytes leave room for the sync flush marker.
    QByteArray output(static_cast<int>(deflateBound(&stream, static_cast<uLong>(text.size()))) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, wholeStream ? Z_FINISH : Z_SYNC_FLUSH);
    // A sync flush ends with 00 00 FF FF, which the pieces go without, so 4 bytes come off; a
    // finished stream keeps its full length.
    output.resize(static_cast<int>(stream.total_out) - (wholeStream ? 0 : 4));
    deflateEnd(&stream);
    return output;
}

// Turns the outcome into text that one EXPECT_EQ can compare. A std::logic_error is not caught
// here and would fail the calling test, and a payload that inflates gives "no error", which
// matches none of the expected messages.
std::string failureOf(TCompressionHelper &helper, const QByteArray &payload)
{
    try {
        helper.decompress(payload);
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "no error";
}

TEST(TCompressionHelperTest, ResetModeInflatesEachPayloadAsItsOwnStream)
{
    TCompressionHelper helper;
    EXPECT_FALSE(helper.isInitialized());
    helper.init(ResetMode);
    ASSERT_TRUE(helper.isInitialized());

    EXPECT_EQ(helper.decompress(ChestStream), ChestText);
    EXPECT_EQ(helper.decompress(HelloStream), HelloText);
    EXPECT_EQ(helper.decompress(EmptyStream), QByteArray());
    EXPECT_EQ(helper.decompress(ChestStream), ChestText);
    EXPECT_EQ(helper.lastError(), "");
}

TEST(TCompressionHelperTest, ContinuousModeSharesHistoryAcrossPayloads)
{
    TCompressionHelper helper;
    helper.init(ContinuousMode);
    for (std::size_t i = 0; i < CombatPieces.size(); ++i)
        EXPECT_EQ(helper.decompress(CombatPieces[i]), CombatTexts[i]) << "payload " << i;
}

TEST(TCompressionHelperTest, SecondInitRecordsFailureAndKeepsMode)
{
    TCompressionHelper helper;
    helper.init(ContinuousMode);
    helper.init(ResetMode);
    EXPECT_EQ(helper.lastError(), "TZlibInflateWrapper::init: already initialized (-2)");
    // The first piece has no final block, so inflating it shows that the continuous mode of the
    // first init() still holds.
    EXPECT_EQ(helper.decompress(CombatPieces[0]), CombatTexts[0]);
}

TEST(TCompressionHelperTest, DecompressBeforeInitIsLogicError)
{
    TCompressionHelper helper;
    EXPECT_THROW(
        {
            try {
                helper.decompress(ChestStream);
            } catch (const std::logic_error &error) {
                EXPECT_STREQ(error.what(), "m_pStream was not initialized yet");
                // Rethrown because EXPECT_THROW must see the exception too; the inner catch is
                // there to check its text.
                throw;
            }
        },
        std::logic_error);
}

struct BoundCase {
    const char *name;
    bool resetAfterEachMessage;
    int outputSize;
};

class OutputBoundTest : public ::testing::TestWithParam<BoundCase> { };

TEST_P(OutputBoundTest, LargestPayloadInflatesWhole)
{
    const BoundCase &c = GetParam();
    TCompressionHelper helper;
    helper.init(c.resetAfterEachMessage);
    const QByteArray text = sizedText(c.outputSize);
    EXPECT_EQ(helper.decompress(deflatePayload(text, c.resetAfterEachMessage)), text);
}

// 65535 bytes is the largest output that passes; the failure table below uses 65536, one more, and
// expects -5 in both modes.
INSTANTIATE_TEST_SUITE_P(Modes, OutputBoundTest,
    ::testing::Values(
        BoundCase { "reset", ResetMode, 65535 }, BoundCase { "continuous", ContinuousMode, 65535 }),
    [](const ::testing::TestParamInfo<BoundCase> &info) { return std::string(info.param.name); });

struct CompressionFailureCase {
    const char *name;
    bool resetAfterEachMessage;
    std::function<QByteArray()> payload;
    std::string error;
};

class DecompressFailureTest : public ::testing::TestWithParam<CompressionFailureCase> { };

// A payload that does not inflate completely is never handed on as a message.
// A stand-alone stream leaves the next payload usable; a continuous stream has
// lost its history, so every later payload fails as well.
TEST_P(DecompressFailureTest, ThrowsAndKeepsOrLosesTheStream)
{
    const CompressionFailureCase &c = GetParam();
    TCompressionHelper helper;
    helper.init(c.resetAfterEachMessage);
    const QByteArray &firstValid = c.resetAfterEachMessage ? ChestStream : CombatPieces[0];
    const QByteArray &firstText = c.resetAfterEachMessage ? ChestText : CombatTexts[0];
    ASSERT_EQ(helper.decompress(firstValid), firstText);

    EXPECT_EQ(failureOf(helper, c.payload()), c.error);
    EXPECT_EQ(helper.lastError(), c.error);

    // CombatPieces[1] would be the right next piece, so its failure comes from the lost stream and
    // repeats the first error's text.
    if (c.resetAfterEachMessage)
        EXPECT_EQ(helper.decompress(HelloStream), HelloText);
    else
        EXPECT_EQ(failureOf(helper, CombatPieces[1]), c.error);
}

// The numbers are zlib return codes: -5 is Z_BUF_ERROR, for input that runs out or output that
// does not fit, -3 is Z_DATA_ERROR, and 1 is Z_STREAM_END. The last is an error in continuous mode
// because HelloStream carries a final block, which would end the shared stream. Cutting
// CombatPieces[1] to 20 of its 26 bytes stops inside a block, and the byte appended to HelloStream
// is left over after the stream's end.
INSTANTIATE_TEST_SUITE_P(BrokenPayloads, DecompressFailureTest,
    ::testing::Values(CompressionFailureCase { "resetEmpty", ResetMode, [] { return QByteArray(); },
                          "Error during inflating (-5)" },
        CompressionFailureCase {
            "resetCutShort", ResetMode, [] { return ChestStream.left(20); }, "Error during inflating (-5)" },
        CompressionFailureCase { "resetCorrupt", ResetMode, [] { return QByteArray::fromHex("ffffffff"); },
            "Error during inflating (-3)" },
        CompressionFailureCase {
            "resetZlibWrapped", ResetMode, [] { return ChestZlibWrapped; }, "Error during inflating (-3)" },
        CompressionFailureCase { "resetDataAfterEnd", ResetMode,
            [] { return QByteArray(HelloStream).append('\x01'); },
            "Data after the end of the deflate stream (-3)" },
        CompressionFailureCase { "resetTooLarge", ResetMode,
            [] { return deflatePayload(sizedText(65536), true); }, "Error during inflating (-5)" },
        CompressionFailureCase {
            "continuousEmpty", ContinuousMode, [] { return QByteArray(); }, "Error during inflating (-5)" },
        CompressionFailureCase { "continuousCompleteStream", ContinuousMode, [] { return HelloStream; },
            "Error during inflating (1)" },
        CompressionFailureCase { "continuousCutInsideBlock", ContinuousMode,
            [] { return CombatPieces[1].left(20); }, "Payload ends inside a deflate block (-3)" },
        CompressionFailureCase { "continuousZlibWrapped", ContinuousMode, [] { return ChestZlibWrapped; },
            "Error during inflating (-3)" },
        CompressionFailureCase { "continuousTooLarge", ContinuousMode,
            [] { return deflatePayload(sizedText(65536), false); }, "Error during inflating (-5)" }),
    [](const ::testing::TestParamInfo<CompressionFailureCase> &info) {
        return std::string(info.param.name);
    });

} // namespace

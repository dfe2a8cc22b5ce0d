// The packet fuzz target's seeds, replayed in every regular build.
#include "PacketStreamCorpus.h"
#include "PacketStreamReading.h"

#include <gtest/gtest.h>

namespace {

TEST(PacketStreamCorpusReplayTest, EverySeedTakesTheRoadAsExpected)
{
    const std::vector<TPacketStreamSeed> seeds = packetStreamSeeds();
    // Without this an empty corpus would pass, as the loop would check nothing.
    ASSERT_FALSE(seeds.empty());
    for (const TPacketStreamSeed &seed : seeds) {
        // Names the seed in a failure message, since all seeds share one test.
        SCOPED_TRACE(qPrintable(seed.name));
        const TPacketStreamReadingResult result = readPacketStream(seed.bytes);
        EXPECT_EQ(result.decoded.size(), seed.decoded);
        EXPECT_EQ(result.ended, seed.ended);
        // A null QString equals an empty one, so this demands that no broken invariant was
        // reported.
        EXPECT_EQ(result.brokenInvariant, QString());
    }
}

TEST(PacketStreamCorpusReplayTest, EncipheredAndCompressedPacketsGiveBackTheServersMessages)
{
    for (const TPacketStreamSeed &seed : packetStreamSeeds()) {
        if (!seed.name.startsWith(QStringLiteral("in-order")) &&
            seed.name != QStringLiteral("stream-compressed"))
            continue;
        SCOPED_TRACE(qPrintable(seed.name));
        const TPacketStreamReadingResult result = readPacketStream(seed.bytes);
        // Stops before the indexing below, which reaches up to element 4.
        ASSERT_GE(result.decoded.size(), 5);
        EXPECT_EQ(result.decoded[0], QByteArray::fromHex("1f0a0b0c0d4f"));
        EXPECT_EQ(result.decoded[1], QByteArray::fromHex("1d"));
        // The 300 equal bytes make a message longer than one length byte could describe.
        EXPECT_EQ(result.decoded[4], QByteArray(300, '\x1e'));
    }
}

} // namespace

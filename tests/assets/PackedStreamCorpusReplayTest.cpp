// The packed-stream fuzz target's seeds, replayed in every regular build.
#include "PackedStreamCorpus.h"
#include "PackedStreamReading.h"

#include <gtest/gtest.h>

namespace {

TEST(PackedStreamCorpusReplayTest, EverySeedUnpacksOrIsRefusedAsExpected)
{
    const std::vector<TPackedStreamSeed> seeds = packedStreamSeeds();
    ASSERT_FALSE(seeds.empty());
    for (const TPackedStreamSeed &seed : seeds) {
        SCOPED_TRACE(qPrintable(seed.name));
        const TPackedStreamReadingResult result = readPackedStream(seed.bytes);
        EXPECT_EQ(result.unpacked, seed.unpacked);
        EXPECT_EQ(result.content.size(), seed.contentSize);
        EXPECT_EQ(result.brokenInvariant, QString());
    }
}

} // namespace

// The world-map fuzz target's seeds, replayed in every regular build.
#include "WorldMapMessageApplication.h"
#include "WorldMapMessageCorpus.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldMapCorpusReplayTest, EverySeedKeepsTheMapTogether)
{
    for (const TWorldMapSeed &seed : worldMapSeeds()) {
        const TWorldMapApplicationResult result = applyWorldMapMessages(seed.bytes);
        EXPECT_EQ(result.messagesRead, seed.messages) << qPrintable(seed.name);
        EXPECT_EQ(result.messagesRefused, seed.refused) << qPrintable(seed.name);
        EXPECT_EQ(result.brokenInvariant, QString()) << qPrintable(seed.name);
    }
}

} // namespace

// The session-dump fuzz target's seeds, replayed in every regular build.
#include "SessiondumpCorpus.h"
#include "SessiondumpReading.h"

#include <gtest/gtest.h>

namespace {

TEST(SessiondumpCorpusReplayTest, EverySeedIsReadAsItArrivesOrRefusedWithAnError)
{
    for (const TSessiondumpSeed &seed : sessiondumpSeeds()) {
        SCOPED_TRACE(qPrintable(seed.name));
        const TSessiondumpReadingResult result = readSessiondump(seed.bytes);
        // Compared for failing seeds as well, so the records met before the damage must be counted
        // exactly.
        EXPECT_EQ(result.scannedRecords, seed.scannedRecords);
        EXPECT_EQ(!result.error.isEmpty(), seed.failing) << qPrintable(result.error);
        EXPECT_EQ(result.readToEnd, !seed.failing);
        // Holds for failing seeds too: their damage must lie behind a header that can be read.
        EXPECT_TRUE(result.metadataLoaded);
        EXPECT_EQ(result.brokenInvariant, QString());
    }
}

} // namespace

// The export-code fuzz target's seeds, replayed in every regular build.
#include "ExportCodeCorpus.h"
#include "ExportCodeReading.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportCodeCorpusReplayTest, EverySeedReadsAsExpectedAndSurvivesWriting)
{
    const std::vector<TExportCodeSeed> seeds = exportCodeSeeds();
    // With no seeds the loop below would pass without checking anything.
    ASSERT_FALSE(seeds.empty());
    for (const TExportCodeSeed &seed : seeds) {
        SCOPED_TRACE(qPrintable(seed.name));
        const TExportCodeReadingResult result = readExportCodeText(seed.bytes.toStdString());
        EXPECT_EQ(result.read, seed.read);
        EXPECT_EQ(result.valid, seed.valid);
        // Comparing with an empty string, rather than testing for emptiness, makes a failure print
        // the text that was returned.
        EXPECT_EQ(result.brokenInvariant, QString());
    }
}

} // namespace

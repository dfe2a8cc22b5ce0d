// The markup fuzz target's seeds, replayed in every regular build through the
// client's own reading of markup.
#include "MarkupCorpus.h"
#include "MarkupReading.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(MarkupCorpusReplayTest, EverySeedReadsBackAsItIsWrittenWithinItsLimits)
{
    const std::vector<TMarkupSeed> seeds = markupSeeds();
    ASSERT_FALSE(seeds.empty());
    for (const TMarkupSeed &seed : seeds) {
        SCOPED_TRACE(qPrintable(seed.name));
        EXPECT_EQ(brokenMarkupInvariant(QString::fromUtf8(seed.bytes)).toStdString(), std::string());
    }
}

} // namespace

// The world-map fuzz target's seeds, replayed in every regular build, and the
// shape of the inputs it reads.
#include "TMapMessageWriter.h"
#include "WorldMapMessageApplication.h"
#include "WorldMapMessageCorpus.h"

#include <gtest/gtest.h>

namespace {

namespace mg = dravo::mapmessagegenerator;

TEST(WorldMapCorpusReplayTest, EverySeedKeepsTheMapTogether)
{
    for (const TWorldMapSeed &seed : worldMapSeeds()) {
        const TWorldMapApplicationResult result = applyWorldMapMessages(seed.bytes);
        EXPECT_EQ(result.messagesRead, seed.messages) << qPrintable(seed.name);
        EXPECT_EQ(result.messagesRefused, seed.refused) << qPrintable(seed.name);
        EXPECT_EQ(result.brokenInvariant, QString()) << qPrintable(seed.name);
    }
}

// Only world-map messages are applied, and no more than two full maps, thirty
// floor changes and sixty-four scrolls: the rest of an input is not read.
TEST(WorldMapCorpusReplayTest, AnInputEndsBeforeItsFirstOtherMessageAndWhereItsVolumeChangesOnlyRepeat)
{
    const mg::TPosition home { 100, 100, 7 };
    const auto empty = [](const mg::TPosition &) { return std::vector<mg::TThing> {}; };
    // Down below the ground and back up, sixteen times.
    mg::TMapMessageWriter downAndUp;
    downAndUp.fullMap(home, empty);
    for (int i = 0; i < 16; ++i)
        downAndUp.bottomFloor(home, empty).topFloor({ 99, 99, 8 }, empty);
    // East and back west, thirty-three times.
    mg::TMapMessageWriter eastAndWest;
    eastAndWest.fullMap(home, empty);
    for (int i = 0; i < 33; ++i)
        eastAndWest.rightColumn(home, empty).leftColumn({ 101, 100, 7 }, empty);
    // A ping, which the translator reads, yet which cannot change the map.
    const QByteArray ping("\x1d", 1);
    const struct {
        const char *name;
        QByteArray payload;
        int messagesRead;
    } cases[] = {
        { "a ping between", mg::TMapMessageWriter().fullMap(home, empty).raw(ping).ambientLight(1, 2).bytes(),
            1 },
        { "a ping first", mg::TMapMessageWriter().raw(ping).fullMap(home, empty).bytes(), 0 },
        { "a full map cut short", mg::TMapMessageWriter().fullMap(home, empty).bytes().chopped(1), 0 },
        { "three full maps",
            mg::TMapMessageWriter()
                .fullMap(home, empty)
                .ambientLight(1, 2)
                .fullMap(home, empty)
                .fullMap(home, empty)
                .ambientLight(1, 2)
                .bytes(),
            3 },
        { "thirty-two floor changes", downAndUp.bytes(), 31 },
        { "sixty-six scrolls", eastAndWest.bytes(), 65 },
    };
    for (const auto &c : cases) {
        const TWorldMapApplicationResult result = applyWorldMapMessages(c.payload);
        EXPECT_EQ(result.messagesRead, c.messagesRead) << c.name;
        EXPECT_EQ(result.brokenInvariant, QString()) << c.name;
    }
}

} // namespace

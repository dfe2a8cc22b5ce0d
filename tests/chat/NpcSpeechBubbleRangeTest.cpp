#include "chat/textstorage/TTextStorage.h"
#include "creatures/storage/TCreatureStorage.h"

#include <gtest/gtest.h>

namespace {

using dravo::chat::TNpcSpeechBubble;
using dravo::chat::TTextStorage;
using dravo::worldmap::TWorldMapCoordinate;

TNpcSpeechBubble bubbleAt(const QString &name, const TWorldMapCoordinate &position)
{
    TNpcSpeechBubble bubble(name);
    bubble.bindToMapPosition(position);
    return bubble;
}

class NpcSpeechBubbleRangeTest : public testing::Test {
protected:
    NpcSpeechBubbleRangeTest()
        : m_pPlayer(m_Creatures.createCreature(1))
    {
        m_pPlayer->setPosition(TWorldMapCoordinate(100, 100, 7));
        m_Storage.onPlayerCreatureAddedToGameSession(m_pPlayer);
    }

    TTextStorage m_Storage { nullptr };
    dravo::creatures::TCreatureStorage m_Creatures;
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
};

struct RangeCase {
    const char *name;
    TWorldMapCoordinate speaker;
    bool outOfRange;
};

class NpcSpeechBubbleDistanceTest : public NpcSpeechBubbleRangeTest,
                                    public testing::WithParamInterface<RangeCase> { };

TEST_P(NpcSpeechBubbleDistanceTest, GoesBeyondThreeFieldsInXOrY)
{
    EXPECT_EQ(dravo::chat::isNpcSpeechBubbleOutOfRange(m_Storage, bubbleAt("Tom", GetParam().speaker)),
        GetParam().outOfRange);
}

INSTANTIATE_TEST_SUITE_P(Positions, NpcSpeechBubbleDistanceTest,
    testing::Values(RangeCase { "SameField", { 100, 100, 7 }, false },
        RangeCase { "ThreeDiagonal", { 103, 97, 7 }, false }, RangeCase { "FourEast", { 104, 100, 7 }, true },
        RangeCase { "FourWest", { 96, 100, 7 }, true }, RangeCase { "FourSouth", { 100, 104, 7 }, true },
        RangeCase { "OtherFloor", { 100, 100, 3 }, false },
        RangeCase { "FarCornerOfTheMap", { 0, 0, 7 }, true }),
    [](const testing::TestParamInfo<RangeCase> &info) { return info.param.name; });

TEST_F(NpcSpeechBubbleRangeTest, UnboundBubblesAndBubblesWithoutPlayerStay)
{
    EXPECT_FALSE(dravo::chat::isNpcSpeechBubbleOutOfRange(m_Storage, TNpcSpeechBubble("Tom")));

    TTextStorage withoutPlayer { nullptr };
    EXPECT_FALSE(dravo::chat::isNpcSpeechBubbleOutOfRange(withoutPlayer, bubbleAt("Tom", { 200, 200, 7 })));

    const TNpcSpeechBubble far = bubbleAt("Tom", { 200, 200, 7 });
    EXPECT_TRUE(dravo::chat::isNpcSpeechBubbleOutOfRange(m_Storage, far));
    m_Creatures.removeCreature(1);
    m_pPlayer.reset();
    EXPECT_FALSE(dravo::chat::isNpcSpeechBubbleOutOfRange(m_Storage, far));
}

TEST_F(NpcSpeechBubbleRangeTest, StorageDropsTheFarBubblesAndKeepsTheOrder)
{
    m_Storage.addNpcSpeechBubble(bubbleAt("Ana", { 101, 100, 7 }));
    m_Storage.addNpcSpeechBubble(bubbleAt("Bob", { 110, 100, 7 }));
    m_Storage.addNpcSpeechBubble(TNpcSpeechBubble("Cid"));
    m_Storage.addNpcSpeechBubble(bubbleAt("Dan", { 100, 98, 6 }));
    m_Storage.removeOutOfRangeNpcSpeechBubbles();

    QStringList names;
    for (const TNpcSpeechBubble &bubble : m_Storage.getNpcSpeechBubbles())
        names << bubble.getName();
    EXPECT_EQ(names, (QStringList { "Dan", "Cid", "Ana" }));
}

TEST_F(NpcSpeechBubbleRangeTest, KeepsTheTenNewestBubbles)
{
    for (int i = 0; i < 12; ++i)
        m_Storage.addNpcSpeechBubble(TNpcSpeechBubble(QString::number(i)));
    ASSERT_EQ(m_Storage.getNpcSpeechBubbles().size(), 10U);
    EXPECT_EQ(m_Storage.getNpcSpeechBubbles().front().getName(), "11");
    EXPECT_EQ(m_Storage.getNpcSpeechBubbles().back().getName(), "2");
}

} // namespace

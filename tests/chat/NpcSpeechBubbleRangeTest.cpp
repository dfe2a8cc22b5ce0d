// The bubbles of non-player characters go once the player has walked away
// from where they spoke, and only while they show a line.
#include "chat/textstorage/TTextStorage.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "network/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using dravo::chat::TNpcSpeechBubble;
using dravo::chat::TTextStorage;
using dravo::worldmap::TWorldMapCoordinate;

// Places a player on field (100, 100, 7) and lets characters speak around it, then checks which
// bubbles TTextStorage keeps. The storage learns of the player in the constructor and measures
// from its position on update(). The clock stands still in these tests, so a bubble that goes has
// gone for its distance and not for its age.
class NpcSpeechBubbleRangeTest : public testing::Test {
protected:
    NpcSpeechBubbleRangeTest()
        : m_pPlayer(m_Creatures.createCreature(1))
    {
        m_pPlayer->setPosition(TWorldMapCoordinate(100, 100, 7));
        m_Storage.onPlayerCreatureAddedToGameSession(m_pPlayer);
    }

    // The line is added by name alone, so the bubble must be started first. Speaking again under
    // the same name leaves one bubble, not two.
    void speak(const QString &name, const TWorldMapCoordinate &position, bool withLine = true)
    {
        m_Storage.startNpcSpeechBubble(name, Qt::cyan, position);
        if (withLine)
            m_Storage.addNpcSpeechBubbleText(name, QStringLiteral("Welcome!"));
    }
    // Index 0 is the newest bubble, so the names come in reverse order of speaking.
    QStringList names() const
    {
        QStringList result;
        for (std::size_t i = 0; i < m_Storage.getNumberOfNpcSpeechBubbles(); ++i)
            result << m_Storage.getNpcSpeechBubble(i).getName();
        return result;
    }

    // Members are initialised in this order: the storage takes the clock, and the constructor
    // creates the player from m_Creatures.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TTextStorage m_Storage { m_pClock };
    dravo::creatures::TCreatureStorage m_Creatures;
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
};

struct RangeCase {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char *name;
    TWorldMapCoordinate speaker;
    bool outOfRange;
};

class NpcSpeechBubbleDistanceTest : public NpcSpeechBubbleRangeTest,
                                    public testing::WithParamInterface<RangeCase> { };

TEST_P(NpcSpeechBubbleDistanceTest, GoesBeyondThreeFieldsInXOrY)
{
    speak(QStringLiteral("Tom"), GetParam().speaker);
    // The rule is asked directly first, then through update(), which must come to the same answer.
    EXPECT_EQ(dravo::chat::isNpcSpeechBubbleOutOfRange(m_Storage, m_Storage.getNpcSpeechBubble(0)),
        GetParam().outOfRange);
    m_Storage.update(m_pClock->now);
    EXPECT_EQ(m_Storage.getNumberOfNpcSpeechBubbles(), GetParam().outOfRange ? 0U : 1U);
}

// Each axis counts by itself: (103, 97) is 3 away on both and stays, while 4 on one axis is enough
// to go. The floor does not count, as z 3 against 7 shows.
INSTANTIATE_TEST_SUITE_P(Positions, NpcSpeechBubbleDistanceTest,
    testing::Values(RangeCase { "SameField", { 100, 100, 7 }, false },
        RangeCase { "ThreeDiagonal", { 103, 97, 7 }, false }, RangeCase { "FourEast", { 104, 100, 7 }, true },
        RangeCase { "FourWest", { 96, 100, 7 }, true }, RangeCase { "FourSouth", { 100, 104, 7 }, true },
        RangeCase { "OtherFloor", { 100, 100, 3 }, false },
        RangeCase { "FarCornerOfTheMap", { 0, 0, 7 }, true }),
    [](const testing::TestParamInfo<RangeCase> &info) { return info.param.name; });

TEST_F(NpcSpeechBubbleRangeTest, SilentBubblesAndBubblesWithoutPlayerStay)
{
    speak(QStringLiteral("Far"), { 200, 200, 7 }, false);
    m_Storage.update(m_pClock->now);
    EXPECT_EQ(names(), QStringList { "Far" }) << "a bubble without a shown line is kept";

    speak(QStringLiteral("Far"), { 200, 200, 7 });
    m_Creatures.removeCreature(1);
    // The fixture's share has to go as well, or the creature would live on after its removal from
    // m_Creatures.
    m_pPlayer.reset();
    m_Storage.update(m_pClock->now);
    EXPECT_EQ(names(), QStringList { "Far" }) << "without a player nothing is out of range";
}

TEST_F(NpcSpeechBubbleRangeTest, StorageDropsTheFarBubblesAndKeepsTheOrder)
{
    speak(QStringLiteral("Ana"), { 101, 100, 7 });
    speak(QStringLiteral("Bob"), { 110, 100, 7 });
    speak(QStringLiteral("Cid"), { 110, 100, 7 }, false);
    speak(QStringLiteral("Dan"), { 100, 98, 6 });
    m_Storage.update(m_pClock->now);
    // Bob, 10 fields away with a line, goes; Cid on the same field is silent and stays. Dan is 2
    // away in y and one floor up, which is near enough.
    EXPECT_EQ(names(), (QStringList { "Dan", "Cid", "Ana" }));
}

TEST_F(NpcSpeechBubbleRangeTest, KeepsTheTenNewestBubbles)
{
    for (int i = 0; i < 12; ++i)
        speak(QString::number(i), { 100, 100, 7 });
    // No update() runs here, so the limit applies as bubbles are started: of 0 to 11, the oldest
    // two, 0 and 1, are dropped.
    ASSERT_EQ(m_Storage.getNumberOfNpcSpeechBubbles(), 10U);
    EXPECT_EQ(names().front(), "11");
    EXPECT_EQ(names().back(), "2");
}

} // namespace

// The texts over the map of the demonstration as scripts/run.sh
// --scripted-world starts it, at both window sizes a player uses: what the
// player and a shopkeeper beside her say, and what a sign she looks at
// reads, each stand where the player reads them whole, on no other text and
// on no creature's name.
#include "ClientDemoFixture.h"

#include <QSize>

#include <algorithm>

namespace {

class ClientWorldMapTextsTest : public clienttest::ClientDemoFixture,
                                public ::testing::WithParamInterface<QSize> {
protected:
    // Beside the field, at the window size of the test.
    void enterAt(int x, int y)
    {
        m_world.setRoamInterval(0);
        m_playerX = x;
        m_playerY = y;
        m_world.placePlayer({ x, y, 7 });
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(GetParam().width()).arg(GetParam().height())));
        measureTheMapWindow();
    }

    // Whether a text over the map reads so.
    bool showsAMapText(const QString &part)
    {
        for (int text = 0; shown(QStringLiteral("speechBubbleText@%1").arg(text)); ++text) {
            if (property(QStringLiteral("speechBubbleText@%1 text").arg(text)).contains(part))
                return true;
        }
        return false;
    }

    // What the texts over the map read, "|" between them.
    std::string mapTexts()
    {
        QStringList texts;
        for (int text = 0; shown(QStringLiteral("speechBubbleText@%1").arg(text)); ++text)
            texts << property(QStringLiteral("speechBubbleText@%1 text").arg(text));
        return texts.join(QLatin1Char('|')).toStdString();
    }

    // While the texts show, once the overlay has laid them out, none lies on
    // another or on a name.
    void expectTheTextsApartWhileTheyShow(const QStringList &parts)
    {
        QString found;
        EXPECT_TRUE(waitUntil([&] {
            if (!std::all_of(
                    parts.cbegin(), parts.cend(), [&](const QString &part) { return showsAMapText(part); }))
                return false;
            const QString now = runDriverCommand(QStringLiteral("maptexts"));
            if (now == QLatin1String("ok"))
                return true;
            found = now;
            return false;
        })) << found.toStdString()
            << "\nshown: " << mapTexts();
    }
};

// At Alma's counter the player greets her: the player's words and Alma's
// answer hang over the two of them side by side. They lay on each other,
// and the player's words on her own name.
TEST_P(ClientWorldMapTextsTest, TheWordsOfTwoSpeakersSideBySideLieOnNoOtherTextAndNoName)
{
    enterAt(32030, 32023);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("type chatInput hi")));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    expectTheTextsApartWhileTheyShow({ QStringLiteral("Mira Stonehand says"), QStringLiteral("Alma says") });
}

// Right by the sign on the square the player looks at it: what it reads
// stands in the middle of the map above her own name, which it covered.
TEST_P(ClientWorldMapTextsTest, ASignsTextStandsAboveThePlayersName)
{
    enterAt(32022, 32027);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(32022, 32028), QStringLiteral("Look")));
    expectTheTextsApartWhileTheyShow({ QStringLiteral("It reads") });
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ClientWorldMapTextsTest,
    ::testing::Values(QSize(1280, 800), QSize(1600, 1000)), [](const ::testing::TestParamInfo<QSize> &info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace

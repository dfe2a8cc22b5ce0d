// The texts over the real client's map window in the scripted world: what a
// creature says hangs over it, as the characters typed, until it runs out;
// a creature's name and health bar follow it when it walks; a player-killer
// mark stands beside the name; the server's messages and a character's words
// show as plain text.
#include "ClientWorldMapWindowFixture.h"

#include <QColor>

#include <cmath>

namespace {

// The rat stands on (103, 100, 7).
constexpr int RatX = 103;
constexpr int RatY = 100;

// The rat's name and health bar, at 60 % health, are drawn in a light green
// that the map's light may darken; the generated ground is nearly black or blue.
bool isRatHudColour(const QColor &colour)
{
    return colour.green() >= 40 && colour.green() * 2 >= colour.red() * 3 &&
        colour.green() * 2 >= colour.blue() * 3;
}

// A monster's words are drawn in orange; the outline and smoothing leave
// the core of each letter close to it.
bool isMonsterTalkColour(const QColor &colour)
{
    return colour.red() >= 200 && colour.green() >= 70 && colour.green() <= 150 && colour.blue() <= 70;
}

// Player-killer mark 4 is the fourth frame of its flag strip, cyan in the
// generated pictures; outfits and the ground have none of it.
bool isFourthPlayerKillerFlagColour(const QColor &colour)
{
    return colour.red() < 100 && colour.green() >= 160 && colour.blue() >= 160 &&
        std::abs(colour.green() - colour.blue()) < 40;
}

class ClientWorldHudTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    // Talk-coloured pixels in the band over a field where its texts hang,
    // and their mean x.
    std::pair<int, double> talkPixelsOver(const QImage &grab, int x, int y) const
    {
        const QPointF topCentre = m_mapWindow.topLeft() + fieldCentre(x, y) - QPointF(0, 16 * m_scale);
        int count = 0;
        double sumX = 0;
        for (int py = qRound(topCentre.y()) - 40; py <= qRound(topCentre.y()); ++py) {
            for (int px = qRound(topCentre.x()) - 80; px <= qRound(topCentre.x()) + 80; ++px) {
                if (grab.valid(px, py) && isMonsterTalkColour(grab.pixelColor(px, py))) {
                    ++count;
                    sumX += px - topCentre.x();
                }
            }
        }
        return { count, count > 0 ? sumX / count : 0.0 };
    }

    // Pixels of the player-killer flag where the creature's flags stand:
    // right of the top centre of its field.
    int playerKillerFlagPixelsOver(const QImage &grab, int x, int y) const
    {
        const QPointF topCentre = m_mapWindow.topLeft() + fieldCentre(x, y) - QPointF(0, 16 * m_scale);
        int count = 0;
        for (int py = qRound(topCentre.y() - 4 * m_scale); py <= qRound(topCentre.y() + 16 * m_scale); ++py) {
            for (int px = qRound(topCentre.x() - 2 * m_scale); px <= qRound(topCentre.x() + 16 * m_scale);
                 ++px)
                count += grab.valid(px, py) && isFourthPlayerKillerFlagColour(grab.pixelColor(px, py));
        }
        return count;
    }

    QString shownTexts() { return runDriverCommand(QStringLiteral("texts speechBubbleOvelay")); }

    // HUD-coloured pixels in the band over a field where a creature's name and
    // bars hang, narrower than the field so that a neighbour's do not count.
    int hudPixelsOver(const QImage &grab, int x, int y) const
    {
        const QPointF topCentre = m_mapWindow.topLeft() + fieldCentre(x, y) - QPointF(0, 16 * m_scale);
        int count = 0;
        for (int py = qRound(topCentre.y() - 36 * m_scale); py < qRound(topCentre.y()); ++py) {
            for (int px = qRound(topCentre.x() - 7 * m_scale); px <= qRound(topCentre.x() + 7 * m_scale);
                 ++px)
                count += grab.valid(px, py) && isRatHudColour(grab.pixelColor(px, py));
        }
        return count;
    }
};

TEST_F(ClientWorldHudTest, ARatsWordsHangOverItAsTypedUntilTheyRunOut)
{
    enterTheWorld();
    QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(talkPixelsOver(grab, RatX, RatY).first, 0) << "nothing orange over the rat before it talks";
    EXPECT_EQ(shownTexts(), QString());

    m_world.creatureSays(TScriptedWorld::MonsterID, QStringLiteral("<b>Squeak</b>"));
    // Markup from the world shows as the characters sent.
    ASSERT_TRUE(waitUntil([this] { return shownTexts() == QLatin1String("<b>Squeak</b>"); }))
        << shownTexts().toStdString() << "\n"
        << m_output.toStdString();
    std::pair<int, double> overRat;
    ASSERT_TRUE(waitUntil([&] {
        grab = grabWindow();
        overRat = talkPixelsOver(grab, RatX, RatY);
        return overRat.first > 30;
    })) << overRat.first;
    EXPECT_LT(std::abs(overRat.second), 12.0) << "the text is centred over the rat's field";
    EXPECT_EQ(talkPixelsOver(grab, 97, 100).first, 0) << "and nowhere else";

    // Thirteen characters stay 3650 ms.
    ASSERT_TRUE(waitUntil([this] { return shownTexts().isEmpty(); })) << shownTexts().toStdString();
}

// What the rat says stands above its name and health bar, centred over
// them, and covers neither.
TEST_F(ClientWorldHudTest, ARatsWordsStandAboveItsNameAndHealthBar)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    m_world.creatureSays(TScriptedWorld::MonsterID, QStringLiteral("Squeak"));
    QRectF words;
    ASSERT_TRUE(waitUntil([&] {
        words = itemRect(QStringLiteral("speechBubbleText@0"));
        return !words.isEmpty() && shownTexts() == QLatin1String("Squeak");
    })) << shownTexts().toStdString();
    // The rat's name is the one over its field's top centre.
    const QPointF topCentre = m_mapWindow.topLeft() + fieldCentre(RatX, RatY) - QPointF(0, 16 * m_scale);
    QRectF name;
    for (int shown = 0; shown < 4; ++shown) {
        const QRectF candidate = itemRect(QStringLiteral("creatureHUDName@%1").arg(shown));
        if (!candidate.isEmpty() && std::abs(candidate.center().x() - topCentre.x()) < 16 * m_scale &&
            candidate.bottom() <= topCentre.y() + 1 && candidate.bottom() > topCentre.y() - 32)
            name = candidate;
    }
    ASSERT_FALSE(name.isEmpty()) << "no name over the rat";
    EXPECT_LE(words.bottom(), name.top() + 0.5)
        << "the words end at " << words.bottom() << ", the name begins at " << name.top();
    EXPECT_GE(words.bottom(), name.top() - 6) << "the words hang far above the name";
    EXPECT_LT(std::abs(words.center().x() - name.center().x()), 2.0);
}

TEST_F(ClientWorldHudTest, TheRatsNameAndHealthBarFollowItsStep)
{
    enterTheWorld();
    QImage grab;
    ASSERT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && hudPixelsOver(grab, RatX, RatY) > 10;
    })) << (grab.isNull() ? -1 : hudPixelsOver(grab, RatX, RatY))
        << "\n"
        << m_output.toStdString();
    EXPECT_EQ(hudPixelsOver(grab, RatX + 1, RatY), 0) << "nothing over the field east of it";

    m_world.moveCreature(TScriptedWorld::MonsterID, 1, 0);
    ASSERT_EQ(m_world.creaturePosition(TScriptedWorld::MonsterID),
        (dravo::testserver::TWorldPosition { RatX + 1, RatY, 7 }));
    // The step is drawn as a walk; once it is over, the HUD hangs over the new field only.
    ASSERT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && hudPixelsOver(grab, RatX + 1, RatY) > 10 &&
            hudPixelsOver(grab, RatX, RatY) == 0;
    })) << (grab.isNull() ? -1 : hudPixelsOver(grab, RatX + 1, RatY))
        << " over the new field, " << (grab.isNull() ? -1 : hudPixelsOver(grab, RatX, RatY))
        << " over the old one";
}

TEST_F(ClientWorldHudTest, ThePlayersKillerMarkStandsBesideItsName)
{
    m_world.setPlayerKillerMark(TScriptedWorld::PlayerID, 4);
    enterTheWorld();
    const auto player = m_world.playerPosition();
    QImage grab;
    ASSERT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && playerKillerFlagPixelsOver(grab, player.x, player.y) > 20;
    })) << (grab.isNull() ? -1 : playerKillerFlagPixelsOver(grab, player.x, player.y));
    EXPECT_EQ(playerKillerFlagPixelsOver(grab, RatX, RatY), 0) << "monsters show no such mark";
}

// The player's hit-point arc stands left of it, a little below its field's
// top, wider apart the larger the map is drawn; its green at 90 % health is
// what the pixels of that band show.
class ClientWorldArcsTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    void showArcs()
    {
        QJsonObject options = readOptions();
        QJsonObject values = options.value(QStringLiteral("options")).toObject();
        values.insert(QStringLiteral("playerHudShowArcs"), true);
        options.insert(QStringLiteral("options"), values);
        writeOptions(options);
    }

    // Health-green pixels in the band where the hit-point arc stands.
    int arcPixelsLeftOfThePlayer(const QImage &grab) const
    {
        const QPointF fieldTop =
            m_mapWindow.topLeft() + fieldCentre(m_playerX, m_playerY) - QPointF(0, 16 * m_scale);
        const double centreY = fieldTop.y() + std::ceil(10 * m_scale);
        int count = 0;
        for (int py = qRound(centreY - 60 * m_scale); py <= qRound(centreY + 60 * m_scale); ++py) {
            for (int px = qRound(fieldTop.x() - 88 * m_scale); px <= qRound(fieldTop.x() - 48 * m_scale);
                 ++px)
                count += grab.valid(px, py) && isRatHudColour(grab.pixelColor(px, py));
        }
        return count;
    }
};

TEST_F(ClientWorldArcsTest, TheHitPointArcStandsBesideThePlayerWhenSwitchedOn)
{
    showArcs();
    enterTheWorld();
    QImage grab;
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && arcPixelsLeftOfThePlayer(grab) > 100;
    })) << (grab.isNull() ? -1 : arcPixelsLeftOfThePlayer(grab));
}

TEST_F(ClientWorldArcsTest, WithoutTheArcsNothingStandsThere)
{
    enterTheWorld();
    // Once the creatures around are listed, the map shows them too.
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property battleListRows count")) == QLatin1String("2");
    }));
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(arcPixelsLeftOfThePlayer(grab), 0);
}

TEST_F(ClientWorldHudTest, ServerMessagesAndACharactersWordsShowAsPlainText)
{
    enterTheWorld();
    constexpr quint8 StatusMode = 17;
    constexpr quint8 CharacterMode = 10;
    m_world.serverMessage(StatusMode, QStringLiteral("<i>You are hungry.</i>"));
    m_world.creatureTalks(
        TScriptedWorld::NonPlayerID, CharacterMode, QStringLiteral("<b>Hi</b>, ask for a {trade}."));
    ASSERT_TRUE(waitUntil([this] {
        const QStringList texts = shownTexts().split(QLatin1Char('|'));
        return texts.contains(QStringLiteral("<i>You are hungry.</i>")) &&
            texts.contains(QStringLiteral("Alma says: / <b>Hi</b>, ask for a trade."));
    })) << shownTexts().toStdString();
}

} // namespace

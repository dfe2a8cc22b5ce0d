// The texts over the real client's map window in the scripted world: what a
// creature says hangs over it, as the characters typed, until it runs out.
#include "ClientWorldMapWindowFixture.h"

#include <QColor>

namespace {

// The rat stands on (103, 100, 7).
constexpr int RatX = 103;
constexpr int RatY = 100;

// A monster's words are drawn in orange; the outline and smoothing leave
// the core of each letter close to it.
bool isMonsterTalkColour(const QColor &colour)
{
    return colour.red() >= 200 && colour.green() >= 70 && colour.green() <= 150 && colour.blue() <= 70;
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

    QString shownTexts() { return runDriverCommand(QStringLiteral("texts speechBubbleOvelay")); }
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

} // namespace

// The first action bar a new knight starts with, in the demonstration: its
// first two buttons hold the potions of the village, pictured though she
// carries none.
#include "ClientDemoFixture.h"

#include <QImage>

#include <set>

namespace {

using TPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

class ClientWorldDefaultBarTest : public clienttest::ClientDemoFixture {
protected:
    static constexpr quint8 TalkOpcode = 150;

    // Monsters stand still, so none comes to fight and change the values.
    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    static QString button(int number) { return QStringLiteral("actionBarButton1_%1").arg(number); }

    // How many colours the left half of a button's slot shows, where neither
    // its hotkey nor its amount stands: its ground alone, or a picture on it.
    int coloursOfThePicture(const QString &item)
    {
        const QRect slot = itemRect(item).toRect();
        const QRect left(slot.left() + 2, slot.top() + 8, slot.width() / 2 - 2, slot.height() - 16);
        const QImage grab = grabWindow();
        std::set<QRgb> colours;
        for (int y = left.top(); y <= left.bottom() && !grab.isNull(); ++y) {
            for (int x = left.left(); x <= left.right(); ++x)
                colours.insert(grab.pixel(x, y));
        }
        return static_cast<int>(colours.size());
    }

    bool statusBarShows(const QString &hitpoints, const QString &mana)
    {
        return waitUntil([&] {
            const QString shown = texts(QStringLiteral("statusBar"));
            return shown.contains(hitpoints) && shown.contains(mana);
        });
    }

    // The status line and the other texts over the map.
    bool mapShows(const QString &text)
    {
        return waitUntil([&] { return texts(QStringLiteral("speechBubbleOvelay")).contains(text); });
    }
};

// The knight's first two buttons use a health and a mana potion on her: each
// shows its potion, and that she carries none.
TEST_F(ClientWorldDefaultBarTest, TheFirstTwoButtonsHoldThePotionsOfTheVillage)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const int ground = coloursOfThePicture(button(6));
    for (const int number : { 1, 2 }) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(showsSoon(button(number)));
        EXPECT_TRUE(waitUntil([&] { return coloursOfThePicture(button(number)) > ground + 4; }))
            << coloursOfThePicture(button(number)) << " colours where the empty sixth button shows "
            << ground;
        EXPECT_EQ(texts(button(number)), QStringLiteral("0|F%1").arg(number));
    }
}

} // namespace

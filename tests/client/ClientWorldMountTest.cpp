// The real client in the demonstration as scripts/run.sh --scripted-world
// starts it: Ctrl+R puts Mira Stonehand on her rat, and the map window shows
// her seated on it in her own colours; Ctrl+R again puts her back on her
// feet as she stood, not in another outfit or in other colours. Logged out
// on the rat, she rides it still at the next login. Riding makes her
// faster, as the skills widget shows.
#include "ClientDemoFixture.h"

#include <QImage>

#include <map>

namespace {

class ClientWorldMountTest : public clienttest::ClientDemoFixture {
protected:
    // The inside of a field, within the frame the client may draw around
    // the player: a rider sits inside her field.
    QImage fieldPicture(int x, int y)
    {
        const QPointF centre = m_mapWindow.topLeft() + fieldCentre(x, y);
        const qreal inside = 32 * m_scale - 2 * FrameWidth;
        return grabWindow().copy(
            QRectF(centre.x() - inside / 2, centre.y() - inside / 2, inside, inside).toRect());
    }
    QImage playerField() { return fieldPicture(m_playerX, m_playerY); }

    static constexpr int FrameWidth = 3;
    static constexpr quint8 MountOpcode = 212;

    // What she wears, told from the floor: the most frequent colour of her
    // field that the stone floor east of her lacks.
    struct TLook {
        QImage picture;
        QRgb worn = 0;
        int wornPixels = 0;
    };
    TLook standingLook()
    {
        TLook look;
        waitUntil([&] {
            look.picture = playerField();
            const std::map<QRgb, int> floorColours = colourCounts(fieldPicture(m_playerX + 1, m_playerY));
            look.wornPixels = 0;
            for (const auto &[colour, count] : colourCounts(look.picture)) {
                if (floorColours.count(colour) == 0 && count > look.wornPixels) {
                    look.worn = colour;
                    look.wornPixels = count;
                }
            }
            return look.wornPixels > 20;
        });
        return look;
    }

    // Ctrl+R seats her, smaller than she stands, on the rat beneath her; the
    // rat's most frequent colour, which neither she nor the floor has.
    void rideTheRat(const TLook &standing, QRgb &rat)
    {
        const int mountsAsked = framesWithOpcode(MountOpcode);
        ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
        ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(MountOpcode) == mountsAsked + 1; }));
        QImage riding;
        int ridingPixels = 0;
        ASSERT_TRUE(waitUntil([&] {
            riding = playerField();
            ridingPixels = colourCounts(riding)[standing.worn];
            return riding != standing.picture && ridingPixels > standing.wornPixels / 4;
        })) << ridingPixels
            << " pixels of her outfit's colour, " << standing.wornPixels << " standing";
        const std::map<QRgb, int> standingColours = colourCounts(standing.picture);
        int ratPixels = 0;
        for (const auto &[colour, count] : colourCounts(riding)) {
            if (standingColours.count(colour) == 0 && count > ratPixels) {
                rat = colour;
                ratPixels = count;
            }
        }
        ASSERT_GT(ratPixels, 5) << "the rat is drawn beneath her";
    }

    static std::map<QRgb, int> colourCounts(const QImage &image)
    {
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        }
        return counts;
    }
};

TEST_F(ClientWorldMountTest, SheRidesTheRatInHerOwnOutfitAndStandsAgainAsBefore)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const TLook standing = standingLook();
    ASSERT_GT(standing.wornPixels, 20) << "she stands on her field";
    QRgb rat = 0;
    rideTheRat(standing, rat);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    // On her feet, the rat gone, her outfit as large as before and in her colours.
    std::map<QRgb, int> shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = colourCounts(playerField());
        return shown[rat] == 0 && shown[standing.worn] >= standing.wornPixels * 3 / 4;
    })) << shown[standing.worn]
        << " pixels of her outfit's colour, " << standing.wornPixels << " before; " << shown[rat]
        << " of the rat's";
}

// The skills widget's speed rises while she rides the rat and falls back
// to her own as she gets off it.
TEST_F(ClientWorldMountTest, TheSkillsWidgetShowsHerFasterWhileSheRides)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    // The skills widget, from the bar's first button unless it is open.
    const QString skills = QStringLiteral("sidebarWidget0");
    if (!shown(skills))
        pressBarButton(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(skills));
    const auto speedShown = [&] {
        const QStringList cells = texts(skills).split(QLatin1Char('|'));
        const int label = static_cast<int>(cells.indexOf(QStringLiteral("Speed")));
        return label >= 0 && label + 1 < cells.size() ? cells.at(label + 1).toInt() : 0;
    };
    int walking = 0;
    ASSERT_TRUE(waitUntil([&] { return (walking = speedShown()) > 0; })) << texts(skills).toStdString();
    const int mountsAsked = framesWithOpcode(MountOpcode);
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(MountOpcode) == mountsAsked + 1; }));
    EXPECT_TRUE(waitUntil([&] { return speedShown() > walking; }))
        << "riding: " << texts(skills).toStdString() << ", " << walking << " on foot";
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    EXPECT_TRUE(waitUntil([&] { return speedShown() == walking; }))
        << "on foot again: " << texts(skills).toStdString() << ", " << walking << " before";
}

// Logged out on her rat, she is on it when she comes back, and Ctrl+R then
// puts her on her feet.
TEST_F(ClientWorldMountTest, SheStillRidesTheRatWhenSheComesBack)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const TLook standing = standingLook();
    ASSERT_GT(standing.wornPixels, 20) << "she stands on her field";
    QRgb rat = 0;
    rideTheRat(standing, rat);
    ASSERT_FALSE(HasFatalFailure());

    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    enterAs(QStringLiteral("Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    measureTheMapWindow();
    int ratPixels = 0;
    EXPECT_TRUE(waitUntil([&] { return (ratPixels = colourCounts(playerField())[rat]) > 5; }))
        << ratPixels << " pixels of the rat's colour";

    const int mountsAsked = framesWithOpcode(MountOpcode);
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(MountOpcode) == mountsAsked + 1; }));
    EXPECT_EQ(messagesOfOpcode(MountOpcode).last().toHex().toStdString(), "d400") << "she gets off it";
}

} // namespace

// The real client in the demonstration as scripts/run.sh --scripted-world
// starts it: Ctrl+R puts Mira Stonehand on her rat, and the map window shows
// her seated on it in her own colours; Ctrl+R again puts her back on her
// feet as she stood, not in another outfit or in other colours.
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
    // What she wears, told from the floor: the most frequent colour of her
    // field that the stone floor east of her lacks.
    QImage standing;
    QRgb worn = 0;
    int wornPixels = 0;
    ASSERT_TRUE(waitUntil([&] {
        standing = playerField();
        const std::map<QRgb, int> floorColours = colourCounts(fieldPicture(m_playerX + 1, m_playerY));
        wornPixels = 0;
        for (const auto &[colour, count] : colourCounts(standing)) {
            if (floorColours.count(colour) == 0 && count > wornPixels) {
                worn = colour;
                wornPixels = count;
            }
        }
        return wornPixels > 20;
    })) << "she stands on her field";

    const int mountsAsked = framesWithOpcode(212);
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(212) == mountsAsked + 1; }));
    // Seated, smaller than she stands, on the rat beneath her.
    QImage riding;
    int ridingPixels = 0;
    EXPECT_TRUE(waitUntil([&] {
        riding = playerField();
        ridingPixels = colourCounts(riding)[worn];
        return riding != standing && ridingPixels > wornPixels / 4;
    })) << ridingPixels
        << " pixels of her outfit's colour, " << wornPixels << " standing";

    // The rat's most frequent colour, which neither she nor the floor has.
    const std::map<QRgb, int> standingColours = colourCounts(standing);
    QRgb rat = 0;
    int ratPixels = 0;
    for (const auto &[colour, count] : colourCounts(riding)) {
        if (standingColours.count(colour) == 0 && count > ratPixels) {
            rat = colour;
            ratPixels = count;
        }
    }
    EXPECT_GT(ratPixels, 5) << "the rat is drawn beneath her";

    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+R")));
    // On her feet, the rat gone, her outfit as large as before and in her colours.
    std::map<QRgb, int> shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = colourCounts(playerField());
        return shown[rat] == 0 && shown[worn] >= wornPixels * 3 / 4;
    })) << shown[worn]
        << " pixels of her outfit's colour, " << wornPixels << " before; " << shown[rat] << " of the rat's";
}

} // namespace

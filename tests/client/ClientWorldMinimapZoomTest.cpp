// The minimap's zoom in the demonstration: a player zooms in with the
// panel's buttons, and the character keeps that zoom when she logs out to the
// character list and enters again, while changing her stance beside it leaves
// the minimap as it is.
#include "ClientDemoFixture.h"

#include <QImage>

namespace {

class ClientWorldMinimapZoomTest : public clienttest::ClientDemoFixture {
protected:
    // Whether the grab shows, at this many pixels per field, the square's
    // stones south-west of the player and the grass east of the square.
    // Drawn at another zoom these pixels fall on other fields: the path
    // north of her at two pixels, the bench or the unseen south at others.
    bool showsTheSquareAt(const QImage &grab, int pixelsPerField)
    {
        return !grab.isNull() &&
            grab.pixel(minimapPixelOf(VillageX + 19, VillageY + 31, pixelsPerField)) ==
            MinimapCobblestone.rgb() &&
            grab.pixel(minimapPixelOf(VillageX + 27, VillageY + 29, pixelsPerField)) == MinimapGrass.rgb();
    }

    // Waits until the minimap draws the square at this many pixels per field.
    ::testing::AssertionResult showsPixelsPerField(int pixelsPerField)
    {
        QImage grab;
        if (waitUntil([&] {
                grab = grabWindow();
                return showsTheSquareAt(grab, pixelsPerField);
            }))
            return ::testing::AssertionSuccess();
        QStringList shown;
        for (const int candidate : { 1, 2, 4 }) {
            if (showsTheSquareAt(grab, candidate))
                shown << QString::number(candidate);
        }
        return ::testing::AssertionFailure()
            << "the minimap shows the square at " << (shown.isEmpty() ? "no" : shown.join('/').toStdString())
            << " pixels per field, not " << pixelsPerField;
    }

    void zoom(const char *button) { ASSERT_EQ(click(QLatin1String(button)), QStringLiteral("ok")) << button; }

    void enterAgain()
    {
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Mira Stonehand"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("minimapCrosshair")); }))
            << m_output.toStdString();
    }
};

TEST_F(ClientWorldMinimapZoomTest, TheZoomTheMinimapWasGivenComesBackAtTheNextLogin)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsPixelsPerField(1)) << "a new character's minimap starts at one pixel per field";

    // In twice and out once: two pixels per field.
    zoom("minimapZoomInButton");
    ASSERT_TRUE(showsPixelsPerField(2));
    zoom("minimapZoomInButton");
    ASSERT_TRUE(showsPixelsPerField(4));
    zoom("minimapZoomOutButton");
    ASSERT_TRUE(showsPixelsPerField(2));

    enterAgain();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsPixelsPerField(2)) << "after a logout to the character list";

    // Her stance is kept beside the zoom in the character's options; a
    // change of it leaves the minimap's zoom alone.
    ASSERT_EQ(click(QStringLiteral("defensiveButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("defensiveButton checked")) == "true"; }));
    EXPECT_TRUE(showsPixelsPerField(2)) << "after a change of stance";

    // A zoom changed in a later session is the one the next login shows.
    zoom("minimapZoomInButton");
    ASSERT_TRUE(showsPixelsPerField(4));
    enterAgain();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsPixelsPerField(4)) << "after the second logout";
}

} // namespace

/*
 * Checks how images are registered under a number, loaded and placed, and what the texture creator
 * does without a scene graph. The image tests write their own files into a temporary folder,
 * register them and ask for them back. An image is a horizontal strip of square cells, so its
 * height alone gives the size of one symbol.
 */
#include "sprites/resources/TResourceSpritesManager.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using dravo::sprites::TQtTextureAtlasTextureCreator;
using dravo::sprites::TResourceSpritesManager;

TEST(ResourceSpritesManagerTest, KeepsEachImageWithTheSizeOfOneCellAndItsPath)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("marker.png");
    // A strip of three 16 x 16 symbols.
    QImage marker(48, 16, QImage::Format_ARGB32);
    marker.fill(Qt::green);
    ASSERT_TRUE(marker.save(path));

    TResourceSpritesManager manager;
    manager.registerResourceImage(2, path);
    // Registering a path that does not exist has to succeed. The failure shows up later, in the
    // image that is returned.
    manager.registerResourceImage(3, directory.filePath("missing.png"));

    const TResourceSpritesManager::TStaticImage &loaded = manager.getStaticImage(2);
    // The cell is 16 x 16 because the strip is 16 high. The pixel checked next is the last one of
    // the third symbol, so the whole strip has to be kept, not just its first cell.
    EXPECT_EQ(loaded.size, QSize(16, 16));
    EXPECT_EQ(loaded.image.pixel(47, 15), QColor(Qt::green).rgba());
    EXPECT_EQ(loaded.resourcePath, path);
    // An unreadable file is still registered, as a null image.
    EXPECT_TRUE(manager.getStaticImage(3).image.isNull());
    // An unknown number is an error, unlike a known number whose file cannot be read.
    EXPECT_THROW(manager.getStaticImage(4), std::out_of_range);
}

TEST(ResourceSpritesManagerTest, IconRectangleIsOneCellCentredOnThePoint)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("icon.png");
    // Three cells of 11 x 11. The odd side is chosen on purpose for the rounding: half of 11
    // counts as 5.
    ASSERT_TRUE(QImage(33, 11, QImage::Format_ARGB32).save(path));
    TResourceSpritesManager manager;
    manager.registerResourceImage(7, path);

    // Halves are whole pixels and the corner is cut toward zero.
    EXPECT_EQ(manager.staticImageRectCenteredAt(7, QPointF(100.0, 50.0)), QRect(95, 45, 11, 11));
    // 100.9 - 5 = 95.9 becomes 95, and 50.5 - 5 = 45.5 becomes 45, so the fractions do not move
    // the icon.
    EXPECT_EQ(manager.staticImageRectCenteredAt(7, QPointF(100.9, 50.5)), QRect(95, 45, 11, 11));
    // Near the origin the corner goes negative, 2 - 5 = -3 and 3 - 5 = -2, and is not held at
    // zero.
    EXPECT_EQ(manager.staticImageRectCenteredAt(7, QPointF(2.0, 3.0)), QRect(-3, -2, 11, 11));
    EXPECT_THROW(manager.staticImageRectCenteredAt(8, QPointF()), std::out_of_range);
    EXPECT_THROW(manager.getStaticImage(8), std::out_of_range);
}

// The start does not wait for images only the game screen draws: each is read
// on its first use, and threads using it first at the same moment read it
// once and all see that one image.
TEST(ResourceSpritesManagerTest, AnImageIsReadOnItsFirstUseAndOnceForAllThreads)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("late.png");
    TResourceSpritesManager manager;
    // The file does not exist at this point. A manager that read it here would keep a null image,
    // and the checks of size and pixel below would fail.
    manager.registerResourceImage(5, path);
    // Written only after the registration.
    QImage strip(20, 10, QImage::Format_ARGB32);
    strip.fill(Qt::blue);
    ASSERT_TRUE(strip.save(path));

    // Every thread writes its own slot, so the array needs no lock. The slots are read after all
    // threads have been joined.
    std::array<const TResourceSpritesManager::TStaticImage *, 4> seen {};
    std::vector<std::thread> users;
    for (std::size_t user = 0; user < seen.size(); ++user)
        users.emplace_back([&manager, &seen, user] { seen[user] = &manager.getStaticImage(5); });
    for (std::thread &user : users)
        user.join();
    // Equal addresses show that the threads share one stored image and did not load a copy each.
    for (const TResourceSpritesManager::TStaticImage *pImage : seen)
        EXPECT_EQ(pImage, seen.front());
    EXPECT_EQ(seen.front()->size, QSize(10, 10));
    EXPECT_EQ(seen.front()->image.pixel(19, 9), QColor(Qt::blue).rgba());
}

TEST(ResourceSpritesManagerTest, BuiltInResourcesAreNumberedTwoToNine)
{
    const auto &resources = TResourceSpritesManager::builtInResources();
    // An assertion, since the checks below rely on the list's length, and back() needs it not to
    // be empty.
    ASSERT_EQ(resources.size(), 8U);
    for (std::size_t i = 0; i < resources.size(); ++i)
        EXPECT_EQ(resources[i].first, static_cast<int>(i) + 2);
    EXPECT_EQ(resources.back().second, ":images/icon-map-house-status.png");
}

TEST(TextureCreatorTest, WindowWithoutSceneGraphMakesNoTexture)
{
    // The window is never shown, so it has no scene graph to make textures with. The image is
    // valid and filled, so the empty results come from the window and not from the picture.
    QQuickWindow window;
    TQtTextureAtlasTextureCreator creator(&window);
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    EXPECT_FALSE(creator.createTextureFromImage(image));
    EXPECT_FALSE(creator.createNonAtlasTextureFromImage(image));
}

} // namespace

#include "sprites/resources/TResourceSpritesManager.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::sprites::TQtTextureAtlasTextureCreator;
using dravo::sprites::TResourceSpritesManager;

TEST(ResourceSpritesManagerTest, KeepsEachImageWithItsSizeAndPath)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath("marker.png");
    QImage marker(11, 7, QImage::Format_ARGB32);
    marker.fill(Qt::green);
    ASSERT_TRUE(marker.save(path));

    TResourceSpritesManager manager;
    manager.registerResourceImage(2, path);
    manager.registerResourceImage(3, directory.filePath("missing.png"));

    const TResourceSpritesManager::TStaticImage &loaded = manager.getStaticImage(2);
    EXPECT_EQ(loaded.size, QSize(11, 7));
    EXPECT_EQ(loaded.image.pixel(10, 6), QColor(Qt::green).rgba());
    EXPECT_EQ(loaded.resourcePath, path);
    // An unreadable file is still registered, as a null image.
    EXPECT_TRUE(manager.getStaticImage(3).image.isNull());
    EXPECT_THROW(manager.getStaticImage(4), std::out_of_range);
}

TEST(ResourceSpritesManagerTest, BuiltInResourcesAreNumberedTwoToNine)
{
    const auto &resources = TResourceSpritesManager::builtInResources();
    ASSERT_EQ(resources.size(), 8U);
    for (std::size_t i = 0; i < resources.size(); ++i)
        EXPECT_EQ(resources[i].first, static_cast<int>(i) + 2);
    EXPECT_EQ(resources.back().second, ":images/icon-map-house-status.png");
}

TEST(TextureCreatorTest, WindowWithoutSceneGraphMakesNoTexture)
{
    QQuickWindow window;
    TQtTextureAtlasTextureCreator creator(&window);
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    EXPECT_FALSE(creator.createTextureFromImage(image));
    EXPECT_FALSE(creator.createNonAtlasTextureFromImage(image));
}

} // namespace

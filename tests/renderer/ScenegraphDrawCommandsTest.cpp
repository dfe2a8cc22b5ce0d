/*
 * Tests the tree of draw commands that describes a frame: sprites and rectangles as leaves,
 * cameras and opacity groups as containers. Commands draw their ids from one running counter, and
 * clones keep the id of their source. Comparing two structures relies on this, because leaves
 * count as equal only when their ids match. The remaining tests check that cloning keeps the data,
 * that an appearance instance sprite turns into a plain sprite, and that image commands get the
 * right target rectangle.
 */
#include "renderer/drawcommands/ScenegraphDrawCommands.h"

#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "sprites/identifiers/TImageResourceSpriteIdentifier.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::renderer;
using dravo::sprites::TImageResourceSpriteIdentifier;
using dravo::testsupport::TSolidColorSpriteInfo;

// Two calls give commands with the same data but different ids; use clone() where the id has to
// match.
std::unique_ptr<TSpriteScenegraphDrawCommand> makeSprite(const QRect &rect = QRect(0, 0, 32, 32))
{
    return std::make_unique<TSpriteScenegraphDrawCommand>(
        TImageResourceSpriteIdentifier(QStringLiteral(":/a.png"), QRect(0, 0, 8, 8)), rect);
}

// A camera over an opacity group over a sprite and a rectangle, plus a plain sprite.
std::unique_ptr<TScenegraphDrawCommandWithChilds> makeTree()
{
    // Each container is filled before it is moved into its parent, since the local pointer is
    // empty afterwards.
    auto pRoot = makeDrawCommandWithChilds();
    auto pCamera = std::make_unique<TCameraScenegraphDrawCommand>(QMatrix4x4());
    auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
    pOpacity->addChild(makeSprite());
    pOpacity->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::red, QRectF(1, 2, 3, 4)));
    pCamera->addChild(std::move(pOpacity));
    pRoot->addChild(std::move(pCamera));
    pRoot->addChild(makeSprite());
    return pRoot;
}

TEST(ScenegraphDrawCommandsTest, EveryNewCommandTakesTheNextIdAndCopiesKeepTheirs)
{
    // Reading the next id does not use it up: the container made below gets exactly this value.
    // The counter is shared with other tests in the program, so the test counts from here and not
    // from a fixed number.
    const auto first = nextScenegraphDrawCommandId();
    auto pContainer = makeDrawCommandWithChilds();
    auto pSprite = makeSprite();
    TColoredRectangleScenegraphDrawCommand rectangle(Qt::blue, QRectF());
    EXPECT_EQ(pContainer->id(), static_cast<int>(first));
    EXPECT_EQ(pSprite->id(), static_cast<int>(first + 1));
    EXPECT_EQ(rectangle.id(), static_cast<int>(first + 2));

    auto pClone = pSprite->clone();
    EXPECT_EQ(pClone->id(), pSprite->id());
    // Three new commands used three ids and the clone used none.
    EXPECT_EQ(nextScenegraphDrawCommandId(), first + 3);
}

TEST(ScenegraphDrawCommandsTest, StructureComparesKindsCountsAndLeafIdsOnly)
{
    auto pSprite = makeSprite();
    auto pTwin = makeSprite();
    EXPECT_FALSE(pSprite->hasSameStructure(*pTwin)) << "identical data, other id";
    EXPECT_TRUE(pSprite->hasSameStructure(*pSprite->clone()));

    // Containers with other ids and matrices but the same leaves.
    auto pLeaf = makeSprite();
    // The two cameras differ in id and matrix, and neither may matter: containers are compared by
    // kind and children, so changing a matrix does not count as a new structure.
    TCameraScenegraphDrawCommand a { QMatrix4x4() };
    QMatrix4x4 scaled;
    scaled.scale(2);
    TCameraScenegraphDrawCommand b(scaled);
    // A container takes over its child, so both get a clone of the same leaf; the shared id is
    // what makes the leaves match.
    a.addChild(pLeaf->clone());
    b.addChild(pLeaf->clone());
    EXPECT_TRUE(a.hasSameStructure(b));

    TOpacityScenegraphDrawCommand opacity(1.0f);
    opacity.addChild(pLeaf->clone());
    EXPECT_FALSE(a.hasSameStructure(opacity)) << "camera against opacity";
    EXPECT_FALSE(a.hasSameStructure(*pLeaf)) << "container against leaf";
    EXPECT_FALSE(pLeaf->hasSameStructure(a));

    // b now has two leaves against one in a, and the first leaf still matches, so only the count
    // can tell them apart.
    b.addChild(pLeaf->clone());
    EXPECT_FALSE(a.hasSameStructure(b)) << "other child count";

    EXPECT_TRUE(TScenegraphDrawCommandWithChilds().hasSameStructure(TScenegraphDrawCommandWithChilds()));
}

TEST(ScenegraphDrawCommandsTest, ACloneIsTheSameTreeWithTheSameIdsAndData)
{
    auto pTree = makeTree();
    auto pClone = pTree->clone();
    // The casts below are unchecked and rely on this shape, so a mismatch has to end the test
    // here.
    ASSERT_TRUE(pClone->hasSameStructure(*pTree));
    EXPECT_EQ(pClone->id(), pTree->id());

    const auto &children = static_cast<const TScenegraphDrawCommandWithChilds &>(*pClone).children();
    ASSERT_EQ(children.size(), 2u);
    ASSERT_EQ(children[0]->commandKind(), DRAW_COMMAND_CAMERA);
    const auto &camera = static_cast<const TCameraScenegraphDrawCommand &>(*children[0]);
    // Children keep the order in which they were added: the opacity group is the camera's only
    // child, and the rectangle is the group's second.
    const auto &opacity = static_cast<const TOpacityScenegraphDrawCommand &>(*camera.children()[0]);
    EXPECT_FLOAT_EQ(opacity.opacity(), 0.5f);
    const auto &rectangle =
        static_cast<const TColoredRectangleScenegraphDrawCommand &>(*opacity.children()[1]);
    EXPECT_EQ(rectangle.color(), QColor(Qt::red));
    EXPECT_EQ(rectangle.rect(), QRectF(1, 2, 3, 4));
}

TEST(ScenegraphDrawCommandsTest, AnAppearanceInstanceSpriteClonesIntoAPlainSpriteWithTheSameData)
{
    dravo::worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact element;
    element.m_pSpriteInfo = std::make_shared<TSolidColorSpriteInfo>(Qt::green, QSize(64, 32));
    element.m_X = 100;
    element.m_Y = -20;
    TAppearanceInstanceSpriteScenegraphDrawCommand command(element);
    command.setHighlightKind(2);
    command.setSmoothTextureFiltering(true);
    // The element supplies only the position; width and height come from the sprite, here 64 x 32.
    // A negative position is kept as it is.
    EXPECT_EQ(command.targetRect(), QRect(100, -20, 64, 32));
    EXPECT_EQ(computeSpriteTargetRect(element), QRect(100, -20, 64, 32));

    auto pClone = command.clone();
    ASSERT_EQ(pClone->commandKind(), DRAW_COMMAND_SPRITE);
    const auto &sprite = static_cast<const TSpriteScenegraphDrawCommand &>(*pClone);
    // The kind says only that it is some sprite command; typeid also rules out a subclass, such as
    // the instance command itself.
    EXPECT_EQ(typeid(sprite), typeid(TSpriteScenegraphDrawCommand));
    EXPECT_EQ(sprite.targetRect(), command.targetRect());
    EXPECT_EQ(sprite.highlightKind(), 2);
    EXPECT_TRUE(sprite.smoothTextureFiltering());
    EXPECT_DOUBLE_EQ(sprite.opacity(), 1.0);
    EXPECT_TRUE(sprite.spriteIdentifier().equals(*element.m_pSpriteInfo));
    // The clone holds its own copy of the identifier, equal in content, and so does not point into
    // the command it was made from.
    EXPECT_NE(&sprite.spriteIdentifier(), &command.spriteIdentifier());
}

TEST(ScenegraphDrawCommandsTest, ImageResourceCommandsAreSizedByTheSourceAndCentredOnRequest)
{
    const QRect source(0, 0, 17, 9);
    auto pCentred =
        createImageResourceSpriteDrawCommand(QStringLiteral(":/x.png"), source, QPointF(100.0, 50.0), true);
    // Half of 17 x 9 is 8.5 x 4.5, so the corner falls on (91.5, 45.5) and is rounded to (92, 46).
    // QRect takes its second corner as inclusive: 92 + 17 - 1 = 108 and 46 + 9 - 1 = 54.
    EXPECT_EQ(pCentred->targetRect(), QRect(QPoint(92, 46), QPoint(108, 54)));
    auto pPlain =
        createImageResourceSpriteDrawCommand(QStringLiteral(":/x.png"), source, QPointF(100.0, 50.0), false);
    // Without centring the point is the top-left corner, and the inclusive bottom right is 100 +
    // 16 and 50 + 8.
    EXPECT_EQ(pPlain->targetRect(), QRect(QPoint(100, 50), QPoint(116, 58)));
    const auto &identifier = static_cast<const TImageResourceSpriteIdentifier &>(pPlain->spriteIdentifier());
    EXPECT_EQ(identifier.getResourcePath(), QStringLiteral(":/x.png"));
    EXPECT_EQ(identifier.getSourceRect(), source);
}

} // namespace

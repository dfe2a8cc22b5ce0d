#include "qmlcomponents/nodes/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/TFakeTextureCreator.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTexture.h"
#include "renderer/texture/TSpriteTextureProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::qmlcomponents;
using namespace dravo::renderer;
using dravo::testing::TFakeTextureCreator;
using dravo::testing::TSolidColorSpriteInfo;
using dravo::testing::TSolidColorSpriteResolver;

std::unique_ptr<TSpriteScenegraphDrawCommand> sprite(QColor color, QPoint at, int highlightKind = 0)
{
    auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(
        TSolidColorSpriteInfo(color), QRect(at, QSize(32, 32)));
    pCommand->setHighlightKind(highlightKind);
    return pCommand;
}

std::unique_ptr<IScenegraphDrawCommand> rowOfSprites(int count, int highlightedIndex = -1)
{
    auto pRoot = makeDrawCommandWithChilds();
    for (int i = 0; i < count; ++i)
        pRoot->addChild(sprite(QColor(i, 0, 0), QPoint(32 * i, 0), i == highlightedIndex ? 2 : 0));
    return pRoot;
}

std::vector<QSGNode *> childrenOf(QSGNode *pNode)
{
    std::vector<QSGNode *> children;
    for (QSGNode *pChild = pNode ? pNode->firstChild() : nullptr; pChild; pChild = pChild->nextSibling())
        children.push_back(pChild);
    return children;
}

struct NodeFixture : ::testing::Test {
    std::shared_ptr<TFakeTextureCreator> pCreator = std::make_shared<TFakeTextureCreator>();
    std::shared_ptr<TSolidColorSpriteResolver> pResolver = std::make_shared<TSolidColorSpriteResolver>();
    TSpriteTextureProvider provider { pCreator, pResolver };
    TQSGScenegraphDrawCommandsNode root { &provider };

    bool sync(const std::unique_ptr<IScenegraphDrawCommand> &pTree)
    {
        return root.synchronizeNodesWithDrawCommands(pTree);
    }
    QSGNode *tree() { return root.firstChild(); }
};

TEST_F(NodeFixture, ASteadyTreeReusesEveryNodeAndAsksForNoFrame)
{
    EXPECT_FALSE(sync(rowOfSprites(5)));
    const auto first = childrenOf(tree());
    ASSERT_EQ(first.size(), 5u);
    EXPECT_FALSE(sync(rowOfSprites(5)));
    EXPECT_EQ(childrenOf(tree()), first);
    for (int kind = NODE_KIND_WITH_CHILDREN; kind <= NODE_KIND_COLORED_RECTANGLE; ++kind)
        EXPECT_EQ(root.pooledNodeCount(kind), 0u) << kind;

    const auto *pSprite = static_cast<TQSGSpriteNode *>(first[3]);
    EXPECT_EQ(pSprite->rect(), QRectF(96, 0, 32, 32));
    EXPECT_EQ(pSprite->texture(), pSprite->spriteTexture()->m_pTexture.get());
    EXPECT_EQ(pCreator->m_Uploads, 5);
}

TEST_F(NodeFixture, NodesLeavingTheTreeWaitInThePoolOfTheirExactClass)
{
    sync(rowOfSprites(8, 2));
    const auto eight = childrenOf(tree());
    auto *pHighlighted = static_cast<TQSGHighlightedSpriteNode *>(eight[2]);
    EXPECT_EQ(scenegraphNodeKind(pHighlighted), NODE_KIND_HIGHLIGHTED_SPRITE);

    // Five commands where eight nodes stood: the last three go back, the highlighted one too.
    EXPECT_FALSE(sync(rowOfSprites(5)));
    EXPECT_EQ(childrenOf(tree()).size(), 5u);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 3u);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_HIGHLIGHTED_SPRITE), 1u);
    EXPECT_EQ(pHighlighted->highlightState().texture, nullptr);
    EXPECT_TRUE(pHighlighted->spriteTexture()) << "the entry stays until the node is reused";

    // Eight again: the pooled nodes come back, nothing new is made.
    sync(rowOfSprites(8, 2));
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 1u)
        << "one sprite node took the highlighted place back";
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_HIGHLIGHTED_SPRITE), 0u);
    EXPECT_EQ(childrenOf(tree())[2], pHighlighted);

    // An empty root hands back the whole tree.
    EXPECT_FALSE(sync(nullptr));
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_WITH_CHILDREN), 1u);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 8u);
}

TEST_F(NodeFixture, AKindChangeSwapsTheNodeInPlaceAndResetsTheSpriteNode)
{
    sync(rowOfSprites(3));
    auto *pSpriteNode = static_cast<TQSGSpriteNode *>(childrenOf(tree())[1]);

    auto pRoot = makeDrawCommandWithChilds();
    pRoot->addChild(sprite(QColor(0, 0, 0), QPoint(0, 0)));
    pRoot->addChild(
        std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::yellow, QRectF(32, 0, 32, 32)));
    pRoot->addChild(sprite(QColor(2, 0, 0), QPoint(64, 0)));
    std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pRoot);
    sync(pTree);

    const auto children = childrenOf(tree());
    ASSERT_EQ(children.size(), 3u);
    ASSERT_EQ(scenegraphNodeKind(children[1]), NODE_KIND_COLORED_RECTANGLE);
    EXPECT_EQ(static_cast<QSGSimpleRectNode *>(children[1])->color(), QColor(Qt::yellow));
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 1u);
    EXPECT_FALSE(pSpriteNode->spriteTexture());
    EXPECT_EQ(pSpriteNode->targetRect(), QRect());
}

TEST_F(NodeFixture, ASpriteWithoutTextureKeepsThePreviousNodeAndAsksForAnotherFrame)
{
    sync(rowOfSprites(2));
    const auto before = childrenOf(tree());
    pResolver->m_Unavailable = true;
    auto pRoot = makeDrawCommandWithChilds();
    pRoot->addChild(sprite(QColor(0, 0, 0), QPoint(0, 0)));
    pRoot->addChild(sprite(Qt::blue, QPoint(32, 0)));
    std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pRoot);
    EXPECT_TRUE(sync(pTree));
    EXPECT_EQ(childrenOf(tree()), before);
    EXPECT_EQ(static_cast<TQSGSpriteNode *>(before[1])->rect(), QRectF(32, 0, 32, 32));
}

TEST_F(NodeFixture, HighlightedSpritesAlwaysAskForTheNextFrame)
{
    highlightPulseOpacity = 0.5f;
    EXPECT_TRUE(sync(rowOfSprites(2, 1)));
    const auto &state = static_cast<TQSGHighlightedSpriteNode *>(childrenOf(tree())[1])->highlightState();
    EXPECT_EQ(state.highlightColor.rgb(), QColor(255, 0, 0).rgb());
    EXPECT_NEAR(state.highlightColor.alphaF(), 0.5, 0.01);
    EXPECT_EQ(state.positionAndSize, QRectF(32, 0, 32, 32));
    EXPECT_NE(state.texture, nullptr);
    EXPECT_TRUE(sync(rowOfSprites(2, 1)));
}

TEST_F(NodeFixture, ReplacingAChildKeepsItsPlaceAmongItsSiblings)
{
    QSGNode parent;
    auto *pA = new QSGNode;
    auto *pB = new TQSGSpriteNode;
    auto *pC = new QSGNode;
    parent.appendChildNode(pA);
    parent.appendChildNode(pB);
    parent.appendChildNode(pC);
    auto *pNew = new TQSGOpacityNode;
    EXPECT_EQ(root.replaceChildNode(&parent, pB, pNew), pNew);
    EXPECT_EQ(childrenOf(&parent), (std::vector<QSGNode *> { pA, pNew, pC }));
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 1u);

    // Without a replacement the former next sibling takes the place; a foreign node is deleted.
    EXPECT_EQ(root.replaceChildNode(&parent, pA, nullptr), pNew);
    EXPECT_EQ(childrenOf(&parent), (std::vector<QSGNode *> { pNew, pC }));
}

} // namespace

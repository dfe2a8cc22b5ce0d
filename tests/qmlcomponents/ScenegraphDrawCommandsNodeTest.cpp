/*
 * Feeds successive draw command trees to a scene graph root node and checks which nodes it keeps,
 * swaps or pools, what they draw, and when it asks for another frame. The fixture supplies a
 * texture creator that counts uploads and a resolver that can be made to fail, both behind one
 * texture provider. Nodes, pools and cached textures outlive a single sync, so the tests sync
 * several times and look at what carried over. The longest test compares a root with many frames
 * behind it to a new root given the same commands.
 */
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "qmlcomponents/nodes/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/TFakeTextureCreator.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTexture.h"
#include "renderer/texture/TSpriteTextureProvider.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace dravo::qmlcomponents;
using namespace dravo::renderer;
using dravo::testsupport::TFakeTextureCreator;
using dravo::testsupport::TSolidColorSpriteInfo;
using dravo::testsupport::TSolidColorSpriteResolver;

// The colour is the picture's identity: two sprites of equal colour share one cached texture, and
// a new colour means a new upload.
std::unique_ptr<TSpriteScenegraphDrawCommand> sprite(QColor color, QPoint at, int highlightKind = 0)
{
    auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(
        TSolidColorSpriteInfo(color), QRect(at, QSize(32, 32)));
    pCommand->setHighlightKind(highlightKind);
    return pCommand;
}

// Sprite i has its own colour (i, 0, 0) and stands at x = 32 * i, so sprite 3 starts at 96. The
// default index of -1 matches no sprite, which leaves the row without a highlight.
std::unique_ptr<IScenegraphDrawCommand> rowOfSprites(int count, int highlightedIndex = -1)
{
    auto pRoot = makeDrawCommandWithChilds();
    for (int i = 0; i < count; ++i)
        pRoot->addChild(sprite(QColor(i, 0, 0), QPoint(32 * i, 0), i == highlightedIndex ? 2 : 0));
    return pRoot;
}

// A null node gives an empty list, so the result of tree() can be passed even when the root has no
// child.
std::vector<QSGNode *> childrenOf(QSGNode *pNode)
{
    std::vector<QSGNode *> children;
    for (QSGNode *pChild = pNode ? pNode->firstChild() : nullptr; pChild; pChild = pChild->nextSibling())
        children.push_back(pChild);
    return children;
}

// Switches the process-wide graphics backend for one scope. The destructor puts the old value back
// even when a failed ASSERT leaves the test early, so later tests are not affected.
struct BackendScope {
    explicit BackendScope(int value) { graphicsBackendValue = value; }
    ~BackendScope() { graphicsBackendValue = m_Previous; }
    // This initialiser runs before the constructor body, so it reads the old backend before the
    // body overwrites it.
    const int m_Previous = graphicsBackendValue;
};

// The member order matters: the provider is built from the creator and the resolver, and the root
// holds a pointer to the provider. Destruction runs in reverse, so the root goes while its
// provider still exists.
struct NodeFixture : ::testing::Test {
    std::shared_ptr<TFakeTextureCreator> pCreator = std::make_shared<TFakeTextureCreator>();
    std::shared_ptr<TSolidColorSpriteResolver> pResolver = std::make_shared<TSolidColorSpriteResolver>();
    TSpriteTextureProvider provider { pCreator, pResolver };
    TQSGScenegraphDrawCommandsNode root { &provider };

    // Returns true when the root wants another frame. A tree built in the argument is gone once
    // the calling statement ends, so nodes cannot rely on its commands afterwards.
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
    // The second tree is equal in content but made of new command objects, so reuse cannot depend
    // on the address of a command.
    EXPECT_FALSE(sync(rowOfSprites(5)));
    EXPECT_EQ(childrenOf(tree()), first);
    // The loop needs the kind values to be consecutive between these two constants; a kind
    // numbered outside them would not be checked.
    for (int kind = NODE_KIND_WITH_CHILDREN; kind <= NODE_KIND_COLORED_RECTANGLE; ++kind)
        EXPECT_EQ(root.pooledNodeCount(kind), 0u) << kind;

    const auto *pSprite = static_cast<TQSGSpriteNode *>(first[3]);
    EXPECT_EQ(pSprite->rect(), QRectF(96, 0, 32, 32));
    EXPECT_EQ(pSprite->texture(), pSprite->spriteTexture()->m_pTexture.get());
    // Five different colours make five uploads in the first sync, and the second sync adds none.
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
    // Place 2 needed a plain node while this pool was still empty, so a new one was made. Only
    // then did places 5 to 7 give theirs back, which leaves three here and not two.
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 3u);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_HIGHLIGHTED_SPRITE), 1u);
    EXPECT_EQ(pHighlighted->highlightState().texture, nullptr);
    EXPECT_TRUE(pHighlighted->spriteTexture()) << "the entry stays until the node is reused";

    // Eight again: the pooled nodes come back, nothing new is made.
    sync(rowOfSprites(8, 2));
    // Place 2 gives its plain node back, which makes four, and places 5 to 7 then take three of
    // them.
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 1u)
        << "one sprite node took the highlighted place back";
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_HIGHLIGHTED_SPRITE), 0u);
    EXPECT_EQ(childrenOf(tree())[2], pHighlighted);

    // An empty root hands back the whole tree.
    EXPECT_FALSE(sync(nullptr));
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_WITH_CHILDREN), 1u);
    // Seven plain nodes come from the row and one was still waiting in the pool.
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
    // A displaced plain sprite node gives up its texture entry and its rectangle at once, unlike
    // the highlighted node in the test before, which keeps its entry while it waits.
    EXPECT_FALSE(pSpriteNode->spriteTexture());
    EXPECT_EQ(pSpriteNode->targetRect(), QRect());
}

TEST_F(NodeFixture, ASpriteWithoutTextureKeepsThePreviousNodeAndAsksForAnotherFrame)
{
    sync(rowOfSprites(2));
    const auto before = childrenOf(tree());
    // Only pictures not yet in the cache are affected. The first sprite repeats a colour from the
    // first sync and still resolves, so it is the blue one that makes the sync ask for another
    // frame.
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
    // rgb() leaves the alpha out, so hue and pulse opacity are checked apart. The opacity gets a
    // tolerance because a colour stores its channels as integers.
    EXPECT_EQ(state.highlightColor.rgb(), QColor(255, 0, 0).rgb());
    EXPECT_NEAR(state.highlightColor.alphaF(), 0.5, 0.01);
    EXPECT_EQ(state.positionAndSize, QRectF(32, 0, 32, 32));
    EXPECT_NE(state.texture, nullptr);
    // Nothing changed since the last sync, yet the answer is still true: a pulsing highlight needs
    // new frames as long as it is shown.
    EXPECT_TRUE(sync(rowOfSprites(2, 1)));
}

// A scene rebuilt from this each frame, as the items rebuild their commands:
// loose sprites and sprites in groups under a camera or an opacity command.
struct SceneSprite {
    QColor color;
    QPoint at;
    int highlightKind = 0;
    bool smooth = false;
    bool needsRepaint = false;
    bool asRectangle = false;
};

struct SceneGroup {
    int commandKind;
    std::vector<SceneSprite> sprites;
};

struct Scene {
    std::vector<SceneGroup> groups;
};

// Three groups of twelve sprites, in the order plain, camera, opacity; the tests below rely on the
// camera group having index 1. With i % 4 in the colour each group repeats four pictures, so
// sprites 1, 5 and 9 share one and a change to sprite 5 must leave the other two alone.
Scene steadyScene()
{
    Scene scene;
    for (int kind : { DRAW_COMMAND_WITH_CHILDS, DRAW_COMMAND_CAMERA, DRAW_COMMAND_OPACITY }) {
        SceneGroup group { kind, {} };
        for (int i = 0; i < 12; ++i)
            group.sprites.push_back({ QColor(10 * kind, i % 4, 0), QPoint(32 * i, 32 * kind) });
        scene.groups.push_back(group);
    }
    return scene;
}

std::unique_ptr<IScenegraphDrawCommand> buildTree(const Scene &scene)
{
    auto pRoot = makeDrawCommandWithChilds();
    for (const SceneGroup &group : scene.groups) {
        // The common base type lets the loop below fill plain, camera and opacity groups in the
        // same way.
        std::unique_ptr<TScenegraphDrawCommandWithChilds> pGroup;
        if (group.commandKind == DRAW_COMMAND_CAMERA) {
            QMatrix4x4 matrix;
            matrix.translate(5, 7);
            pGroup = std::make_unique<TCameraScenegraphDrawCommand>(matrix);
        } else if (group.commandKind == DRAW_COMMAND_OPACITY) {
            pGroup = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
        } else {
            pGroup = makeDrawCommandWithChilds();
        }
        for (const SceneSprite &spec : group.sprites) {
            if (spec.asRectangle) {
                pGroup->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(
                    spec.color, QRectF(spec.at, QSizeF(32, 32))));
                // A rectangle takes only colour and position; the highlight, smoothing and repaint
                // fields of the spec do not apply to it.
                continue;
            }
            auto pSprite = sprite(spec.color, spec.at, spec.highlightKind);
            pSprite->setSmoothTextureFiltering(spec.smooth);
            pSprite->setNeedsRepaint(spec.needsRepaint);
            pGroup->addChild(std::move(pSprite));
        }
        pRoot->addChild(std::move(pGroup));
    }
    return pRoot;
}

// Everything a node tree draws with, one line per node, depth first.
void describeNode(QSGNode *pNode, int depth, std::vector<std::string> &lines)
{
    // Two blanks per level put the nesting into the text, so trees with the same nodes in a
    // different structure do not compare equal.
    QString line = QString(depth * 2, QLatin1Char(' ')) + QString::number(scenegraphNodeKind(pNode));
    switch (scenegraphNodeKind(pNode)) {
    case NODE_KIND_TRANSFORM: {
        const QMatrix4x4 &matrix = static_cast<QSGTransformNode *>(pNode)->matrix();
        // Column 3 holds the translation, so the camera group built above reads 5 and 7.
        line += QStringLiteral(" matrix %1 %2").arg(matrix(0, 3)).arg(matrix(1, 3));
        break;
    }
    case NODE_KIND_OPACITY:
        line += QStringLiteral(" opacity %1").arg(static_cast<QSGOpacityNode *>(pNode)->opacity());
        break;
    case NODE_KIND_SPRITE:
    case NODE_KIND_HIGHLIGHTED_SPRITE: {
        const auto *pSprite = static_cast<TQSGSpriteNode *>(pNode);
        const QRectF rect = pSprite->rect();
        // The texture goes in as its address. Roots that share a provider should hold the very
        // same texture for the same picture, so a stale one shows up as a difference.
        line += QStringLiteral(" rect %1,%2 %3x%4 texture %5 filtering %6")
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(reinterpret_cast<quintptr>(pSprite->texture()), 0, 16)
                    .arg(pSprite->filtering());
        if (scenegraphNodeKind(pNode) == NODE_KIND_HIGHLIGHTED_SPRITE) {
            const auto &state = static_cast<const TQSGHighlightedSpriteNode *>(pSprite)->highlightState();
            line += QStringLiteral(" highlight %1 on %2")
                        .arg(state.highlightColor.name(QColor::HexArgb))
                        .arg(reinterpret_cast<quintptr>(state.texture), 0, 16);
        }
        break;
    }
    case NODE_KIND_COLORED_RECTANGLE: {
        const auto *pRectangle = static_cast<QSGSimpleRectNode *>(pNode);
        line += QStringLiteral(" %1 %2,%3")
                    .arg(pRectangle->color().name())
                    .arg(pRectangle->rect().x())
                    .arg(pRectangle->rect().y());
        break;
    }
    // Kinds without drawing data of their own leave only their number; their children follow
    // below.
    default:
        break;
    }
    lines.push_back(line.toStdString());
    for (QSGNode *pChild : childrenOf(pNode))
        describeNode(pChild, depth + 1, lines);
}

// Starts at the children, so the root passed in gets no line itself.
std::vector<std::string> describe(QSGNode *pRoot)
{
    std::vector<std::string> lines;
    for (QSGNode *pChild : childrenOf(pRoot))
        describeNode(pChild, 0, lines);
    return lines;
}

// Highlights are drawn by a shader, or on the software scene graph as tinted pictures.
template<typename T, std::size_t N>
std::vector<std::pair<int, const T &>> withEachBackend(const T (&cases)[N])
{
    // The pairs refer to the caller's array and do not copy it, so that array must outlive the
    // result. Eleven cases with two backends give twenty-two pairs.
    std::vector<std::pair<int, const T &>> product;
    for (const int backend : { GRAPHICS_BACKEND_OPENGL, GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH }) {
        for (const T &value : cases)
            product.emplace_back(backend, value);
    }
    return product;
}

TEST_F(NodeFixture, AChangeAfterManySteadyFramesShowsAsOnAFreshNode)
{
    struct Change {
        const char *name;
        std::function<void(Scene &)> apply;
    };
    // The written return type matters: without the reference the lambda would return a copy, and
    // the changes below would not reach the scene.
    const auto spriteOf = [](Scene &scene) -> SceneSprite & { return scene.groups[1].sprites[5]; };
    const Change changes[] = {
        { "another picture", [&](Scene &scene) { spriteOf(scene).color = Qt::blue; } },
        { "moved by a pixel", [&](Scene &scene) { spriteOf(scene).at += QPoint(1, 0); } },
        { "smooth filtering", [&](Scene &scene) { spriteOf(scene).smooth = true; } },
        { "highlighted", [&](Scene &scene) { spriteOf(scene).highlightKind = 2; } },
        { "asks for a repaint", [&](Scene &scene) { spriteOf(scene).needsRepaint = true; } },
        { "a rectangle instead", [&](Scene &scene) { spriteOf(scene).asRectangle = true; } },
        { "one sprite fewer",
            [](Scene &scene) {
                auto &sprites = scene.groups[1].sprites;
                sprites.erase(sprites.begin() + 5);
            } },
        { "one sprite more",
            [](Scene &scene) {
                auto &sprites = scene.groups[1].sprites;
                // Inserting in the middle moves the former sprites 5 to 11 up by one, so their
                // nodes meet other commands than before.
                sprites.insert(sprites.begin() + 5, SceneSprite { Qt::green, QPoint(1, 1) });
            } },
        { "the group under an opacity instead",
            [](Scene &scene) { scene.groups[1].commandKind = DRAW_COMMAND_OPACITY; } },
        // The camera node leaves one place and is taken from its pool for the next.
        { "the camera and the opacity swap their groups",
            [](Scene &scene) { std::swap(scene.groups[1].commandKind, scene.groups[2].commandKind); } },
        { "its picture changed in the cache",
            [&](Scene &scene) {
                // The scene itself stays the same here. Only the provider learns that the picture
                // is outdated, so nodes must notice it although their commands compare equal.
                provider.handleGameAction(
                    std::make_shared<dravo::input::TGameActionRemoveSpriteIdentifierFromCache>(
                        std::make_shared<TSolidColorSpriteInfo>(spriteOf(scene).color)));
            } },
    };
    for (const auto &[backend, change] : withEachBackend(changes)) {
        SCOPED_TRACE(change.name);
        SCOPED_TRACE(backend);
        const BackendScope backendScope(backend);
        // Each case starts with a new root, while the provider and its cached textures are shared
        // by all cases.
        TQSGScenegraphDrawCommandsNode steadyRoot(&provider);
        Scene scene = steadyScene();
        for (int frame = 0; frame < 30; ++frame)
            ASSERT_FALSE(steadyRoot.synchronizeNodesWithDrawCommands(buildTree(scene)));
        // The root's only child stands for the whole tree, and the second child of that is the
        // camera group. Its sprite nodes are noted before the change.
        const std::vector<QSGNode *> steadyNodes =
            childrenOf(steadyRoot.firstChild()->firstChild()->nextSibling());

        change.apply(scene);
        // The changed scene stays for some frames, so the records must follow the change too.
        for (int frame = 0; frame < 3; ++frame) {
            // The steady root goes first, so after a cache change it has to fetch the picture
            // itself and cannot profit from the fresh root's request.
            const bool updateRequired = steadyRoot.synchronizeNodesWithDrawCommands(buildTree(scene));
            TQSGScenegraphDrawCommandsNode freshRoot(&provider);
            EXPECT_EQ(updateRequired, freshRoot.synchronizeNodesWithDrawCommands(buildTree(scene))) << frame;
            EXPECT_EQ(describe(&steadyRoot), describe(&freshRoot)) << frame;
        }
        // Places can be compared only while the group kept its camera node and all twelve sprites:
        // one sprite fewer gives 11, one more gives 13, and the two group changes alter the kind.
        // Sprite 5 is left out as the one that changed.
        if (scene.groups[1].commandKind == DRAW_COMMAND_CAMERA && scene.groups[1].sprites.size() == 12) {
            const auto nodes = childrenOf(steadyRoot.firstChild()->firstChild()->nextSibling());
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (i != 5) {
                    EXPECT_EQ(nodes[i], steadyNodes[i]) << "an unchanged sprite keeps its node " << i;
                }
            }
        }
    }
}

TEST_F(NodeFixture, ATextureANodeLetsGoLivesUntilTheEndOfThatSync)
{
    // Outside the atlas of a graphics card the cache keeps textures only
    // weakly: what no node and no sync holds is gone.
    const BackendScope openGL(GRAPHICS_BACKEND_OPENGL);
    pCreator->m_AtlasFull = true;
    const auto row = [](QColor first, QColor second) {
        auto pRoot = makeDrawCommandWithChilds();
        pRoot->addChild(sprite(first, QPoint(0, 0)));
        pRoot->addChild(sprite(second, QPoint(32, 0)));
        return std::unique_ptr<IScenegraphDrawCommand>(std::move(pRoot));
    };
    sync(row(Qt::red, Qt::green));
    ASSERT_EQ(pCreator->m_Uploads, 2);

    // The first node lets red go, and the second, later in the same sync, still finds it.
    sync(row(Qt::blue, Qt::red));
    // Only blue is new. Had red been dropped as soon as the first node let it go, the second would
    // have uploaded it again and the count would be 4.
    EXPECT_EQ(pCreator->m_Uploads, 3);
    const auto nodes = childrenOf(tree());
    EXPECT_TRUE(isSameSpriteTextureIdentifier(
        *static_cast<TQSGSpriteNode *>(nodes[1])->spriteTexture()->m_pIdentifier,
        TSolidColorSpriteInfo(Qt::red)));

    // Green, let go by the second node in that sync, was released at its end.
    sync(row(Qt::green, Qt::red));
    // Red is still held by the second node and costs nothing; green has to be uploaded anew, which
    // makes 3 + 1.
    EXPECT_EQ(pCreator->m_Uploads, 4);
}

TEST_F(NodeFixture, ReplacingAChildKeepsItsPlaceAmongItsSiblings)
{
    // The parent lives on the stack and deletes the children still attached to it when the test
    // ends, so the nodes made with new need no cleanup here.
    QSGNode parent;
    auto *pA = new QSGNode;
    auto *pB = new TQSGSpriteNode;
    auto *pC = new QSGNode;
    parent.appendChildNode(pA);
    parent.appendChildNode(pB);
    parent.appendChildNode(pC);
    auto *pNew = new TQSGOpacityNode;
    // The return value is the node now standing in that place, from which a caller can go on to
    // the next sibling.
    EXPECT_EQ(root.replaceChildNode(&parent, pB, pNew), pNew);
    EXPECT_EQ(childrenOf(&parent), (std::vector<QSGNode *> { pA, pNew, pC }));
    EXPECT_EQ(root.pooledNodeCount(NODE_KIND_SPRITE), 1u);

    // Without a replacement the former next sibling takes the place; a foreign node is deleted.
    EXPECT_EQ(root.replaceChildNode(&parent, pA, nullptr), pNew);
    // pA no longer exists at this point, so the pointer must not be used any more.
    EXPECT_EQ(childrenOf(&parent), (std::vector<QSGNode *> { pNew, pC }));
}

} // namespace

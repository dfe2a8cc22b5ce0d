// The items that draw objects, outfits and effects outside the map, on the
// software scene graph with the generated appearances: what lands on which
// pixel, how the content is fitted into the item, and what is made anew when.
#include "SpritesheetImage.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "qmlcomponents/items/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/items/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTextureProvider.h"
#include "sprites/sprite/TSingleSprite.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"
#include "support/GeneratedAppearances.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using qmlcomponents::TAppearanceInstanceRenderer;
using qmlcomponents::TAppearanceInstanceRendererBase;
using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using qmlcomponents::TOutfitAppearanceInstanceQmlType;
using qmlcomponents::TSingleObjectAppearanceInstanceRenderer;
namespace ids = assetgenerator::generatedappearances;

// Every generated sprite is one solid colour that names its id.
class TGeneratedSpriteResolver : public sprites::TSpriteResolver {
public:
    // The base class gets two null pointers because the override below builds its sprite from the
    // info alone.
    TGeneratedSpriteResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
    }

    // The image has the size the info asks for and a single colour taken from the sprite ID, so
    // one pixel is enough to tell which sprite was drawn. colorOf() uses the same colour function
    // for the expected value.
    std::shared_ptr<sprites::TSprite> resolveSpritesheetSpriteInfo(
        const appearances::TSpritesheetAppearanceInstanceSpriteInfo &info) override
    {
        QImage image(info.getSpriteSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(assetgenerator::colorForSpriteID(info.getSpriteID()));
        return std::make_shared<sprites::TSingleSprite>(image);
    }
};

// Draws real QML items into a window that is driven by hand through a render control. A test makes
// items with create(), draws with frame(), and compares pixels with colorOf() or layouts with
// drawnRects(). Instances and draw commands are brought up to date by the frame steps, so a test
// has to run them before it looks at an item's storage.
class AppearanceInstanceRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The QML types must be known before create() compiles its first snippet.
        qmlcomponents::registerQmlTypes();
        m_Window.resize(96, 96);
        m_Window.contentItem()->setSize(QSizeF(96, 96));
        m_Window.setColor(Qt::black);
        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            std::make_shared<sprites::TQtTextureAtlasTextureCreator>(&m_Window),
            std::make_shared<TGeneratedSpriteResolver>());
        // The direct connection runs the provider's per-frame step inside the signal, before the
        // scene is drawn. The provider is the context object, so the connection ends with it.
        QObject::connect(
            &m_Window, &QQuickWindow::beforeRendering, m_pTextures.get(),
            [this] { m_pTextures->onBeforeRenderNewFrame(); }, Qt::DirectConnection);
        // These context names must be in place before an item is created. Without a storage
        // manager under its name, an item gets no storage and draws nothing.
        m_Engine.rootContext()->setContextProperty(
            QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        m_Engine.rootContext()->setContextProperty(
            QStringLiteral("AppearanceInstanceGenericStorageManager"), &m_Manager);
        m_RenderControl.initialize(nullptr);
    }

    // The scene graph's nodes go with the render control's invalidation, while
    // the items that made them are still there.
    void TearDown() override { m_RenderControl.invalidate(); }

    // Makes one item from a QML snippet and shows it in the window. Broken QML or a root object of
    // another class is recorded as a failure and gives null, so callers assert the result before
    // using it.
    template<typename TItem>
    TItem *create(const QByteArray &qml)
    {
        QQmlComponent component(&m_Engine);
        component.setData("import com.veltrak.qmlcomponents 1.0\n" + qml, QUrl());
        auto *pItem = qobject_cast<TItem *>(component.create());
        EXPECT_TRUE(pItem) << qPrintable(component.errorString());
        if (pItem) {
            // The parent item only places the item in the scene and does not own it. Ownership
            // lies with m_Items, and the returned pointer is valid until the fixture is destroyed.
            pItem->setParentItem(m_Window.contentItem());
            m_Items.emplace_back(pItem);
        }
        return pItem;
    }

    // Polishes, synchronises and renders one frame and returns what it shows.
    QImage frame()
    {
        // Marks the items dirty, so the sync asks them for their nodes again even if no property
        // has changed since the last frame.
        for (const auto &pItem : m_Items)
            pItem->update();
        // The order is fixed: polishing lays the items out, the sync carries the result into the
        // scene graph, and the grab draws that state.
        m_RenderControl.polishItems();
        m_RenderControl.sync();
        return m_RenderControl.grab();
    }

    // The colour the first picture of an object type shows.
    QColor colorOf(std::uint32_t objectTypeID) const
    {
        // A fresh instance from the same factory tells which sprite the type starts with, so the
        // tests need not know any sprite ID.
        const auto pInstance = m_Generated.pFactory->createObjectInstance(
            static_cast<std::uint16_t>(objectTypeID), worldmap::TWorldMapCoordinate(0, 0, 0), {});
        const auto &info = dynamic_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo &>(
            *pInstance->getCurrentSpriteInfo());
        return QColor::fromRgb(assetgenerator::colorForSpriteID(info.getSpriteID()));
    }

    // The sprites an item would draw now, as target rectangles in content pixels.
    static std::vector<QRect> drawnRects(TAppearanceInstanceRendererBase &item)
    {
        // The list stays empty when the item has no root command or the root is not a camera. A
        // child that is not a sprite command makes the reference cast throw std::bad_cast.
        std::vector<QRect> rects;
        const auto &pRoot = item.rootDrawCommand();
        if (const auto *pCamera = dynamic_cast<const renderer::TCameraScenegraphDrawCommand *>(pRoot.get())) {
            for (const auto &pChild : pCamera->children())
                rects.push_back(
                    dynamic_cast<const renderer::TSpriteScenegraphDrawCommand &>(*pChild).targetRect());
        }
        return rects;
    }

    // The order of the members matters. The manager is built from the factory above it and the
    // window from the render control. Destruction runs backwards, so the items go first, while the
    // textures, engine, window and manager they use still exist.
    TGeneratedAppearances m_Generated = makeGeneratedAppearances();
    appearances::TAppearanceInstanceGenericStoragesManager m_Manager { m_Generated.pFactory };
    QQuickRenderControl m_RenderControl;
    QQuickWindow m_Window { &m_RenderControl };
    QQmlEngine m_Engine;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

struct TFitCase {
    const char *name;
    int itemSize;
    float scaleFactor;
    // A pixel inside the drawn field and one that stays empty, if any.
    QPoint shown;
    // A null point means there is nothing to check. QPoint(0, 0) counts as null, so the top-left
    // pixel cannot be used as the empty one.
    QPoint empty;
};

class SingleObjectFitTest : public AppearanceInstanceRendererTest,
                            public ::testing::WithParamInterface<TFitCase> { };

TEST_P(SingleObjectFitTest, AWholeFieldObjectFillsItsFieldAtTheItemsScale)
{
    const TFitCase &row = GetParam();
    auto *pItem = create<TSingleObjectAppearanceInstanceRenderer>(
        QByteArrayLiteral("SingleObjecAppearanceInstanceRenderer { typeid: 100 }"));
    ASSERT_TRUE(pItem);
    pItem->setSize(QSizeF(row.itemSize, row.itemSize));
    pItem->setScaleFactor(row.scaleFactor);
    const QImage image = frame();
    EXPECT_EQ(image.pixelColor(row.shown), colorOf(ids::Ground));
    if (!row.empty.isNull()) {
        EXPECT_EQ(image.pixelColor(row.empty), QColor(Qt::black));
    }
    // The bounding rectangle is in content pixels: one field is 32 x 32 in every row, whatever the
    // item size and scale.
    EXPECT_EQ(pItem->completeBoundingRect(), QRect(0, 0, 32, 32));
}

// The drawn size is 32 times the scale, cut down to the item. "ShrunkToFit" would need 32 * 3 = 96
// pixels in an item of 32, so it falls back to scale 1: pixel 31 is the last one drawn and 33
// stays black. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, SingleObjectFitTest,
    ::testing::Values(TFitCase { "SameSize", 32, 1.0f, { 31, 31 }, { 33, 33 } },
        // Twice the size at twice the scale: no shrinking, the field fills the item.
        TFitCase { "DoubleAtDoubleScale", 64, 2.0f, { 63, 63 }, {} },
        // Natural size in the top-left quarter: a whole field is not centred.
        TFitCase { "LargerItem", 64, 1.0f, { 1, 1 }, { 40, 40 } },
        // Too large a scale shrinks to what fits, centred.
        TFitCase { "ShrunkToFit", 32, 3.0f, { 31, 31 }, { 33, 33 } }),
    [](const ::testing::TestParamInfo<TFitCase> &info) { return std::string(info.param.name); });

TEST_F(AppearanceInstanceRendererTest, ASingleObjectRefreshesOnceAPropertyReallyChanges)
{
    auto *pItem = create<TSingleObjectAppearanceInstanceRenderer>(
        QByteArrayLiteral("SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 3031; "
                          "cumulativeCount: 300 }"));
    ASSERT_TRUE(pItem);
    // The instance is made while the frame is prepared, so the storage can be looked at only after
    // this.
    frame();
    // A pile never holds more than a byte counts.
    ASSERT_EQ(pItem->storage()->m_Instances.size(), 1U);
    const auto pCoins = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(
        pItem->storage()->m_Instances.begin()->second);
    ASSERT_TRUE(pCoins);
    EXPECT_EQ(pCoins->getCount(), 255);

    QSignalSpy changes(pItem, &TSingleObjectAppearanceInstanceRenderer::propertyChanged);
    // Both values equal those given in the QML text, so neither setter may signal.
    pItem->setTypeID(3031);
    pItem->setCumulativeCount(300);
    EXPECT_EQ(changes.count(), 0);
    pItem->setTypeID(ids::StoneFloor);
    EXPECT_EQ(changes.count(), 1);
    // The ID keeps its low 16 bits: 65537 - 65536 = 1. That still differs from the value before,
    // so it counts as the second change.
    pItem->setDecoItemObjectID(65537);
    EXPECT_EQ(pItem->decoItemObjectID(), 1U);
    EXPECT_EQ(changes.count(), 2);

    EXPECT_EQ(frame().pixelColor(16, 16), colorOf(ids::StoneFloor));
    EXPECT_EQ(pItem->storage()->m_Instances.size(), 1U) << "the old instance went with the refresh";
}

TEST_F(AppearanceInstanceRendererTest, NothingIsDrawnForAnUnknownTypeOrWithoutTheStorageManager)
{
    auto *pUnknown = create<TSingleObjectAppearanceInstanceRenderer>(
        QByteArrayLiteral("SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 9999 }"));
    ASSERT_TRUE(pUnknown);
    // An unknown type is no error: the item has its storage but puts no instance in it, and so has
    // no draw command either.
    frame();
    EXPECT_TRUE(pUnknown->storage()->m_Instances.empty());
    EXPECT_EQ(pUnknown->rootDrawCommand(), nullptr);

    // The cast picks the QObject overload, as a bare nullptr would not name one. The first item
    // was created before this and keeps its storage; only the next one starts without a manager.
    m_Engine.rootContext()->setContextProperty(
        QStringLiteral("AppearanceInstanceGenericStorageManager"), static_cast<QObject *>(nullptr));
    auto *pAlone = create<TAppearanceInstanceRenderer>(QByteArrayLiteral(
        "AppearanceInstanceRenderer { width: 32; height: 32; appearanceInstances: [ObjectAppearanceInstance "
        "{ typeid: 100 }] }"));
    ASSERT_TRUE(pAlone);
    // Asking for an effect without a storage must be harmless. Type 100 would colour pixel (16,
    // 16) if anything were drawn.
    pAlone->showGraphicalEffect(ids::Sparkle, QPoint(0, 0));
    EXPECT_EQ(frame().pixelColor(16, 16), QColor(Qt::black));
    EXPECT_FALSE(pAlone->storage());
    EXPECT_TRUE(pAlone->completeBoundingRect().isNull());
}

TEST_F(AppearanceInstanceRendererTest, InfosAreDrawnWhereTheirPointsLieAndFittedOnRequest)
{
    auto *pItem = create<TAppearanceInstanceRenderer>(
        QByteArrayLiteral("AppearanceInstanceRenderer { width: 64; height: 64; appearanceInstances: ["
                          "ObjectAppearanceInstance { typeid: 100 }, "
                          "ObjectAppearanceInstance { typeid: 101; position: Qt.point(40, 40) }] }"));
    ASSERT_TRUE(pItem);
    QImage image = frame();
    // An object stands at its field's corner, whatever the point inside it.
    EXPECT_EQ(image.pixelColor(16, 16), colorOf(ids::Ground));
    // The point (40, 40) lies in the field that starts at (32, 32). Pixel (33, 33) would still be
    // black if the object were drawn at the point itself.
    EXPECT_EQ(image.pixelColor(33, 33), colorOf(ids::StoneFloor));
    EXPECT_EQ(pItem->completeBoundingRect(), QRect(0, 0, 64, 64));

    // Shrinking never enlarges beyond the scale factor.
    pItem->setSize(QSizeF(32, 32));
    // The content is 64 pixels wide and the item 32, so the fit allows 0.5 and the larger factor 2
    // does not apply. Each field shrinks to 16 pixels: the ground covers 0 to 15, the stone floor
    // 16 to 31.
    pItem->setScaleFactor(2.0f);
    pItem->setShrinkToFit(true);
    image = frame();
    EXPECT_EQ(image.pixelColor(8, 8), colorOf(ids::Ground));
    EXPECT_EQ(image.pixelColor(24, 24), colorOf(ids::StoneFloor));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::black));

    // Centred in 96 x 96 at scale 1: the content starts 16 pixels in.
    pItem->setShrinkToFit(false);
    pItem->setScaleFactor(1.0f);
    pItem->setSize(QSizeF(96, 96));
    pItem->setCenter(true);
    image = frame();
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(17, 17), colorOf(ids::Ground));
    // The second field covers 16 + 32 = 48 to 79, so this is the last pixel of the content.
    EXPECT_EQ(image.pixelColor(79, 79), colorOf(ids::StoneFloor));
}

// Fields are found by rounding down to a multiple of 32, also below zero: (40, 70) gives (32, 64)
// and (-1, -1) gives (-32, -32). Rounding towards zero would put the second object at (0, 0).
// Outfits skip this step and keep their exact point.
TEST_F(AppearanceInstanceRendererTest, OutfitsStandAtTheirPointAndObjectsAtTheirFieldsCorner)
{
    struct TRow {
        QPoint position;
        QPoint outfitCorner;
        QPoint objectCorner;
    };
    for (const TRow &row :
        { TRow { { 40, 70 }, { 40, 70 }, { 32, 64 } }, TRow { { -1, -1 }, { -1, -1 }, { -32, -32 } } }) {
        auto *pItem = create<TAppearanceInstanceRenderer>(
            QByteArrayLiteral("AppearanceInstanceRenderer { width: 96; height: 96 }"));
        ASSERT_TRUE(pItem);
        // The item is the QObject parent of both infos and deletes them with itself.
        auto *pOutfit = new TOutfitAppearanceInstanceQmlType(pItem);
        pOutfit->setTypeID(ids::Citizen);
        pOutfit->setPosition(row.position);
        auto *pObject = new TObjectAppearanceInstanceInfoQmlType(pItem);
        pObject->setTypeID(ids::Ground);
        pObject->setPosition(row.position);
        pItem->appendAppearanceInstance(pOutfit);
        pItem->appendAppearanceInstance(pObject);
        // Laid out only: an outfit's coloured layers need the real sheets to be painted.
        m_RenderControl.polishItems();
        // Polishing alone has built the draw commands. They follow the order of appending, so the
        // outfit comes first.
        const std::vector<QRect> rects = drawnRects(*pItem);
        ASSERT_EQ(rects.size(), 2U);
        EXPECT_EQ(rects[0].topLeft(), row.outfitCorner);
        EXPECT_EQ(rects[1].topLeft(), row.objectCorner);
    }
}

TEST_F(AppearanceInstanceRendererTest, AnEffectIsDrawnAfterTheInfosUntilItHasFinished)
{
    auto *pItem = create<TAppearanceInstanceRenderer>(QByteArrayLiteral(
        "AppearanceInstanceRenderer { width: 64; height: 64; appearanceInstances: [ObjectAppearanceInstance "
        "{ typeid: 100 }] }"));
    ASSERT_TRUE(pItem);
    frame();
    // No such effect: a rebuild, nothing more.
    pItem->showGraphicalEffect(999, QPoint(32, 0));
    // The item asks for effect 999 and gets no instance, so the ground object remains the only
    // sprite.
    frame();
    EXPECT_EQ(drawnRects(*pItem).size(), 1U);

    // A one-picture effect is over once it has been shown.
    pItem->showGraphicalEffect(ids::Sparkle, QPoint(40, 0));
    frame();
    const std::vector<QRect> rects = drawnRects(*pItem);
    ASSERT_EQ(rects.size(), 2U);
    // Effects are placed by field as objects are: x = 40 falls into the field starting at 32.
    // Being last in the list, the effect lies on top of the infos.
    EXPECT_EQ(rects[1].topLeft(), QPoint(32, 0));
    // The rebuild is what drops the finished effect. Its instance has to leave the storage too, or
    // each effect shown would stay there.
    pItem->requestDrawCommandsRebuild();
    frame();
    EXPECT_EQ(drawnRects(*pItem).size(), 1U);
    EXPECT_EQ(pItem->storage()->m_Instances.size(), 1U);
}

// A picture whose type comes later, as a character's outfit after the
// server's answer, shows that type and not the placeholder outfit 0 that it
// was made with first.
TEST_F(AppearanceInstanceRendererTest, AnInfosNewTypeIsDrawnInsteadOfTheOneItWasMadeWith)
{
    auto *pItem = create<TAppearanceInstanceRenderer>(
        QByteArrayLiteral("AppearanceInstanceRenderer { width: 64; height: 64 }"));
    ASSERT_TRUE(pItem);
    auto *pInfo = new TObjectAppearanceInstanceInfoQmlType(pItem);
    pInfo->setTypeID(ids::GoldCoin);
    pItem->appendAppearanceInstance(pInfo);
    frame();
    ASSERT_EQ(pItem->storage()->m_Instances.size(), 1U);
    // The info is already in the item's list, so its own change signal has to lead to the new
    // instance. The old one must be gone, hence still one entry.
    pInfo->setTypeID(ids::StoneFloor);
    frame();
    ASSERT_EQ(pItem->storage()->m_Instances.size(), 1U);
    EXPECT_EQ(pItem->storage()->m_Instances.begin()->second->getAppearanceType().m_ID, ids::StoneFloor);
}

TEST_F(AppearanceInstanceRendererTest, ClearedInfosNoLongerRefreshTheItem)
{
    auto *pItem = create<TAppearanceInstanceRenderer>(
        QByteArrayLiteral("AppearanceInstanceRenderer { width: 64; height: 64 }"));
    ASSERT_TRUE(pItem);
    auto *pInfo = new TObjectAppearanceInstanceInfoQmlType(pItem);
    pInfo->setTypeID(ids::GoldCoin);
    QSignalSpy lists(pItem, &TAppearanceInstanceRenderer::appearancesChanged);
    pItem->appendAppearanceInstance(pInfo);
    frame();
    // The key identifies the instance. A different key after the change proves a new instance, not
    // the old one with its count edited.
    const auto firstInstance = pItem->storage()->m_Instances.begin()->first;
    pInfo->setCumulativeCount(7);
    frame();
    EXPECT_NE(pItem->storage()->m_Instances.begin()->first, firstInstance) << "made anew for the new count";

    // Clearing takes the info off the list without deleting it. It still belongs to the item as
    // its QObject parent, so the test can go on using it below.
    pItem->clearAppearanceInstances();
    frame();
    EXPECT_TRUE(pItem->storage()->m_Instances.empty());
    auto *pOther = new TObjectAppearanceInstanceInfoQmlType(pItem);
    pOther->setTypeID(ids::StoneFloor);
    pItem->appendAppearanceInstance(pOther);
    frame();
    // The ID is taken after the frame, since that is when the info gets its instance.
    const std::uint32_t otherInstance = pOther->instanceId();
    // The cleared info is no longer listened to: nothing is made anew.
    pInfo->setCumulativeCount(8);
    frame();
    EXPECT_EQ(pOther->instanceId(), otherInstance);
    // The list changed three times: append, clear, append. Changing a property of an info in the
    // list does not count as a change of the list.
    EXPECT_EQ(lists.count(), 3);
}

} // namespace

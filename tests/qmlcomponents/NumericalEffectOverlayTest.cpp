/*
 * Drives the numerical effect overlay with a hand-set clock and hand-run incubation, so that each
 * stage of a number's life can be checked on its own. A number enters the effect storage, reaches
 * the overlay through the render provider and is grouped with the others of its field under one
 * controller. The first updateEffectItems() creates that controller, finishAll() lets its QML item
 * come into being, and a second updateEffectItems() puts the item in place. Most tests therefore
 * run these three calls in this order before they look at an item.
 */
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "network/ManualClock.h"
#include "qmlcomponents/TOnDemandIncubation.h"
#include "qmlcomponents/items/TNumericEffecstItemController.h"
#include "qmlcomponents/items/TNumericalEffectOverlayQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using worldmap::TWorldMapCoordinate;

class TFrameVolume : public worldmap::IRenderVolumeSource {
public:
    worldmap::TWorldMapCuboid renderVolume() const override { return m_volume; }
    std::shared_ptr<worldmap::TWorldMapViewport> worldMapViewport() const override { return m_pViewport; }

    worldmap::TWorldMapCuboid m_volume { { 90, 90, 5 }, worldmap::TWorldMapExtent(20, 20, 3) };
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
};

using dravo::testsupport::TOnDemandIncubation;

class NumericalEffectOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be in place before the first updateEffectItems(): field items then stay pending
        // until finishAll(), which lets a test see a controller that has no item yet.
        m_Engine.setIncubationController(&m_Incubation);
        m_Window.resize(480, 352);
        QQmlComponent component(&m_Engine);
        component.setData(
            "import com.veltrak.qmlcomponents 1.0\nNumericalEffectOverlay { width: 480; height: 352 }",
            QUrl());
        m_pOverlay.reset(qobject_cast<worldmap::TNumericalEffectOverlayQuickItem *>(component.create()));
        ASSERT_TRUE(m_pOverlay) << qPrintable(component.errorString());
        // Sets only the visual parent; the overlay is still owned by m_pOverlay.
        m_pOverlay->setParentItem(m_Window.contentItem());

        // The stored volume encloses the render volume set below, and both contain the fields (93,
        // 93, 7) and (100, 100, 7) on which the tests put their numbers.
        m_pStorage->setStoredVolume(
            worldmap::TWorldMapCuboid({ 80, 80, 0 }, worldmap::TWorldMapExtent(40, 40, 16)));
        m_pViewport->setCenter(TWorldMapCoordinate(100, 100, 7));
        m_pFrame->setRenderVolume(
            worldmap::TWorldMapCuboid({ 90, 90, 5 }, worldmap::TWorldMapExtent(20, 20, 3)));
        // The view's top-left corner is the corner of field (93, 93, 7).
        m_pCamera->setTopLeftSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(93 * 32, 93 * 32, 7));
        // Needed after moving the camera, since expectedPosition() reads the finished
        // transformation. A field is 32 subfields wide, so the corner lies at subfield 93 * 32 =
        // 2976 on both axes.
        m_pCamera->updateTransformation();
        m_pOverlay->setNumericalEffectRenderProvider(m_pProvider);
        m_pOverlay->setRenderVolumeSource(m_pFrame);
        m_pOverlay->setCamera(m_pCamera);
        m_pOverlay->setWorldMapStorage(m_pStorage);
        // A fatal failure here keeps the test body from running, so no test goes on with an
        // overlay that is off.
        ASSERT_TRUE(m_pOverlay->isEnabledOverlay());
    }

    // Adds a number that began startedAgo before the clock's present time and lasts 1000. With 500
    // it is halfway through, with 999 just short of its end. The storage is updated at once, so
    // the overlay's next update can find the number.
    void addNumber(const TWorldMapCoordinate &coordinate, std::int64_t value, QColor color, int startedAgo)
    {
        m_pEffects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
            coordinate, value, color, m_pClock->now - startedAgo, 1000));
        m_pEffects->update(m_pClock->now);
    }

    // Works out the position from the anchor and the camera alone, without asking the overlay. It
    // is rounded to whole pixels, so item positions must be rounded the same way before comparing.
    QPoint expectedPosition(const TWorldMapCoordinate &coordinate) const
    {
        return m_pCamera->transformation()
            .map(QPointF(worldmap::numericalEffectAnchor(coordinate, m_pStorage.get())))
            .toPoint();
    }

    // The number texts of a field's item, in index order.
    static std::vector<QQuickItem *> textsOf(const worldmap::TNumericEffecstItemController &controller)
    {
        // The controller's item is dereferenced unchecked, so callers first assert that it exists.
        // The pointers are borrowed from that item and must not outlive it.
        std::vector<QQuickItem *> texts;
        for (const QVariant &text : controller.item()->property("texts").toList())
            texts.push_back(text.value<QQuickItem *>());
        return texts;
    }

    QQmlEngine m_Engine;
    TOnDemandIncubation m_Incubation;
    QQuickWindow m_Window;
    // Declared after the engine and the window and so destroyed before both.
    std::unique_ptr<worldmap::TNumericalEffectOverlayQuickItem> m_pOverlay;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(400);
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    // Members are initialised in the order of declaration: the effect storage and the map storage
    // must stay above this line, and the viewport above m_pFrame.
    std::shared_ptr<worldmap::TNumericalEffectRenderProvider> m_pProvider =
        std::make_shared<worldmap::TNumericalEffectRenderProvider>(m_pEffects, m_pStorage);
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pFrame =
        std::make_shared<renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
};

TEST_F(NumericalEffectOverlayTest, AFieldGetsItsItemOnceIncubatedWithWhatArrivedMeanwhile)
{
    const TWorldMapCoordinate field(100, 100, 7);
    addNumber(field, 25, Qt::red, 0);
    m_pOverlay->updateEffectItems();
    const auto *pController = m_pOverlay->controllerAt(field);
    ASSERT_TRUE(pController);
    EXPECT_EQ(pController->item(), nullptr);
    // The number is counted although there is no item to show it yet.
    EXPECT_EQ(pController->itemCount(), 1);

    addNumber(field, 40, Qt::blue, 0);
    m_Incubation.finishAll();
    m_pOverlay->updateEffectItems();
    // The same pointer shows that the second update kept the waiting controller instead of
    // starting a new one.
    ASSERT_EQ(m_pOverlay->controllerAt(field), pController);
    ASSERT_TRUE(pController->item());
    EXPECT_EQ(pController->item()->parentItem(), m_pOverlay.get());
    EXPECT_EQ(pController->item()->position().toPoint(), expectedPosition(field));
    EXPECT_EQ(pController->itemCount(), 2);
    // The newest number comes first: 40 has index 0 and 25 index 1. Index 2 is one past the end
    // and yields an empty text and an invalid colour, while -1 yields a progress of 0.
    EXPECT_EQ(pController->getTextForIndex(0), QStringLiteral("40"));
    EXPECT_EQ(pController->getTextForIndex(2), QString());
    EXPECT_FALSE(pController->getColorForIndex(2).isValid());
    EXPECT_EQ(pController->getEffectPercentForIndex(-1), 0.0);
}

TEST_F(NumericalEffectOverlayTest, NumbersStandSideBySideAndRiseWithTheirProgress)
{
    const TWorldMapCoordinate field(100, 100, 7);
    // Added oldest first, so the indices run the other way: 333 is 0, 22 is 1 and 1 is 2.
    addNumber(field, 1, Qt::red, 999);
    addNumber(field, 22, Qt::green, 500);
    addNumber(field, 333, Qt::blue, 0);
    m_pOverlay->updateEffectItems();
    m_Incubation.finishAll();
    m_pOverlay->updateEffectItems();
    const auto *pController = m_pOverlay->controllerAt(field);
    ASSERT_TRUE(pController && pController->item());

    const auto texts = textsOf(*pController);
    ASSERT_EQ(texts.size(), 3U);
    // Newest centred on the anchor, older ones to its right, 2 pixels apart.
    EXPECT_DOUBLE_EQ(texts[0]->x(), -texts[0]->width() / 2);
    // With widths of 10 and 16, for example, the texts would start at -5, at -5 + 10 + 2 = 7 and
    // at 7 + 16 + 2 = 25.
    EXPECT_DOUBLE_EQ(texts[1]->x(), texts[0]->x() + texts[0]->width() + 2);
    EXPECT_DOUBLE_EQ(texts[2]->x(), texts[1]->x() + texts[1]->width() + 2);
    EXPECT_EQ(texts[0]->property("text").toString(), QStringLiteral("333"));
    EXPECT_DOUBLE_EQ(texts[0]->y(), 0.0);
    EXPECT_DOUBLE_EQ(texts[1]->y(), -10.0);
    // A full rise is 20 pixels. At 999 of 1000 that makes 19.98, so the exact -20 relies on
    // rounding to whole pixels.
    EXPECT_DOUBLE_EQ(texts[2]->y(), -20.0);
}

TEST_F(NumericalEffectOverlayTest, TextsAreKeptInsideTheOverlay)
{
    // The anchor of the view's corner field lies at (16, 8): a wide number
    // risen by 20 pixels would stick out at the left and the top.
    const TWorldMapCoordinate corner(93, 93, 7);
    // Secures the premise: from y = 8, a rise of 20 would end at -12, above the overlay.
    ASSERT_EQ(expectedPosition(corner), QPoint(16, 8));
    addNumber(corner, 123456, Qt::red, 999);
    m_pOverlay->updateEffectItems();
    m_Incubation.finishAll();
    m_pOverlay->updateEffectItems();
    const auto *pController = m_pOverlay->controllerAt(corner);
    ASSERT_TRUE(pController && pController->item());
    const auto texts = textsOf(*pController);
    ASSERT_EQ(texts.size(), 1U);
    // A text's own x and y are relative to its field's item and may be negative, so the corner is
    // mapped to the overlay first.
    const QPointF inOverlay = texts[0]->mapToItem(m_pOverlay.get(), QPointF(0, 0));
    EXPECT_GE(inOverlay.x(), 0.0);
    EXPECT_GE(inOverlay.y(), 0.0);
}

TEST_F(NumericalEffectOverlayTest, ExpiredFieldsLoseTheirItems)
{
    const TWorldMapCoordinate field(100, 100, 7);
    addNumber(field, 5, Qt::red, 0);
    m_pOverlay->updateEffectItems();
    m_Incubation.finishAll();
    m_pOverlay->updateEffectItems();
    ASSERT_EQ(m_pOverlay->itemCount(), 1U);
    // One past the duration of 1000. The storage has to be updated before the overlay, which then
    // drops the controller along with the item; pointers to either must not be used afterwards.
    m_pClock->now += 1001;
    m_pEffects->update(m_pClock->now);
    m_pOverlay->updateEffectItems();
    EXPECT_EQ(m_pOverlay->itemCount(), 0U);
    EXPECT_EQ(m_pOverlay->controllerAt(field), nullptr);
}

TEST_F(NumericalEffectOverlayTest, WithoutTheMapStorageAnchorsAreFieldCorners)
{
    const TWorldMapCoordinate field(100, 100, 7);
    // Takes back what SetUp() set. The overlay no longer counts as ready, yet it must still create
    // and place items, with anchors worked out without a storage.
    m_pOverlay->setWorldMapStorage(nullptr);
    ASSERT_FALSE(m_pOverlay->isReady());
    addNumber(field, 5, Qt::red, 0);
    m_pOverlay->updateEffectItems();
    m_Incubation.finishAll();
    m_pOverlay->updateEffectItems();
    const auto *pController = m_pOverlay->controllerAt(field);
    ASSERT_TRUE(pController && pController->item());
    EXPECT_EQ(pController->item()->position().toPoint(),
        m_pCamera->transformation().map(QPointF(worldmap::numericalEffectAnchor(field, nullptr))).toPoint());
}

// Uses no fixture: the overlay is constructed directly in C++ and belongs to no QML engine.
// Setting a provider must then leave it disabled, and updating it must do no harm.
TEST(NumericalEffectOverlayWithoutEngine, StaysOffInsteadOfThrowing)
{
    worldmap::TNumericalEffectOverlayQuickItem overlay;
    auto pClock = std::make_shared<TManualClock>();
    EXPECT_NO_THROW(
        overlay.setNumericalEffectRenderProvider(std::make_shared<worldmap::TNumericalEffectRenderProvider>(
            std::make_shared<effects::TEffectStorage>(10), nullptr)));
    EXPECT_FALSE(overlay.isEnabledOverlay());
    EXPECT_NO_THROW(overlay.updateEffectItems());
}

} // namespace

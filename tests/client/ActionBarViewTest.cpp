// The action bars as the player sees them: the bottom edge's container with
// its bar and buttons, drawn by the software scene graph offscreen, with the
// client's image providers.
#include "client/ClientResources.h"
#include "client/gameclient/ImageProviders.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactioncontexts/TLocationActionButtonGameActionContext.h"
#include "input/gameactions/TutorialGameActions.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "network/ManualClock.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/services/TTutorialHelperQmlService.h"
#include "support/Eventually.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::input::TActionBarManager;
using dravo::input::TActionButtonController;
using ::shared::TMilliseconds;

constexpr std::uint16_t Spell = 1;

// One spell on cooldown, whatever the spell table says.
class TOneSpellCooldown : public dravo::game::TCooldownStorage {
public:
    TOneSpellCooldown()
        : TCooldownStorage(nullptr, nullptr, std::make_shared<TManualClock>())
    {
    }

    dravo::game::TCooldownInfo getSpellCooldownWithGroups(std::uint16_t spellId, TMilliseconds) const override
    {
        return spellId == Spell ? cooldown : dravo::game::TCooldownInfo();
    }

    dravo::game::TCooldownInfo cooldown;
};

class ActionBarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        // The backend must be chosen before the first window is made.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
        // The strips the image providers cut, among them the cooldown pies,
        // come from the graphics file beside the program.
        static const bool graphics =
            QResource::registerResource(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc"));
        ASSERT_TRUE(graphics);
        dravo::client::registerImageProviders(&m_engine);
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(600, 100);
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/HorizontalActionBarContainer.qml")));
        m_pContainer.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(m_pContainer, nullptr) << component.errorString().toStdString();
        m_pContainer->setParentItem(m_pWindow->contentItem());
        m_pContainer->setWidth(600);
        m_pManager = std::make_unique<TActionBarManager>(m_pContainer.get(), &m_engine,
            m_pWindow->contentItem(), m_pOptions, std::make_shared<dravo::chat::TChatModeManager>(), nullptr,
            m_pSpells, m_pAbilities, 0);
        m_pManager->onActionBarsOptionsChanged();
        ASSERT_EQ(m_pManager->getActionBarCount(), 1u);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    TActionButtonController &firstButton()
    {
        return *m_pManager->getActionBars().front()->findActionButton(1);
    }
    // The bar item belongs to its controller, and stands in the container's grid.
    QQuickItem *bar() const
    {
        QQuickItem *pGrid = m_pContainer->findChild<QQuickItem *>(QStringLiteral("actionBarContainer"));
        const QList<QQuickItem *> bars = pGrid ? pGrid->childItems() : QList<QQuickItem *>();
        const auto found = std::find_if(bars.begin(), bars.end(),
            [](const QQuickItem *pItem) { return pItem->objectName() == QLatin1String("actionBar1"); });
        return found == bars.end() ? nullptr : *found;
    }

    // The strip of slots between the scroll buttons.
    QQuickItem *strip() const { return bar()->findChild<QQuickItem *>(QStringLiteral("actionButtonList")); }
    QQuickItem *barChild(const char *name) const
    {
        return bar()->findChild<QQuickItem *>(QLatin1String(name));
    }
    QPoint slotCentre(int slot) const { return strip()->mapToScene(QPointF(17 + 36 * slot, 17)).toPoint(); }
    // Where the strip stands when its first visible slot is this one: the
    // last slots end flush with the strip.
    double scrolledTo(int firstSlot) const
    {
        return std::min(36.0 * firstSlot, strip()->property("contentWidth").toDouble() - strip()->width());
    }
    double scrolled() const
    {
        return strip()->property("contentX").toDouble() - strip()->property("originX").toDouble();
    }
    // The drawn items under the strip; the list's delegates are no QObject
    // children of it.
    static void collectItems(QQuickItem *pItem, QList<QQuickItem *> &items)
    {
        for (QQuickItem *pChild : pItem->childItems()) {
            items.append(pChild);
            collectItems(pChild, items);
        }
    }
    // The item of that name in the first slot.
    QQuickItem *firstSlotChild(const char *name) const
    {
        const QRectF firstSlot(strip()->mapToScene(QPointF(0, 0)), QSizeF(34, 34));
        QList<QQuickItem *> items;
        collectItems(strip(), items);
        for (QQuickItem *pItem : items) {
            if (pItem->objectName() == QLatin1String(name) &&
                firstSlot.contains(pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2))))
                return pItem;
        }
        return nullptr;
    }
    void click(QQuickItem *pItem)
    {
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    // The first slot's pixel at a point of the 32 x 32 overlay, which stands
    // 1 px inside the slot.
    QColor overlayPixel(const QImage &window, QPoint point) const
    {
        return window.pixelColor(strip()->mapToScene(QPointF(1, 1) + point).toPoint());
    }

    // The screen's copy of the window: a software-drawn window keeps no
    // other, and grabbing the window itself gives an empty image.
    QImage drawn()
    {
        m_pWindow->update();
        QTest::qWait(50);
        const QImage image = m_pWindow->screen()->grabWindow(m_pWindow->winId()).toImage();
        EXPECT_FALSE(image.isNull()) << "nothing shown";
        return image;
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<QQuickItem> m_pContainer;
    std::unique_ptr<TActionBarManager> m_pManager;
};

TEST_F(ActionBarViewTest, TheEdgeShowsItsBarInOneRowOfSlotsAndHidesWithoutOne)
{
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(m_pContainer->isVisible());
    EXPECT_EQ(bar()->height(), 34.0);
    EXPECT_EQ(m_pContainer->implicitHeight(), 34.0);

    m_pOptions->setBoolOption(EClientOption::actionBarsShowBottom, false);
    EXPECT_EVENTUALLY_EQ(m_pManager->getActionBarCount(), 0u);
    EXPECT_FALSE(m_pContainer->isVisible());
    EXPECT_EQ(bar(), nullptr);
}

// A quarter of the cooldown left darkens the upper-left quarter of the slot,
// swept from twelve o'clock counter-clockwise, with black at alpha 179; the
// rest of the slot is drawn as without a cooldown. The display options hide
// the pie.
TEST_F(ActionBarViewTest, TheCooldownPieDarkensTheRunningShareOfTheSlot)
{
    firstButton().setSpell(Spell, QString());
    TOneSpellCooldown cooldowns;
    cooldowns.cooldown = dravo::game::TCooldownInfo { 0, 4000, 10000 };
    firstButton().updateCooldown(cooldowns, 9000);
    ASSERT_EQ(firstButton().getCooldownRemainingPercent(), 25u);
    const QImage withPie = drawn();

    QSignalSpy displayChanged(m_pManager->getActionBars().front().get(),
        &dravo::input::TActionBarController::buttonsDisplayOptionsChanged);
    m_pOptions->setBoolOption(EClientOption::actionButtonShowGraphicalCooldown, false);
    ASSERT_TRUE(displayChanged.wait());
    const QImage withoutPie = drawn();

    struct TSample {
        QPoint point;
        bool darkened;
    };
    const TSample samples[] {
        { { 10, 3 }, true },
        { { 3, 14 }, true },
        { { 22, 3 }, false },
        { { 3, 22 }, false },
        { { 28, 28 }, false },
    };
    for (const TSample &sample : samples) {
        SCOPED_TRACE(testing::Message() << sample.point.x() << "," << sample.point.y());
        const QColor pie = overlayPixel(withPie, sample.point);
        const QColor plain = overlayPixel(withoutPie, sample.point);
        // Black at alpha 179 over the slot keeps 76 of 255 of each channel.
        const auto expected = [&](int channel) { return sample.darkened ? channel * 76 / 255 : channel; };
        EXPECT_NEAR(pie.red(), expected(plain.red()), 2);
        EXPECT_NEAR(pie.green(), expected(plain.green()), 2);
        EXPECT_NEAR(pie.blue(), expected(plain.blue()), 2);
    }
}

// A filled button carried onto its neighbour changes places with it.
TEST_F(ActionBarViewTest, AButtonDraggedOntoAnotherSwapsTheirAssignments)
{
    dravo::config::THotkeyOptions hotkeys = m_pOptions->getHotkeyOptions();
    hotkeys.setCurrentHotkeySet(QStringLiteral("Knight"));
    hotkeys.getHotkeySets()[QStringLiteral("Knight")].actionBarMappings[1][1].chatText = QStringLiteral("hi");
    m_pOptions->setHotkeyOptions(hotkeys);
    ASSERT_EQ(firstButton().getType(), TActionButtonController::TEXT);

    const QPoint from = slotCentre(0);
    const QPoint to = slotCentre(1);
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(m_pWindow.get(), from + (to - from) * step / 8);
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, to);

    const auto &mappings =
        m_pOptions->getHotkeyOptions().getHotkeySets().at(QStringLiteral("Knight")).actionBarMappings.at(1);
    ASSERT_EQ(mappings.count(2), 1u);
    EXPECT_EQ(mappings.at(2).chatText, QStringLiteral("hi"));
    EXPECT_EQ(mappings.count(1), 0u);
    EXPECT_EQ(firstButton().getType(), TActionButtonController::EMPTY);
}

// The strip shows as many whole slots as fit; the scroll buttons move it by
// one or to either end, never past the last slot, and tell the bar.
TEST_F(ActionBarViewTest, TheScrollButtonsMoveTheStripByWholeSlotsWithinItsEnds)
{
    dravo::input::TActionBarController &controller = *m_pManager->getActionBars().front();
    const int visibleSlots = static_cast<int>((strip()->width() + 2) / 36);
    ASSERT_GT(visibleSlots, 0);
    ASSERT_LT(visibleSlots, 50);
    const int lastFirst = 50 - visibleSlots;

    struct TStep {
        const char *button;
        int expected;
    };
    const TStep steps[] = { { "scrollBackButton", 0 }, { "scrollForwardButton", 1 },
        { "scrollForwardButton", 2 }, { "scrollToEndButton", lastFirst },
        { "scrollForwardButton", lastFirst }, { "scrollBackButton", lastFirst - 1 },
        { "scrollToBeginButton", 0 } };
    for (const TStep &step : steps) {
        SCOPED_TRACE(step.button);
        click(barChild(step.button));
        EXPECT_EQ(controller.getFirstVisibleButtonId(), step.expected);
        EXPECT_EVENTUALLY_EQ(scrolled(), scrolledTo(step.expected));
    }

    // A stored position beyond the end is clamped and the clamped one told back.
    controller.setFirstVisibleButtonId(49);
    EXPECT_EVENTUALLY_EQ(controller.getFirstVisibleButtonId(), lastFirst);
    controller.setFirstVisibleButtonId(5);
    EXPECT_EVENTUALLY_EQ(scrolled(), scrolledTo(5));
}

// A held button is used again every half second, but not while its cooldown
// runs; the moment the cooldown ends it is used at once. Letting go of a
// button that repeated is no further click. A held text is sent again only
// every two and a half seconds.
TEST_F(ActionBarViewTest, AHeldButtonRepeatsOutsideItsCooldown)
{
    firstButton().setSpell(Spell, QString());
    qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    QSignalSpy triggered(&firstButton(), &TActionButtonController::publishGameAction);
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    EXPECT_EVENTUALLY(triggered.count() >= 2);
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    const int held = triggered.count();
    QTest::qWait(600);
    EXPECT_EQ(triggered.count(), held);

    TOneSpellCooldown cooldowns;
    cooldowns.cooldown = dravo::game::TCooldownInfo { 0, 4000, 10000 };
    firstButton().updateCooldown(cooldowns, 9000);
    triggered.clear();
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    QTest::qWait(1200);
    EXPECT_EQ(triggered.count(), 0);
    cooldowns.cooldown = dravo::game::TCooldownInfo {};
    firstButton().updateCooldown(cooldowns, 10001);
    EXPECT_EQ(triggered.count(), 1);
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    EXPECT_EQ(triggered.count(), 1);

    // A short click is one use.
    triggered.clear();
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    EXPECT_EQ(triggered.count(), 1);

    firstButton().setText(QStringLiteral("hello"), true);
    triggered.clear();
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    EXPECT_EVENTUALLY(triggered.count() == 1);
    QElapsedTimer sinceFirstRepeat;
    sinceFirstRepeat.start();
    EXPECT_EVENTUALLY(triggered.count() == 2);
    // Qt's coarse timers may fire up to a twentieth early, hence the margin;
    // at the half-second pace it would have come four times by now.
    EXPECT_GE(sinceFirstRepeat.elapsed(), 2250);
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, slotCentre(0));
    EXPECT_EQ(triggered.count(), 2);
}

// The tutorial's marker stands over the button it names and goes with the
// remove-all action.
TEST_F(ActionBarViewTest, ATutorialMarkerStandsOverItsButton)
{
    using dravo::qmlcomponents::TTutorialMarkerQuickItem;
    const auto markerOf = [this]() -> TTutorialMarkerQuickItem * {
        QList<QQuickItem *> items;
        collectItems(strip(), items);
        for (QQuickItem *pItem : items) {
            auto *pMarker = qobject_cast<TTutorialMarkerQuickItem *>(pItem);
            if (pMarker != nullptr && pMarker->isVisible())
                return pMarker;
        }
        return nullptr;
    };
    EXPECT_EQ(markerOf(), nullptr);
    const auto pAdd = std::make_shared<dravo::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<dravo::input::TLocationActionButtonGameActionContext>(1, 2), nullptr);
    m_pManager->handleGameAction(pAdd);
    TTutorialMarkerQuickItem *pMarker = markerOf();
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->markerID(), pAdd->getMarkerID());
    EXPECT_EQ(pMarker->mapToScene(QPointF(17, 17)).toPoint(), slotCentre(1));

    m_pManager->handleGameAction(std::make_shared<dravo::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(markerOf(), nullptr);
}

// The remaining time stands in the slot's centre while a cooldown runs, but
// not its last tenth of a second, "0.0".
TEST_F(ActionBarViewTest, TheCooldownNumberShowsWhileItSaysSomething)
{
    firstButton().setSpell(Spell, QString());
    QQuickItem *pNumber = firstSlotChild("cooldownText");
    QQuickItem *pPie = firstSlotChild("cooldownOverlay");
    ASSERT_NE(pNumber, nullptr);
    ASSERT_NE(pPie, nullptr);

    struct TRow {
        TMilliseconds duration;
        TMilliseconds remaining;
        const char *text;
        bool pieShown;
        bool numberShown;
    };
    const TRow rows[] = {
        { 4000, 1000, "1.0", true, true },
        { 1000, 50, "0.0", true, false },
        { 4000, 0, "0.0", false, false },
    };
    TOneSpellCooldown cooldowns;
    TMilliseconds now = 20000;
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.remaining);
        now += 1;
        cooldowns.cooldown = dravo::game::TCooldownInfo { 0, row.duration, now + row.remaining };
        firstButton().updateCooldown(cooldowns, now);
        EXPECT_EQ(firstButton().getCooldownText(), QLatin1String(row.text));
        EXPECT_EQ(pNumber->property("text").toString(), QLatin1String(row.text));
        EXPECT_EQ(pPie->isVisible(), row.pieShown);
        EXPECT_EQ(pNumber->isVisible(), row.numberShown);
    }

    cooldowns.cooldown = dravo::game::TCooldownInfo { 0, 4000, now + 1000 + 2000 };
    firstButton().updateCooldown(cooldowns, now + 1000);
    ASSERT_TRUE(pNumber->isVisible());
    m_pOptions->setBoolOption(EClientOption::actionButtonShowCooldownNumbers, false);
    EXPECT_EVENTUALLY(!pNumber->isVisible());
    EXPECT_TRUE(pPie->isVisible());
}

} // namespace

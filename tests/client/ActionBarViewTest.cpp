// The action bars as the player sees them: the bottom edge's container with
// its bar and buttons, drawn by the software scene graph offscreen, with the
// client's image providers.
#include "client/ClientResources.h"
#include "client/gameclient/ImageProviders.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "network/ManualClock.h"
#include "support/Eventually.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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
        // The backend must be chosen before the first window is made.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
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
            &m_spells, &m_abilities, 0);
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

    // The first slot's pixel at a point of the 32 x 32 overlay, which stands
    // 1 px inside the slot.
    QColor overlayPixel(const QImage &window, QPoint point) const
    {
        return window.pixelColor(bar()->mapToScene(QPointF(1, 1) + point).toPoint());
    }

    QImage drawn()
    {
        m_pWindow->update();
        QTest::qWait(50);
        return m_pWindow->grabWindow();
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    dravo::game::TSpellInfoStorage m_spells;
    dravo::game::TPassiveAbilityInfoStorage m_abilities;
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

    const QPoint from = bar()->mapToScene(QPointF(17, 17)).toPoint();
    const QPoint to = bar()->mapToScene(QPointF(17 + 36, 17)).toPoint();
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

} // namespace

// The player's panels of the real client in the scripted world: the hit-point
// and mana bars show what the world sent, the sidebars settle as the world
// arrives, and the VIP widget lists a VIP the world reports, its name as sent.
#include "ClientWorldFixture.h"

#include <QColor>

namespace {

// The bars' colours (EnergyBar.qml, HitpointsManaPanel.qml).
const QColor HitpointsFill(0xd0, 0x20, 0x20);
const QColor ManaFill(0x20, 0x40, 0xe0);
const QColor EmptyBar(0x10, 0x10, 0x10);
// The value column right of each bar and the gap before it.
constexpr double ValueColumn = 46;

// A control of the inventory panel and the least size at which its text or
// picture still shows.
struct PanelControl {
    const char *name;
    double minWidth;
    double minHeight;
};
// The idle grey blessings button's face (the graphics generator's picture).
const QColor GreyBlessingsFace(0x80, 0x88, 0x90);
// The hunger flag, frame 31 of the generated state-flag strip.
const QColor HungryFlag = QColor::fromHsv(31 * 37 % 360, 200, 220);

class ClientWorldPanelsTest : public clienttest::ClientWorldFixture {
protected:
    void enableStatusPanel()
    {
        QJsonObject options = readOptions();
        QJsonObject values = options.value(QStringLiteral("options")).toObject();
        values.insert(QStringLiteral("statusPanelEnabled"), true);
        options.insert(QStringLiteral("options"), values);
        writeOptions(options);
    }
    // Every control lies inside the panel, is at least as big as given, and
    // covers no other; a button's text or picture fits inside it.
    void expectUsableControls(const QRectF &panel, const std::vector<PanelControl> &controls)
    {
        std::vector<QRectF> placed;
        for (const PanelControl &control : controls) {
            const QString name = QString::fromLatin1(control.name);
            SCOPED_TRACE(control.name);
            EXPECT_EQ(property(name + QStringLiteral(" visible")), QStringLiteral("true"));
            const QRectF rect = itemRect(name);
            EXPECT_TRUE(panel.contains(rect)) << rectText(rect) << " in " << rectText(panel);
            EXPECT_GE(rect.width(), control.minWidth);
            EXPECT_GE(rect.height(), control.minHeight);
            for (std::size_t other = 0; other < placed.size(); ++other)
                EXPECT_FALSE(placed[other].intersects(rect)) << "covers " << controls[other].name;
            placed.push_back(rect);
            const QString contentWidth = property(name + QStringLiteral(" implicitContentWidth"));
            if (!contentWidth.startsWith(QLatin1String("error"))) {
                EXPECT_LE(
                    contentWidth.toDouble(), property(name + QStringLiteral(" availableWidth")).toDouble());
                EXPECT_LE(property(name + QStringLiteral(" implicitContentHeight")).toDouble(),
                    property(name + QStringLiteral(" availableHeight")).toDouble());
            }
        }
    }
    // A text shows its whole number, not cut short by its box.
    void expectTextFits(const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        EXPECT_GT(property(name + QStringLiteral(" contentWidth")).toDouble(), 0);
        EXPECT_LE(property(name + QStringLiteral(" contentWidth")).toDouble(), itemRect(name).width());
    }
    // The colour at a share of a bar's own width, on its middle line.
    QColor barColourAt(const QImage &grab, const QRectF &bar, double share) const
    {
        const double barWidth = bar.width() - ValueColumn;
        return grab.pixelColor(QPoint(qRound(bar.left() + barWidth * share), qRound(bar.center().y())));
    }
    // Opens the VIP widget from the button bar and has the world report one
    // VIP of this name, online; the list shows the name as sent.
    void showTheVipWidgetWith(const QString &name)
    {
        enterTheGameScreen();
        if (property(QStringLiteral("buttonBarButton3 visible")) != QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(
            waitUntil([this] { return property(QStringLiteral("buttonBarButton3 visible")) == "true"; }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton3 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("sidebarWidget3 visible")) == "true";
        })) << m_output.toStdString();

        dravo::testserver::TServerMessageWriter::TBuddy buddy;
        buddy.id = 0x10000042;
        buddy.name = name;
        buddy.status = 1;
        m_world.reportVip(buddy);
        ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("texts vipListView")) == name; }))
            << runDriverCommand(QStringLiteral("texts vipListView")).toStdString() << m_output.toStdString();
    }
};

TEST_F(ClientWorldPanelsTest, TheBarsShowThePlayersHitPointsAndMana)
{
    enableStatusPanel();
    enterTheGameScreen();
    // The world sends 180 of 200 hit points and 35 of 50 mana of her own, a
    // character below the level of the skill wheel; then, with more at most,
    // 90 percent of her hit points and 70 percent of her mana.
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts hitpointManabarPanel")) == QLatin1String("180|35");
    })) << runDriverCommand(QStringLiteral("texts hitpointManabarPanel")).toStdString()
        << m_output.toStdString();
    m_world.changePlayerValues([](auto &values) {
        values.hitpoints = 1827;
        values.maxHitpoints = 2030;
        values.mana = 280;
        values.maxMana = 400;
    });
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts hitpointManabarPanel")) == QLatin1String("1827|280");
    })) << runDriverCommand(QStringLiteral("texts hitpointManabarPanel")).toStdString();

    const QRectF hitpoints = itemRect(QStringLiteral("hitpointsBar"));
    const QRectF mana = itemRect(QStringLiteral("manaBar"));
    ASSERT_GT(hitpoints.width(), ValueColumn + 20);
    ASSERT_GT(mana.width(), ValueColumn + 20);
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(barColourAt(grab, hitpoints, 0.5), HitpointsFill);
    EXPECT_EQ(barColourAt(grab, hitpoints, 0.85), HitpointsFill);
    EXPECT_EQ(barColourAt(grab, hitpoints, 0.96), EmptyBar) << "90 percent filled";
    EXPECT_EQ(barColourAt(grab, mana, 0.5), ManaFill);
    EXPECT_EQ(barColourAt(grab, mana, 0.85), EmptyBar) << "70 percent filled";
}

TEST_F(ClientWorldPanelsTest, TheInventoryPanelShowsEveryControlAtAUsableSizeInBothForms)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("inventoryPanel visible")) == "true"; }));
    // Her own 470 ounces: below level 51 no skill wheel grants more.
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("capacityValue text")) == "470"; }))
        << property(QStringLiteral("capacityValue text")).toStdString();
    const QRectF maximised = itemRect(QStringLiteral("inventoryPanel"));
    EXPECT_EQ(maximised.size(), QSizeF(176, 142));
    const std::vector<PanelControl> maximisedControls { { "minimizeInventoryButton", 12, 12 },
        { "blessingsButton", 16, 12 }, { "storeInboxButton", 16, 12 }, { "inventorySlot1", 32, 32 },
        { "inventorySlot2", 32, 32 }, { "inventorySlot3", 32, 32 }, { "inventorySlot4", 32, 32 },
        { "inventorySlot5", 32, 32 }, { "inventorySlot6", 32, 32 }, { "inventorySlot7", 32, 32 },
        { "inventorySlot8", 32, 32 }, { "inventorySlot9", 32, 32 }, { "inventorySlot10", 32, 32 },
        { "soulpointsValue", 20, 9 }, { "capacityValue", 20, 9 }, { "offensiveButton", 16, 14 },
        { "balancedButton", 16, 14 }, { "defensiveButton", 16, 14 }, { "standStillButton", 16, 14 },
        { "chaseButton", 16, 14 }, { "expertButton", 16, 14 }, { "secureModeButton", 30, 14 },
        { "playerStatesBar", 61, 21 }, { "stopButton", 30, 14 } };
    expectUsableControls(maximised, maximisedControls);
    EXPECT_EQ(property(QStringLiteral("soulpointsValue text")), QStringLiteral("100"));
    expectTextFits(QStringLiteral("capacityValue"));
    expectTextFits(QStringLiteral("soulpointsValue"));

    // The blessings button shows its grey picture, the states bar the
    // picture of the first state in its first cell.
    const QRectF blessings = itemRect(QStringLiteral("blessingsButton"));
    const QRectF states = itemRect(QStringLiteral("playerStatesBar"));
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(grab.pixelColor(blessings.topLeft().toPoint() + QPoint(2, 2)).name(), GreyBlessingsFace.name());
    EXPECT_EQ(grab.pixelColor(states.topLeft().toPoint() + QPoint(2, 2)).name(), HungryFlag.name())
        << "the world's character has not eaten";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click minimizeInventoryButton 6 7")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return itemRect(QStringLiteral("inventoryPanel")).height() == 42; }))
        << runDriverCommand(QStringLiteral("rect inventoryPanel")).toStdString();
    EXPECT_EQ(property(QStringLiteral("inventoryPanel minimized")), QStringLiteral("true"));
    const QRectF minimised = itemRect(QStringLiteral("inventoryPanel"));
    const std::vector<PanelControl> minimisedControls { { "maximizeInventoryButton", 12, 12 },
        { "minimizedExpertButton", 12, 12 }, { "capacityText", 15, 9 }, { "soulpointsText", 15, 9 },
        { "blessingsButton", 16, 12 }, { "playerStatesBar", 61, 21 }, { "stopButton", 30, 14 },
        { "offensiveButton", 16, 14 }, { "balancedButton", 16, 14 }, { "defensiveButton", 16, 14 },
        { "standStillButton", 16, 14 }, { "chaseButton", 16, 14 }, { "secureModeButton", 16, 14 } };
    expectUsableControls(minimised, minimisedControls);
    EXPECT_EQ(property(QStringLiteral("capacityText text")), QStringLiteral("470"));
    expectTextFits(QStringLiteral("capacityText"));
    EXPECT_EQ(property(QStringLiteral("expertButton visible")), QStringLiteral("false"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click maximizeInventoryButton 7 7")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return itemRect(QStringLiteral("inventoryPanel")).height() == 142; }))
        << runDriverCommand(QStringLiteral("rect inventoryPanel")).toStdString();
}

// The sidebars lay themselves out again as the world's panels and items
// arrive; working out the room each has left settles without a binding loop.
TEST_F(ClientWorldPanelsTest, TheSidebarsSettleWithoutABindingLoopAsTheWorldArrives)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("capacityValue text")) == "470"; }))
        << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QLatin1String("Binding loop"))) << m_output.toStdString();
}

// The server's warning that the player carries too much opens the panel's
// warning under the capacity.
TEST_F(ClientWorldPanelsTest, TheServersCapacityWarningShowsUnderTheCapacity)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("inventoryPanel visible")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("capacityWarning visible")), QStringLiteral("false"));
    m_world.warnOfCapacity();
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("capacityWarning visible")) == "true"; }))
        << m_output.toStdString();
}

// The button bar's buttons show their number only: hovering one names what it opens.
TEST_F(ClientWorldPanelsTest, AButtonOfTheButtonBarNamesWhatItOpensWhenHovered)
{
    enterTheGameScreen();
    if (property(QStringLiteral("buttonBarButton14 visible")) != QLatin1String("true")) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
    }
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("buttonBarButton14 visible")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("buttonBarButtonTooltip14 visible")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("move buttonBarButton14 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("buttonBarButtonTooltip14 visible")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("buttonBarButtonTooltip14 text")), QStringLiteral("Cyclopedia"));
}

TEST_F(ClientWorldPanelsTest, TheVipWidgetListsAVipTheWorldReports)
{
    showTheVipWidgetWith(QStringLiteral("Zed <b>&amp;</b>"));
}

// Resting on a VIP's entry, the pointer calls up the VIP's name and state,
// drawn apart from the tooltip's ground, in a box as wide as they take.
TEST_F(ClientWorldPanelsTest, TheTooltipOfAVipReadsItsName)
{
    showTheVipWidgetWith(QStringLiteral("Zed Ironfoot"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("move vipName 8 6")), QStringLiteral("ok"));
    TShownTooltip shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = shownTooltip();
        return shown.text.contains(QLatin1String("Zed Ironfoot"));
    })) << "the tooltip reads \""
        << shown.text.toStdString() << "\"";
    EXPECT_GT(shown.inkPixels, 40) << "no text stands out from the tooltip's ground";
    EXPECT_GE(shown.labelWidth + 1, shown.naturalWidth)
        << "the label is " << shown.labelWidth << " wide for a text of " << shown.naturalWidth;
    EXPECT_GE(shown.box.width(), shown.naturalWidth) << rectText(shown.box);
}

// Resting on a state's icon, the pointer calls up what the state is: the
// world's character has not eaten, and the first icon says she is hungry,
// in letters that stand out from the tooltip's ground.
TEST_F(ClientWorldPanelsTest, TheIconOfAStateSaysWhatItIsWhenHovered)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([this] {
        const QImage grab = grabWindow();
        const QRectF states = itemRect(QStringLiteral("playerStatesBar"));
        return !grab.isNull() &&
            grab.pixelColor(states.topLeft().toPoint() + QPoint(2, 2)).name() == HungryFlag.name();
    })) << "no hungry icon first in the states bar";
    ASSERT_EQ(runDriverCommand(QStringLiteral("move playerStatesBar 5 5")), QStringLiteral("ok"));
    TShownTooltip shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = shownTooltip();
        return shown.text == QLatin1String("You are hungry.");
    })) << "the tooltip reads \""
        << shown.text.toStdString() << "\"";
    EXPECT_GT(shown.inkPixels, 40) << "no text stands out from the tooltip's ground";
}

} // namespace

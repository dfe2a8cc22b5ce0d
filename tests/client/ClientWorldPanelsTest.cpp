// The player's panels of the real client in the scripted world: the hit-point
// and mana bars show what the world sent, and the VIP widget lists a VIP the
// world reports, its name as sent.
#include "ClientWorldFixture.h"

#include <QColor>

namespace {

// The bars' colours (EnergyBar.qml, HitpointsManaPanel.qml).
const QColor HitpointsFill(0xd0, 0x20, 0x20);
const QColor ManaFill(0x20, 0x40, 0xe0);
const QColor EmptyBar(0x10, 0x10, 0x10);
// The value column right of each bar and the gap before it.
constexpr double ValueColumn = 46;

QRectF parsePanelRect(const QString &answer)
{
    const QStringList parts = answer.split(QLatin1Char(' '));
    if (parts.size() != 4)
        return {};
    return { parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(), parts.at(3).toDouble() };
}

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
    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
    // The colour at a share of a bar's own width, on its middle line.
    QColor barColourAt(const QImage &grab, const QRectF &bar, double share) const
    {
        const double barWidth = bar.width() - ValueColumn;
        return grab.pixelColor(QPoint(qRound(bar.left() + barWidth * share), qRound(bar.center().y())));
    }
};

TEST_F(ClientWorldPanelsTest, TheBarsShowThePlayersHitPointsAndMana)
{
    enableStatusPanel();
    enterTheGameScreen();
    // The world sends 180 of 200 hit points and 35 of 50 mana.
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts hitpointManabarPanel")) == QLatin1String("180|35");
    })) << runDriverCommand(QStringLiteral("texts hitpointManabarPanel")).toStdString()
        << m_output.toStdString();

    const QRectF hitpoints = parsePanelRect(runDriverCommand(QStringLiteral("rect hitpointsBar")));
    const QRectF mana = parsePanelRect(runDriverCommand(QStringLiteral("rect manaBar")));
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

TEST_F(ClientWorldPanelsTest, TheInventoryPanelMinimisesToItsCompactForm)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("inventoryPanel visible")) == "true"; }));
    EXPECT_EQ(parsePanelRect(runDriverCommand(QStringLiteral("rect inventoryPanel"))).height(), 142);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click minimizeInventoryButton 3 3")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return parsePanelRect(runDriverCommand(QStringLiteral("rect inventoryPanel"))).height() == 42;
    })) << runDriverCommand(QStringLiteral("rect inventoryPanel")).toStdString();
    EXPECT_EQ(property(QStringLiteral("inventoryPanel minimized")), QStringLiteral("true"));
}

TEST_F(ClientWorldPanelsTest, TheVipWidgetListsAVipTheWorldReports)
{
    enterTheGameScreen();
    if (property(QStringLiteral("buttonBarButton3 visible")) != QLatin1String("true"))
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("buttonBarButton3 visible")) == "true"; }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton3 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("sidebarWidget3 visible")) == "true"; }))
        << m_output.toStdString();

    dravo::testserver::TServerMessageWriter::TBuddy buddy;
    buddy.id = 0x10000042;
    buddy.name = QStringLiteral("Zed <b>&amp;</b>");
    buddy.status = 1;
    m_world.reportVip(buddy);
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts vipListView")) == QLatin1String("Zed <b>&amp;</b>");
    })) << runDriverCommand(QStringLiteral("texts vipListView")).toStdString()
        << m_output.toStdString();
}

} // namespace

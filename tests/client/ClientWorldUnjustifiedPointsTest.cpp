// The unjustified-points widget of the real client shows what the world
// reports of the character's unjustified kills.
#include "ClientWorldFixture.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The bars' colours (unjustifiedpointswidget.qml).
const QColor UnjustifiedProgressFill(0xd0, 0x30, 0x30);
const QColor UnjustifiedProgressEmpty(0x10, 0x10, 0x10);

class ClientWorldUnjustifiedPointsTest : public clienttest::ClientWorldFixture {
protected:
    // The colour at a share of a bar's inside, on its middle line.
    static QColor barColourAt(const QImage &grab, const QRectF &bar, double share)
    {
        return grab.pixelColor(
            QPoint(qRound(bar.left() + 1 + (bar.width() - 2) * share), qRound(bar.center().y())));
    }
};

TEST_F(ClientWorldUnjustifiedPointsTest, TheWidgetShowsTheWorldsPointsAndSituations)
{
    // The widget's button is not among the buttons shown by default.
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject {
            { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("unjustifiedPoinsWidget") } } });
    writeOptions(options);
    enterTheGameScreen();
    if (property(QStringLiteral("buttonBarButton8 visible")) != QLatin1String("true")) {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
    }
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("buttonBarButton8 visible")) == "true"; }))
        << property(QStringLiteral("buttonBarButton8 visible")).toStdString() << " "
        << property(QStringLiteral("buttonBarButton1 visible")).toStdString() << " "
        << runDriverCommand(QStringLiteral("texts buttonBarDropdown")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton8 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("sidebarWidget4 visible")) == "true"; }))
        << m_output.toStdString();

    // A day 10 % and 3 kills from the next skull, a week 45 % and 7, a
    // month 80 % and 12; the skull lasts 2 more days; 4 open situations.
    m_world.reportUnjustifiedPoints({ 10, 3, 45, 7, 80, 12, 2 }, 4);
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts sidebarWidget4")).contains(QLatin1String("|12|"));
    })) << runDriverCommand(QStringLiteral("texts sidebarWidget4")).toStdString()
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("unjustifiedDayKills text")), QStringLiteral("3"));
    EXPECT_EQ(property(QStringLiteral("unjustifiedWeekKills text")), QStringLiteral("7"));
    EXPECT_EQ(property(QStringLiteral("unjustifiedMonthKills text")), QStringLiteral("12"));
    EXPECT_TRUE(property(QStringLiteral("unjustifiedSkullDuration text")).contains(QLatin1Char('2')));
    EXPECT_TRUE(property(QStringLiteral("unjustifiedOpenPvpSituations text")).contains(QLatin1Char('4')));

    const QRectF week = itemRect(QStringLiteral("unjustifiedWeekBar"));
    const QRectF month = itemRect(QStringLiteral("unjustifiedMonthBar"));
    ASSERT_GT(week.width(), 20);
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(barColourAt(grab, week, 0.35), UnjustifiedProgressFill);
    EXPECT_EQ(barColourAt(grab, week, 0.55), UnjustifiedProgressEmpty) << "45 percent filled";
    EXPECT_EQ(barColourAt(grab, month, 0.7), UnjustifiedProgressFill);
    EXPECT_EQ(barColourAt(grab, month, 0.9), UnjustifiedProgressEmpty) << "80 percent filled";
}

} // namespace

// The real client's trackers in the scripted village, where the player tracks
// the rat and the warden of the old keep: the bestiary tracker lists the rat,
// the bosscodex tracker the warden with a running cooldown; a kill of the rat
// moves its progress, and stopping to
// track the rat asks the world, whose answer empties the list; the boss
// tracker shows when the warden can be fought again, finds him by name, and
// a click on him opens the bosscodex.
#include "ClientWorldMapWindowFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

constexpr quint8 TrackersTrackRaceOpcode = 42;
constexpr quint8 TrackersOpenBosscodexOpcode = 174;

// The widget kinds, as their items are named.
const QString BestiaryTrackerWidget = QStringLiteral("sidebarWidget11");
const QString BosscodexTrackerWidget = QStringLiteral("sidebarWidget12");
const QString BossTrackerWidget = QStringLiteral("sidebarWidget13");
const QString TrackersSelectorWidget = QStringLiteral("sidebarWidget21");

class ClientWorldTrackersTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldTrackersTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    bool waitForTexts(const QString &item, const QStringList &parts)
    {
        return waitUntil([&] {
            const QString shown = texts(item);
            return std::all_of(parts.begin(), parts.end(),
                [&shown](const QString &part) { return shown.contains(part, Qt::CaseInsensitive); });
        });
    }

    // The trackers' buttons and the analytics selector's on the bar, in a
    // large window with a second sidebar, so that every tracker finds room.
    void enterWithTheTrackerButtons()
    {
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject { { QStringLiteral("enabledButtons"),
                QJsonArray { QStringLiteral("analyticsSelectorWidget"),
                    QStringLiteral("bosscodexTrackerWidget"), QStringLiteral("bestiaryTrackerWidget") } } });
        writeOptions(options);
        useControlScheme(0);
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1900 1200")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("leftSidebarAddButton enabled")) == "true";
        })) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click leftSidebarAddButton 8 8")), QStringLiteral("ok"));
    }

    // Clicks a button of the bar, behind its drop-down if need be, and waits for the widget.
    void openFromTheBar(const QString &button, const QString &widget)
    {
        if (property(button + QStringLiteral(" visible")) != QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" visible")) == "true"; }))
            << runDriverCommand(QStringLiteral("texts buttonBarDropdown")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(button)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return property(widget + QStringLiteral(" visible")) == "true"; }))
            << button.toStdString() << "\n"
            << m_output.toStdString();
    }
};

TEST_F(
    ClientWorldTrackersTest, TheCreatureTrackersShowTheWorldsTrackedRatAndWardenAndStopTrackingAsksTheWorld)
{
    // The player stands beside the rat.
    const dravo::testserver::TWorldPosition rat { 32052, 32020, 7 };
    const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
    ASSERT_TRUE(m_world.creaturePosition(ratID) == rat);
    m_world.placePlayer({ 32051, 32020, 7 });
    m_playerX = 32051;
    m_playerY = 32020;
    m_world.setCombatInterval(50);
    m_world.setRespawnDelay(0);
    enterWithTheTrackerButtons();
    ASSERT_FALSE(HasFatalFailure());

    openFromTheBar(QStringLiteral("buttonBarButton18"), BestiaryTrackerWidget);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForTexts(BestiaryTrackerWidget, { QStringLiteral("Rat") }))
        << texts(BestiaryTrackerWidget).toStdString();
    EXPECT_EQ(property(QStringLiteral("bestiaryTrackerProgress_0 currentKills")), QStringLiteral("0"));

    // A kill of the rat moves its progress.
    measureTheMapWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))), "ok");
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("bestiaryTrackerProgress_0 currentKills")) == QLatin1String("1");
    })) << property(QStringLiteral("bestiaryTrackerProgress_0 currentKills")).toStdString();

    openFromTheBar(QStringLiteral("buttonBarButton17"), BosscodexTrackerWidget);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(
        waitForTexts(BosscodexTrackerWidget, { QStringLiteral("The Old Warden"), QStringLiteral("12") }))
        << "the warden with his twelve kills\n"
        << texts(BosscodexTrackerWidget).toStdString();
    EXPECT_EQ(property(QStringLiteral("bosscodexTrackerCooldown_0 visible")), QStringLiteral("true"))
        << "the world's cooldown for the warden";
    EXPECT_TRUE(
        property(QStringLiteral("bosscodexTrackerCooldown_0 source")).contains(QLatin1String("running")));
    EXPECT_EQ(property(QStringLiteral("bestiaryTrackerCooldown_0 visible")), QStringLiteral("false"))
        << "a monster has no cooldown";

    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click bestiaryTrackerName_0 5 5 right")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Stop Tracking Rat"));
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    EXPECT_EQ(framesWithOpcode(TrackersTrackRaceOpcode), 0);
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Stop Tracking Rat")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(TrackersTrackRaceOpcode) == 1; }))
        << receivedOpcodes();
    EXPECT_TRUE(waitUntil([&] { return !texts(BestiaryTrackerWidget).contains(QLatin1String("Rat")); }))
        << "the world's answer no longer lists the rat\n"
        << texts(BestiaryTrackerWidget).toStdString();
    EXPECT_TRUE(texts(BosscodexTrackerWidget).contains(QLatin1String("The Old Warden")));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click bosscodexTrackerName_0 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("bosscodexDialog visible")) == "true"; }))
        << "a click on the warden opens the bosscodex\n"
        << m_output.toStdString();
}

// Each tracker closes from the button at the right of its header, as every
// widget of the sidebar does, and its bar button shows it closed. The button
// shows a light cross on its dark face: a blank square beside the menu's
// button was not seen as one that closes.
TEST_F(ClientWorldTrackersTest, EachCreatureTrackerClosesFromItsHeader)
{
    enterWithTheTrackerButtons();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto &[barButton, trackerWidget] :
        { std::pair { QStringLiteral("buttonBarButton18"), BestiaryTrackerWidget },
            std::pair { QStringLiteral("buttonBarButton17"), BosscodexTrackerWidget } }) {
        // Copies: a lambda may not capture a structured binding in C++17.
        const QString button = barButton;
        const QString widget = trackerWidget;
        openFromTheBar(button, widget);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" checked")) == "true"; }));
        const QRect header =
            itemRect(widget).toRect().adjusted(0, 0, 0, 15 - itemRect(widget).toRect().height());
        const QImage window = grabWindow();
        ASSERT_FALSE(window.isNull());
        int lightPixels = 0;
        for (int x = header.right() - 12; x <= header.right(); ++x) {
            for (int y = header.top(); y <= header.bottom(); ++y)
                lightPixels += qGray(window.pixel(x, y)) > 160 ? 1 : 0;
        }
        EXPECT_GE(lightPixels, 6) << widget.toStdString() << ": no cross on its close button";
        const int width = header.width();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 %2 7").arg(widget).arg(width - 6)),
            QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] { return property(widget + QStringLiteral(" visible")) != "true"; }))
            << widget.toStdString() << " still shows";
        EXPECT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" checked")) == "false"; }))
            << button.toStdString();
    }
}

// The bosscodex tracker's sort menu, from its header's menu button: each
// entry's check box stands on the middle line of its text, inside its own
// row. At the style's size the boxes stood taller than the rows, each
// below its text and over the next.
TEST_F(ClientWorldTrackersTest, TheSortMenusCheckBoxesStandInLineWithTheirTexts)
{
    enterWithTheTrackerButtons();
    ASSERT_FALSE(HasFatalFailure());
    openFromTheBar(QStringLiteral("buttonBarButton17"), BosscodexTrackerWidget);
    ASSERT_FALSE(HasFatalFailure());
    const int width = static_cast<int>(itemRect(BosscodexTrackerWidget).width());
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 %2 7").arg(BosscodexTrackerWidget).arg(width - 21)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("menu")) ==
            QLatin1String("Sort by Name|Sort by Completion|Sort by Remaining Kills|-|Ascending|Descending");
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    qreal previousBottom = 0;
    for (int entry = 0; entry < 5; ++entry) {
        const QRectF check = itemRect(QStringLiteral("contextMenuEntryCheck@%1").arg(entry));
        const QRectF text = itemRect(QStringLiteral("contextMenuEntryText@%1").arg(entry));
        ASSERT_FALSE(check.isEmpty()) << entry;
        EXPECT_NEAR(check.center().y(), text.center().y(), 1.0) << entry;
        EXPECT_LE(check.height(), 20.0) << entry;
        EXPECT_GE(check.top(), previousBottom) << entry << " overlaps the entry above";
        previousBottom = check.bottom();
    }
}

TEST_F(ClientWorldTrackersTest, TheBossTrackerShowsTheWardensCooldownFindsHimByNameAndOpensTheBosscodex)
{
    enterWithTheTrackerButtons();
    ASSERT_FALSE(HasFatalFailure());
    openFromTheBar(QStringLiteral("buttonBarButton12"), TrackersSelectorWidget);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click analyticsSelectorBossTracker 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(BossTrackerWidget + QStringLiteral(" visible")) == "true"; }))
        << m_output.toStdString();

    EXPECT_TRUE(waitForTexts(BossTrackerWidget, { QStringLiteral("The Old Warden"), QStringLiteral("2h") }))
        << "the warden may be fought again in a little over two hours\n"
        << texts(BossTrackerWidget).toStdString();
    EXPECT_EQ(property(QStringLiteral("bossTrackerEmpty visible")), QStringLiteral("false"));

    // A new tracker stands at its least height, the search field above a
    // hidden list; the player drags its lower edge down.
    const QStringList rect =
        runDriverCommand(QStringLiteral("rect ") + BossTrackerWidget).split(QLatin1Char(' '));
    ASSERT_EQ(rect.size(), 4);
    const int bottom = rect.at(3).toInt() - 2;
    ASSERT_EQ(runDriverCommand(
                  QStringLiteral("drag %1 80 %2 80 %3").arg(BossTrackerWidget).arg(bottom).arg(bottom + 120)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("rect bossTrackerList"))
                   .split(QLatin1Char(' '))
                   .value(3)
                   .toInt() >= 36;
    })) << runDriverCommand(QStringLiteral("rect bossTrackerList")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("type bossTrackerSearch wARD")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForTexts(BossTrackerWidget, { QStringLiteral("The Old Warden") }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type bossTrackerSearch z")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return !texts(BossTrackerWidget).contains(QLatin1String("Warden")); }))
        << "no boss is called \"wARDz\"\n"
        << texts(BossTrackerWidget).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Backspace")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForTexts(BossTrackerWidget, { QStringLiteral("The Old Warden") }));

    const int opened = framesWithOpcode(TrackersOpenBosscodexOpcode);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click bossTrackerRow_0 10 10")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("bosscodexDialog visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(TrackersOpenBosscodexOpcode) == opened + 1; }))
        << receivedOpcodes();
}

} // namespace

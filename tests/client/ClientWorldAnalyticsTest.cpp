// The real client's hunting analysers in the scripted village: the player
// opens them through the analytics selector, kills a rat, and the widgets
// count the blows dealt and taken, the experience and the loot as the world
// sent them; the hunting session saved to a file holds what the widget shows;
// food eaten counts as waste, and the loot tracker lists the rat under the
// tracked gold.
#include "ClientWorldMapWindowFixture.h"
#include "WorldObjectTypes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using dravo::testserver::TWorldPosition;

TWorldPosition analyticsInVillage(int x, int y)
{
    return { 32000 + x, 32000 + y, 7 };
}

// The widget kinds, as their items are named.
const QString AnalyticsLootTrackerWidget = QStringLiteral("sidebarWidget14");
const QString AnalyticsLootWidget = QStringLiteral("sidebarWidget16");
const QString AnalyticsWasteWidget = QStringLiteral("sidebarWidget17");
const QString AnalyticsImpactWidget = QStringLiteral("sidebarWidget18");
const QString AnalyticsDamageInputWidget = QStringLiteral("sidebarWidget19");
const QString AnalyticsHuntingWidget = QStringLiteral("sidebarWidget20");

const TWorldPosition Rat = analyticsInVillage(52, 20);

class ClientWorldAnalyticsTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldAnalyticsTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
    QString texts(const QString &item) { return runDriverCommand(QStringLiteral("texts ") + item); }

    // The player stands beside the rat, and fights quickly.
    void placeBesideTheRat()
    {
        ASSERT_TRUE(m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Rat"))) == Rat);
        const TWorldPosition beside = analyticsInVillage(51, 20);
        m_world.placePlayer(beside);
        m_playerX = beside.x;
        m_playerY = beside.y;
        m_world.setCombatInterval(50);
        m_world.setRespawnDelay(0);
    }

    // Attacks the rat until it dies; answers the gold coins it left.
    int killTheRat()
    {
        const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
        EXPECT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(Rat.x, Rat.y))), "ok");
        EXPECT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();
        const auto &record = m_world.combatRecord();
        EXPECT_GT(record.damageDealt, 0);
        const auto gold = dravo::worldobjects::findObjectType(QStringLiteral("gold coin"))->id;
        const int coins = record.looted.count(gold) != 0 ? record.looted.at(gold) : 0;
        EXPECT_GT(coins, 0) << "a rat always leaves gold";
        return coins;
    }

    // A premium player (the hunting session analyser needs premium time) with
    // the selector's button, in the classic scheme, in a large window with a
    // sidebar on the left, so that five widgets find room.
    void enterWithTheSelectorButton()
    {
        m_world.setPlayerPremium(true);
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject { { QStringLiteral("enabledButtons"),
                QJsonArray { QStringLiteral("analyticsSelectorWidget") } } });
        writeOptions(options);
        useControlScheme(0);
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1900 1200")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("leftSidebarAddButton enabled")) == "true";
        })) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click leftSidebarAddButton 8 8")), QStringLiteral("ok"));
        measureTheMapWindow();
    }

    // Opens the selector from the button bar and a widget from the selector.
    void openThroughTheSelector(const QString &button, const QString &widget)
    {
        if (property(QStringLiteral("sidebarWidget21 visible")) != QLatin1String("true")) {
            // The bar may hold the button behind its drop-down.
            if (property(QStringLiteral("buttonBarButton12 visible")) != QLatin1String("true")) {
                ASSERT_EQ(
                    runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
            }
            ASSERT_TRUE(waitUntil([this] {
                return property(QStringLiteral("buttonBarButton12 visible")) == "true";
            })) << runDriverCommand(QStringLiteral("texts buttonBarDropdown")).toStdString();
            ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton12 5 5")), QStringLiteral("ok"));
            ASSERT_TRUE(waitUntil([this] {
                return property(QStringLiteral("sidebarWidget21 visible")) == "true";
            })) << m_output.toStdString();
        }
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(button)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return property(widget + QStringLiteral(" visible")) == "true"; }))
            << button.toStdString() << "\n"
            << m_output.toStdString();
        EXPECT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" checked")) == "true"; }));
    }
};

TEST_F(ClientWorldAnalyticsTest, KillingARatMovesTheAnalysersAndTheSavedSessionHoldsWhatTheWidgetShows)
{
    placeBesideTheRat();
    enterWithTheSelectorButton();
    ASSERT_FALSE(HasFatalFailure());

    openThroughTheSelector(QStringLiteral("analyticsSelectorHuntingSessionAnalyser"), AnalyticsHuntingWidget);
    openThroughTheSelector(QStringLiteral("analyticsSelectorImpactAnalyser"), AnalyticsImpactWidget);
    openThroughTheSelector(
        QStringLiteral("analyticsSelectorDamageInputAnalyser"), AnalyticsDamageInputWidget);
    openThroughTheSelector(QStringLiteral("analyticsSelectorLootAnalyser"), AnalyticsLootWidget);
    ASSERT_FALSE(HasFatalFailure());

    const int coins = killTheRat();
    ASSERT_FALSE(HasFatalFailure());
    const auto &record = m_world.combatRecord();

    // The hunting session: the kill, the experience, the blows and the loot.
    // Its texts are the labels, then the values in the same order.
    QStringList values;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList shown = texts(AnalyticsHuntingWidget).split(QLatin1Char('|'));
        const int first = static_cast<int>(shown.indexOf(QStringLiteral("Healing/h:"))) + 1;
        values = first > 0 ? shown.mid(first, 10) : QStringList();
        return values.size() == 10 && values.at(6) == QString::number(record.damageDealt) &&
            shown.contains(QStringLiteral("  %1x gold coin").arg(coins));
    })) << texts(AnalyticsHuntingWidget).toStdString();
    EXPECT_EQ(values.at(1), QString::number(record.experience)) << "experience";
    EXPECT_EQ(values.at(3), QString::number(coins)) << "the gold is the loot's whole value";
    EXPECT_TRUE(texts(AnalyticsHuntingWidget).contains(QStringLiteral("1x Rat")))
        << texts(AnalyticsHuntingWidget).toStdString();
    // The damage taken, all of it from the rat.
    if (record.damageReceived > 0) {
        EXPECT_TRUE(waitUntil([&] {
            return texts(AnalyticsDamageInputWidget)
                .contains(QStringLiteral("Total:|%1").arg(record.damageReceived));
        })) << texts(AnalyticsDamageInputWidget).toStdString();
        EXPECT_TRUE(texts(AnalyticsDamageInputWidget).contains(QStringLiteral("Rat")));
    }
    // The loot analyser counts the coins; the impact analyser's session
    // damage is the sum of the blows, and nobody healed.
    EXPECT_TRUE(waitUntil([&] { return texts(AnalyticsLootWidget).contains(QString::number(coins)); }))
        << texts(AnalyticsLootWidget).toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsImpactWidget)
            .contains(QStringLiteral("Damage|Total:|%1|").arg(record.damageDealt));
    })) << texts(AnalyticsImpactWidget).toStdString();
    EXPECT_TRUE(texts(AnalyticsImpactWidget).contains(QStringLiteral("Healing|Total:|0|")))
        << texts(AnalyticsImpactWidget).toStdString();

    // The session saved as text holds the widget's figures.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 30 30 right").arg(AnalyticsHuntingWidget)), "ok");
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("menu")).contains("Save Session to Text File");
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Save Session to Text File")), "ok");
    const QDir logs(baseDirectory() + QStringLiteral("/log"));
    QStringList saved;
    ASSERT_TRUE(waitUntil([&] {
        saved = logs.entryList({ QStringLiteral("Huntingsession_*.txt") }, QDir::Files);
        return !saved.isEmpty();
    })) << logs.entryList().join(QLatin1Char(' ')).toStdString();
    QFile file(logs.filePath(saved.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(contents.contains(QStringLiteral("\nDamage: %1\n").arg(record.damageDealt)))
        << contents.toStdString();
    EXPECT_TRUE(contents.contains(QStringLiteral("\nXP Gain: %1\n").arg(record.experience)))
        << contents.toStdString();
    EXPECT_TRUE(contents.contains(QStringLiteral("%1x gold coin").arg(coins))) << contents.toStdString();
}

// An apple eaten from the backpack is used up: the world says so, and the
// waste analyser lists it and counts each one.
TEST_F(ClientWorldAnalyticsTest, FoodEatenFromTheBackpackIsCountedAsWaste)
{
    enterWithTheSelectorButton();
    ASSERT_FALSE(HasFatalFailure());
    openThroughTheSelector(QStringLiteral("analyticsSelectorWasteAnalyser"), AnalyticsWasteWidget);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(property(QStringLiteral("itemGrid count")), QStringLiteral("0"));

    const QString apple = QString::number(dravo::worldobjects::findObjectType(QStringLiteral("apple"))->id);
    // In the classic scheme a right click uses: the backpack opens, the
    // apple is eaten.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot3 16 16 right")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("containerSlot1 objectAppearanceInstanceTypeId")) == apple;
    })) << m_output.toStdString();
    ASSERT_EQ(property(QStringLiteral("containerSlot1 slotText")), QStringLiteral("3"));
    for (const int eaten : { 1, 2 }) {
        SCOPED_TRACE(eaten);
        ASSERT_EQ(runDriverCommand(QStringLiteral("click containerSlot1 16 16 right")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            // A single apple shows no count.
            const int left = 3 - eaten;
            return property(QStringLiteral("containerSlot1 slotText")) ==
                (left > 1 ? QString::number(left) : QString());
        })) << property(QStringLiteral("containerSlot1 slotText")).toStdString()
            << worldsView();
        EXPECT_EQ(m_world.combatRecord().wasted.at(apple.toUShort()), eaten);
        EXPECT_TRUE(waitUntil([&] {
            return texts(AnalyticsWasteWidget).contains(QStringLiteral("%1|%2").arg(apple).arg(eaten));
        })) << texts(AnalyticsWasteWidget).toStdString();
    }
    EXPECT_EQ(property(QStringLiteral("itemGrid count")), QStringLiteral("1")) << "one kind of object";
}

// The character tracks gold: the rat's coins show under it, with the rat as
// the monster that dropped them.
TEST_F(ClientWorldAnalyticsTest, TheLootTrackerListsTheRatUnderTheTrackedGold)
{
    const QString directory =
        QDir(baseDirectory()).filePath(QStringLiteral("characterdata/%1").arg(TScriptedWorld::PlayerID));
    ASSERT_TRUE(QDir().mkpath(directory));
    QFile file(QDir(directory).filePath(QStringLiteral("itemtracking.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const int gold = dravo::worldobjects::findObjectType(QStringLiteral("gold coin"))->id;
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("trackedItems"),
                                 QJsonArray { QJsonObject { { QStringLiteral("objectType"), gold },
                                     { QStringLiteral("recordStartTimestamp"), 1700000000 },
                                     { QStringLiteral("dropCount"), 0 } } } } })
                   .toJson());
    file.close();
    placeBesideTheRat();
    enterWithTheSelectorButton();
    ASSERT_FALSE(HasFatalFailure());
    openThroughTheSelector(QStringLiteral("analyticsSelectorLootTracker"), AnalyticsLootTrackerWidget);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsLootTrackerWidget).contains(QStringLiteral("Drops: 0"));
    })) << texts(AnalyticsLootTrackerWidget).toStdString();

    const int coins = killTheRat();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsLootTrackerWidget).contains(QStringLiteral("Rat (%1x)").arg(coins));
    })) << texts(AnalyticsLootTrackerWidget).toStdString();
}

} // namespace

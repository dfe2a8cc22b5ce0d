// The real client's hunting analysers in the scripted village: the player
// opens them through the analytics selector, kills a rat, and the widgets
// count the blows dealt and taken, the experience and the loot as the world
// sent them; the hunting session saved to a file holds what the widget shows;
// food eaten counts as waste and is drawn in the waste grid with its count;
// the loot tracker lists the rat, drawn, under the tracked gold; the progress
// widget counts the rat's experience, and the party hunt widget shows the
// party's session as the world reports it.
#include "ClientWorldMapWindowFixture.h"
#include "WorldObjectTypes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

using dravo::testserver::TWorldPosition;

TWorldPosition analyticsInVillage(int x, int y)
{
    return { 32000 + x, 32000 + y, 7 };
}

// The widget kinds, as their items are named.
const QString AnalyticsLootTrackerWidget = QStringLiteral("sidebarWidget14");
const QString AnalyticsProgressWidget = QStringLiteral("sidebarWidget15");
const QString AnalyticsLootWidget = QStringLiteral("sidebarWidget16");
const QString AnalyticsWasteWidget = QStringLiteral("sidebarWidget17");
const QString AnalyticsImpactWidget = QStringLiteral("sidebarWidget18");
const QString AnalyticsDamageInputWidget = QStringLiteral("sidebarWidget19");
const QString AnalyticsHuntingWidget = QStringLiteral("sidebarWidget20");
const QString AnalyticsPartyHuntWidget = QStringLiteral("sidebarWidget22");

// Light enough to be a slot's count, which is drawn near white on any picture.
bool isCountInk(const QColor &colour)
{
    return colour.red() >= 0xd0 && colour.green() >= 0xd0 && colour.blue() >= 0xd0;
}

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

    // Saves the hunting session through the widget's menu ("Save Session to
    // <kind>") and answers the file written, with the extension.
    QByteArray saveSession(const QString &kind, const QString &extension)
    {
        const QDir logs(baseDirectory() + QStringLiteral("/log"));
        const QString pattern = QStringLiteral("Huntingsession_*.") + extension;
        for (const QString &earlier : logs.entryList({ pattern }, QDir::Files))
            QFile::remove(logs.filePath(earlier));
        const QString entry = QStringLiteral("Save Session to ") + kind;
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 30 30 right").arg(AnalyticsHuntingWidget)), "ok");
        EXPECT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("menu")).contains(entry); }))
            << runDriverCommand(QStringLiteral("menu")).toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("choose ") + entry), "ok");
        QStringList saved;
        EXPECT_TRUE(waitUntil([&] {
            saved = logs.entryList({ pattern }, QDir::Files);
            return !saved.isEmpty();
        })) << logs.entryList().join(QLatin1Char(' ')).toStdString();
        QFile file(logs.filePath(saved.value(0)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The party hunt widget's totals and member rows, by name, as the party
    // hunt widget shows the world's report.
    QString partyFigures() const
    {
        auto members = m_world.partyMembers();
        std::sort(members.begin(), members.end(), [](const auto &left, const auto &right) {
            return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
        });
        qint64 gain = 0;
        qint64 waste = 0;
        QStringList rows;
        for (const auto &member : members) {
            gain += static_cast<qint64>(member.gain);
            waste += static_cast<qint64>(member.waste);
            rows << member.name << QString::number(static_cast<qint64>(member.gain - member.waste))
                 << QString::number(member.damage) << QString::number(member.healing);
        }
        return (QStringList { QStringLiteral("Loot:"), QString::number(gain), QStringLiteral("Supplies:"),
                    QString::number(waste), QStringLiteral("Balance:"), QString::number(gain - waste) } +
            rows)
            .join(QLatin1Char('|'));
    }

    // The player pulls the widget's lower edge down, so that rows which came
    // after it opened show.
    void lengthen(const QString &widget, int pixels)
    {
        const QRectF shown = itemRect(widget);
        ASSERT_FALSE(shown.isEmpty()) << widget.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("drag %1 %2 %3 %2 %4")
                                       .arg(widget)
                                       .arg(shown.width() / 2)
                                       .arg(shown.height() - 2)
                                       .arg(shown.height() - 2 + pixels)),
            QStringLiteral("ok"));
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
    // The gold, and a cheese if the rat left one at the 2 gold Alma pays for it.
    const int cheese = texts(AnalyticsHuntingWidget).contains(QStringLiteral("x cheese")) ? 2 : 0;
    EXPECT_EQ(values.at(3), QString::number(coins + cheese)) << "the loot's whole value";
    EXPECT_TRUE(texts(AnalyticsHuntingWidget).contains(QStringLiteral("1x Rat")))
        << texts(AnalyticsHuntingWidget).toStdString();
    // The damage taken, all of it physical and from the rat, whose first
    // blow always hits with all its strength.
    constexpr int RatStrength = 4;
    ASSERT_GE(record.damageReceived, RatStrength);
    QStringList taken;
    EXPECT_TRUE(waitUntil([&] {
        taken = texts(AnalyticsDamageInputWidget).split(QLatin1Char('|'));
        return taken.contains(QString::number(record.damageReceived)) &&
            taken.contains(QStringLiteral("Rat"));
    })) << taken.join(QLatin1Char('|')).toStdString();
    const int total = static_cast<int>(taken.indexOf(QStringLiteral("Total:")));
    ASSERT_GE(total, 0) << taken.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(taken.value(total + 1), QString::number(record.damageReceived));
    const int maximum = static_cast<int>(taken.indexOf(QStringLiteral("Max DPS:")));
    ASSERT_GE(maximum, 0);
    const int perSecond = taken.value(maximum + 1).toInt();
    EXPECT_GE(perSecond, RatStrength) << "the first blow alone";
    EXPECT_LE(perSecond, record.damageReceived);
    EXPECT_TRUE(taken.contains(QStringLiteral("%1 (100.0%)").arg(record.damageReceived)))
        << "one type: " << taken.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        taken.value(static_cast<int>(taken.indexOf(QStringLiteral("Rat"))) + 1), QStringLiteral("100.0%"));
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
    EXPECT_TRUE(texts(AnalyticsImpactWidget)
                    .split(QLatin1Char('|'))
                    .contains(QStringLiteral("%1 (100.0%)").arg(record.damageDealt)))
        << "all of it physical: " << texts(AnalyticsImpactWidget).toStdString();

    // The session saved as text holds the widget's figures. The rates move
    // each second and the widget shows them once a second, so the file's may
    // be those shown just before the saving or just after it.
    const QStringList shownBefore = texts(AnalyticsHuntingWidget).split(QLatin1Char('|'));
    const QStringList lines =
        QString::fromUtf8(saveSession(QStringLiteral("Text File"), QStringLiteral("txt")))
            .split(QLatin1Char('\n'));
    // Each of the widget's figures stands in the file under its label; the
    // widget's texts are the labels, then the values in the same order.
    const QStringList shown = texts(AnalyticsHuntingWidget).split(QLatin1Char('|'));
    const int firstValue = static_cast<int>(shown.indexOf(QStringLiteral("Healing/h:"))) + 1;
    ASSERT_GT(firstValue, 0);
    ASSERT_EQ(shownBefore.size(), shown.size());
    for (int i = 0; i < 10; ++i) {
        QString label = shown.value(firstValue - 10 + i);
        label.chop(1);
        SCOPED_TRACE(label.toStdString());
        const auto line = std::find_if(lines.begin(), lines.end(),
            [&](const QString &written) { return written.startsWith(label + QStringLiteral(": ")); });
        ASSERT_NE(line, lines.end()) << lines.join(QLatin1Char('\n')).toStdString();
        const QString written = line->mid(label.size() + 2);
        EXPECT_TRUE(written == shown.value(firstValue + i) || written == shownBefore.value(firstValue + i))
            << written.toStdString() << " shown " << shownBefore.value(firstValue + i).toStdString()
            << " and " << shown.value(firstValue + i).toStdString();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Damage: %1").arg(record.damageDealt)));
    EXPECT_TRUE(lines.contains(QStringLiteral("XP Gain: %1").arg(record.experience)));
    EXPECT_TRUE(lines.contains(QStringLiteral("  1x Rat"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("  %1x gold coin").arg(coins)))
        << lines.join(QLatin1Char('\n')).toStdString();

    // And as JSON, under the same labels; the session's length is named in full.
    const QJsonObject json =
        QJsonDocument::fromJson(saveSession(QStringLiteral("JSON File"), QStringLiteral("json"))).object();
    const QStringList shownLast = texts(AnalyticsHuntingWidget).split(QLatin1Char('|'));
    ASSERT_EQ(shownLast.size(), shown.size());
    for (int i = 0; i < 10; ++i) {
        QString label = shown.value(firstValue - 10 + i);
        label.chop(1);
        const QString key = i == 0 ? QStringLiteral("Session length") : label;
        SCOPED_TRACE(key.toStdString());
        const QString written = json.value(key).toString();
        EXPECT_TRUE(written == shown.value(firstValue + i) || written == shownLast.value(firstValue + i))
            << written.toStdString() << " shown " << shown.value(firstValue + i).toStdString() << " and "
            << shownLast.value(firstValue + i).toStdString();
    }
    EXPECT_EQ(json.value(QStringLiteral("Killed Monsters")).toArray(),
        (QJsonArray { QJsonObject {
            { QStringLiteral("Name"), QStringLiteral("Rat") }, { QStringLiteral("Count"), 1 } } }));
    EXPECT_TRUE(json.value(QStringLiteral("Looted Items"))
                    .toArray()
                    .contains(QJsonObject { { QStringLiteral("Name"), QStringLiteral("gold coin") },
                        { QStringLiteral("Count"), coins } }))
        << QJsonDocument(json).toJson().toStdString();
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
            return property(QStringLiteral("wasteSlot0 slotText")) == QString::number(eaten);
        })) << property(QStringLiteral("wasteSlot0 slotText")).toStdString();
        EXPECT_EQ(property(QStringLiteral("wasteSlot0 objectAppearanceInstanceTypeId")), apple);
    }
    EXPECT_EQ(property(QStringLiteral("itemGrid count")), QStringLiteral("1")) << "one kind of object";

    // Drawn, once the player pulls the widget long enough for its grid: the
    // apple's picture, and its count as one digit in the slot's bottom right
    // corner, not the thousands form "0k", twice as wide.
    lengthen(AnalyticsWasteWidget, 80);
    ASSERT_FALSE(HasFatalFailure());
    const QRect slot = itemRect(QStringLiteral("wasteSlot0")).toRect();
    ASSERT_FALSE(slot.isEmpty());
    const std::set<QRgb> appleColours = objectColours("apple");
    int inkColumns = 0;
    QColor centre;
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        if (grab.isNull())
            return false;
        centre = grab.pixelColor(slot.center());
        inkColumns = 0;
        for (int x = slot.left(); x <= slot.right(); ++x) {
            bool ink = false;
            for (int y = slot.top() + slot.height() / 2; y <= slot.bottom() && !ink; ++y)
                ink = isCountInk(grab.pixelColor(x, y));
            inkColumns += ink ? 1 : 0;
        }
        return appleColours.count(centre.rgb()) != 0 && inkColumns > 0;
    })) << "the slot's centre shows "
        << centre.name().toStdString() << ", its count " << inkColumns << " columns";
    EXPECT_LE(inkColumns, 6) << "one digit";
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
    const quint16 ratLook = m_world.creature(m_world.creatureNamed(QStringLiteral("Rat"))).lookType;
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsLootTrackerWidget).contains(QStringLiteral("Drops: 0"));
    })) << texts(AnalyticsLootTrackerWidget).toStdString();

    const int coins = killTheRat();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsLootTrackerWidget).contains(QStringLiteral("Rat (%1x)").arg(coins));
    })) << texts(AnalyticsLootTrackerWidget).toStdString();
    // The rat is drawn beside its drop.
    lengthen(AnalyticsLootTrackerWidget, 60);
    ASSERT_FALSE(HasFatalFailure());
    const QPoint outfit = itemRect(QStringLiteral("lootDropOutfit")).center().toPoint();
    const std::set<QRgb> ratColours = outfitColours(ratLook);
    QColor shown;
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        shown = grab.isNull() ? QColor() : grab.pixelColor(outfit);
        return ratColours.count(shown.rgb()) != 0;
    })) << "the outfit box shows "
        << shown.name().toStdString();
    // And the tracked gold beside its name.
    const QPoint picture = itemRect(QStringLiteral("trackedItemPicture")).center().toPoint();
    const std::set<QRgb> coinColours = objectColours("gold coin");
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        shown = grab.isNull() ? QColor() : grab.pixelColor(picture);
        return coinColours.count(shown.rgb()) != 0;
    })) << "the tracked item shows "
        << shown.name().toStdString();
}

// The player leads a party with Tomas: the progress widget counts the rat's
// experience and its rate, and the party hunt widget the party's session as
// the world reports it after the kill, the player's loot and blows among it;
// the leader's choice of prices and reset reach the world and come back.
TEST_F(ClientWorldAnalyticsTest, TheProgressAndPartyHuntWidgetsCountTheRatKill)
{
    m_world.formParty();
    placeBesideTheRat();
    enterWithTheSelectorButton();
    ASSERT_FALSE(HasFatalFailure());
    openThroughTheSelector(QStringLiteral("analyticsSelectorProgressAnalyser"), AnalyticsProgressWidget);
    openThroughTheSelector(QStringLiteral("analyticsSelectorPartyHuntAnalyser"), AnalyticsPartyHuntWidget);
    ASSERT_FALSE(HasFatalFailure());
    // Before the kill only the companion has hunted.
    EXPECT_TRUE(waitUntil([&] { return texts(AnalyticsPartyHuntWidget).contains(partyFigures()); }))
        << texts(AnalyticsPartyHuntWidget).toStdString() << "\n"
        << partyFigures().toStdString();

    killTheRat();
    ASSERT_FALSE(HasFatalFailure());
    const auto &record = m_world.combatRecord();
    EXPECT_TRUE(waitUntil([&] { return texts(AnalyticsPartyHuntWidget).contains(partyFigures()); }))
        << texts(AnalyticsPartyHuntWidget).toStdString() << "\n"
        << partyFigures().toStdString();
    EXPECT_TRUE(
        texts(AnalyticsPartyHuntWidget).contains(QStringLiteral("Session:|00:00h|Loot Type:|Market|")))
        << texts(AnalyticsPartyHuntWidget).toStdString();

    // The leader, with premium time, values the loot at the leader's prices,
    // then starts the party's session anew; the world answers each.
    const auto choose = [&](const QString &entry) {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click %1 30 30 right").arg(AnalyticsPartyHuntWidget)), "ok");
        ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("menu")).contains(entry); }))
            << runDriverCommand(QStringLiteral("menu")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose ") + entry), "ok");
    };
    choose(QStringLiteral("Use Leader Prices"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] {
        return texts(AnalyticsPartyHuntWidget).contains(QStringLiteral("Loot Type:|Leader|"));
    })) << texts(AnalyticsPartyHuntWidget).toStdString();
    choose(QStringLiteral("Reset Party Hunt Session"));
    ASSERT_FALSE(HasFatalFailure());
    const QString cleared =
        QStringLiteral("Loot:|0|Supplies:|0|Balance:|0|Mira Stonehand|0|0|0|Tomas Ashdown|0|0|0");
    EXPECT_EQ(partyFigures(), cleared);
    EXPECT_TRUE(waitUntil([&] { return texts(AnalyticsPartyHuntWidget).contains(cleared); }))
        << texts(AnalyticsPartyHuntWidget).toStdString();

    // The experience, and its rate a second later: the newest complete
    // second weighs 2/901 of the last 900 seconds' average.
    QStringList progress;
    EXPECT_TRUE(waitUntil([&] {
        progress = texts(AnalyticsProgressWidget).split(QLatin1Char('|'));
        return progress.value(static_cast<int>(progress.indexOf(QStringLiteral("XP/h:"))) + 1) != "0";
    })) << progress.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(progress.value(static_cast<int>(progress.indexOf(QStringLiteral("XP Gain:"))) + 1),
        QString::number(record.experience));
    const auto perHour = static_cast<qint64>(3600.0 * static_cast<double>(record.experience) * 2 / 901);
    const qint64 shown =
        progress.value(static_cast<int>(progress.indexOf(QStringLiteral("XP/h:"))) + 1).toLongLong();
    EXPECT_LE(shown, perHour);
    EXPECT_GE(shown, perHour - 1) << "the rate falls by 1/901 of the first value a second";
    EXPECT_NE(progress.value(static_cast<int>(progress.indexOf(QStringLiteral("Next Level:"))) + 1), "-")
        << "a time to the next level once experience comes in";
}

} // namespace

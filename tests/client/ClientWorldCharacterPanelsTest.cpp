// The character's own panels of the real client in the scripted village: the
// status bar stands between the map and the console without covering the
// sidebars, it and the skills widget show what the world sends and follow
// its changes, the status bar's menu moves and restyles it for good, and the
// spell list filters, sorts and says a spell's words.
#include "ClientWorldFixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

using dravo::testserver::TScriptedWorld;
using TPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

// The status bar's empty bar face (StatusBarBar.qml).
const QColor CharacterPanelsEmptyBar(0x20, 0x20, 0x20);

class ClientWorldCharacterPanelsTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldCharacterPanelsTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // Monsters stand still, so none comes to fight and change the values.
    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    void restartTheClient()
    {
        endTheRun([this] {
            return storedStatusBar().value(QLatin1String("position")).toString() == QLatin1String("top");
        });
        enterTheGameScreenInRun(false);
    }

    QString statusBarFile() const
    {
        return QDir(baseDirectory())
            .filePath(QStringLiteral("characterdata/%1/statusBarData.json").arg(TScriptedWorld::PlayerID));
    }

    // The character's status bar as it was before the first run.
    void storeStatusBar(const QJsonObject &statusBar) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(statusBarFile()).path()));
        QFile file(statusBarFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(statusBar).toJson());
    }

    QJsonObject storedStatusBar() const
    {
        QFile file(statusBarFile());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    void enableHitpointsPanel()
    {
        QJsonObject options = readOptions();
        QJsonObject values = options.value(QStringLiteral("options")).toObject();
        values.insert(QStringLiteral("statusPanelEnabled"), true);
        options.insert(QStringLiteral("options"), values);
        writeOptions(options);
    }

    bool waitForTexts(const QString &item, const QStringList &wanted)
    {
        return waitUntil([&] {
            const QString texts = runDriverCommand(QStringLiteral("texts ") + item);
            return std::all_of(
                wanted.begin(), wanted.end(), [&](const QString &text) { return texts.contains(text); });
        });
    }

    void showButtons()
    {
        if (property(QStringLiteral("buttonBarButton0 visible")) != QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(
            waitUntil([this] { return property(QStringLiteral("buttonBarButton4 visible")) == "true"; }));
    }

    bool openWidget(int button, int widgetType)
    {
        runDriverCommand(QStringLiteral("click buttonBarButton%1 5 5").arg(button));
        return waitUntil(
            [&] { return property(QStringLiteral("sidebarWidget%1 visible").arg(widgetType)) == "true"; });
    }

    // Whether a bar is filled at a share of its width, read on its top row of
    // fill, where the centred text does not reach.
    static bool filledAt(const QImage &grab, const QRectF &bar, double share)
    {
        const QPoint point(qRound(bar.left() + 1 + (bar.width() - 2) * share), qRound(bar.top() + 1));
        return grab.pixelColor(point) != CharacterPanelsEmptyBar;
    }
};

TEST_F(ClientWorldCharacterPanelsTest, TheStatusBarShowsTheWorldsValuesBesideTheMapAndKeepsThePlayersChoice)
{
    storeStatusBar({ { QStringLiteral("position"), QStringLiteral("bottom") },
        { QStringLiteral("showSwordFighting"), true } });
    enableHitpointsPanel();
    enterTheGameScreenInRun(true);
    // The village's player has 180 of 200 hit points and 35 of 50 mana of
    // her own: below level 51 no skill wheel grants more.
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("statusBar"), { QStringLiteral("180/200"), QStringLiteral("35/50") }))
        << runDriverCommand(QStringLiteral("texts statusBar")).toStdString() << m_output.toStdString();
    EXPECT_TRUE(waitForTexts(QStringLiteral("hitpointManabarPanel"), { QStringLiteral("180") }));

    // At the bottom of the map's room: below the map, above the console,
    // between the action bars, clear of the sidebars and their panels.
    const QRectF strip = itemRect(QStringLiteral("statusBarLoader"));
    const QRectF map = itemRect(QStringLiteral("mapWindowPane"));
    ASSERT_GT(strip.height(), 10);
    EXPECT_DOUBLE_EQ(strip.top(), map.bottom());
    EXPECT_DOUBLE_EQ(strip.left(), map.left());
    EXPECT_DOUBLE_EQ(strip.width(), map.width());
    EXPECT_LE(strip.bottom(), itemRect(QStringLiteral("consolePane")).top());
    for (const char *neighbour :
        { "hitpointManabarPanel", "leftSidebarPlaceholder", "rightSidebarPlaceholder" }) {
        SCOPED_TRACE(neighbour);
        EXPECT_FALSE(strip.intersects(itemRect(QString::fromLatin1(neighbour))));
    }

    // 90 percent of the hit points fill from the left, 70 percent of the
    // mana from the right.
    m_world.changePlayerValues([](TPlayerValues &values) {
        values.hitpoints = 1827;
        values.maxHitpoints = 2030;
        values.mana = 280;
        values.maxMana = 400;
    });
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("statusBar"), { QStringLiteral("1827/2030"), QStringLiteral("280/400") }))
        << runDriverCommand(QStringLiteral("texts statusBar")).toStdString();
    QRectF hitpoints = itemRect(QStringLiteral("statusBarHitpoints"));
    QRectF mana = itemRect(QStringLiteral("statusBarMana"));
    QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_TRUE(filledAt(grab, hitpoints, 0.1));
    EXPECT_FALSE(filledAt(grab, hitpoints, 0.96));
    EXPECT_TRUE(filledAt(grab, mana, 0.9));
    EXPECT_FALSE(filledAt(grab, mana, 0.1));

    m_world.changePlayerValues([](TPlayerValues &values) {
        values.hitpoints = 203;
        values.mana = 400;
    });
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("statusBar"), { QStringLiteral("203/2030"), QStringLiteral("400/400") }))
        << runDriverCommand(QStringLiteral("texts statusBar")).toStdString();
    EXPECT_TRUE(waitForTexts(
        QStringLiteral("hitpointManabarPanel"), { QStringLiteral("203"), QStringLiteral("400") }));
    grab = grabWindow();
    EXPECT_TRUE(filledAt(grab, hitpoints, 0.05));
    EXPECT_FALSE(filledAt(grab, hitpoints, 0.2)) << "10 percent left";
    EXPECT_TRUE(filledAt(grab, mana, 0.1)) << "full mana";

    // The menu moves the strip above the map and makes it compact.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click statusBar 3 3 right")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Move to Top")), QStringLiteral("ok"))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("statusBarLoader edge")) == "1"; }));
    ASSERT_TRUE(waitUntil([this] {
        return itemRect(QStringLiteral("statusBarLoader")).bottom() ==
            itemRect(QStringLiteral("mapWindowPane")).top();
    })) << runDriverCommand(QStringLiteral("rect statusBarLoader")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click statusBar 3 3 right")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Compact Style")), QStringLiteral("ok"))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("statusBar style")) == "1"; }));

    restartTheClient();
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("statusBarLoader edge")) == "1"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("statusBar style")), QStringLiteral("1"));
    EXPECT_EQ(storedStatusBar().value(QLatin1String("style")).toString(), QStringLiteral("compact"));
}

TEST_F(ClientWorldCharacterPanelsTest, TheSkillsWidgetFollowsTheWorldAndTheSpellListFiltersSortsAndCasts)
{
    enterTheGameScreenInRun(true);
    showButtons();
    ASSERT_TRUE(openWidget(0, 0)) << m_output.toStdString();
    // Level 8 with 4,200 experience, sword fighting 45.
    ASSERT_TRUE(
        waitForTexts(QStringLiteral("sidebarWidget0"), { QStringLiteral("4,200"), QStringLiteral("45") }))
        << runDriverCommand(QStringLiteral("texts sidebarWidget0")).toStdString();
    m_world.changePlayerValues([](TPlayerValues &values) {
        values.level = 9;
        values.experience = 6500;
    });
    EXPECT_TRUE(waitForTexts(QStringLiteral("sidebarWidget0"), { QStringLiteral("6,500") }))
        << runDriverCommand(QStringLiteral("texts sidebarWidget0")).toStdString();

    // The list starts with the few spells the character learnt, and shows
    // every spell, by name, once the unknown ones are let in.
    ASSERT_TRUE(openWidget(4, 6)) << m_output.toStdString();
    int known = 0;
    ASSERT_TRUE(waitUntil([&] { return (known = property(QStringLiteral("spellList count")).toInt()) > 0; }))
        << property(QStringLiteral("spellList count")).toStdString();
    EXPECT_LT(known, 100);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click spellList 20 20 right")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Only Known Spells")), QStringLiteral("ok"))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("spellList count")).toInt() > 100; }))
        << property(QStringLiteral("spellList count")).toStdString();
    const QStringList rows = runDriverCommand(QStringLiteral("texts spellList")).split(QLatin1Char('|'));
    ASSERT_GE(rows.size(), 4) << rows.join(QLatin1Char('|')).toStdString();
    for (int row = 2; row + 1 < rows.size(); row += 2)
        EXPECT_LE(rows.at(row - 2).toLower(), rows.at(row).toLower())
            << rows.join(QLatin1Char('|')).toStdString();

    // A double click on the first row says its words to the world, which
    // casts the spell or says why not.
    constexpr quint8 TalkOpcode = 150;
    ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick spellList 40 15")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(TalkOpcode) == 1; }))
        << m_output.toStdString() << worldsView();
    EXPECT_TRUE(lastFrameWithOpcode(TalkOpcode).endsWith(rows.at(1).toUtf8()))
        << lastFrameWithOpcode(TalkOpcode).toStdString() << " " << rows.at(1).toStdString();
}

// A spell cast in the world starts its cooldown in the cooldown bar, beside
// the cooldowns of the spell groups; the next spell's joins it.
TEST_F(ClientWorldCharacterPanelsTest, TheCooldownBarShowsTheCooldownOfASpellTheWorldStarts)
{
    enterTheGameScreenInRun(true);
    EXPECT_EQ(property(QStringLiteral("spellIcons count")), QStringLiteral("0"));
    EXPECT_NE(property(QStringLiteral("spellGroupIcons count")), QStringLiteral("0"));

    m_world.startSpellCooldown(2, 2, 30000);
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("spellIcons count")) == "1"; }))
        << property(QStringLiteral("spellIcons count")).toStdString();
    // A second spell's cooldown joins the first.
    m_world.startSpellCooldown(3, 1, 30000);
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("spellIcons count")) == "2"; }))
        << property(QStringLiteral("spellIcons count")).toStdString();
}

} // namespace

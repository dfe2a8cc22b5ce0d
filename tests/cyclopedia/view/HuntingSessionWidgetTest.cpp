/*
 * Drives the hunting session widget's controller against live session storages and checks what it
 * shows, announces and exports. Kills, loot, waste and frame times go in through the storages; the
 * results are read back through the controller's getters, its Qt signals, the QML items and the
 * game actions it emits. Kills reach the killed-monsters model at once, whereas the loot list is
 * announced only after a quiet spell, so loot tests must run the event loop. Exports are queued on
 * a writer that a test can hold back, so files and player messages may be checked only after that
 * writer has been let go and waited for. Expected strings contain raw label keys such as
 * huntinganalyser_waste.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/AnalyticsFormatting.h"
#include "cyclopedia/view/analytics/THuntingSessionWidgetController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "support/Eventually.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TestText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

namespace {

using dravo::cyclopedia::THuntingSessionWidgetController;
namespace view = dravo::cyclopedia::analyticsview;

TEST(AnalyticsFormattingTest, RatesRoundUpAndAmountsSaturate)
{
    struct Case {
        double rate;
        const char *shown;
    };
    // The formatter returns several length variants joined by the character 0x9c, Qt's separator
    // for multi-length text, and section(..., 0, 0) picks the first. So 12.1 reads "13", negative
    // and NaN rates read "0", and 1e30 stops at 4,294,967,295, the largest 32-bit unsigned value.
    for (const Case &c : { Case { 12.1, "13" }, Case { 0.0, "0" }, Case { -4.0, "0" },
             Case { 1e30, "4,294,967,295" }, Case { std::numeric_limits<double>::quiet_NaN(), "0" } })
        EXPECT_EQ(view::formatRoundedUpWithLengthVariants(c.rate).section(QChar(0x9c), 0, 0),
            QLatin1String(c.shown))
            << c.rate;
    // Amounts are cut rather than rounded up, so 1500.7 gives 1500, and their ceiling is the
    // 64-bit maximum. Converting an out-of-range double to an integer is undefined in C++, so the
    // limit has to be applied before the conversion.
    EXPECT_EQ(view::truncatedAmount(1e30), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(view::truncatedAmount(1500.7), 1500U);
}

// Fixture that ties one controller to the rig's session, window and player files, with an export
// writer whose progress the test controls.
class HuntingSessionWidgetTest : public TAnalyticsWidgetRig {
protected:
    HuntingSessionWidgetTest()
    {
        m_Widget.initializeWidget(m_pSession);
        watchActions(m_Widget);
        // Brings both storages to Start, the instant from which a test's later frame times are
        // offset.
        m_pGainWaste->updateForFrame(Start);
        m_pHunting->updateForFrame(Start);
    }

    // Texts of the messages to the player among the recorded actions, in the order they were
    // emitted. The cast yields null for other kinds of action, which are skipped.
    std::vector<QString> messages() const
    {
        std::vector<QString> texts;
        for (const auto &pAction : m_Actions) {
            if (auto pMessage = std::dynamic_pointer_cast<dravo::input::TGameActionAddTextMessage>(pAction))
                texts.push_back(pMessage->getText());
        }
        return texts;
    }

    // Names of the plain files in the log directory, sorted by name; subdirectories are left out.
    QStringList exportedFiles() const
    {
        return m_pFiles->getLogDirectory().entryList(QDir::Files, QDir::Name);
    }

    // Must stay declared before m_Widget: members are built in declaration order and the widget
    // takes writer() in its initialiser. Destruction runs the other way, so the widget goes before
    // the writer.
    dravo::test::THeldPlayerFileWriter m_Writer;
    THuntingSessionWidgetController m_Widget { m_Window.rootItem(), m_Window.engine(), m_pFiles,
        m_Writer.writer() };
};

TEST_F(HuntingSessionWidgetTest, WithoutSessionTheValuesAreTheFallbacks)
{
    EXPECT_EQ(m_Widget.killedMonsters(), QStringList());
    // A null session detaches the widget. Length and experience then fall back to zero texts,
    // while the hourly rates become empty strings and not "0".
    m_Widget.initializeWidget(nullptr);
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_EQ(m_Widget.accumulatedXpString(), QStringLiteral("0"));
    EXPECT_EQ(m_Widget.xpPerHourString(), QString());
    EXPECT_EQ(m_Widget.damagePerHourString(), QString());
    EXPECT_EQ(m_Widget.gainWasteSum(), 0);
    EXPECT_TRUE(m_Widget.lootedItems().isEmpty());
    EXPECT_FALSE(m_Widget.showBaseXp());
    EXPECT_EQ(m_Widget.createSessionText(), QString());
    EXPECT_TRUE(m_Widget.createSessionJson().isEmpty());
}

TEST_F(HuntingSessionWidgetTest, SessionLengthCountsWholeMinutesPastOneHundredHours)
{
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("00:00h"));
    QSignalSpy length(&m_Widget, &THuntingSessionWidgetController::sessionLengthChanged);
    // 100 * 60 + 7 is 6,007 minutes; the update comes one second short of that and must still read
    // 100:07h. Hours neither wrap at 24 nor stop at two digits, and the whole jump gives a single
    // change signal.
    m_pHunting->updateForFrame(Start + (100 * 60 + 7) * 60000LL - 1000);
    EXPECT_EQ(length.count(), 1);
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("100:07h"));
}

TEST_F(HuntingSessionWidgetTest, ABurstOfLootListsTheItemsOnceItIsQuiet)
{
    QSignalSpy looted(&m_Widget, &THuntingSessionWidgetController::lootedItemsChanged);
    for (int i = 0; i < 10; ++i)
        m_pGainWaste->addLootedItem(nullptr, 1, Rope, QStringLiteral("rope"));
    // Nothing has been emitted yet because the event loop has not run since the loot was added.
    // wait() runs it, and the ten additions then arrive as one signal and one merged line.
    EXPECT_EQ(looted.count(), 0);
    ASSERT_TRUE(looted.wait(5000));
    EXPECT_EQ(looted.count(), 1);
    EXPECT_EQ(m_Widget.lootedItems(), QStringList { QStringLiteral("- 10 rope") });
}

// Qt's default timers may fire a twentieth of their interval early; the list
// waits for the whole quiet time every time.
TEST_F(HuntingSessionWidgetTest, TheLootIsListedNoSoonerThanAQuarterSecondAfterTheLast)
{
    QSignalSpy looted(&m_Widget, &THuntingSessionWidgetController::lootedItemsChanged);
    for (int round = 0; round < 4; ++round) {
        QElapsedTimer quiet;
        // Started before the loot is added, so the measured time includes the whole quiet spell. A
        // twentieth of 250 ms is 12.5 ms, so a timer that fires early could end near 238 ms and
        // fail the check below.
        quiet.start();
        m_pGainWaste->addLootedItem(nullptr, 1, Rope, QStringLiteral("rope"));
        ASSERT_TRUE(looted.wait(5000));
        EXPECT_GE(quiet.elapsed(), 250) << round;
    }
}

TEST_F(HuntingSessionWidgetTest, ANegativeBalanceKeepsItsSignAndExportsInFull)
{
    m_pGainWaste->addLootedItem(nullptr, 1, Rope, QStringLiteral("rope"));
    m_pGainWaste->addWastedItem(nullptr, 40000, Potion, {});
    m_pHunting->addKilledMonster(QStringLiteral("rat"));
    // One rope counts as 100 and 40,000 potions at 50 each cost 2,000,000, which leaves
    // -1,999,900. The export below must give that figure in full, with its separators.
    EXPECT_EQ(m_Widget.gainWasteSum(), 100 - 2000000);
    EXPECT_TRUE(m_Widget.gainWasteSumString().startsWith(QLatin1Char('-')));

    const QStringList lines = m_Widget.createSessionText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Session: ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("huntinganalyser_gain_waste_sum: -1,999,900")));
    EXPECT_TRUE(lines.contains(QStringLiteral("huntinganalyser_waste: 2,000,000")));
    EXPECT_FALSE(lines.contains(QStringLiteral("huntinganalyser_base_xpgain: 0")));
    // The two lists close the export, kills before loot, each a heading followed by its entries,
    // so with one entry apiece they fill exactly the last four lines.
    EXPECT_EQ(lines.mid(lines.size() - 4),
        (QStringList { QStringLiteral("huntinganalyser_killed_monsters:"), QStringLiteral("- 1 rat"),
            QStringLiteral("huntinganalyser_looted_items:"), QStringLiteral("- 1 rope") }));

    // Base experience is exported only while this setting is on, and its line then stands directly
    // above the ordinary experience line.
    m_pHunting->setShowBaseXp(true);
    const QStringList withBase = m_Widget.createSessionText().split(QLatin1Char('\n'));
    const auto base = withBase.indexOf(QStringLiteral("huntinganalyser_base_xpgain: 0"));
    // indexOf gives -1 for a missing line, so the position must be proved valid before the
    // neighbouring line is compared with it.
    ASSERT_GE(base, 0);
    EXPECT_EQ(withBase.indexOf(QStringLiteral("huntinganalyser_xpgain: 0")), base + 1);
}

// The exports are written on the player files' writer with the session as
// it was when asked for: nothing of it on the GUI thread, not even the
// look for a free name, and the player is told once the file is there.
TEST_F(HuntingSessionWidgetTest, ExportsWriteFilesOfTheirOwnOnTheWriterAndSayWhere)
{
    m_pGainWaste->addLootedItem(nullptr, 3, Sword, QStringLiteral("sword"));
    const QString asked = m_Widget.createSessionText();
    // With the writer held, the three exports stay queued, so anything they put on disk or tell
    // the player too early can be noticed.
    m_Writer.hold();
    m_pDisk->watch();
    m_Widget.saveSessionToTextFile();
    m_Widget.saveSessionToTextFile();
    m_Widget.saveSessionToJsonFile();
    EXPECT_TRUE(messages().empty()) << "told before the writer wrote";
    // What the session gains meanwhile is not in the exports.
    m_pGainWaste->addLootedItem(nullptr, 1, Rope, QStringLiteral("rope"));
    // Everything below depends on this wait: until it returns, the files need not exist and the
    // messages need not have been sent.
    m_Writer.letGoAndWait();
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    EXPECT_GE(noted.all, 3);

    const QStringList files = exportedFiles();
    ASSERT_EQ(files.size(), 3) << "exports within one second keep each their file";
    QFile text(m_pFiles->getLogDirectory().absoluteFilePath(files.filter(QStringLiteral(".txt")).first()));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The comparison skips the first line, which begins with "Session: ". The rest must equal the
    // text taken before the rope was added, which shows that the export kept the state at the time
    // of the request.
    EXPECT_EQ(
        QString::fromUtf8(text.readAll()).section(QLatin1Char('\n'), 1), asked.section(QLatin1Char('\n'), 1));

    QFile json(m_pFiles->getLogDirectory().absoluteFilePath(files.filter(QStringLiteral(".json")).first()));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(json.readAll()).object();
    // Three swords at 1,000 each. Had the later rope slipped in, the gain would be 3,100 and the
    // looted list would have two entries.
    EXPECT_EQ(saved.value(QStringLiteral("huntinganalyser_gain")).toString(), QStringLiteral("3,000"));
    EXPECT_EQ(saved.value(QStringLiteral("huntinganalyser_looted_items")).toArray().size(), 1);
    EXPECT_EQ(saved.value(QStringLiteral("huntinganalyser_killed_monsters")).toArray().size(), 0);

    for (const QString &file : files)
        EXPECT_TRUE(file.startsWith(QStringLiteral("huntingsession_")))
            << "no separator leads elsewhere: " << file.toStdString();
    const std::vector<QString> said = messages();
    ASSERT_EQ(said.size(), 3U);
    for (std::size_t i = 0; i < said.size(); ++i)
        EXPECT_TRUE(said[i].startsWith(QStringLiteral("saved ") + m_pFiles->getLogDirectory().absolutePath()))
            << said[i].toStdString();
}

TEST_F(HuntingSessionWidgetTest, AFailedWriteIsReportedAsAFailure)
{
    // A file where the log directory should be makes every export fail.
    const QString logPath = m_pFiles->getLogDirectory().absolutePath();
    // The directory has to go first, since a file cannot take its path while it exists. No file
    // can then be opened beneath that path.
    QDir(logPath).removeRecursively();
    QFile blocker(logPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_Widget.saveSessionToJsonFile();
    // The writer was never held here; the call serves to wait until the attempt has finished and
    // its message has been sent.
    m_Writer.letGoAndWait();
    const std::vector<QString> said = messages();
    ASSERT_EQ(said.size(), 1U);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("failed huntingsession_"))) << said[0].toStdString();
}

// A kill redraws the line of its creature and no other: the widget's rows
// are made once per name and follow the model's changes, and what they show
// is what the storage counts, down to the line of no kills after a reset.
TEST_F(HuntingSessionWidgetTest, AKillRedrawsTheLineOfItsCreatureAlone)
{
    QAbstractItemModel *pModel = qobject_cast<QAbstractItemModel *>(m_Widget.killedMonstersModel());
    ASSERT_NE(pModel, nullptr);
    QQuickItem *pItem = m_Widget.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    auto *pLines = pItem->findChild<QQuickItem *>(QStringLiteral("killedMonsters"));
    auto *pNone = pItem->findChild<QQuickItem *>(QStringLiteral("killedMonstersNone"));
    ASSERT_NE(pLines, nullptr);
    ASSERT_NE(pNone, nullptr);
    // Collects the line items afresh on each call, so that pointers taken before and after a
    // change can be compared. The count and itemAt are reached by name through the meta-object,
    // which spares the test the C++ type of the QML item.
    const auto lineItems = [pLines] {
        std::vector<QQuickItem *> items;
        for (int row = 0; row < pLines->property("count").toInt(); ++row) {
            QQuickItem *pLine = nullptr;
            QMetaObject::invokeMethod(pLines, "itemAt", Q_RETURN_ARG(QQuickItem *, pLine), Q_ARG(int, row));
            items.push_back(pLine);
        }
        return items;
    };
    const auto shownLines = [&] {
        QStringList lines;
        for (QQuickItem *pLine : lineItems())
            lines << pLine->property("text").toString();
        return lines;
    };
    EXPECT_TRUE(pNone->isVisible());

    m_pHunting->addKilledMonster(QStringLiteral("rat"));
    m_pHunting->addKilledMonster(QStringLiteral("wolf"));
    ASSERT_EQ(shownLines(), (QStringList { QStringLiteral("- 1 rat"), QStringLiteral("- 1 wolf") }));
    EXPECT_FALSE(pNone->isVisible());
    const std::vector<QQuickItem *> before = lineItems();

    // The spies are attached after the first two kills, so they count only what follows.
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);
    m_pHunting->addKilledMonster(QStringLiteral("rat"));
    ASSERT_EQ(changed.count(), 1);
    // dataChanged carries the first and last changed index; both at row 0 means that the range
    // covers the rat and stops before the wolf.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 0) << "the rat's row alone";
    EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);
    // Equal pointers prove that the items were kept and only their text was updated.
    EXPECT_EQ(lineItems(), before) << "the lines were made anew";
    EXPECT_EQ(shownLines(), (QStringList { QStringLiteral("- 2 rat"), QStringLiteral("- 1 wolf") }));

    // A creature killed first takes its place by name and leaves the others be.
    changed.clear();
    m_pHunting->addKilledMonster(QStringLiteral("bear"));
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row. The bear sorts ahead of
    // the rat, so both are 0.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
    EXPECT_EQ(changed.count() + removed.count() + reset.count(), 0);
    EXPECT_EQ(shownLines(),
        (QStringList { QStringLiteral("- 1 bear"), QStringLiteral("- 2 rat"), QStringLiteral("- 1 wolf") }));
    EXPECT_EQ(shownLines(), m_Widget.killedMonsters()) << "the widget shows what the export lists";

    m_pHunting->reset();
    EXPECT_TRUE(shownLines().isEmpty());
    EXPECT_TRUE(pNone->isVisible());
    EXPECT_EQ(pNone->property("text").toString(), QStringLiteral("- huntinganalyser_no_kills"));
}

TEST_F(HuntingSessionWidgetTest, TheMenuResetsTogglesBaseXpAndCopies)
{
    QSignalSpy configuration(&m_Widget, &THuntingSessionWidgetController::characterConfigurationChanged);
    m_Widget.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { QStringLiteral("huntinganalyser_reset_session"), QStringLiteral("-"),
            QStringLiteral("huntinganalyser_show_base_xp"), QStringLiteral("-"),
            QStringLiteral("copy_to_clipboard"), QStringLiteral("huntinganalyser_save_data_to_file"),
            QStringLiteral("huntinganalyser_save_data_to_json") }));
    // The signals are emitted by hand in place of a click. The menu is requested again before the
    // second toggle, so the entry is looked up in a newly requested menu.
    emit menuEntry(QStringLiteral("huntinganalyser_show_base_xp"))->toggled(true);
    EXPECT_TRUE(m_Widget.showBaseXp());
    m_Widget.requestConfigurationContextMenu();
    emit menuEntry(QStringLiteral("huntinganalyser_show_base_xp"))->toggled(false);
    EXPECT_FALSE(m_Widget.showBaseXp());
    EXPECT_EQ(configuration.count(), 2);

    emit menuEntry(QStringLiteral("huntinganalyser_reset_session"))->triggered();
    emit menuEntry(QStringLiteral("copy_to_clipboard"))->triggered();
    // Reset and copy are passed on as game actions in the order triggered. The two toggles add
    // none; they show up as configuration changes instead.
    ASSERT_EQ(m_Actions.size(), 2U);
    EXPECT_EQ(m_Actions[0]->getActionType(), dravo::input::EGameActionType::ResetHuntingSession);
    auto pCopy = std::dynamic_pointer_cast<dravo::input::TGameActionCopyTrustedTextToClipboard>(m_Actions[1]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText().section(QLatin1Char('\n'), 1),
        m_Widget.createSessionText().section(QLatin1Char('\n'), 1));
}

} // namespace

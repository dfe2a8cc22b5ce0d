// The boss tracker and the two creature trackers over real storages: rows,
// cooldowns that count down and run out once per second, sorting and
// filtering through their menus, the stored choices, and what their clicks
// publish or send.
#include "AnalyticsWidgetRig.h"
#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "bossbestiary/view/BossBestiaryViewQmlTypeRegistration.h"
#include "bossbestiary/view/trackers/TBossTrackerWidgetController.h"
#include "bossbestiary/view/trackers/TCreatureTrackerWidgetController.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/valuetypes/TOutfitQmlModel.h"
#include "support/TableTranslator.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {

using dravo::bossbestiary::TBossTrackerWidgetController;
using dravo::bossbestiary::TBossTrackingEntry;
using dravo::bossbestiary::TCreatureTrackerWidgetController;
using dravo::cyclopedia::TCreatureTrackerEntry;

// Stands still between calls to setSeconds, so a test decides exactly when a second is over. The
// other units are derived from the same millisecond count.
class TTrackerClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds now = 1700000000000;

    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }
};

// The durations and the menu text with their arguments.
class TTrackerTestTranslator : public dravo::test::TTableTranslator {
public:
    // Only texts with arguments are listed. A key that is missing here is shown as the key itself,
    // which is why the tests compare menu entries and captions with their keys.
    TTrackerTestTranslator()
        : TTableTranslator({
              { "time_second_short", "%1s" },
              { "time_minutes_and_seconds_short", "%1m %2s" },
              { "time_minutes_short", "%1m" },
              { "time_hours_and_minutes_short", "%1h %2m" },
              { "time_days_hours_and_minutes_short", "%1d %2h %3m" },
              { "bestiary_tracker_stop_tracking", "stop %1" },
          })
    {
    }
};

class TrackerWidgetsTest : public TAnalyticsWidgetRig {
protected:
    // The same moment as the clock's start value, in seconds, the unit in which cooldown ends are
    // given.
    static constexpr std::uint32_t NowSeconds = 1700000000;

    // Controllers are created inside the tests, after this constructor, so their views find the
    // QML types registered and the session already answers with these storages. The translator
    // installed last is asked first, so its patterns win over one installed earlier.
    TrackerWidgetsTest()
    {
        QCoreApplication::installTranslator(&m_TrackerTranslator);
        // The registrar has to be added before registerQmlTypes runs, or the boss views' types
        // would be left out of that run.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::bossbestiary::registerBossBestiaryViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        using testing::Return;
        ON_CALL(*m_pSession, getBossTrackerStorage()).WillByDefault(Return(m_pBosses));
        ON_CALL(*m_pSession, getCreatureTrackerStorage()).WillByDefault(Return(m_pCreatures));
        ON_CALL(*m_pSession, getBestiaryTrackerProtocolMessageHandler())
            .WillByDefault(Return(m_pTrackerHandler));
        ON_CALL(*m_pSession, getClockService()).WillByDefault(Return(m_pClock));
    }
    // The translator is installed for the whole application, so it is taken out again before later
    // tests in the same process look up texts.
    ~TrackerWidgetsTest() override { QCoreApplication::removeTranslator(&m_TrackerTranslator); }

    // The cooldown end is a point in time in seconds, not a duration; 0 stands for no cooldown.
    // The outfit has the first add-on set and leaves the second at its default, which the tests
    // rely on when they tell the two apart.
    static TBossTrackingEntry boss(std::uint16_t raceId, const QString &name, std::uint32_t cooldownEnd)
    {
        TBossTrackingEntry entry;
        entry.raceId = raceId;
        entry.name = name;
        entry.outfit.outfitID = 130;
        entry.outfit.configuration.m_HeadColor = 78;
        entry.outfit.configuration.m_HasFirstAddOn = 1;
        entry.cooldownEnd = cooldownEnd;
        return entry;
    }

    // The entry is filled by position, so a change in the order of its members has to be followed
    // here. Completion and remaining kills are measured against stage3, which is 25 unless a test
    // says otherwise.
    static TCreatureTrackerEntry creature(std::uint16_t raceId, const QString &name, std::uint32_t kills,
        std::uint16_t stage3 = 25, bool unlocked = false)
    {
        return { raceId, name, kills, 5, 10, stage3, unlocked, 0, false };
    }

    // Looks the role up by the name QML uses, so the tests do not depend on role numbers. A name
    // the model does not know becomes role -1.
    static QVariant role(const QAbstractItemModel *pModel, int row, const char *name)
    {
        const QHash<int, QByteArray> roles = pModel->roleNames();
        return pModel->index(row, 0).data(roles.key(name, -1));
    }

    // Reads the rows in the order of the model passed in; given the widget's own model, that is
    // the order the player sees after sorting and filtering.
    static std::vector<QString> column(const QAbstractItemModel *pModel, const char *name)
    {
        std::vector<QString> values;
        for (int row = 0; row < pModel->rowCount(); ++row)
            values.push_back(role(pModel, row, name).toString());
        return values;
    }

    void setSeconds(std::uint32_t seconds, int milliseconds = 0)
    {
        // Widened before the multiplication: 1700000000 * 1000 does not fit into 32 bits.
        m_pClock->now = ::shared::TMilliseconds(seconds) * 1000 + milliseconds;
    }

    // An action of another type yields page -1, so the comparison in the test fails with a
    // readable value instead of following a null pointer. An index past the published actions
    // throws.
    dravo::input::TCyclopediaPage openedPage(std::size_t action) const
    {
        const auto *pOpen =
            dynamic_cast<const dravo::input::TGameActionOpenCyclopedia *>(m_Actions.at(action).get());
        dravo::input::TCyclopediaPage none;
        none.page = -1;
        return pOpen ? pOpen->getValue() : none;
    }

    TTrackerTestTranslator m_TrackerTranslator;
    std::shared_ptr<TTrackerClock> m_pClock = std::make_shared<TTrackerClock>();
    std::shared_ptr<dravo::bossbestiary::TBossTrackerStorage> m_pBosses =
        std::make_shared<dravo::bossbestiary::TBossTrackerStorage>();
    std::shared_ptr<dravo::cyclopedia::TCreatureTrackerStorage> m_pCreatures =
        std::make_shared<dravo::cyclopedia::TCreatureTrackerStorage>();
    // Built from m_pCreatures, so it has to stay declared after it; members are initialized in the
    // order of their declaration.
    std::shared_ptr<dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler> m_pTrackerHandler =
        std::make_shared<dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler>(m_pCreatures);
};

TEST_F(TrackerWidgetsTest, TheBossTrackerListsRunningCooldownsFirstAndCountsThemDownOncePerSecond)
{
    // Starting 400 ms into the second shows that fractions are dropped: a cooldown ending at
    // NowSeconds + 60 still reads as a full minute.
    setSeconds(NowSeconds, 400);
    // Given in neither cooldown nor name order, so the expected order can only come from sorting.
    // Coldmaw ends at the current second and therefore counts as over, next to Ashfang, which has
    // no cooldown; those two follow by name.
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 3601), boss(7, "Ashfang", 0),
        boss(1000, "Bramble", NowSeconds + 60), boss(2, "Coldmaw", NowSeconds) });
    TBossTrackerWidgetController widget(m_Window.rootItem(), m_Window.engine(), nullptr);
    widget.initializeWidget(m_pSession);
    const auto *pBosses = qobject_cast<QAbstractItemModel *>(widget.bosses());
    ASSERT_NE(pBosses, nullptr);
    EXPECT_TRUE(widget.hasUnlockedAnyBosses());

    EXPECT_EQ(
        column(pBosses, "name"), (std::vector<QString> { "Bramble", "The Old Warden", "Ashfang", "Coldmaw" }))
        << "running cooldowns first, the earliest end on top; a cooldown ending this second is over";
    // 60 seconds read as 1m 0s. 3601 seconds are past the hour, so the text changes to hours and
    // minutes and the odd second is no longer shown.
    EXPECT_EQ(column(pBosses, "cooldownEndString"), (std::vector<QString> { "1m 0s", "1h 0m", "0s", "0s" }));
    EXPECT_EQ(role(pBosses, 1, "bossRaceId").toInt(), 1200);
    EXPECT_EQ(role(pBosses, 1, "cooldownEnd").toUInt(), NowSeconds + 3601);
    const auto *pOutfit =
        qobject_cast<dravo::qmlcomponents::TOutfitQmlModel *>(role(pBosses, 1, "outfit").value<QObject *>());
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->outfitID(), 130U);
    // The const is cast away only because colors() cannot be called on a const model; nothing is
    // changed through it.
    EXPECT_EQ(const_cast<dravo::qmlcomponents::TOutfitQmlModel *>(pOutfit)->colors()->headColorIndex(), 78);
    EXPECT_TRUE(pOutfit->firstAddOn());
    EXPECT_FALSE(pOutfit->secondAddOn());

    QSignalSpy changed(pBosses, &QAbstractItemModel::dataChanged);
    // From 400 to 999 ms the whole second stays the same, so the update must not touch a row.
    setSeconds(NowSeconds, 999);
    widget.updateWithTimestamp(m_pClock->now);
    EXPECT_EQ(changed.count(), 0) << "the same second changes nothing";

    setSeconds(NowSeconds + 1);
    widget.updateWithTimestamp(m_pClock->now);
    // Each running row reports its own change; the two finished rows have nothing left to count.
    EXPECT_EQ(changed.count(), 2) << "only the two running cooldowns";
    EXPECT_EQ(column(pBosses, "cooldownEndString")[0], "59s");

    // The remaining time reads in minutes and seconds up to an hour, then in
    // hours and minutes, then with days.
    struct TCase {
        std::uint32_t remaining;
        const char *text;
    };
    // An hour exactly, 3600 seconds, still reads in minutes, and one second more switches to
    // hours. 86460 is a day of 86400 seconds plus one minute, and the zero hours in between are
    // still written out.
    for (const TCase &c :
        { TCase { 3600, "60m 0s" }, TCase { 3601, "1h 0m" }, TCase { 86460, "1d 0h 1m" } }) {
        // The clock already stands at NowSeconds + 1 from the step above, so the end is moved by
        // the same second to leave exactly the remaining time of the case.
        m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 1 + c.remaining) });
        EXPECT_EQ(role(pBosses, 0, "cooldownEndString").toString(), c.text) << c.remaining;
        EXPECT_TRUE(role(pBosses, 0, "hasCooldown").toBool());
    }
}

TEST_F(TrackerWidgetsTest, AStorageUpdateChangesTheBossRowsInPlaceAndReleasesAGoneRowsOutfitLater)
{
    setSeconds(NowSeconds);
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 600), boss(7, "Ashfang", 0) });
    TBossTrackerWidgetController widget(m_Window.rootItem(), m_Window.engine(), nullptr);
    widget.initializeWidget(m_pSession);
    auto *pBosses = qobject_cast<QSortFilterProxyModel *>(widget.bosses());
    // The signals are watched on the source model, where rows are really inserted, removed or
    // changed; the proxy adds signals of its own when it sorts or filters.
    QAbstractItemModel *pRows = pBosses->sourceModel();
    // A QPointer turns null when its object is deleted, which lets the test see the moment an
    // outfit goes. The running cooldown puts the Warden in row 0 and Ashfang in row 1.
    QPointer<QObject> pWardenOutfit = role(pBosses, 0, "outfit").value<QObject *>();
    QPointer<QObject> pAshfangOutfit = role(pBosses, 1, "outfit").value<QObject *>();
    auto *pOutfit = qobject_cast<dravo::qmlcomponents::TOutfitQmlModel *>(pWardenOutfit.data());
    ASSERT_NE(pOutfit, nullptr);

    QSignalSpy inserted(pRows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(pRows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(pRows, &QAbstractItemModel::dataChanged);
    QSignalSpy outfitChanged(pOutfit, &dravo::qmlcomponents::TOutfitQmlModel::outfitChanged);
    QSignalSpy counted(&widget, &TBossTrackerWidgetController::bossCountChanged);
    // Only the Warden differs from the first list, by a later end and a second add-on. Ashfang is
    // sent again unchanged and must not cause a signal.
    TBossTrackingEntry warden = boss(1200, "The Old Warden", NowSeconds + 900);
    warden.outfit.configuration.m_HasSecondAddOn = 1;
    m_pBosses->setBossEntries({ warden, boss(7, "Ashfang", 0) });
    // Neither count can be negative, so a sum of zero means no row was inserted and none removed.
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    // The signal goes out with the update although there are still two bosses.
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(role(pBosses, 0, "outfit").value<QObject *>(), pWardenOutfit.data())
        << "the row keeps its object";
    EXPECT_EQ(outfitChanged.count(), 1) << "only the second add-on changed";
    EXPECT_TRUE(pOutfit->secondAddOn());
    EXPECT_EQ(role(pBosses, 0, "cooldownEnd").toUInt(), NowSeconds + 900);

    m_pBosses->setBossEntries({ warden });
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(pAshfangOutfit.isNull()) << "QML may still read the gone row's outfit";
    // Waiting runs the event loop, where the deferred deletion of the outfit is carried out. Right
    // after the update the object still had to be there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pAshfangOutfit.isNull(); }));
    // The row that stayed keeps its outfit through the removal of its neighbour.
    EXPECT_FALSE(pWardenOutfit.isNull());

    m_pBosses->setBossEntries({});
    EXPECT_EQ(pBosses->rowCount(), 0);
    EXPECT_FALSE(widget.hasUnlockedAnyBosses());
}

TEST_F(TrackerWidgetsTest, TheBossTrackerFiltersByNameSortsByItsMenuAndKeepsTheChoice)
{
    setSeconds(NowSeconds);
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 600), boss(7, "Ashfang", 0),
        boss(8, "Warden of Ash", NowSeconds + 60) });
    auto pWidget =
        std::make_unique<TBossTrackerWidgetController>(m_Window.rootItem(), m_Window.engine(), nullptr);
    pWidget->initializeWidget(m_pSession);
    auto *pBosses = qobject_cast<QAbstractItemModel *>(pWidget->bosses());

    // The text may stand anywhere in the name and its case does not matter, so both wardens stay
    // and Ashfang goes. The cooldown order still applies: 60 seconds come before 600.
    pWidget->requestFilterByBossName("wARD");
    EXPECT_EQ(column(pBosses, "name"), (std::vector<QString> { "Warden of Ash", "The Old Warden" }));
    // Attached after the first filter call, so only what the repeated call causes is counted.
    QSignalSpy layout(pBosses, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(pBosses, &QAbstractItemModel::modelReset);
    pWidget->requestFilterByBossName("wARD");
    EXPECT_EQ(layout.count() + reset.count(), 0) << "the same filter again filters nothing anew";
    // An empty filter brings all rows back; the sorting below expects three names.
    pWidget->requestFilterByBossName("");

    pWidget->requestWidgetConfigurationMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { "bosstracker_sort_remaining_cooldown", "bosstracker_sort_name" }));
    // Sorting by remaining cooldown is the default while nothing has been stored.
    EXPECT_TRUE(m_Menu.entryItems().at(0)->checked());
    QSignalSpy stored(m_pConfiguration->getSidebarOptions().get(),
        &dravo::config::TSidebarOptions::bossTrackerWidgetOptionsChanged);
    emit menuEntry("bosstracker_sort_name")->triggered();
    // The full name counts, with its article, so The Old Warden comes before Warden of Ash.
    EXPECT_EQ(
        column(pBosses, "name"), (std::vector<QString> { "Ashfang", "The Old Warden", "Warden of Ash" }));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(m_pConfiguration->getSidebarOptions()->bossTrackerWidgetOptions().sortKey, 1);

    // The menu is opened again because its check marks show the choice at the time of opening.
    pWidget->requestWidgetConfigurationMenu();
    EXPECT_TRUE(menuEntry("bosstracker_sort_name")->checked());
    // The spies still hold the changes from clearing the filter and from sorting by name, so they
    // are emptied before the repeated choice.
    layout.clear();
    reset.clear();
    emit menuEntry("bosstracker_sort_name")->triggered();
    EXPECT_EQ(layout.count() + reset.count(), 0) << "the chosen order is not sorted again";
    EXPECT_EQ(stored.count(), 1) << "nothing changed to store";

    // The next widget of the character sorts as the player chose.
    pWidget = std::make_unique<TBossTrackerWidgetController>(m_Window.rootItem(), m_Window.engine(), nullptr);
    // Ashfang has no cooldown and would come last in the default order, so finding it on top
    // proves that the stored choice was read.
    pWidget->initializeWidget(m_pSession);
    EXPECT_EQ(column(qobject_cast<QAbstractItemModel *>(pWidget->bosses()), "name")[0], "Ashfang");
}

TEST_F(TrackerWidgetsTest, WithoutBossesTheTrackerSaysSoAndAClickOpensTheBosscodexAtTheBoss)
{
    TBossTrackerWidgetController widget(m_Window.rootItem(), m_Window.engine(), nullptr);
    watchActions(widget);
    EXPECT_FALSE(widget.hasUnlockedAnyBosses()) << "no session";
    widget.requestWidgetConfigurationMenu();
    EXPECT_TRUE(menuTexts().empty()) << "no menu without a session";

    widget.initializeWidget(m_pSession);
    QQuickItem *pItem = widget.widgetQuickItem();
    // isVisible also depends on the parents, so the view is placed in the window and given a size
    // before the visibility of its parts is checked.
    pItem->setParentItem(m_Window.rootItem());
    pItem->setSize(QSizeF(176, 200));
    const auto *pEmpty = pItem->findChild<QQuickItem *>("bossTrackerEmpty");
    const auto *pSearch = pItem->findChild<QQuickItem *>("bossTrackerSearch");
    ASSERT_TRUE(pEmpty && pSearch);
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_FALSE(pSearch->isVisible());

    // The storage alone is changed here. The open widget has to follow by itself and swap the
    // empty text for the search field.
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", 0) });
    EXPECT_FALSE(pEmpty->isVisible());
    EXPECT_TRUE(pSearch->isVisible());

    widget.requestOpenBosscodex(1200);
    // Fatal, because the published action is read by index below.
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_EQ(m_Actions[0]->getActionType(), dravo::input::EGameActionType::OpenCyclopedia);
    // Page 6 is the one the boss widgets open, here already at the boss that was clicked.
    EXPECT_EQ(openedPage(0).page, 6);
    EXPECT_EQ(openedPage(0).monsterRaceID, 1200);
}

TEST_F(TrackerWidgetsTest, CreatureRowsReportTheirKillProgress)
{
    struct TCase {
        std::uint32_t kills;
        std::uint16_t stage3;
        float completion;
        int remaining;
    };
    // 10 of 25 kills are 0.4 with 15 to go. A last stage of 0 counts as 1, so 4 kills give 4.0 and
    // nothing is divided by zero. 30 of 25 give 1.2: completion is not capped, but the remaining
    // kills stop at 0 instead of wrapping below it.
    for (const TCase &c : { TCase { 10, 25, 0.4F, 15 }, TCase { 3, 1, 3.0F, 0 }, TCase { 4, 0, 4.0F, 0 },
             TCase { 30, 25, 1.2F, 0 } }) {
        // Each case fills the storage before a new widget is opened, so the rows come from the
        // first load and not from an update.
        m_pCreatures->setTrackedMonsters({ creature(21, "Rat", c.kills, c.stage3) });
        TCreatureTrackerWidgetController widget(
            TCreatureTrackerWidgetController::Bestiary, m_Window.rootItem(), m_Window.engine());
        widget.initializeWidget(m_pSession);
        const auto *pRows = qobject_cast<QAbstractItemModel *>(widget.trackedCreatures());
        ASSERT_EQ(pRows->rowCount(), 1);
        EXPECT_FLOAT_EQ(role(pRows, 0, "completionPercent").toFloat(), c.completion)
            << c.kills << "/" << c.stage3;
        EXPECT_EQ(role(pRows, 0, "remainingKills").toInt(), c.remaining) << c.kills << "/" << c.stage3;
        EXPECT_EQ(role(pRows, 0, "currentKills").toUInt(), c.kills);
        EXPECT_EQ(role(pRows, 0, "raceID").toInt(), 21);
        EXPECT_FALSE(role(pRows, 0, "creatureHasCooldown").toBool());
        // A creature without a cooldown has an empty text, unlike one whose cooldown has run out.
        EXPECT_EQ(role(pRows, 0, "cooldownEndText").toString(), QString());
    }
}

TEST_F(TrackerWidgetsTest, TheBosscodexTrackerTakesTheBossCooldownsAndShowsThemRunOut)
{
    setSeconds(NowSeconds, 500);
    m_pCreatures->setTrackedBosses(
        { creature(1200, "The Old Warden", 12, 50), creature(7, "Ashfang", 3, 50) });
    // The tracked bosses come from one storage and their cooldowns from the other; the race id
    // joins them. Ashfang ends at the current second, the Warden 90 seconds later.
    m_pBosses->setBossEntries(
        { boss(1200, "The Old Warden", NowSeconds + 90), boss(7, "Ashfang", NowSeconds) });
    TCreatureTrackerWidgetController bosses(
        TCreatureTrackerWidgetController::Bosscodex, m_Window.rootItem(), m_Window.engine());
    bosses.initializeWidget(m_pSession);
    const auto *pRows = qobject_cast<QAbstractItemModel *>(bosses.trackedCreatures());
    ASSERT_EQ(column(pRows, "name"), (std::vector<QString> { "Ashfang", "The Old Warden" }));
    // Having a cooldown and having it expired are separate: a boss whose time is over keeps the
    // first and also gets the second, which selects the text for no cooldown.
    EXPECT_TRUE(role(pRows, 0, "creatureHasCooldown").toBool());
    EXPECT_TRUE(role(pRows, 0, "cooldownIsExpired").toBool()) << "an end at this very second is over";
    EXPECT_EQ(role(pRows, 0, "cooldownEndText").toString(), "bosstracker_no_cooldown");
    EXPECT_FALSE(role(pRows, 1, "cooldownIsExpired").toBool());
    // 90 seconds counted from the whole second; the 500 ms on the clock do not shorten them.
    EXPECT_EQ(role(pRows, 1, "cooldownEndText").toString(), "1m 30s");

    QSignalSpy changed(pRows, &QAbstractItemModel::dataChanged);
    // Moves right to the Warden's end, the first moment at which it counts as over. Ashfang had
    // already expired and must not report again.
    setSeconds(NowSeconds + 90);
    bosses.updateWithTimestamp(m_pClock->now);
    EXPECT_EQ(changed.count(), 1) << "only the running cooldown";
    EXPECT_TRUE(role(pRows, 1, "creatureHasCooldown").toBool());
    EXPECT_TRUE(role(pRows, 1, "cooldownIsExpired").toBool());
    // Once a cooldown has run out, its end is set to 0, while the row still counts as one that has
    // a cooldown.
    EXPECT_EQ(role(pRows, 1, "cooldownEnd").toUInt(), 0U);
    EXPECT_EQ(role(pRows, 1, "cooldownEndText").toString(), "bosstracker_no_cooldown");

    // A new cooldown from the world runs again.
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 90 + 3601) });
    // The new end takes effect with the storage update itself, without a timestamp update in
    // between. 3601 seconds again read as one hour.
    EXPECT_FALSE(role(pRows, 1, "cooldownIsExpired").toBool());
    EXPECT_EQ(role(pRows, 1, "cooldownEndText").toString(), "1h 0m");

    // The bestiary tracker lists monsters; boss cooldowns never reach it.
    m_pCreatures->setTrackedMonsters({ creature(1200, "Rat", 1) });
    TCreatureTrackerWidgetController monsters(
        TCreatureTrackerWidgetController::Bestiary, m_Window.rootItem(), m_Window.engine());
    monsters.initializeWidget(m_pSession);
    const auto *pMonsters = qobject_cast<QAbstractItemModel *>(monsters.trackedCreatures());
    // The monster has the same race id as the boss on purpose. If the bestiary mode looked at boss
    // cooldowns at all, this update would give the row one.
    m_pBosses->setBossEntries({ boss(1200, "The Old Warden", NowSeconds + 7200) });
    EXPECT_FALSE(role(pMonsters, 0, "creatureHasCooldown").toBool());
    EXPECT_EQ(role(pMonsters, 0, "cooldownEnd").toUInt(), 0U);
}

TEST_F(TrackerWidgetsTest, TheCreatureTrackerSortsByItsMenuWithTiesInNameOrderAndKeepsTheChoicePerMode)
{
    // With 25 kills as the goal, wolf and adder stand at 20%, Cave Rat at 40% and Bat at 80%. The
    // kills still missing are 20, 20, 15 and 5, so the two sort keys give opposite orders and
    // share one tie.
    m_pCreatures->setTrackedMonsters({ creature(1, "wolf", 5), creature(2, "Bat", 20),
        creature(3, "adder", 5), creature(4, "Cave Rat", 10) });
    TCreatureTrackerWidgetController widget(
        TCreatureTrackerWidgetController::Bestiary, m_Window.rootItem(), m_Window.engine());
    widget.initializeWidget(m_pSession);
    auto *pRows = qobject_cast<QAbstractItemModel *>(widget.trackedCreatures());
    // A comparison by character code would put the capitalized Bat and Cave Rat before adder.
    EXPECT_EQ(column(pRows, "name"), (std::vector<QString> { "adder", "Bat", "Cave Rat", "wolf" }))
        << "names compare without case";

    widget.requestWidgetConfigurationMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { "bestiary_tracker_sort_name", "bestiary_tracker_sort_percentage",
            "bestiary_tracker_sort_remaining", "-", "bestiary_tracker_sort_ascending",
            "bestiary_tracker_sort_descending" }));
    EXPECT_TRUE(menuEntry("bestiary_tracker_sort_name")->checked());
    emit menuEntry("bestiary_tracker_sort_percentage")->triggered();
    // Sort key and direction are two choices in one menu, and each is made in a freshly opened
    // one. Choosing the direction leaves the key as it was.
    widget.requestWidgetConfigurationMenu();
    emit menuEntry("bestiary_tracker_sort_descending")->triggered();
    // The direction applies to the key only. Reversing the whole list would also have put wolf
    // before adder.
    EXPECT_EQ(column(pRows, "name"), (std::vector<QString> { "Bat", "Cave Rat", "adder", "wolf" }))
        << "descending by completion; the two at 20% stay in name order";

    const auto &stored = m_pConfiguration->getSidebarOptions()->bestiaryTrackerWidgetOptions();
    // Key 1 is the completion and order 1 is descending, as just chosen; name is key 0.
    EXPECT_EQ(stored.sortKey, 1);
    EXPECT_EQ(stored.sortOrder, 1);
    EXPECT_EQ(m_pConfiguration->getSidebarOptions()->bosscodexTrackerWidgetOptions().sortKey, 0)
        << "each mode keeps its own choice";

    widget.requestWidgetConfigurationMenu();
    // Only the key is chosen again; the descending direction carries over, so the most missing
    // kills come first.
    emit menuEntry("bestiary_tracker_sort_remaining")->triggered();
    EXPECT_EQ(column(pRows, "name"), (std::vector<QString> { "adder", "wolf", "Cave Rat", "Bat" }))
        << "descending by remaining kills";
    // The spies start after the last real change, so any count comes from choosing the checked
    // entry again.
    QSignalSpy layout(pRows, &QAbstractItemModel::layoutChanged);
    QSignalSpy stores(m_pConfiguration->getSidebarOptions().get(),
        &dravo::config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
    widget.requestWidgetConfigurationMenu();
    emit menuEntry("bestiary_tracker_sort_remaining")->triggered();
    EXPECT_EQ(layout.count(), 0) << "the checked entry sorts nothing anew";
    EXPECT_EQ(stores.count(), 0) << "and stores nothing new";
}

TEST_F(TrackerWidgetsTest, ARowsMenuStopsTrackingAndTheClicksOpenTheModesCyclopediaPage)
{
    m_pCreatures->setTrackedBosses({ creature(1200, "The Old Warden", 12, 50) });
    TCreatureTrackerWidgetController bosses(
        TCreatureTrackerWidgetController::Bosscodex, m_Window.rootItem(), m_Window.engine());
    // This second widget is never given a session; it serves the page requests further down.
    TCreatureTrackerWidgetController monsters(
        TCreatureTrackerWidgetController::Bestiary, m_Window.rootItem(), m_Window.engine());
    watchActions(bosses);
    watchActions(monsters);
    bosses.requestContextMenu(1200, "The Old Warden");
    EXPECT_TRUE(menuTexts().empty()) << "no menu without a session";

    bosses.initializeWidget(m_pSession);
    std::vector<std::pair<std::uint32_t, bool>> sent;
    QObject::connect(m_pTrackerHandler.get(),
        &dravo::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
        [&](const auto &message) {
            // An unset protobuf field reads as its default, and for tracked that is false, the
            // very value expected here. Checking that both fields are present shows that false was
            // really sent.
            EXPECT_TRUE(message.has_race_id() && message.has_tracked());
            sent.emplace_back(message.race_id(), message.tracked());
        });
    bosses.requestContextMenu(1200, "The Old Warden");
    EXPECT_EQ(menuTexts(), (std::vector<QString> { "stop The Old Warden" }));
    emit m_Menu.entryItems().at(0)->triggered();
    // Triggering the entry sends a single message, which turns tracking off for the race the menu
    // was opened for.
    EXPECT_EQ(sent, (std::vector<std::pair<std::uint32_t, bool>> { { 1200, false } }));

    // Without a session the pages still open.
    bosses.requestOpenBestiary();
    bosses.requestOpenBestiaryEntry(1200);
    monsters.requestOpenBestiary();
    monsters.requestOpenBestiaryEntry(21);
    ASSERT_EQ(m_Actions.size(), 4U);
    // Pairs of page and race id in the order of the requests: the Bosscodex mode opens page 6 and
    // the Bestiary mode page 1. The race id is 0 when the page is opened without a creature.
    const std::vector<std::pair<int, int>> expected { { 6, 0 }, { 6, 1200 }, { 1, 0 }, { 1, 21 } };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(openedPage(i).page, expected[i].first) << i;
        EXPECT_EQ(openedPage(i).monsterRaceID, expected[i].second) << i;
    }
    // The two views differ only in the mode passed to the constructor, so the captions show that
    // it reached QML.
    EXPECT_EQ(bosses.widgetQuickItem()->property("title").toString(), "bosscodex_tracker_caption")
        << "the view reads the mode through the registered enumeration";
    EXPECT_EQ(monsters.widgetQuickItem()->property("title").toString(), "bestiary_tracker_caption");
}

} // namespace

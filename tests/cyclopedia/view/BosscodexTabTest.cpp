/*
 * Checks the boss collection tab: paging, filtering, search, tracking, saved contexts and its
 * message box. Tests put entries and kill thresholds into pBosscodex and read the result through
 * the tab's model, which holds just the bosses of the current page. Filter settings pass through
 * the tab into pBosscodex as well, so a change on either side rebuilds the shown page. Hiding the
 * tab clears the filter, page and list, and the tests use this both as a behaviour to check and as
 * a way to start afresh. Requests to the server end up as texts in sent.
 */
#include "CyclopediaTabRig.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/view/TBosscodexDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"

namespace {

using dravo::bossbestiary::EBosscodexCategory;
using dravo::bossbestiary::TBosscodexDialogController;
using dravo::bossbestiary::TBosscodexEntry;
using dravo::bossbestiary::TBossesModel;

// The message dialog is declared before the tab, whose initializer receives it. Holding the same
// pointer lets a test read what the tab wrote into the box.
class BosscodexTabTest : public TCyclopediaTabRig {
protected:
    BosscodexTabTest()
    {
        ON_CALL(*pSession, getBossBestiaryProtocolMessageHandler())
            .WillByDefault(testing::Return(pBossHandler));
        QObject::connect(pBossHandler.get(),
            &dravo::bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBosscodex, pBossHandler.get(),
            [this](const auto &) { sent.push_back("open bosscodex"); });
        tab.connectToGameSession(pSession);
    }

    static TBosscodexEntry boss(const QString &name, std::int32_t kills,
        EBosscodexCategory category = EBosscodexCategory::Bane, bool tracked = false)
    {
        // The counter is static and runs on through all tests of the process, so ids are distinct
        // but depend on which tests ran before. Identify bosses by name, never by an expected id.
        static std::uint16_t nextRaceId = 1000;
        return { nextRaceId++, name, category, kills, tracked };
    }

    // Bosses "Boss 00", "Boss 01", ... each with one kill more.
    void setNumberedBosses(int count)
    {
        std::vector<TBosscodexEntry> entries;
        // Numbers are padded to two digits so that names sort like numbers and "Boss 1" matches 10
        // to 16 but not 01. Kills start at 1, so none of these bosses counts as never met.
        for (int index = 0; index < count; ++index)
            entries.push_back(boss(QStringLiteral("Boss %1").arg(index, 2, 10, QChar('0')), index + 1));
        pBosscodex->setBosscodexEntries(std::move(entries));
    }

    QStringList shownNames() const
    {
        QStringList names;
        // The model's rows are the current page, so this gives at most one page of names and not
        // the whole filtered list.
        const auto *pModel = static_cast<TBossesModel *>(tab.bosses());
        for (int row = 0; row < pModel->rowCount(); ++row)
            names.append(pModel->index(row).data(TBossesModel::NameRole).toString());
        return names;
    }

    // Gives all three categories the same thresholds and passes the granted points back as they
    // were, since setStaticData replaces both tables together.
    void setThresholds(std::uint32_t prowess, std::uint32_t expertise, std::uint32_t mastery)
    {
        const dravo::bossbestiary::TBosscodexGradeValues grades { prowess, expertise, mastery };
        pBosscodex->setStaticData({ grades, grades, grades }, pBosscodex->bossPointsGranted());
    }

    std::shared_ptr<dravo::bossbestiary::TBossBestiaryProtocolMessageHandler> pBossHandler =
        std::make_shared<dravo::bossbestiary::TBossBestiaryProtocolMessageHandler>(
            nullptr, nullptr, pBosscodex);
    std::shared_ptr<dravo::gamewindow::TMessageDialogController> pMessageDialog =
        std::make_shared<dravo::gamewindow::TMessageDialogController>(nullptr, nullptr);
    TBosscodexDialogController tab { pMessageDialog };
};

TEST_F(BosscodexTabTest, BossesComeEightToAPageAndPagingWrapsToTheFirst)
{
    // 17 bosses make pages of 8, 8 and 1.
    setNumberedBosses(17);
    EXPECT_EQ(tab.numberOfPages(), 3);
    EXPECT_EQ(shownNames().size(), 8);

    QSignalSpy pages(&tab, &TBosscodexDialogController::pagesChanged);
    tab.requestNextPage();
    tab.requestNextPage();
    EXPECT_EQ(tab.currentPage(), 3);
    EXPECT_EQ(shownNames(), QStringList { "Boss 16" });
    tab.requestNextPage();
    EXPECT_EQ(tab.currentPage(), 1) << "past the last page is the first";
    EXPECT_EQ(shownNames().first(), QStringLiteral("Boss 00"));
    tab.requestPreviousPage();
    EXPECT_EQ(tab.currentPage(), 1);
    // Three steps forward and one back make four signals. Stepping back from page 1 doesn't wrap
    // to the last page, yet it is still announced.
    EXPECT_EQ(pages.count(), 4) << "also the request that stays on page 1";

    tab.requestNextPage();
    setNumberedBosses(3);
    EXPECT_EQ(tab.currentPage(), 1) << "a shorter list leaves no page beyond its last";
    EXPECT_EQ(shownNames().size(), 3);
}

TEST_F(BosscodexTabTest, TheFilterShowsOnlyTheChosenCategoriesGradesAndSearch)
{
    const auto setBosses = [this] {
        // With these thresholds Few (29) is still prowess, Low Expert (30) and High Expert (99)
        // bound the expertise range, and Master (100) has just reached mastery. Alpha is expertise
        // too, but the sole nemesis.
        setThresholds(10, 30, 100);
        pBosscodex->setBosscodexEntries({ boss("Zero", 0), boss("Few", 29), boss("Low Expert", 30),
            boss("High Expert", 99), boss("Master", 100), boss("Alpha", 40, EBosscodexCategory::Nemesis) });
    };

    struct TCase {
        const char *pWhat;
        std::function<void(TBosscodexDialogController &)> setUp;
        QStringList shown;
    };
    // A boss with no kills has a switch of its own: Zero stays in the second case although the
    // few-kills switch is off, and goes when setShowNoKillBosses(false) is added. The search is
    // stricter and leaves unmet bosses out even when their name matches.
    const std::vector<TCase> cases {
        { "everything", [](auto &) {}, { "Alpha", "Few", "High Expert", "Low Expert", "Master", "Zero" } },
        { "only expertise of the grades",
            [](auto &t) {
                t.setShowFewKillsBosses(false);
                t.setShowProwessBosses(false);
                t.setShowMasteryBosses(false);
            },
            { "Alpha", "High Expert", "Low Expert", "Zero" } },
        { "expertise without bosses never met",
            [](auto &t) {
                t.setShowFewKillsBosses(false);
                t.setShowProwessBosses(false);
                t.setShowMasteryBosses(false);
                t.setShowNoKillBosses(false);
            },
            { "Alpha", "High Expert", "Low Expert" } },
        { "no nemesis", [](auto &t) { t.setShowNemesisBosses(false); },
            { "Few", "High Expert", "Low Expert", "Master", "Zero" } },
        { "search ignores case", [](auto &t) { t.setSearchString(QStringLiteral("ALPHA")); }, { "Alpha" } },
        { "search never finds a boss not met", [](auto &t) { t.setSearchString(QStringLiteral("zero")); },
            {} },
    };
    for (const auto &testCase : cases) {
        // Hiding resets the filter left by the previous case, but it also empties the list, so the
        // bosses must be set again afterwards and before the case's own switches.
        tab.hideDialogTab();
        setBosses();
        testCase.setUp(tab);
        QStringList shown = shownNames();
        // Sorting makes the comparison independent of the display order. Six bosses fit on one
        // page of 8, so none is missed by reading a single page.
        shown.sort();
        EXPECT_EQ(shown, testCase.shown) << testCase.pWhat;
    }
}

TEST_F(BosscodexTabTest, BeforeTheStaticDataABossNeverMetAlsoNeedsMastery)
{
    pBosscodex->setBosscodexEntries({ boss("Zero", 0) });
    // No thresholds are set here. Compare the filter test, where Zero stays visible with mastery
    // off once the thresholds are 10, 30 and 100: the mastery switch hides an unmet boss just as
    // long as that data is missing.
    tab.setShowMasteryBosses(false);
    EXPECT_TRUE(shownNames().isEmpty());
}

TEST_F(BosscodexTabTest, FilterWritesReachTheStorageOnceAndHidingResetsEverything)
{
    setNumberedBosses(17);
    QSignalSpy filterChanged(&tab, &TBosscodexDialogController::filterChanged);
    tab.setSearchString(QStringLiteral("Boss"));
    tab.setSearchString(QStringLiteral("Boss"));
    EXPECT_EQ(filterChanged.count(), 1) << "the same text again changes nothing";
    EXPECT_EQ(tab.searchString(), QStringLiteral("Boss"));
    // The search text matches all 17 bosses, so there is a second page to move to and the reset to
    // page 1 below means something.
    tab.requestNextPage();

    tab.hideDialogTab();
    EXPECT_EQ(tab.currentPage(), 1);
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_TRUE(pBosscodex->filter() == dravo::bossbestiary::TBosscodexFilter {});
    EXPECT_TRUE(tab.showMasteryBosses());

    tab.showDialogTab();
    EXPECT_EQ(sent, std::vector<std::string> { "open bosscodex" });
}

TEST_F(BosscodexTabTest, NewStaticDataUpdateTheCardsWithoutRebuildingThePage)
{
    pBosscodex->setBosscodexEntries({ boss("Alpha", 5, EBosscodexCategory::Archfoe) });
    auto *pModel = static_cast<TBossesModel *>(tab.bosses());
    // The spies are created after the entry is in place, so they count what the new static data
    // causes and not the first filling of the page.
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);

    const dravo::bossbestiary::TBosscodexGradeValues bane { 1, 2, 3 };
    const dravo::bossbestiary::TBosscodexGradeValues archfoe { 10, 20, 30 };
    // The values are given per category with archfoe in the second place. Its column differs from
    // the others, so a lookup in the wrong one would give 2 instead of 20 kills, or lack the 15
    // points.
    pBosscodex->setStaticData({ bane, archfoe, bane }, { bane, { 5, 15, 30 }, bane });

    const auto row = pModel->index(0);
    EXPECT_EQ(row.data(TBossesModel::KillsForExpertiseRole).toUInt(), 20U) << "the archfoe column";
    EXPECT_EQ(row.data(TBossesModel::BossRarityTooltipRole).toString(), tab.archfoeTooltip());
    EXPECT_TRUE(tab.archfoeTooltip().contains(QStringLiteral("15")));
    EXPECT_EQ(row.data(TBossesModel::BossRaritySourceRole).toString(),
        QStringLiteral("/images/icon-bosscodex-archfoe.png"));
    // One past the last role must give an invalid value and not some other field.
    EXPECT_FALSE(row.data(TBossesModel::TrackedRole + 1).isValid());
    EXPECT_EQ(changed.count(), 2);
    // Neither a reset nor a removal may happen: either would make a view drop its cards and build
    // them again, where dataChanged just rereads their values.
    EXPECT_EQ(reset.count() + removed.count(), 0);
}

TEST_F(BosscodexTabTest, TrackingIsAskedOfTheServerAndLimitedToFiftyBosses)
{
    std::vector<dravo::cyclopedia::TCreatureTrackerEntry> tracked(49);
    pTracker->setTrackedBosses(tracked);
    EXPECT_TRUE(tab.canTrackMoreBosses());
    QSignalSpy canTrack(&tab, &TBosscodexDialogController::canTrackMoreBossesChanged);
    tracked.resize(50);
    pTracker->setTrackedBosses(tracked);
    EXPECT_FALSE(tab.canTrackMoreBosses());
    EXPECT_EQ(canTrack.count(), 1);

    // 70900 doesn't fit into 16 bits: 70900 - 65536 = 5364, which is the id sent.
    tab.requestToggleBosscodexTracking(70000 + 900, true);
    EXPECT_EQ(sent, std::vector<std::string> { "track 5364 1" }) << "the low 16 bits of the race";
}

TEST_F(BosscodexTabTest, ContextsReturnToTheirFilterAndPage)
{
    setNumberedBosses(17);
    tab.setShowBaneBosses(true);
    tab.setSearchString(QStringLiteral("Boss 1"));
    // Two contexts are taken that differ in both search text and page, so each restore has to
    // bring back both and can't pass by leaving the current state alone.
    const auto filtered = tab.captureContext();
    tab.setSearchString(QString());
    tab.requestNextPage();
    tab.requestNextPage();
    const auto thirdPage = tab.captureContext();

    tab.restoreContext(filtered);
    EXPECT_EQ(shownNames().size(), 7) << "Boss 10 to 16";
    EXPECT_EQ(tab.numberOfPages(), 1);
    tab.restoreContext(thirdPage);
    EXPECT_EQ(tab.currentPage(), 3);
    EXPECT_EQ(shownNames(), QStringList { "Boss 16" });

    // std::get copies the context here, so changing it leaves thirdPage as it was. A page size of
    // 0 is raised to 1, which avoids dividing by zero when pages are counted.
    auto broken = std::get<dravo::cyclopedia::TBosscodexCyclopediaContext>(thirdPage);
    broken.pageValue = 0;
    tab.restoreContext(broken);
    EXPECT_EQ(shownNames().size(), 1) << "a page size of 0 shows one boss a page";
    // A context that belongs to another tab is refused with an exception instead of being ignored,
    // so callers must pick the right tab first.
    EXPECT_THROW(
        tab.restoreContext(dravo::cyclopedia::TBossSlotsCyclopediaContext {}), std::invalid_argument);
}

TEST_F(BosscodexTabTest, TheServersMessageOpensTheTabsMessageBox)
{
    // The action has the right class but another type, and the tab must leave the box untouched.
    // It comes first because the box would no longer be empty after the accepted message.
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionShowMessageDialog>(
        dravo::input::EGameActionType::ShowDailyRewardMessage, QStringLiteral("other")));
    EXPECT_TRUE(pMessageDialog->message().isEmpty());
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionShowMessageDialog>(
        dravo::input::EGameActionType::ShowBosscodexMessageDialog, QStringLiteral("A podium is yours.")));
    EXPECT_EQ(pMessageDialog->caption(), QStringLiteral("bosscodex_free_podium_received"));
    EXPECT_EQ(pMessageDialog->message(), QStringLiteral("A podium is yours."));
    EXPECT_EQ(pMessageDialog->buttons().size(), 1U);
}

} // namespace

/*
 * Checks the bestiary tab controller from two sides: what it shows after data arrives, and what it
 * asks of the server. Tests push data into shared stores such as pRaces, pBonusEffects and
 * pTracker, call the tab as QML would, then read its properties or compare the request texts
 * collected in sent. The tab rarely changes on a request alone; the tests feed in the server's
 * answer by hand before looking at the new state. A second group builds TQmlMonsterRace and
 * TQmlMonsterSensitivity directly from race records and needs no tab, as those objects just turn
 * data into texts, rows and bar lengths.
 */
#include "CyclopediaTabRig.h"
#include "cyclopedia/view/bestiary/BestiaryQmlObjects.h"
#include "cyclopedia/view/bestiary/TMonsterDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"

#include <QPointer>

using namespace dravo::cyclopedia;
using State = TMonsterDialogController::DialogState;

namespace {

// The constructor body runs after the members are built, so the tab is complete before it is
// connected. Each test therefore starts with a live session; the test for a missing session has to
// disconnect again by passing nullptr.
class BestiaryTabTest : public TCyclopediaTabRig {
protected:
    BestiaryTabTest() { tab.connectToGameSession(pSession); }

    // The names of the classification cells shown.
    QStringList shownClassifications() const
    {
        // The tab hands out plain QObject pointers for QML, and the cast back is unchecked. It
        // holds as long as the summary list contains nothing but classification objects.
        QStringList names;
        for (QObject *pObject : tab.monsterClassificationSummary())
            names.append(static_cast<TQmlMonsterClassificationSummary *>(pObject)->name());
        return names;
    }

    // Returns null while no race is shown, because a static_cast of a null pointer stays null. A
    // test that isn't sure a race is shown must check before dereferencing.
    TQmlMonsterRace *shownRace() const { return static_cast<TQmlMonsterRace *>(tab.singleMonster()); }

    // Must stay declared above tab, whose initializer takes this pointer; members are built in
    // declaration order. Tests keep it to read the question text and to play the player's answer.
    std::shared_ptr<dravo::gamewindow::TMessageDialogController> pConfirm =
        std::make_shared<dravo::gamewindow::TMessageDialogController>(nullptr, nullptr);
    TMonsterDialogController tab { nullptr, pConfirm };
};

TEST_F(BestiaryTabTest, ClassificationsComeFifteenToAPage)
{
    struct Case {
        int classifications;
        int totalPages;
        int currentPage;
        int cellsOnPage;
    };
    // The rows sit on the edges of a page of 15: an empty list has 0 pages and current page 0, not
    // 1, 15 entries exactly fill one page, and the 16th opens a second.
    for (const Case &row : { Case { 0, 0, 0, 0 }, Case { 15, 1, 1, 15 }, Case { 16, 2, 1, 15 } }) {
        setClassifications(row.classifications);
        EXPECT_EQ(tab.monsterClassificationTotalPages(), row.totalPages) << row.classifications;
        EXPECT_EQ(tab.monsterClassificationCurrentPage(), row.currentPage) << row.classifications;
        EXPECT_EQ(tab.monsterClassificationSummary().size(), row.cellsOnPage) << row.classifications;
    }
    // Works on the 16 entries left by the last row of the loop. Names count from 0, so the single
    // entry on page 2 is "class 15".
    tab.requestClassificationPageSwitch(2);
    EXPECT_EQ(shownClassifications(), QStringList { QStringLiteral("class 15") });
}

TEST_F(BestiaryTabTest, APageSwitchOutsideTheListEmptiesItAndStillSignals)
{
    setClassifications(16);
    QSignalSpy listChanged(&tab, &TMonsterDialogController::qmlMonsterClassificationSummaryChanged);
    QSignalSpy pageChanged(&tab, &TMonsterDialogController::qmlMonsterClassificationPageChanged);

    // With 16 entries the valid pages are 1 and 2, so 0 and 3 miss the range by one at either end.
    // Both requests clear the cells and emit both signals, which gives the counts of 2 below,
    // while the page number stays at 1.
    for (const int page : { 0, 3 })
        tab.requestClassificationPageSwitch(page);

    EXPECT_TRUE(tab.monsterClassificationSummary().isEmpty());
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 1) << "the page keeps its value";
    EXPECT_EQ(listChanged.count(), 2);
    EXPECT_EQ(pageChanged.count(), 2);
}

TEST_F(BestiaryTabTest, ReplacedObjectsAreReleasedOnlyAfterTheNewOnesArePublished)
{
    setClassifications(16);
    // A QPointer turns null when its object is destroyed, so it can tell whether the old cell is
    // still alive without touching freed memory.
    const QPointer<QObject> pOld = tab.monsterClassificationSummary().front();
    QPointer<QObject> pSeenAtSignal;
    // Sender and receiver live in one thread, so the lambda runs inside the emit. It copies pOld
    // at that moment: the copy would be null if the old cell had been destroyed before the signal.
    QObject::connect(&tab, &TMonsterDialogController::qmlMonsterClassificationSummaryChanged, &tab,
        [&]() { pSeenAtSignal = pOld; });

    tab.requestClassificationPageSwitch(2);

    EXPECT_FALSE(pSeenAtSignal.isNull()) << "QML may still read the old page while it switches";
    // Objects given to deleteLater() go away when their DeferredDelete event is handled. No event
    // loop runs here, so the event has to be delivered by hand; without this line pOld would still
    // be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
}

TEST_F(BestiaryTabTest, ShowingTheTabAsksTheServerAndOpensTheClassificationsOnPageOne)
{
    // Twenty entries make two pages, and opening "class 19" from page 2 moves the tab away from
    // both defaults. Showing the tab again must then undo the page, the view and the stored race
    // list.
    setClassifications(20);
    tab.requestClassificationPageSwitch(2);
    pRaces->setMonsterClassificationMonsters(QStringLiteral("class 19"), { race(1, "rat") });
    tab.hideDialogTab();

    tab.showDialogTab();

    EXPECT_EQ(tab.dialogState(), State::MonsterClassification);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 1) << "hiding forgot the classification";
    EXPECT_TRUE(pRaces->getMonsterClassificationMonsters().empty());
    // The exact comparison also proves that the page switch and the hiding sent nothing; "open"
    // comes from showing the tab.
    EXPECT_EQ(sent, (std::vector<std::string> { "open" }));
}

TEST_F(BestiaryTabTest, RestoredPagesAreLimitedToTheListAndUsedOnce)
{
    setClassifications(40);
    // Forty entries make three pages (15, 15 and 10), so the wanted page 7 is cut to 3. The list
    // of 41 also has three pages, which means the fall back to 1 below can't come from the limit:
    // the restored page is applied once and then forgotten.
    tab.restoreContext(TMonsterInfoCyclopediaContext { State::MonsterClassification, 7, {}, {}, 0, 0 });
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 3);
    setClassifications(41);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 1) << "the pending page was used up";

    // Restoring a race list needs data from the server, so the tab first sends a request and the
    // page is applied when setRaces delivers the answer. Twenty races make two pages and the
    // wanted 9 becomes 2; limiting it by the 41 classifications would have given 3.
    tab.restoreContext(
        TMonsterInfoCyclopediaContext { State::MonsterRaces, 2, QStringLiteral("class 3"), {}, 9, 0 });
    EXPECT_EQ(sent.back(), "class class 3") << "the races page waits for the server's list";
    setRaces(QStringLiteral("class 3"), 20);
    EXPECT_EQ(tab.dialogState(), State::MonsterRaces);
    EXPECT_EQ(tab.monsterRacesTotalPages(), 2);
    EXPECT_EQ(tab.monsterRacesCurrentPage(), 2) << "the race list's last page, not the classifications'";
}

TEST_F(BestiaryTabTest, GoingBackFromARaceShowsThePageThatHoldsIt)
{
    setRaces(QStringLiteral("Vermin"), 25);
    tab.onMonsterRaceClicked(120);
    auto details = race(120, "some race", 2);
    // The way back goes through the classification named in the race's details: the request sent
    // below is "class Vermin".
    details.classification = QStringLiteral("Vermin");
    pRaces->mergeMonsterRaceDetails(details);
    EXPECT_EQ(tab.dialogState(), State::SingleMonster);
    const auto context = std::get<TMonsterInfoCyclopediaContext>(tab.captureContext());
    EXPECT_EQ(context.raceId, 120);

    tab.requestSwitchBackToRaceSummary();
    EXPECT_EQ(sent.back(), "class Vermin");
    // The list is delivered a second time as the answer to that request. The tab picks the page
    // when this answer arrives, by looking for race 120, which lies on page 2 of the 25 races.
    setRaces(QStringLiteral("Vermin"), 25);

    EXPECT_EQ(tab.monsterRacesCurrentPage(), 2);
}

TEST_F(BestiaryTabTest, ASearchAsksForEveryMonsterWhoseNameHoldsTheTextButNoBoss)
{
    tab.requestMonsterSearch(QStringLiteral("RAT"));
    tab.requestMonsterSearch(QStringLiteral("wolf"));

    // The numbers after "races" are the ids of the matches. A search that finds nothing is still
    // sent, with an empty id list, as the bare "races" for "wolf" shows. The second search also
    // replaces the text kept in the context.
    EXPECT_EQ(sent, (std::vector<std::string> { "races 1 2", "races" }));
    const auto context = std::get<TMonsterInfoCyclopediaContext>(tab.captureContext());
    EXPECT_EQ(context.searchText, QStringLiteral("wolf"));
    EXPECT_TRUE(context.classification.isEmpty());
}

TEST_F(BestiaryTabTest, AssigningABonusEffectAsksFirstThenSendsAndAsksForTheRaceAgain)
{
    // Of these four, Poison (7) drops out because it is locked and Zap (9) because it already
    // belongs to race 55. The remaining two are given as 4, 2 and must be offered as 2, 4, so the
    // order comes from the id and not from arrival.
    pBonusEffects->updateBonusEffects({ charm(4, "Wound", true, 100), charm(2, "Dodge", true, 100),
        charm(7, "Poison", false, 100), charm(9, "Zap", true, 100, 55) });
    auto shown = race(3, "bear", 4);
    shown.bonusEffectDetails = TMonsterRaceBonusEffectDetails { false, true, {} };
    pRaces->mergeMonsterRaceDetails(shown);
    ASSERT_NE(shownRace(), nullptr);
    EXPECT_EQ(shownRace()->availableBonusEffects(), (QStringList { "Dodge", "Wound" }))
        << "unlocked and unassigned, by id";

    // The argument is a position in the offered list, not an id. Position 1 of Dodge, Wound is
    // Wound, which has id 4 and shows up as that id in the request.
    tab.requestBonusEffectSwitch(1);
    tab.requestAssignBonusEffect();
    EXPECT_EQ(pConfirm->message(), QStringLiteral("assign Wound"));
    EXPECT_TRUE(sent.empty()) << "nothing leaves before the player agrees";

    // Emitting the signal stands for the player's yes. The request reads as action 1, charm 4,
    // race 3, and the race is asked for again so that its details are renewed. The second emit
    // must add nothing, otherwise an old question could be carried out again with a later answer.
    emit pConfirm->acceptClicked(false);
    EXPECT_EQ(sent, (std::vector<std::string> { "charm 1 4 3", "race 3" }));
    emit pConfirm->acceptClicked(false);
    EXPECT_EQ(sent.size(), 2U) << "one answer per question";
}

TEST_F(BestiaryTabTest, AnAssignedBonusEffectIsTheOnlyChoiceAndItsRemovalNeedsTheGold)
{
    // The removal costs 1000, so 999 in the bank is one short. The single coin added to the
    // inventory later makes exactly 1000, which shows that both balances are summed and that an
    // equal amount is enough.
    pPlayerData->setBankGoldBalance(999);
    pBonusEffects->updateBonusEffects(
        { charm(2, "Dodge", true, 100, 3, 1000), charm(4, "Wound", true, 100) });
    auto shown = race(3, "bear", 4);
    shown.bonusEffectDetails =
        TMonsterRaceBonusEffectDetails { true, false, charm(2, "Dodge", true, 100, 3, 1000) };
    pRaces->mergeMonsterRaceDetails(shown);

    EXPECT_EQ(shownRace()->availableBonusEffects(), QStringList { "Dodge" });
    EXPECT_FALSE(shownRace()->canAffordCurrentlySelectedEffectUnassignment());
    // The list holds one entry, so position 1 is out of range; the assigned charm, id 2, stays
    // selected.
    tab.requestBonusEffectSwitch(1);
    EXPECT_EQ(tab.selectedBonusEffectID(), 2);

    pPlayerData->setInventoryGoldBalance(1);
    // The spy is created after the gold has changed, so the one signal counted belongs to the
    // switch below and not to the new balance.
    QSignalSpy affordable(shownRace(), &TQmlMonsterRace::canAffordCurrentlySelectedEffectUnassignmentChanged);
    tab.requestBonusEffectSwitch(0);
    EXPECT_EQ(affordable.count(), 1);
    EXPECT_TRUE(shownRace()->canAffordCurrentlySelectedEffectUnassignment());

    tab.requestUnassignBonusEffect();
    EXPECT_EQ(pConfirm->message(), QStringLiteral("unassign Dodge for 1,000"));
    emit pConfirm->acceptClicked(false);
    // Removal is action 2 with charm 2, and the race field is 0 because the charm goes back to
    // nobody.
    EXPECT_EQ(sent, (std::vector<std::string> { "charm 2 2 0", "race 3" }));
}

TEST_F(BestiaryTabTest, TrackingFollowsTheTrackerAndItsRoom)
{
    pRaces->mergeMonsterRaceDetails(race(3, "bear", 2));
    EXPECT_FALSE(tab.isMonsterTracked());
    tab.requestToggleBestiaryTracking();

    // 49 entries leave room for one more and 50 leave none. The toggle takes its direction from
    // this list: it sends 1 while race 3 is missing from it and 0 once the race is there.
    std::vector<TCreatureTrackerEntry> entries(49);
    entries.front().raceId = 3;
    pTracker->setTrackedMonsters(entries);
    EXPECT_TRUE(tab.isMonsterTracked());
    EXPECT_TRUE(tab.canTrackMoreMonsters());
    tab.requestToggleBestiaryTracking();
    entries.resize(50);
    pTracker->setTrackedMonsters(entries);
    EXPECT_FALSE(tab.canTrackMoreMonsters());

    EXPECT_EQ(sent, (std::vector<std::string> { "track 3 1", "track 3 0" }));
}

TEST_F(BestiaryTabTest, WithoutASessionRequestsSendNothingAndTheViewsStayEmpty)
{
    tab.connectToGameSession(nullptr);
    tab.requestMonsterSearch(QStringLiteral("rat"));
    tab.onMonsterRaceClicked(3);
    tab.showDialogTab();
    // The store still accepts the race, but the disconnected tab doesn't listen to it any more, so
    // no single monster appears.
    pRaces->mergeMonsterRaceDetails(race(3, "bear"));

    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tab.singleMonster(), nullptr);
    EXPECT_EQ(tab.monsterClassificationTotalPages(), 0);
    EXPECT_FALSE(tab.canTrackMoreMonsters());
}

// The objects the bestiary makes of one race.
class BestiaryQmlObjectsTest : public TCyclopediaTabRig { };

// Loot is grouped by rarity, and each group is padded with empty cells to a multiple of 15 so that
// the grid has no ragged end. The groups are filled out of order, rare before common, to show that
// the rows follow the rarity.
TEST_F(BestiaryQmlObjectsTest, LootRowsAreFilledUpToWholeRowsOfFifteen)
{
    auto shown = race(3, "bear", 3);
    // The details must be set before addLoot runs, since the lambda holds shown by reference and
    // appends through baseDetails.
    shown.baseDetails = TMonsterRaceBaseDetails {};
    const auto addLoot = [&shown](int rarity, int count) {
        for (int index = 0; index < count; ++index)
            shown.baseDetails->loot.push_back({ 7, QStringLiteral("coin"), 1, rarity, false, nullptr });
    };
    addLoot(3, 15);
    addLoot(0, 16);
    shown.baseDetails->loot.push_back({ 0, QString(), 2, 4, true, nullptr });
    const TQmlMonsterRace qmlRace(shown, {});

    const QList<QObject *> rows = qmlRace.monsterLoot();
    // An ASSERT, because the code below indexes expected and rows by position and a different row
    // count would read past the end.
    ASSERT_EQ(rows.size(), 3) << "common, rare and very rare; no row for the rarities without loot";
    struct Row {
        const char *rarity;
        int cells;
        int fillers;
    };
    // 16 common items need two rows, so 30 cells with 14 empty; 15 rare items fit exactly and get
    // no filler; one very rare item takes 14 fillers.
    const Row expected[] = { { "monsters_object_rarity_common", 30, 14 },
        { "monsters_object_rarity_rare", 15, 0 }, { "monsters_object_rarity_veryrare", 15, 14 } };
    for (int index = 0; index < rows.size(); ++index) {
        const auto *pRow = static_cast<TQmlLootOfRarity *>(rows[index]);
        EXPECT_EQ(pRow->rarityString(), QString::fromLatin1(expected[index].rarity));
        EXPECT_EQ(pRow->lootItems().size(), expected[index].cells);
        EXPECT_EQ(pRow->lootRows() * pRow->lootColumns(), expected[index].cells);
        const QList<QObject *> cells = pRow->lootItems();
        const auto fillers = std::count_if(cells.begin(), cells.end(),
            [](QObject *pCell) { return static_cast<TQmlLoot *>(pCell)->isEmpty(); });
        EXPECT_EQ(fillers, expected[index].fillers) << expected[index].rarity;
    }
    // Fillers come after the real items, so the front cell is the entry with id 0 and no name. It
    // must read as secret instead of as an empty cell.
    const auto *pSecret =
        static_cast<TQmlLoot *>(static_cast<TQmlLootOfRarity *>(rows[2])->lootItems().front());
    EXPECT_TRUE(pSecret->isSecretOrUnknown());
    EXPECT_TRUE(pSecret->isSpecialEventOnly());
    EXPECT_EQ(pSecret->dropCountString(), QStringLiteral("monsters_dropcount_several"));
}

TEST_F(BestiaryQmlObjectsTest, ARaceWithoutDetailsShowsTheDefaults)
{
    const TQmlMonsterRace unknown(race(3, "bear", 0), {});

    EXPECT_TRUE(unknown.isUnknown());
    EXPECT_EQ(unknown.unlockState(), QStringLiteral("monsters_unknown_data"));
    EXPECT_TRUE(unknown.monsterLoot().isEmpty());
    EXPECT_EQ(unknown.monsterDifficulty(), 1);
    EXPECT_EQ(unknown.monsterDifficultyString(), QStringLiteral("difficulty monsters_difficulty_trivial"));
    EXPECT_EQ(unknown.monsterRarityString(), QStringLiteral("occurrence monsters_rarity_common"));
    EXPECT_EQ(unknown.hitpointsString(), QStringLiteral("monsters_unknown_data"));
    EXPECT_EQ(unknown.availableBonusEffects(), QStringList { "monsters_unknown_data" });
    // The eight elements are listed even without data, so the view keeps its full set of bars.
    EXPECT_EQ(unknown.monsterSensitivities().size(), 8);

    auto hard = race(3, "bear", 4);
    // This difficulty has no text of its own and falls back to "dummy_unknown" instead of failing.
    // Progress 4 reads as "3/3", one less than the stored value.
    hard.baseDetails = TMonsterRaceBaseDetails { 6, 3, {} };
    hard.combatDetails = TMonsterRaceCombatDetails { 20, 1, true, 1234567, 90, 200, 15, 2.5 };
    const TQmlMonsterRace known(hard, {});
    EXPECT_TRUE(known.isFullyUnlocked());
    EXPECT_EQ(known.unlockState(), QStringLiteral("3/3"));
    EXPECT_EQ(known.monsterDifficultyString(), QStringLiteral("dummy_unknown"));
    EXPECT_TRUE(known.isVeryRare());
    EXPECT_EQ(known.hitpointsString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(known.mitigationString(), QStringLiteral("2.50%"));
    EXPECT_TRUE(known.isMeleeAttacker());
}

TEST_F(BestiaryQmlObjectsTest, SensitivityBarsAndTextsFollowThePercent)
{
    struct Case {
        std::int16_t percent;
        double fill;
        const char *category;
    };
    // The bar has three parts. Below 0 it grows with the distance from 0 up to 0.33333 and then
    // stops, so -100 gives half of that, 0.166665. From 0 to 100 it runs from 0.33333 to 0.66666
    // (50 gives 0.499995), and from 100 to 200 up to 1, where it stays. The tolerance of 1e-9 is
    // tight enough to tell 0.33333 from a true third.
    const Case cases[] = { { -201, 0.33333, "monsters_sensitivity_healing" },
        { -100, 0.166665, "monsters_sensitivity_healing" }, { 0, 0.33333, "monsters_sensitivity_immune" },
        { 50, 0.499995, "monsters_sensitivity_strong" }, { 100, 0.66666, "monsters_sensitivity_neutral" },
        { 150, 0.83333, "monsters_sensitivity_weak" }, { 200, 1.0, "monsters_sensitivity_weak" },
        { 201, 1.0, "monsters_sensitivity_weak" } };
    for (const Case &row : cases) {
        const TQmlMonsterSensitivity sensitivity(1, row.percent, true);
        EXPECT_NEAR(sensitivity.fillPercentage(), row.fill, 1e-9) << row.percent;
        // The text carries the percent as it came, so -201 and 201 appear unchanged although their
        // bars are capped.
        EXPECT_EQ(sensitivity.readableSensitivity(),
            QStringLiteral("damagetype_fire %1 %2").arg(row.percent).arg(QString::fromLatin1(row.category)));
    }
    const TQmlMonsterSensitivity unknown(1, 150, false);
    EXPECT_EQ(unknown.fillPercentage(), 0.0);
    EXPECT_EQ(unknown.readableSensitivity(), QStringLiteral("monsters_unknown_data"));
}

TEST_F(BestiaryQmlObjectsTest, SensitivitiesComeInTheBarOrderAndMissingElementsAreUnknown)
{
    auto shown = race(3, "bear", 3);
    // Element 2 is given twice and the others not at all. The fixed order puts earth (2) before
    // fire (1), so a bar's position must not be taken for its element id.
    shown.locationDetails = TMonsterRaceLocationDetails { { { 2, 80 }, { 2, 10 } }, {} };
    const TQmlMonsterRace qmlRace(shown, {});

    QStringList elements;
    for (QObject *pObject : qmlRace.monsterSensitivities())
        elements.append(static_cast<TQmlMonsterSensitivity *>(pObject)->elementName());
    EXPECT_EQ(elements,
        (QStringList { "damagetype_physical", "damagetype_earth", "damagetype_fire", "damagetype_death",
            "damagetype_energy", "damagetype_holy", "damagetype_ice", "damagetype_healing" }));
    const auto *pEarth = static_cast<TQmlMonsterSensitivity *>(qmlRace.monsterSensitivities()[1]);
    EXPECT_EQ(
        pEarth->readableSensitivity(), QStringLiteral("damagetype_earth 80 monsters_sensitivity_strong"))
        << "the first entry of an element counts";
    const auto *pPhysical = static_cast<TQmlMonsterSensitivity *>(qmlRace.monsterSensitivities()[0]);
    EXPECT_EQ(pPhysical->readableSensitivity(), QStringLiteral("monsters_unknown_data"));
    // The details are present here but their location text is empty, and that reads as unknown
    // too.
    EXPECT_EQ(qmlRace.monsterLocations(), QStringLiteral("monsters_unknown_data"));
}

} // namespace

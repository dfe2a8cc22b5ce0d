/*
 * Checks the rules that the prey storage and the hunting task storage keep for their three slots,
 * driving them through their setters and reading the results back from the slot objects and their
 * signals. The slot objects live as long as their storage, so a pointer or reference taken once
 * shows later changes. Prey slots have a signal for each kind of member, while a hunting task slot
 * has one signal for the whole slot. Spies are created after the preparing calls, because whatever
 * is emitted before that must not be counted. Times are checked against the clock that the fixture
 * shares with both storages.
 */
#include "PreyFixture.h"

#include <QSignalSpy>

#include <functional>

namespace {

using dravo::prey::EPreyAutomaticExtendType;
using dravo::prey::EPreyBonusType;
using dravo::prey::EPreyHuntingTaskDifficulty;
using dravo::prey::EPreyHuntingTaskState;
using dravo::prey::EPreyState;
using dravo::prey::EPreyUnlockOption;
using dravo::prey::TPreyData;
using dravo::prey::TPreyHuntingTaskData;
using dravo::prey::TPreyHuntingTaskRaceInfo;
using dravo::prey::TPreyHuntingTaskReward;
using dravo::prey::TPreyMonsterInformation;
using dravo::prey::TPreyStorage;

using PreyStorageTest = PreyFixture;

// Leaves the second member null, so a monster is told apart by its name alone. Two monsters built
// from the same name count as equal, which the case of the same offer made twice relies on.
TPreyMonsterInformation monster(const char *name)
{
    return { QString::fromLatin1(name), nullptr };
}

// A slot counts as described once a state setter was called for it, whatever state results. The
// storage reports data for all slots when this has happened for 0, 1 and 2, and it stays that way
// afterwards.
TEST_F(PreyStorageTest, NewSlotsAreInactiveAndTheStorageWaitsUntilEachWasDescribed)
{
    const auto preySlots = m_pPreyStorage->getPreyData();
    // An assertion that stops the test, because the loop below indexes three entries.
    ASSERT_EQ(preySlots.size(), 3U);
    for (std::uint8_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(preySlots[slot]->id, slot);
        EXPECT_EQ(preySlots[slot]->state, EPreyState::Inactive);
        EXPECT_EQ(preySlots[slot]->unlockOption, EPreyUnlockOption::None);
        EXPECT_EQ(preySlots[slot]->bonusType, EPreyBonusType::None);
    }
    // Compares the pointers and not the contents, so a storage that rebuilt equal slots on every
    // call would fail here.
    EXPECT_EQ(m_pPreyStorage->getPreyData(), preySlots) << "the same three objects every time";
    EXPECT_FALSE(m_pPreyStorage->hasDataForAllSlots());
    // Slot 0 is inactive already, so its state does not change, yet the call must count as its
    // description.
    m_pPreyStorage->setInactive(0);
    m_pPreyStorage->setLocked(1, EPreyUnlockOption::Store);
    EXPECT_FALSE(m_pPreyStorage->hasDataForAllSlots());
    m_pPreyStorage->setActive(2, EPreyBonusType::DamageBoost, 10, 3, monster("Rat"));
    EXPECT_TRUE(m_pPreyStorage->hasDataForAllSlots());
    // Going back to inactive is a description too and does not withdraw the one already received.
    m_pPreyStorage->setInactive(2);
    EXPECT_TRUE(m_pPreyStorage->hasDataForAllSlots());
}

// A slot with nothing to show falls back to inactive, emptied.
TEST_F(PreyStorageTest, StateSettersFallBackToInactiveWhenTheyHaveNothingToShow)
{
    using Setter = std::function<void(TPreyStorage &)>;
    // Each row is a label for failures, the setter under test and the state expected in slot 0.
    // Rows come mostly in pairs, one with the needed option, bonus or list missing and one with it
    // present, so that neither a setter that falls back every time nor one that never does can
    // pass.
    const std::vector<std::tuple<const char *, Setter, EPreyState>> rows {
        { "locked without option", [](TPreyStorage &s) { s.setLocked(0, EPreyUnlockOption::None); },
            EPreyState::Inactive },
        { "locked for the store", [](TPreyStorage &s) { s.setLocked(0, EPreyUnlockOption::Store); },
            EPreyState::Locked },
        { "active without bonus",
            [](TPreyStorage &s) { s.setActive(0, EPreyBonusType::None, 10, 2, monster("Rat")); },
            EPreyState::Inactive },
        { "active",
            [](TPreyStorage &s) { s.setActive(0, EPreyBonusType::ImprovedLoot, 10, 2, monster("Rat")); },
            EPreyState::Active },
        { "empty selection", [](TPreyStorage &s) { s.setSelection(0, {}); }, EPreyState::Inactive },
        { "selection", [](TPreyStorage &s) { s.setSelection(0, { monster("Rat") }); },
            EPreyState::Selection },
        { "monster change without bonus",
            [](TPreyStorage &s) {
                // A monster is offered here, but without a bonus the slot must still fall back,
                // since this state shows both.
                s.setSelectionChangeMonster(0, EPreyBonusType::None, 5, 1, { monster("Rat") });
            },
            EPreyState::Inactive },
        { "empty race list", [](TPreyStorage &s) { s.setListSelection(0, {}); }, EPreyState::Inactive },
        { "race list with bonus but none offered",
            [](TPreyStorage &s) { s.setListSelectionWithBonus(0, EPreyBonusType::DamageBoost, 5, 1, {}); },
            EPreyState::Inactive },
        { "race list with bonus",
            [](TPreyStorage &s) {
                // The counterpart of the row above: the same bonus with a single race offered is
                // enough to keep the state.
                s.setListSelectionWithBonus(0, EPreyBonusType::DamageBoost, 5, 1, { 21 });
            },
            EPreyState::ListSelectionWithBonus },
    };
    // The rows do not depend on each other, as each gets a storage of its own.
    for (const auto &[name, set, state] : rows) {
        TPreyStorage storage(m_pClock);
        // Something of every kind in the slot before.
        storage.setSelectionChangeMonster(0, EPreyBonusType::DamageBoost, 7, 4, { monster("Demon") });
        // Set after the state, because state setters put the time back to 0. The 120 seconds must
        // be gone again after the row's setter, even where that setter succeeds.
        storage.setTimeLeft(0, 120);
        set(storage);
        const TPreyData &data = *storage.getPreyData()[0];
        EXPECT_EQ(data.state, state) << name;
        EXPECT_EQ(data.timeLeft, 0) << name;
        // A fallback must clear what the slot held and must not store what was refused. In the row
        // of the active prey without bonus, neither the offered Demon from before nor the refused
        // Rat may remain.
        if (state == EPreyState::Inactive) {
            EXPECT_EQ(data.unlockOption, EPreyUnlockOption::None) << name;
            EXPECT_EQ(data.bonusType, EPreyBonusType::None) << name;
            EXPECT_TRUE(data.monsterInformation.name.isEmpty()) << name;
            EXPECT_TRUE(data.monsterList.empty()) << name;
            EXPECT_TRUE(data.monsterRaceList.empty()) << name;
        }
    }
}

// A state setter announces each member that changed once, and one that
// stayed not at all, however much of the slot it empties.
TEST_F(PreyStorageTest, EachChangeOfASlotIsAnnouncedOnce)
{
    using Setter = std::function<void(TPreyStorage &)>;
    // Builds new monster objects at every call, so an offer repeated by a case is equal to the
    // first one without being the same objects.
    const auto offer = [](std::initializer_list<const char *> names) {
        std::vector<TPreyMonsterInformation> monsters;
        for (const char *name : names)
            monsters.push_back(monster(name));
        return monsters;
    };
    // The signals counted, in the order of the expected counts below.
    const std::vector<std::pair<const char *, void (TPreyData::*)()>> announced {
        { "state", &TPreyData::stateChanged }, { "unlock option", &TPreyData::unlockOptionChanged },
        { "bonus", &TPreyData::bonusChanged }, { "monster", &TPreyData::monsterInformationChanged },
        { "monster list", &TPreyData::monsterListChanged },
        { "race list", &TPreyData::monsterRaceListChanged }, { "time left", &TPreyData::timeLeftChanged }
    };
    // One step of a slot: the first setter prepares it unobserved, the second is watched. The
    // counts run parallel to the list of signals above, so an entry added or moved there needs the
    // same in every case.
    struct TCase {
        const char *name;
        Setter before;
        Setter change;
        std::vector<int> counts;
    };
    // Serves as preparation and, in the case of the same offer again, as the change itself.
    const Setter ratOffered = [&](TPreyStorage &s) { s.setSelection(0, offer({ "Rat", "Demon" })); };
    // The time has to follow the activation, which would reset it to 0. Cases that start from here
    // therefore expect a time signal whenever a state setter runs, as 120 drops to 0.
    const Setter ratHunted = [](TPreyStorage &s) {
        s.setActive(0, EPreyBonusType::DamageBoost, 10, 2, monster("Rat"));
        s.setTimeLeft(0, 120);
    };
    // Has a bonus and a race but no monster, so a later change of the races can be seen apart from
    // the other members.
    const Setter racesOffered = [](TPreyStorage &s) {
        s.setListSelectionWithBonus(0, EPreyBonusType::DamageBoost, 10, 2, { 21 });
    };
    // The expected counts follow from comparing the slot before and after. Choosing Rat from an
    // offer changes the state, sets a bonus where none was, fills in the monster and empties the
    // list, which gives 1, 0, 1, 1, 1, 0, 0. The time was 0 before and stays so, hence no signal
    // for it.
    const std::vector<TCase> cases {
        { "a new offer of monsters", ratOffered,
            [&](TPreyStorage &s) {
                // Replacing two monsters by three is one change of the list. A setter that emptied
                // the list first and then filled it with a signal for each step would count 2.
                s.setSelection(0, offer({ "Dragon", "Wolf", "Bear" }));
            },
            { 0, 0, 0, 0, 1, 0, 0 } },
        { "the same offer again", ratOffered, ratOffered, { 0, 0, 0, 0, 0, 0, 0 } },
        { "a new offer that keeps the bonus", ratHunted,
            [&](TPreyStorage &s) {
                // The bonus arguments equal those of the hunted prey, so the bonus stays silent
                // although the state changes. The hunted monster is cleared, the list filled and
                // the time reset, with one signal each.
                s.setSelectionChangeMonster(0, EPreyBonusType::DamageBoost, 10, 2, offer({ "Wolf" }));
            },
            { 1, 0, 0, 1, 1, 0, 1 } },
        { "a monster of the offer chosen", ratOffered,
            [](TPreyStorage &s) { s.setActive(0, EPreyBonusType::ImprovedLoot, 15, 1, monster("Rat")); },
            { 1, 0, 1, 1, 1, 0, 0 } },
        { "a bonus rerolled", ratHunted,
            [](TPreyStorage &s) { s.setActive(0, EPreyBonusType::BonusExperience, 30, 3, monster("Rat")); },
            { 0, 0, 1, 0, 0, 0, 1 } },
        { "a new offer of races", racesOffered,
            [](TPreyStorage &s) {
                // Bonus and state equal those prepared, and the races grow from one to two, so the
                // race list alone is announced.
                s.setListSelectionWithBonus(0, EPreyBonusType::DamageBoost, 10, 2, { 21, 35 });
            },
            { 0, 0, 0, 0, 0, 1, 0 } },
        { "the same offer of races again", racesOffered, racesOffered, { 0, 0, 0, 0, 0, 0, 0 } },
        { "a hunted prey locked", ratHunted,
            [](TPreyStorage &s) { s.setLocked(0, EPreyUnlockOption::Store); }, { 1, 1, 1, 1, 0, 0, 1 } },
    };
    for (const TCase &test : cases) {
        SCOPED_TRACE(test.name);
        TPreyStorage storage(m_pClock);
        test.before(storage);
        // The raw pointer is good for the whole round, since the storage keeps the same slot
        // object and outlives the spies.
        TPreyData *pData = storage.getPreyData()[0].get();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto &signal : announced)
            spies.push_back(std::make_unique<QSignalSpy>(pData, signal.second));
        // What the preparation emitted was before the spies existed, so the counts belong to this
        // call alone.
        test.change(storage);
        for (std::size_t index = 0; index < announced.size(); ++index)
            EXPECT_EQ(spies[index]->count(), test.counts[index]) << announced[index].first;
    }
}

// A price is covered when the amount is at least as high. Both answers depend on amount and price,
// so a change of either has to announce them.
TEST_F(PreyStorageTest, WildcardsTellWhetherTheyPayForABonusRerollAndAChoice)
{
    // Set before the spies are created, which keeps the signals of these two calls out of the
    // counts.
    m_pPreyStorage->setBonusRerollPrice(5);
    m_pPreyStorage->setChoosePreyPrice(6);
    QSignalSpy amount(m_pPreyStorage.get(), &TPreyStorage::preyWildcardAmountChanged);
    QSignalSpy bonus(m_pPreyStorage.get(), &TPreyStorage::bonusRerollPossibleChanged);
    QSignalSpy choose(m_pPreyStorage.get(), &TPreyStorage::choosePreyPossibleChanged);
    m_pPreyStorage->setPreyWildcardAmount(5);
    // Choosing is announced although 5 wildcards do not cover its price of 6 and the answer stays
    // false: the signal follows the amount, not the result.
    EXPECT_EQ(std::tuple(amount.count(), bonus.count(), choose.count()), std::tuple(1, 1, 1));
    EXPECT_TRUE(m_pPreyStorage->isBonusRerollPossible()) << "as many wildcards as the price";
    EXPECT_FALSE(m_pPreyStorage->isChoosePreyPossible());
    m_pPreyStorage->setPreyWildcardAmount(5);
    EXPECT_EQ(amount.count(), 1) << "the same amount again is no change";
    // With the price down from 6 to 5 the 5 wildcards suffice, so the answer turns true without a
    // new amount.
    m_pPreyStorage->setChoosePreyPrice(5);
    EXPECT_EQ(choose.count(), 2);
    EXPECT_TRUE(m_pPreyStorage->isChoosePreyPossible());
}

// The setter takes seconds from now and stores a point in time, so the stored value need not be
// counted down. Zero stands for no waiting time.
TEST_F(PreyStorageTest, FreeListRerollTimesAreAbsoluteOnTheSessionsClock)
{
    const TPreyData &data = *m_pPreyStorage->getPreyData()[0];
    m_pPreyStorage->setTimeUntilFreeListReroll(0, 60);
    EXPECT_EQ(data.timeUntilFreeListReroll, StartOfTest + 60);
    // Neither value may be added to the clock: -5 would otherwise become a moment before the start
    // of the test instead of 0.
    for (const std::int64_t seconds : { 0, -5 }) {
        m_pPreyStorage->setTimeUntilFreeListReroll(0, seconds);
        EXPECT_EQ(data.timeUntilFreeListReroll, 0U) << seconds;
    }
    // The hunting task storage converts in the same way, here with an hour.
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(2, 3600);
    EXPECT_EQ(m_pHuntingTaskStorage->getHuntingTasks()[2]->timeUntilFreeListReroll, StartOfTest + 3600);
}

// Slot 3 and beyond are no slot; they must not wrap onto one.
TEST_F(PreyStorageTest, ASlotBeyondTheThreeChangesNothingAndStaysSilent)
{
    // One list for both storages, holding six spies: the state of the prey slots and the general
    // signal of the task slots.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto &pData : m_pPreyStorage->getPreyData())
        spies.push_back(std::make_unique<QSignalSpy>(pData.get(), &TPreyData::stateChanged));
    for (const auto &pData : m_pHuntingTaskStorage->getHuntingTasks())
        spies.push_back(
            std::make_unique<QSignalSpy>(pData.get(), &TPreyHuntingTaskData::preyHuntingTaskChanged));
    // 3 is the first number past the end and 255 the highest the type holds. Both are multiples of
    // 3, so a storage that took the remainder would hit slot 0.
    for (const std::uint8_t slot : { 3, 255 }) {
        m_pPreyStorage->setActive(slot, EPreyBonusType::DamageBoost, 1, 1, monster("Rat"));
        m_pPreyStorage->setTimeLeft(slot, 5);
        m_pPreyStorage->setAutomaticExtendType(slot, EPreyAutomaticExtendType::LockPrey);
        m_pPreyStorage->markSlotDataReceived(slot);
        m_pHuntingTaskStorage->setExhausted(slot);
        m_pHuntingTaskStorage->setTimeUntilFreeListReroll(slot, 5);
    }
    for (const auto &pSpy : spies)
        EXPECT_EQ(pSpy->count(), 0);
    EXPECT_FALSE(m_pPreyStorage->hasDataForAllSlots());
    // The prey spies listen for the state alone, so a time of 5 that went astray has to be looked
    // for in the slots themselves.
    for (const auto &pData : m_pPreyStorage->getPreyData())
        EXPECT_EQ(pData->timeLeft, 0);
}

TEST_F(PreyStorageTest, HuntingTaskPricesRewardsAndDifficulties)
{
    QSignalSpy prices(m_pHuntingTaskStorage.get(), &dravo::prey::TPreyHuntingTaskStorage::pricesChanged);
    m_pHuntingTaskStorage->setPrices(1, 2, 3, 4);
    // Repeated prices are signalled again, unlike a repeated wildcard amount, so listeners must
    // cope with a signal that brings nothing new.
    m_pHuntingTaskStorage->setPrices(1, 2, 3, 4);
    EXPECT_EQ(prices.count(), 2) << "the same prices are announced again";
    EXPECT_EQ(std::tuple(m_pHuntingTaskStorage->getGoldRerollPrice(),
                  m_pHuntingTaskStorage->getRaceSelectionPrice(),
                  m_pHuntingTaskStorage->getCancelHuntingTaskPrice(),
                  m_pHuntingTaskStorage->getRerollRewardPrice()),
        std::tuple(1U, 2U, 3U, 4U));

    const auto easy = static_cast<EPreyHuntingTaskDifficulty>(1);
    // Both entries have the same difficulty and rating, which together are the key of a reward.
    // The second replaces the first, so a lookup finds 150 and 30 rather than 100 and 25.
    m_pHuntingTaskStorage->setRewardTable({ { easy, 3, 100, 10, 200, 25 }, { easy, 3, 150, 12, 300, 30 } });
    const TPreyHuntingTaskReward later = m_pHuntingTaskStorage->getReward(easy, 3);
    EXPECT_EQ(std::tuple(later.smallAmount, later.bigReward), std::tuple(150, 30)) << "the later entry wins";
    // No entry has rating 4. The lookup then yields an empty reward of unknown difficulty, so
    // callers can read it without asking first whether it exists.
    const TPreyHuntingTaskReward none = m_pHuntingTaskStorage->getReward(easy, 4);
    EXPECT_EQ(none.difficulty, EPreyHuntingTaskDifficulty::Unknown);
    EXPECT_EQ(std::tuple(none.rating, none.smallAmount, none.bigReward), std::tuple(0, 0, 0));

    m_pHuntingTaskStorage->setRaceDifficulties({ { RatRace, easy } });
    EXPECT_EQ(m_pHuntingTaskStorage->getRaceDifficulty(RatRace), easy);
    // A race missing from the table is answered with Unknown and is no error.
    EXPECT_EQ(m_pHuntingTaskStorage->getRaceDifficulty(DemonRace), EPreyHuntingTaskDifficulty::Unknown);
}

// Slots hold names and not race ids, so each active prey is looked up by name. A name that no race
// bears adds 0 to the set, and the Rat of slot 2 is absent because it is merely offered.
TEST_F(PreyStorageTest, ActivePreysFindTheirRacesByNameInAnyLetterCase)
{
    m_pPreyStorage->setActive(0, EPreyBonusType::DamageBoost, 1, 1, monster("Dragon LORD"));
    m_pPreyStorage->setActive(1, EPreyBonusType::DamageBoost, 1, 1, monster("Unheard Of"));
    m_pPreyStorage->setSelection(2, { monster("Rat") });
    EXPECT_EQ(
        m_pPreyStorage->getActivePreyRaces(), (std::unordered_set<std::uint16_t> { DragonLordRace, 0 }));
}

TEST_F(PreyStorageTest, RacesPassBetweenPreySlotsAndHuntingTasks)
{
    TPreyHuntingTaskRaceInfo rat;
    rat.raceId = RatRace;
    TPreyHuntingTaskRaceInfo dragon;
    dragon.raceId = DragonRace;
    m_pHuntingTaskStorage->setRunning(0, rat, false, 100, 10, 2, false);
    // Hunted 100 of 100 and flagged as finished by the last argument, so Dragon must be missing
    // from the running races.
    m_pHuntingTaskStorage->setRunning(1, dragon, false, 100, 100, 2, true);
    // Offers both races without hunting them, so this slot adds nothing to the running races
    // either.
    m_pHuntingTaskStorage->setSelection(2, { rat, dragon }, true);
    EXPECT_EQ(
        m_pHuntingTaskStorage->getRunningHuntingTaskRaces(), (std::unordered_set<std::uint16_t> { RatRace }))
        << "a finished task hunts no more";

    TPreyData *pFirst = m_pPreyStorage->getPreyData()[0].get();
    QSignalSpy races(pFirst, &TPreyData::huntingTaskRacesChanged);
    m_pPreyStorage->setHuntingTaskRaces({ RatRace });
    // The same set again is no change for a prey slot, so the count below stays at 1.
    m_pPreyStorage->setHuntingTaskRaces({ RatRace });
    EXPECT_EQ(races.count(), 1);
    EXPECT_EQ(pFirst->huntingTaskRaces, (std::unordered_set<std::uint16_t> { RatRace }));

    QSignalSpy grid(
        m_pHuntingTaskStorage->getHuntingTasks()[2].get(), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    // This direction sets a flag on the offered races of a task slot. It signals on every call, so
    // the repeated set below brings the count to 2.
    m_pHuntingTaskStorage->setPreyRaces({ DragonRace });
    m_pHuntingTaskStorage->setPreyRaces({ DragonRace });
    EXPECT_EQ(grid.count(), 2) << "signalled whether or not a flag changed";
    // Dragon is the second race offered and the one with an active prey, so the flag belongs at
    // index 1 and Rat keeps none.
    const auto &offered = m_pHuntingTaskStorage->getHuntingTasks()[2]->races;
    EXPECT_FALSE(offered[0].isPreySelected);
    EXPECT_TRUE(offered[1].isPreySelected);
}

TEST_F(PreyStorageTest, HuntingTaskStateSettersEmptyTheSlotAndSignalOnce)
{
    TPreyHuntingTaskRaceInfo rat;
    rat.raceId = RatRace;
    const auto pData = m_pHuntingTaskStorage->getHuntingTasks()[1];
    // Fills the members with values other than their defaults, so that the checks below show they
    // were really cleared.
    m_pHuntingTaskStorage->setRunning(1, rat, true, 400, 17, 4, false);
    QSignalSpy changed(pData.get(), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    m_pHuntingTaskStorage->setLocked(1, EPreyUnlockOption::PremiumOrStore);
    // Several members change at once but share one signal, which must come a single time for the
    // whole setter.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pData->state, EPreyHuntingTaskState::Locked);
    EXPECT_EQ(pData->unlockOption, EPreyUnlockOption::PremiumOrStore);
    EXPECT_TRUE(pData->races.empty());
    EXPECT_EQ(
        std::tuple(pData->bigAmountSelected, pData->amountToHunt, pData->amountHunted, pData->rewardRating),
        std::tuple(false, 0, 0, 0));
    m_pHuntingTaskStorage->setExhausted(1);
    // The second call changes nothing and is still signalled: one for the lock and two for these
    // make 3.
    m_pHuntingTaskStorage->setExhausted(1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(pData->unlockOption, EPreyUnlockOption::None);
}

} // namespace

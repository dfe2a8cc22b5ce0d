// The village's prey: the player hunts rats with a damage boost in the first
// slot, chooses among three monsters in the second and has the third locked
// until bought. The hunting tasks ask for the village's own creatures, as
// many as the village holds: the first slot offers them, the second hunts a
// wolf and the third is locked. A kill of a hunted race counts towards its
// task until the task is done. Rerolls, choices and tasks are answered as a
// game server answers them, their prices taken from the bank gold or the
// prey wildcards.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>
#include <map>

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;
using TPreySlot = TServerMessageWriter::TPreySlot;
using TPreyMonster = TServerMessageWriter::TPreyMonster;
using THuntingTaskSlot = TServerMessageWriter::THuntingTaskSlot;

// These numbers are the types a balance message carries. payPrey sends them unasked after a
// payment and answerResourceBalanceRequest matches them against a request, so both must go on
// using the same constants.
constexpr quint8 BankGoldBalance = 0, InventoryGoldBalance = 1;
constexpr quint8 PreyWildcardsBalance = 10, HuntingTaskTokensBalance = 50;
constexpr quint8 CharmPointsBalance = 30;

constexpr TServerMessageWriter::TPreyPrices Prices { 200, 1, 5, 300, 500, 5, 1 };
// A free list reroll comes back after a day.
constexpr quint32 SecondsUntilFreeReroll = 20 * 3600;
// Every newly chosen monster starts with these two hours. The hunt that startPrey sets up is
// already part way through, with 5400 seconds left.
constexpr quint16 PreyDuration = 2 * 3600;
// Prey slots and hunting tasks share this state number for a locked slot.
constexpr quint8 LockedSlot = 0;
constexpr quint8 UnlockWithPremiumOrInStore = 0, UnlockInStore = 1;
// A task moves from OfferedTasks, directly or through EveryRaceTasks, to RunningTask. Enough kills
// make it FinishedTask, and claiming or cancelling brings it back to OfferedTasks.
constexpr quint8 OfferedTasks = 2, EveryRaceTasks = 3, RunningTask = 4, FinishedTask = 5;

// The name is kept exactly as passed in, so startPrey and the list reroll store "rat" in lower
// case. experienceOfKill therefore has to ignore case when it compares names. A name without an
// outfit gets look type 0.
TPreyMonster monster(const char *name)
{
    const wo::TOutfitType *pOutfit = wo::findOutfitType(QString::fromLatin1(name));
    TPreyMonster described;
    described.name = QString::fromLatin1(name);
    described.lookType = pOutfit ? pOutfit->id : quint16(0);
    return described;
}

// Unlike the look-up by name, this one takes the colours and the spelling of the race's own
// creature.
TPreyMonster monster(const TWorldDescription::TMonster &race)
{
    const TCreatureDescription &creature = race.creature;
    return { creature.name, creature.lookType, creature.head, creature.body, creature.legs, creature.feet };
}

// The list holds just the hunted race, and countHuntingTaskKill relies on finding it at the front.
// The free reroll time is not set here, so a caller that replaces a task has to carry it over.
THuntingTaskSlot runningTask(
    quint8 slot, quint16 race, bool big, quint16 toHunt, quint16 hunted, quint8 rating)
{
    THuntingTaskSlot task;
    task.slot = slot;
    task.state = RunningTask;
    task.racesWithBigAmountUnlocked = { { race, false } };
    task.bigAmountSelected = big;
    task.amountToHunt = toHunt;
    task.amountHunted = hunted;
    task.rewardRating = rating;
    return task;
}

} // namespace

// Runs once, when writePreySystem first finds preyStarted unset. Everything it sets would
// overwrite the player's progress if it ran again.
void TScriptedWorld::startPrey()
{
    m_Character.preyStarted = true;
    m_Character.preyWildcards = 12;
    m_Character.huntingTaskTokens = 40;
    TPreySlot &active = m_Character.preySlots[0];
    active.slot = 0;
    active.state = 2;
    active.monsters = { monster("rat") };
    active.bonusType = 0;
    active.bonusValue = 15;
    active.bonusGrade = 4;
    active.secondsLeft = 5400;
    active.secondsUntilFreeReroll = SecondsUntilFreeReroll;
    TPreySlot &choice = m_Character.preySlots[1];
    choice.slot = 1;
    choice.state = 3;
    choice.monsters = { monster("wolf"), monster("rat"), monster("citizen") };
    TPreySlot &locked = m_Character.preySlots[2];
    locked.slot = 2;
    locked.state = LockedSlot;

    // Zero seconds make the first list reroll of this slot free.
    m_Character.huntingTasks[0] = offeredHuntingTask(0, OfferedTasks, 0);
    // The wolf's task begun: one of its kills made.
    const auto races = huntingTaskRaces();
    // The wolf is searched among the races that have a task, so it is not found if the bestiary
    // lacks it or gives it no kills to make. The slot then offers tasks like the first one.
    const auto wolf = std::find_if(races.begin(), races.end(), [](const TWorldDescription::TMonster *pRace) {
        return pRace->creature.name == QLatin1String("Wolf");
    });
    m_Character.huntingTasks[1] = wolf != races.end()
        ? runningTask(1, (*wolf)->raceID, false, (*wolf)->smallHuntingTaskKills, 1, 3)
        : offeredHuntingTask(1, OfferedTasks, 0);
    m_Character.huntingTasks[2].slot = 2;
    m_Character.huntingTasks[2].state = LockedSlot;
    m_Character.huntingTasks[2].unlockOption = UnlockInStore;
}

// A race whose small task asks for 0 kills has no hunting task and is left out. The pointers lead
// into m_BestiaryRaces, so they must not be kept beyond a change of that container.
std::vector<const TWorldDescription::TMonster *> TScriptedWorld::huntingTaskRaces() const
{
    std::vector<const TWorldDescription::TMonster *> races;
    for (const TWorldDescription::TMonster &race : m_BestiaryRaces) {
        if (race.smallHuntingTaskKills > 0)
            races.push_back(&race);
    }
    return races;
}

// The flag beside each race tells whether its big amount may be chosen, which needs the race to be
// present in bestiaryKills. It is worked out when the offer is built, so a later first kill shows
// only in the next offer.
THuntingTaskSlot TScriptedWorld::offeredHuntingTask(
    quint8 slot, quint8 state, quint32 secondsUntilFreeReroll) const
{
    THuntingTaskSlot task;
    task.slot = slot;
    task.state = state;
    for (const TWorldDescription::TMonster *pRace : huntingTaskRaces())
        task.racesWithBigAmountUnlocked.emplace_back(
            pRace->raceID, m_Character.bestiaryKills.count(pRace->raceID) > 0);
    task.secondsUntilFreeReroll = secondsUntilFreeReroll;
    return task;
}

// Two slots hunting the same race both advance with one kill. With 3 to hunt and 2 hunted, the
// next kill makes 3 and finishes the task; further kills pass it by because its state is no longer
// RunningTask.
void TScriptedWorld::countHuntingTaskKill(const TWorldDescription::TMonster &spawn, TWriter &writer)
{
    for (THuntingTaskSlot &task : m_Character.huntingTasks) {
        const bool hunts = task.state == RunningTask && !task.racesWithBigAmountUnlocked.empty() &&
            task.racesWithBigAmountUnlocked.front().first == spawn.raceID;
        if (!hunts)
            continue;
        ++task.amountHunted;
        if (task.amountHunted >= task.amountToHunt)
            task.state = FinishedTask;
        writer.preyHuntingTaskData(task);
    }
}

void TScriptedWorld::writePreySystem(TWriter &writer)
{
    if (!m_Character.preyStarted)
        startPrey();
    // Each rating gives more tokens, a harder race more.
    std::vector<std::pair<quint16, quint8>> difficulties;
    // emplace keeps the first race met for a difficulty, so that race's kill numbers stand for the
    // whole difficulty in the rewards. The map also puts the rewards in rising order of
    // difficulty.
    std::map<quint8, const TWorldDescription::TMonster *> ofDifficulty;
    for (const TWorldDescription::TMonster *pRace : huntingTaskRaces()) {
        difficulties.emplace_back(pRace->raceID, pRace->huntingTaskDifficulty);
        ofDifficulty.emplace(pRace->huntingTaskDifficulty, pRace);
    }
    std::vector<TServerMessageWriter::THuntingTaskReward> rewards;
    for (const auto &[difficulty, pRace] : ofDifficulty) {
        // Difficulty 0 still has to give tokens, hence the one added. Difficulty 2 at rating 4
        // gives 3 * 4 * 10 = 120 for the small amount and 3 * 4 * 35 = 420 for the big one. Even
        // difficulty 255 at rating 5 gives 44800, which fits 16 bits.
        const int weight = difficulty + 1;
        for (quint8 rating = 1; rating <= 5; ++rating) {
            rewards.push_back({ difficulty, rating, pRace->smallHuntingTaskKills,
                quint16(weight * rating * 10), pRace->bigHuntingTaskKills, quint16(weight * rating * 35) });
        }
    }
    writer.preyHuntingTaskBaseData(difficulties, rewards);
    writer.preyPrices(Prices);
    writer.resourceBalance(PreyWildcardsBalance, m_Character.preyWildcards);
    writer.resourceBalance(HuntingTaskTokensBalance, m_Character.huntingTaskTokens);
    // The slot is taken by reference because its unlock option is renewed at each sending and so
    // follows a change of premium time. The locked hunting task keeps the option startPrey gave
    // it.
    for (TPreySlot &slot : m_Character.preySlots) {
        // Premium time opens a locked slot while it lasts: who has it can
        // only buy the slot for good.
        if (slot.state == LockedSlot)
            slot.unlockOption = m_PlayerPremium ? UnlockInStore : UnlockWithPremiumOrInStore;
        writer.preyData(slot);
    }
    for (const THuntingTaskSlot &task : m_Character.huntingTasks)
        writer.preyHuntingTaskData(task);
}

// Both balances are checked before either is touched, so a refused payment takes nothing and the
// subtractions cannot wrap below zero. A price of 0 for both succeeds without a message. Callers
// put this last in their conditions, so that nothing is taken for an action refused on other
// grounds.
bool TScriptedWorld::payPrey(quint32 gold, quint32 wildcards, TWriter &writer)
{
    if (m_BankGold < gold || m_Character.preyWildcards < wildcards)
        return false;
    if (gold > 0) {
        m_BankGold -= gold;
        writer.resourceBalance(BankGoldBalance, static_cast<qint64>(m_BankGold));
    }
    if (wildcards > 0) {
        m_Character.preyWildcards -= wildcards;
        writer.resourceBalance(PreyWildcardsBalance, m_Character.preyWildcards);
    }
    return true;
}

// A refused action returns without an answer and leaves the slot as it was. An accepted one leaves
// the switch by break and sends the whole slot again.
void TScriptedWorld::answerPreyAction(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 index = reader.u8();
    const quint8 action = reader.u8();
    if (index >= m_Character.preySlots.size())
        return;
    TPreySlot &slot = m_Character.preySlots[index];
    // States 2, 4 and 6 are the hunt, the short list and the list of every race for a slot that
    // has a bonus. States 3 and 5 are the same two lists for a slot without one. The even states
    // let a player choose another monster and keep her bonus.
    const bool hasBonus = slot.state == 2 || slot.state == 4 || slot.state == 6;
    switch (action) {
    case 0: { // list reroll, free once a day
        const bool free = slot.secondsUntilFreeReroll == 0;
        if (slot.state == 0 || !payPrey(free ? 0 : Prices.listReroll, 0, writer))
            return;
        // Rerolling during a hunt ends it: state 2 becomes 4, and the bonus waits for the next
        // choice.
        slot.state = hasBonus ? 4 : 3;
        slot.monsters = { monster("rat"), monster("wolf") };
        slot.secondsUntilFreeReroll = SecondsUntilFreeReroll;
        break;
    }
    case 1: // bonus reroll
        if (!hasBonus || !payPrey(0, Prices.bonusReroll, writer))
            return;
        // The type goes round 0 to 3 instead of being drawn, so a test can foretell it. The first
        // slot starts with type 0, grade 4 and value 15; one reroll makes that type 1, grade 5 and
        // value 20. Grade stops at 10, which gives 30.
        slot.bonusType = static_cast<quint8>((slot.bonusType + 1) % 4);
        slot.bonusGrade = static_cast<quint8>(std::min(10, slot.bonusGrade + 1));
        slot.bonusValue = static_cast<quint16>(10 + 2 * slot.bonusGrade);
        break;
    case 2: { // a monster of the list
        const quint8 chosen = reader.u8();
        if ((slot.state != 3 && slot.state != 4) || chosen >= slot.monsters.size())
            return;
        // Only a slot without a bonus receives this starting one; from state 4 the earlier bonus
        // carries on.
        if (slot.state == 3) {
            slot.bonusType = 2;
            slot.bonusValue = 20;
            slot.bonusGrade = 3;
        }
        // The braces copy the chosen entry before the assignment replaces the list it came from.
        slot.monsters = { slot.monsters[chosen] };
        slot.state = 2;
        slot.secondsLeft = PreyDuration;
        break;
    }
    case 3: // every race of the village, for prey wildcards
        if (slot.state == 0 || !payPrey(0, Prices.choosePrey, writer))
            return;
        slot.state = hasBonus ? 6 : 5;
        // Cleared first, or a second use of this action would list every race twice.
        slot.races.clear();
        for (const TWorldDescription::TMonster &race : m_BestiaryRaces)
            slot.races.push_back(race.raceID);
        break;
    case 4: { // a race of the list
        const quint16 raceID = reader.u16();
        const auto race = std::find_if(m_BestiaryRaces.begin(), m_BestiaryRaces.end(),
            [raceID](const TWorldDescription::TMonster &known) { return known.raceID == raceID; });
        if ((slot.state != 5 && slot.state != 6) || race == m_BestiaryRaces.end())
            return;
        if (slot.state == 5) {
            slot.bonusType = 2;
            slot.bonusValue = 20;
            slot.bonusGrade = 3;
        }
        slot.monsters = { monster(*race) };
        slot.state = 2;
        slot.secondsLeft = PreyDuration;
        break;
    }
    case 5:
        slot.automaticExtension = reader.u8();
        break;
    default:
        return;
    }
    writer.preyData(slot);
}

// The first matching slot decides, so two slots on the same race do not add up. A bonus value of
// 20 turns 50 experience into 50 * 120 / 100 = 60, and fractions are dropped. The product is made
// in 64 bits, so a large experience does not overflow before the division.
int TScriptedWorld::experienceOfKill(const TWorldDescription::TMonster &spawn) const
{
    constexpr quint8 ActiveSlot = 2, BonusExperience = 2;
    for (const TPreySlot &slot : m_Character.preySlots) {
        // Only state 2 counts, so the bonus rests while the player is choosing from a list, even
        // though the old monster may still be stored.
        const bool hunts = slot.state == ActiveSlot && slot.bonusType == BonusExperience &&
            !slot.monsters.empty() &&
            slot.monsters.front().name.compare(spawn.creature.name, Qt::CaseInsensitive) == 0;
        if (hunts)
            return static_cast<int>(qint64 { spawn.experience } * (100 + slot.bonusValue) / 100);
    }
    return spawn.experience;
}

void TScriptedWorld::answerHuntingTaskAction(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 index = reader.u8();
    const quint8 action = reader.u8();
    if (index >= m_Character.huntingTasks.size())
        return;
    THuntingTaskSlot &task = m_Character.huntingTasks[index];
    const bool selecting = task.state == OfferedTasks || task.state == EveryRaceTasks;
    const bool hunting = task.state == RunningTask || task.state == FinishedTask;
    switch (action) {
    case 0: { // list reroll, free once a day
        const bool free = task.secondsUntilFreeReroll == 0;
        if (task.state != OfferedTasks || !payPrey(free ? 0 : Prices.huntingTaskListReroll, 0, writer))
            return;
        // The offer already names every race with a task, so a reroll can only change the order.
        // Each race keeps its own flag.
        std::reverse(task.racesWithBigAmountUnlocked.begin(), task.racesWithBigAmountUnlocked.end());
        task.secondsUntilFreeReroll = SecondsUntilFreeReroll;
        break;
    }
    case 1: // reward reroll
        // The rating is checked before the payment, so a player at rating 5 loses no wildcards.
        if (!hunting || task.rewardRating >= 5 || !payPrey(0, Prices.huntingTaskRewardReroll, writer))
            return;
        ++task.rewardRating;
        break;
    case 2: // every race, for prey wildcards
        if (task.state != OfferedTasks || !payPrey(0, Prices.huntingTaskRaceSelection, writer))
            return;
        // The remaining time is read for the call before the assignment replaces the task. The
        // races are the same as before; the new state is what shows the choice was paid for, and
        // it rules out a further list reroll.
        task = offeredHuntingTask(index, EveryRaceTasks, task.secondsUntilFreeReroll);
        break;
    case 3: { // start
        const bool big = reader.u8() != 0;
        const quint16 raceID = reader.u16();
        const auto races = huntingTaskRaces();
        const auto race = std::find_if(races.begin(), races.end(),
            [raceID](const TWorldDescription::TMonster *pRace) { return pRace->raceID == raceID; });
        // The small amount may be chosen for any race in the slot's list, the big one only where
        // the flag beside the race is set.
        const bool offered = std::any_of(task.racesWithBigAmountUnlocked.begin(),
            task.racesWithBigAmountUnlocked.end(),
            [&](const auto &candidate) { return candidate.first == raceID && (candidate.second || !big); });
        if (!selecting || race == races.end() || !offered)
            return;
        const quint16 kills = big ? (*race)->bigHuntingTaskKills : (*race)->smallHuntingTaskKills;
        // Saved because runningTask builds a fresh slot that knows nothing of the reroll time.
        const quint32 freeReroll = task.secondsUntilFreeReroll;
        task = runningTask(index, raceID, big, kills, 0, 2);
        task.secondsUntilFreeReroll = freeReroll;
        break;
    }
    case 4: // cancel
        // A finished task cannot be cancelled, only claimed. Cancelling gives up the kills made so
        // far, as the new offer starts without them.
        if (task.state != RunningTask || !payPrey(Prices.huntingTaskCancel, 0, writer))
            return;
        task = offeredHuntingTask(index, OfferedTasks, task.secondsUntilFreeReroll);
        break;
    case 5: // claim
        if (task.state != FinishedTask)
            return;
        m_Character.huntingTaskTokens += 10u * task.rewardRating;
        writer.resourceBalance(HuntingTaskTokensBalance, m_Character.huntingTaskTokens);
        task = offeredHuntingTask(index, OfferedTasks, task.secondsUntilFreeReroll);
        break;
    default:
        return;
    }
    writer.preyHuntingTaskData(task);
}

// The asked type is sent back with its amount. Types not known here go to the forge, which answers
// for its own balances.
void TScriptedWorld::answerResourceBalanceRequest(TClientMessageReader &reader, TWriter &writer) const
{
    switch (const quint8 type = reader.u8()) {
    case BankGoldBalance:
        writer.resourceBalance(type, static_cast<qint64>(m_BankGold));
        break;
    case InventoryGoldBalance:
        writer.resourceBalance(type, static_cast<qint64>(carriedGold()));
        break;
    case PreyWildcardsBalance:
        writer.resourceBalance(type, m_Character.preyWildcards);
        break;
    case HuntingTaskTokensBalance:
        writer.resourceBalance(type, m_Character.huntingTaskTokens);
        break;
    case CharmPointsBalance:
        writer.resourceBalance(type, CharmPoints);
        break;
    default:
        answerForgeBalanceRequest(type, writer);
        break;
    }
}

} // namespace dravo::testserver

// The prey slots and hunting tasks, as a game server writes them.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the prey and hunting task slots, their prices, and the table of races and rewards. In
// both slot messages the state byte decides the layout: a switch adds the part that belongs to the
// state, and the seconds until the free reroll follow for every state. A reader therefore has to
// know each state's part to find what stands behind it.
enum EPreyServerOpcode : quint8 {
    PreyHuntingTaskBaseData = 186,
    PreyHuntingTaskData = 187,
    PreyTimeLeft = 231,
    PreyData = 232,
    PreyPrices = 233,
};

} // namespace

void TServerMessageWriter::preyData(const TPreySlot &slot)
{
    u8(PreyData);
    u8(slot.slot);
    u8(slot.state);
    const auto monster = [this](const TPreyMonster &described) {
        string16(described.name);
        u16(described.lookType);
        // Look type 0 ends the description with a 16-bit 0 in place of the colours and add-ons.
        if (described.lookType == 0) {
            u16(0); // nor an object to look like
            return;
        }
        for (const quint8 colour : { described.head, described.body, described.legs, described.feet })
            u8(colour);
        u8(0); // no add-ons
    };
    // States 2, 4 and 6 share these fields but not their place: state 2 has them behind the
    // monster, 4 and 6 ahead of their list.
    const auto bonus = [this, &slot] {
        u8(slot.bonusType);
        u16(slot.bonusValue);
        u8(slot.bonusGrade);
    };
    switch (slot.state) {
    case 0:
        u8(slot.unlockOption);
        break;
    case 2:
        // State 2 needs at least one monster, as at() throws on an empty list; further ones are
        // not sent.
        monster(slot.monsters.at(0));
        bonus();
        u16(slot.secondsLeft);
        break;
    case 3:
    case 4:
        // States 3 and 4 differ only in the bonus. Two monsters in state 3 give the count 2 and
        // two descriptions; in state 4 the bonus fields come before that 2.
        if (slot.state == 4)
            bonus();
        u8(static_cast<quint8>(slot.monsters.size()));
        for (const TPreyMonster &offered : slot.monsters)
            monster(offered);
        break;
    case 5:
    case 6:
        if (slot.state == 6)
            bonus();
        // Races are counted in 16 bits, while the monsters above are counted in 8.
        u16(static_cast<quint16>(slot.races.size()));
        for (const quint16 race : slot.races)
            u16(race);
        break;
    // Other states, 1 among them, add nothing, so the reroll time follows the state byte directly.
    default:
        break;
    }
    u32(slot.secondsUntilFreeReroll);
    u8(slot.automaticExtension);
}

void TServerMessageWriter::preyTimeLeft(quint8 slot, quint16 seconds)
{
    u8(PreyTimeLeft);
    u8(slot);
    u16(seconds);
}

void TServerMessageWriter::preyPrices(const TPreyPrices &prices)
{
    u8(PreyPrices);
    u32(prices.listReroll);
    u8(prices.bonusReroll);
    u8(prices.choosePrey);
    u32(prices.huntingTaskListReroll);
    u32(prices.huntingTaskCancel);
    u8(prices.huntingTaskRaceSelection);
    u8(prices.huntingTaskRewardReroll);
}

void TServerMessageWriter::preyHuntingTaskData(const THuntingTaskSlot &slot)
{
    u8(PreyHuntingTaskData);
    u8(slot.slot);
    u8(slot.state);
    switch (slot.state) {
    case 0:
        u8(slot.unlockOption);
        break;
    case 2:
    case 3:
        u16(static_cast<quint16>(slot.racesWithBigAmountUnlocked.size()));
        for (const auto &[race, unlocked] : slot.racesWithBigAmountUnlocked) {
            u16(race);
            u8(unlocked ? 1 : 0);
        }
        break;
    case 4:
    case 5:
        // In states 4 and 5 the first entry stands for the race being hunted. Its unlocked flag
        // and any further entries are not sent, and an empty list makes at() throw.
        u16(slot.racesWithBigAmountUnlocked.at(0).first);
        u8(slot.bigAmountSelected ? 1 : 0);
        u16(slot.amountToHunt);
        u16(slot.amountHunted);
        u8(slot.rewardRating);
        break;
    default:
        break;
    }
    u32(slot.secondsUntilFreeReroll);
}

void TServerMessageWriter::preyHuntingTaskBaseData(
    const std::vector<std::pair<quint16, quint8>> &raceDifficulties,
    const std::vector<THuntingTaskReward> &rewards)
{
    u8(PreyHuntingTaskBaseData);
    u16(static_cast<quint16>(raceDifficulties.size()));
    for (const auto &[race, difficulty] : raceDifficulties) {
        u16(race);
        u8(difficulty);
    }
    u8(static_cast<quint8>(rewards.size()));
    for (const THuntingTaskReward &reward : rewards) {
        u8(reward.difficulty);
        u8(reward.rating);
        // The order in the braces is the order on the wire: amount and reward of the small task,
        // then those of the big one.
        for (const quint16 value :
            { reward.smallAmount, reward.smallReward, reward.bigAmount, reward.bigReward })
            u16(value);
    }
}

} // namespace dravo::testserver

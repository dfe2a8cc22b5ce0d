// The player's own values as the world changes them: on a test's word, as a
// healer, a potion or a spell gives hitpoints and mana back, and as the
// character regenerates while she is fed.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

// A fed character regains this much every few seconds: knights most hit
// points, sorcerers and druids most mana, paladins between.
constexpr int RegenerationBeat = 3;
struct TRegenerationPace {
    quint32 hitpoints = 0;
    quint32 mana = 0;
};
TRegenerationPace regenerationPace(quint8 vocation)
{
    switch (vocation) {
    case 2:
        return { 2, 2 };
    case 3:
    case 4:
        return { 1, 3 };
    default:
        return { 3, 1 };
    }
}

// What a piece of food feeds the character for, in seconds; a character
// eats ahead for an hour at most.
constexpr int MostFoodSeconds = 60 * 60;
int nutrition(quint16 typeID)
{
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    return pType != nullptr ? pType->foodSeconds : 0;
}

} // namespace

void TScriptedWorld::changePlayerValues(
    const std::function<void(TServerMessageWriter::TPlayerValues &)> &change)
{
    change(m_Character.values);
    sendToClient([this](TWriter &writer) {
        // A level that reaches the wheel, or falls below it, brings or takes
        // what the wheel grants.
        holdSkillWheelStats(writer);
        writePlayerValues(writer);
    });
}

void TScriptedWorld::restorePlayer(quint32 hitpoints, quint32 mana, TWriter &writer)
{
    TWriter::TPlayerValues &values = m_Character.values;
    values.hitpoints = static_cast<quint32>(
        std::min<quint64>(values.maxHitpoints, quint64 { values.hitpoints } + hitpoints));
    values.mana = static_cast<quint32>(std::min<quint64>(values.maxMana, quint64 { values.mana } + mana));
    const auto percent = static_cast<quint8>(
        values.maxHitpoints == 0 ? 100 : quint64 { values.hitpoints } * 100 / values.maxHitpoints);
    m_Creatures.at(playerID()).healthPercent = percent;
    writer.flat(EFlatMessage::CreatureHealth, { playerID(), quint64 { percent } });
    writePlayerValues(writer);
}

quint64 TScriptedWorld::carriedWeight(const std::map<quint8, TWorldObject> &inventory)
{
    quint64 weight = 0;
    for (const auto &[slot, object] : inventory)
        weight += slot == StoreInboxSlot ? 0 : object.weight();
    return weight;
}

quint32 TScriptedWorld::freeCapacity() const
{
    const quint64 weight = carriedWeight(m_Character.inventory);
    const quint64 total = m_Character.skills.totalCapacity;
    return static_cast<quint32>(total > weight ? total - weight : 0);
}

void TScriptedWorld::setRegenerationInterval(int milliseconds)
{
    m_RegenerationTimer.stop();
    if (milliseconds > 0)
        m_RegenerationTimer.start(milliseconds);
}

void TScriptedWorld::letSecondsPass(int seconds)
{
    TWriter::TPlayerValues &values = m_Character.values;
    const quint16 fedBefore = values.foodSeconds;
    const TRegenerationPace pace = regenerationPace(m_Character.vocation);
    quint64 hitpoints = 0, mana = 0;
    for (int second = 0; second < seconds && values.foodSeconds > 0; ++second) {
        --values.foodSeconds;
        m_FedSecondsOfBeat = (m_FedSecondsOfBeat + 1) % RegenerationBeat;
        if (m_FedSecondsOfBeat == 0) {
            hitpoints += pace.hitpoints;
            mana += pace.mana;
        }
    }
    // The dead regain nothing; a full character only hears of her food
    // when its clock shows another minute, or that she is hungry now.
    const bool alive = values.hitpoints > 0;
    const bool regains = alive &&
        ((hitpoints > 0 && values.hitpoints < values.maxHitpoints) ||
            (mana > 0 && values.mana < values.maxMana));
    const bool hungryNow = fedBefore > 0 && values.foodSeconds == 0;
    if (!regains && !hungryNow && fedBefore / 60 == values.foodSeconds / 60)
        return;
    sendToClient([&](TWriter &writer) {
        if (regains) {
            restorePlayer(static_cast<quint32>(std::min<quint64>(hitpoints, values.maxHitpoints)),
                static_cast<quint32>(std::min<quint64>(mana, values.maxMana)), writer);
        } else {
            writePlayerValues(writer);
        }
    });
}

void TScriptedWorld::eat(quint16 typeID, TWriter &writer)
{
    quint16 &fed = m_Character.values.foodSeconds;
    fed = static_cast<quint16>(std::min(MostFoodSeconds, fed + nutrition(typeID)));
    writePlayerValues(writer);
}

void TScriptedWorld::startSpellCooldown(quint16 spellID, quint8 spellGroup, quint32 milliseconds)
{
    sendToClient([&](TWriter &writer) {
        writer.spellDelay(spellID, milliseconds);
        writer.spellGroupDelay(spellGroup, milliseconds);
    });
}

} // namespace dravo::testserver

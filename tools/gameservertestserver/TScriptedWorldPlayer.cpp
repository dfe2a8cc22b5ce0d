// The player's own values as the world changes them: on a test's word, and
// as a healer, a potion or a spell gives hitpoints and mana back.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::changePlayerValues(
    const std::function<void(TServerMessageWriter::TPlayerValues &)> &change)
{
    change(m_Character.values);
    sendToClient([this](TWriter &writer) { writePlayerValues(writer); });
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

void TScriptedWorld::startSpellCooldown(quint16 spellID, quint8 spellGroup, quint32 milliseconds)
{
    sendToClient([&](TWriter &writer) {
        writer.spellDelay(spellID, milliseconds);
        writer.spellGroupDelay(spellGroup, milliseconds);
    });
}

} // namespace dravo::testserver

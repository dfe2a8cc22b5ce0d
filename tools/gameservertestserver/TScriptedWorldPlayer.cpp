// The player's own values as the world changes them on a test's word.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::changePlayerValues(
    const std::function<void(TServerMessageWriter::TPlayerValues &)> &change)
{
    change(m_Character.values);
    sendToClient([this](TWriter &writer) { writePlayerValues(writer); });
}

void TScriptedWorld::startSpellCooldown(quint16 spellID, quint8 spellGroup, quint32 milliseconds)
{
    sendToClient([&](TWriter &writer) {
        writer.spellDelay(spellID, milliseconds);
        writer.spellGroupDelay(spellGroup, milliseconds);
    });
}

} // namespace dravo::testserver

// The player's own values as the world changes them on a test's word.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::changePlayerValues(
    const std::function<void(TServerMessageWriter::TPlayerValues &)> &change)
{
    change(m_PlayerValues);
    sendToClient([this](TWriter &writer) { writePlayerValues(writer); });
}

} // namespace dravo::testserver

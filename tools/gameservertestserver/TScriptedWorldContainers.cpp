// The supply stash of the scripted world: it holds counts by type, is shown
// when a test opens it, and gives what the player retrieves into the
// backpack, answering with the stash's new contents.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {
namespace {

constexpr quint8 StashRetrieve = 3;

} // namespace

void TScriptedWorld::fillStash(const std::map<quint16, quint32> &contents)
{
    m_Stash = contents;
}

void TScriptedWorld::openStash()
{
    sendToClient([&](TWriter &writer) { writeStash(writer); });
}

void TScriptedWorld::writeStash(TWriter &writer) const
{
    const auto kinds = static_cast<quint16>(std::min<std::size_t>(m_Stash.size(), StashKinds));
    writer.stash(m_Stash, static_cast<quint16>(StashKinds - kinds));
}

// Only retrieving is the stash's own; stowing goes through the moves.
void TScriptedWorld::stashAction(TClientMessageReader &reader, TWriter &writer)
{
    if (reader.u8() != StashRetrieve)
        return;
    const quint16 typeID = reader.u16();
    const quint32 wanted = reader.u32();
    const auto stored = m_Stash.find(typeID);
    if (stored == m_Stash.end() || wanted == 0)
        return;
    const quint32 count = std::min(wanted, stored->second);
    if (!addCarried(typeID, count, writer)) {
        refuse(QStringLiteral("You cannot carry this."), writer);
        return;
    }
    stored->second -= count;
    if (stored->second == 0)
        m_Stash.erase(stored);
    writeStash(writer);
}

} // namespace dravo::testserver

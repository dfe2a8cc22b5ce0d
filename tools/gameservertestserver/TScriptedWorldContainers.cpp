// The player's containers in the scripted world: the supply stash holds
// counts by type, is shown when a test opens it and gives what the player
// retrieves into the backpack, answering with its new contents; the depot
// search finds what depot chest and stash keep; the containers the player
// wears open again when the player enters again.
#include "WorldObjectTypes.h"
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

// The depot chest's own objects, not those inside its containers, each
// tier of a kind apart; the stash keeps no tiers.
void TScriptedWorld::writeDepotSearchResult(TWriter &writer) const
{
    std::map<std::pair<quint16, quint8>, quint32> found;
    for (const auto &[typeID, count] : m_Stash)
        found[{ typeID, 0 }] += count;
    for (const TWorldObject &object : m_pDepot->objects)
        found[{ object.typeID, object.tier }] += std::max<quint16>(object.count, 1);
    std::vector<std::pair<TServerMessageWriter::TMarketKind, quint32>> kinds;
    for (const auto &[kind, count] : found)
        kinds.emplace_back(marketKindOf(kind.first, kind.second), count);
    writer.depotSearchResult(kinds);
}

void TScriptedWorld::writeDepotSearchDetails(TClientMessageReader &reader, TWriter &writer) const
{
    const quint16 typeID = reader.u16();
    // A kind with tiers is asked for at one of them.
    const quint8 tier = marketKindOf(typeID).tier ? reader.u8() : 0;
    std::vector<TFieldThing> depotObjects;
    quint32 depotTotal = 0;
    for (const TWorldObject &object : m_pDepot->objects) {
        if (object.typeID == typeID && object.tier == tier) {
            depotObjects.push_back(object.thing());
            depotTotal += std::max<quint16>(object.count, 1);
        }
    }
    const auto stashed = tier == 0 ? m_Stash.find(typeID) : m_Stash.end();
    writer.depotSearchDetailList(
        marketKindOf(typeID, tier), depotObjects, depotTotal, stashed != m_Stash.end() ? stashed->second : 0);
}

void TScriptedWorld::reopenCarriedContainers(const std::map<quint8, TWorldObject> &wasOpen, TWriter &writer)
{
    for (const auto &[id, window] : wasOpen) {
        const bool worn = std::any_of(m_Character.inventory.begin(), m_Character.inventory.end(),
            [&window = window](const auto &slot) { return slot.second.contents == window.contents; });
        if (worn)
            openContainer(id, window, QLatin1String(window.type()->name), false, writer);
    }
}

} // namespace dravo::testserver

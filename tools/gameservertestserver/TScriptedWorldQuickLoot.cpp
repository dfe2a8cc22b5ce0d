// Quick loot in the scripted world: "Loot" and "Loot All" in a corpse's
// menu, Alt and a click on a corpse or on a thing in its window, and the
// hotkey that loots the corpses around the player. The world keeps no loot
// containers of the player's choosing, so what she loots goes into the
// backpack whose window she has open, where she sees it arrive; without one
// she is told to open it, and a full backpack or a corpse with nothing in it
// says so too, instead of nothing happening at all. A whole corpse is looted
// by the player's quick-loot filter; a thing she picks in its window comes
// whatever the filter says, as she asked for that very thing.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

// What GameclientMessageQuickLoot asks to loot.
enum EQuickLootKind : quint8 { LootTheObject = 0, LootTheCorpsesAround = 1, LootAroundThePlayer = 2 };

constexpr quint16 LootedGold = 3031;

bool isCorpse(const TWorldObject &object)
{
    const wo::TObjectType *pType = object.type();
    return object.isContainer() && pType != nullptr && pType->has(wo::Corpse);
}

} // namespace

std::vector<std::shared_ptr<TContainerContents>> TScriptedWorld::corpsesAround(
    const TWorldPosition &centre) const
{
    std::vector<std::shared_ptr<TContainerContents>> corpses;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const TWorldPosition field { centre.x + dx, centre.y + dy, centre.z };
            if (!isNextToPlayer(field))
                continue;
            for (const TWorldObject &object : m_Map.objectsAt(field)) {
                if (isCorpse(object))
                    corpses.push_back(object.contents);
            }
        }
    }
    return corpses;
}

void TScriptedWorld::quickLoot(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 kind = reader.u8();
    // Whole corpses, or the one slot of an open corpse's window.
    std::vector<std::shared_ptr<TContainerContents>> corpses;
    std::optional<std::pair<std::shared_ptr<TContainerContents>, std::size_t>> single;
    if (kind == LootAroundThePlayer) {
        corpses = corpsesAround(playerPosition());
    } else {
        const TReference reference = reader.objectReference();
        const std::optional<TFoundObject> found = findObject(reference.place, reference.stackPosition);
        if (found && reference.place.kind == TObjectPlace::Container) {
            const TWorldObject &window = m_OpenContainers.at(reference.place.containerID);
            if (isCorpse(window))
                single = std::make_pair(window.contents, found->index);
        } else if (reference.place.kind == TObjectPlace::Map) {
            if (!isNextToPlayer(reference.place.position)) {
                refuse(QStringLiteral("You are too far away."), writer);
                return;
            }
            if (kind == LootTheCorpsesAround)
                corpses = corpsesAround(reference.place.position);
            else if (found && isCorpse(*found->pObject))
                corpses.push_back(found->pObject->contents);
        }
        if (corpses.empty() && !single) {
            refuse(QStringLiteral("You cannot loot this."), writer);
            return;
        }
    }
    TWorldObject *pBackpack = backpack();
    const bool backpackShown = pBackpack &&
        std::any_of(m_OpenContainers.cbegin(), m_OpenContainers.cend(),
            [&](const auto &window) { return window.second.contents == pBackpack->contents; });
    if (!backpackShown) {
        refuse(QStringLiteral("You have no open container to loot into. Open your backpack first."), writer);
        return;
    }
    bool looted = false;
    bool gold = false;
    bool full = false;
    bool filtered = false;
    const auto lootSlot = [&](const std::shared_ptr<TContainerContents> &corpse, std::size_t slot) {
        TWorldObject object = corpse->objects.at(slot);
        if (!hasRoomFor(*pBackpack, object)) {
            full = true;
            return false;
        }
        corpse->objects.erase(corpse->objects.begin() + static_cast<std::ptrdiff_t>(slot));
        showRemoval(corpse, slot, writer);
        gold = gold || object.typeID == LootedGold;
        putIntoContainer(pBackpack->contents, std::move(object), writer);
        looted = true;
        return true;
    };
    if (single) {
        lootSlot(single->first, single->second);
    } else {
        for (const std::shared_ptr<TContainerContents> &corpse : corpses) {
            std::size_t slot = 0;
            while (slot < corpse->objects.size()) {
                if (!quickLootTakes(corpse->objects[slot].typeID)) {
                    filtered = true;
                    ++slot;
                } else if (!lootSlot(corpse, slot)) {
                    break;
                }
            }
        }
    }
    if (gold)
        writeGoldBalances(writer);
    if (full)
        refuse(QStringLiteral("Your backpack has no room for more loot."), writer);
    else if (!looted && filtered)
        refuse(QStringLiteral("There is nothing to loot but what your quick loot filter skips."), writer);
    else if (!looted)
        refuse(QStringLiteral("There is nothing to loot."), writer);
}

void TScriptedWorld::setQuickLootFilter(TClientMessageReader &reader)
{
    TQuickLootFilter filter;
    filter.acceptedOnly = reader.u8() != 0;
    for (quint16 count = reader.u16(); count > 0; --count)
        filter.types.insert(reader.u16());
    // A message cut short has thrown before it replaced the filter.
    m_QuickLootFilter = std::move(filter);
}

bool TScriptedWorld::quickLootTakes(quint16 typeID) const
{
    return m_QuickLootFilter.types.count(typeID) != 0 ? m_QuickLootFilter.acceptedOnly
                                                      : !m_QuickLootFilter.acceptedOnly;
}

} // namespace dravo::testserver

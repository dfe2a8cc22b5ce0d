// Potions in the scripted world: the player drinks one she carries, used
// from the backpack, used with herself as its target, or used on herself
// from an action bar's button, which names no place; the world takes one
// away, gives back what the potion gives and lets her say so, as a game
// server does. A potion is for the player alone here.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

struct TPotion {
    const char *typeName;
    quint32 hitpoints;
    quint32 mana;
};
constexpr TPotion Potions[] = { { "health potion", 60, 0 }, { "mana potion", 0, 40 },
    { "great mana potion", 0, 120 } };

const TPotion *potionOfType(quint16 typeID)
{
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    if (!pType)
        return nullptr;
    for (const TPotion &potion : Potions) {
        if (QLatin1String(potion.typeName) == QLatin1String(pType->name))
            return &potion;
    }
    return nullptr;
}

} // namespace

bool TScriptedWorld::isPotion(quint16 typeID)
{
    return potionOfType(typeID) != nullptr;
}

void TScriptedWorld::usePotion(const TReference &potion, quint32 targetID, TWriter &writer)
{
    const TPotion *pPotion = potionOfType(potion.typeID);
    if (!pPotion) {
        refuse(QStringLiteral("You cannot use this object."), writer);
        return;
    }
    if (targetID != playerID()) {
        refuse(QStringLiteral("You can only use this potion on yourself."), writer);
        return;
    }
    if (potion.place.isAnywhereCarried()) {
        if (!useUpCarried(potion.typeID, writer)) {
            refuse(QStringLiteral("You do not have this object."), writer);
            return;
        }
    } else {
        const std::optional<TFoundObject> found = findObject(potion.place, potion.stackPosition);
        if (!found || found->pObject->typeID != potion.typeID ||
            (potion.place.kind == TObjectPlace::Map && !isNextToPlayer(potion.place.position))) {
            refuse(QStringLiteral("Sorry, not possible."), writer);
            return;
        }
        useUp(*found, writer);
    }
    writer.talk({ creature(playerID()).name, m_Character.values.level, PotionMode, playerPosition(), 0,
        QStringLiteral("Aaaah...") });
    writer.graphicalEffect(playerPosition(), wo::findEffectType(QStringLiteral("sparkle"))->id);
    restorePlayer(pPotion->hitpoints, pPotion->mana, writer);
}

void TScriptedWorld::useOnCreature(TClientMessageReader &reader, TWriter &writer)
{
    const TReference used = reader.objectReference();
    usePotion(used, reader.u32(), writer);
}

void TScriptedWorld::useWith(TClientMessageReader &reader, TWriter &writer)
{
    const TReference used = reader.objectReference();
    const TReference target = reader.objectReference();
    // Used with a field, a potion takes the creature standing on it.
    const quint32 targetID = target.place.kind == TObjectPlace::Map
        ? stackEntry(target.place.position, target.stackPosition).creatureID
        : 0;
    usePotion(used, targetID, writer);
}

} // namespace dravo::testserver

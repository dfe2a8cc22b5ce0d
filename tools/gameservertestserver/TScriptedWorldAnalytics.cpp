// What the scripted world tells the client's analysers beyond the fights: the
// objects the player uses up.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

// The market category of food, which is eaten when used.
constexpr quint8 FoodCategory = 6;

} // namespace

bool TScriptedWorld::isUsedUpByUse(const TWorldObject &object)
{
    const worldobjects::TObjectType *pType = object.type();
    return pType != nullptr && pType->marketCategory == FoodCategory;
}

void TScriptedWorld::useUp(const TFoundObject &found, TWriter &writer)
{
    const quint16 typeID = found.pObject->typeID;
    if (!takeObject(found, 1, writer))
        return;
    writer.itemWasted(typeID);
    ++m_CombatRecord.wasted[typeID];
}

} // namespace dravo::testserver

// The cyclopedia's item information in the scripted world: the client asks
// about an object type, not about an object at a place, and the world
// answers for the item information window with the type's name and details.
// The details carry markup, which the client must show as text.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::inspectObjectType(TClientMessageReader &reader, TWriter &writer)
{
    const quint16 typeID = reader.u16();
    reader.u8();
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    if (!pType)
        return;
    TWriter::TInspectedObject inspected;
    inspected.name = QLatin1String(pType->name);
    inspected.object = TWorldObject::ofType(typeID).thing();
    inspected.details = { { QStringLiteral("Weight"), QStringLiteral("%1 oz").arg(pType->weight / 100.0) },
        { QStringLiteral("Lore"), QStringLiteral("<i>found</i> in Greenhollow") } };
    writer.objectInspection({ inspected }, TWriter::ItemInformationWindow);
}

} // namespace dravo::testserver

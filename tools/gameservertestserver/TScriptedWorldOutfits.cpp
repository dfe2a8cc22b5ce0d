// The outfits of the scripted world: the player wears the citizen outfit and
// may ride the rat; the wolf is sold in the store.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

constexpr quint8 OwnedOutfit = 0;
constexpr quint8 StoreSoldOutfit = 1;
constexpr quint32 WolfOfferID = 4711;
// The kind of outfit message that dresses the player.
constexpr quint8 PlayerOutfitKind = 0;

quint16 outfitID(const char *name)
{
    const wo::TOutfitType *pType = wo::findOutfitType(QLatin1String(name));
    return pType ? pType->id : 0;
}

} // namespace

void TScriptedWorld::writeOutfitDialog(TWriter &writer) const
{
    TServerMessageWriter::TOutfitChoice current = m_Outfit;
    if (current.outfitID == 0)
        current.outfitID = outfitID("citizen");
    writer.outfitDialog(current,
        { { outfitID("citizen"), QStringLiteral("Citizen"), 3, OwnedOutfit, 0 },
            { outfitID("wolf"), QStringLiteral("Wolf"), 0, StoreSoldOutfit, WolfOfferID } },
        { { outfitID("rat"), QStringLiteral("Rat"), 0, OwnedOutfit, 0 } }, {});
}

void TScriptedWorld::setOutfit(TClientMessageReader &reader)
{
    if (reader.u8() != PlayerOutfitKind)
        return;
    TServerMessageWriter::TOutfitChoice choice;
    choice.outfitID = reader.u16();
    for (quint8 &colour : choice.outfitColours)
        colour = reader.u8();
    choice.addOns = reader.u8();
    choice.mountID = reader.u16();
    for (quint8 &colour : choice.mountColours)
        colour = reader.u8();
    choice.mounted = reader.u8() != 0;
    choice.summonID = reader.u16();
    choice.randomMount = reader.u8() != 0;
    m_Outfit = choice;
    emit outfitChosen(choice);
}

} // namespace dravo::testserver

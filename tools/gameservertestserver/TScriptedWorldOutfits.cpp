// The outfits of the scripted world: the player wears the citizen outfit and
// may ride the rat and the mounts bought in the store; the noble's outfit is
// sold in the store and hers once bought. A podium shows the rat, a hireling
// wears the citizen outfit, and the memorial knows who owns the golden
// outfit. Riding makes her faster by the mount's speed.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

constexpr quint8 OwnedOutfit = 0;
constexpr quint8 StoreSoldOutfit = 1;
// The kind of outfit message that dresses the player.
constexpr quint8 PlayerOutfitKind = 0;

quint16 outfitID(const char *name)
{
    const wo::TOutfitType *pType = wo::findOutfitType(QLatin1String(name));
    return pType ? pType->id : 0;
}

// What any mount adds to the rider's speed: the mounts carry no speed of
// their own, and every mount of the genre gives its rider the same.
constexpr quint16 MountSpeedBonus = 10;

// Looking south.
constexpr quint8 PodiumLookDirection = 2;
constexpr quint8 PodiumStackPosition = 1;

} // namespace

TServerMessageWriter::TPodium TScriptedWorld::showCreaturePodium()
{
    TWorldPosition east = playerPosition();
    ++east.x;
    const wo::TObjectType *pTable = wo::findObjectType(QStringLiteral("table"));
    const TServerMessageWriter::TPodium podium { east, pTable ? pTable->id : quint16(0), PodiumStackPosition,
        false, true, PodiumLookDirection };
    const TServerMessageWriter::TPodiumSkin rat { RatRace, QStringLiteral("Rat"), outfitID("rat"),
        { 0, 0, 0, 0 } };
    const TServerMessageWriter::TPodiumSkin wolf { WolfRace, QStringLiteral("Wolf"), outfitID("wolf"),
        { 0, 0, 0, 0 } };
    sendToClient([&](TWriter &writer) { writer.configureCreaturePodium(rat, { rat, wolf }, podium); });
    return podium;
}

void TScriptedWorld::dressHireling()
{
    TServerMessageWriter::TOutfitChoice current;
    current.outfitID = outfitID("citizen");
    current.outfitColours = { 10, 20, 30, 40 };
    sendToClient([&](TWriter &writer) {
        writer.hirelingOutfitDialog(current,
            { { outfitID("citizen"), QStringLiteral("Citizen"), 0, OwnedOutfit, 0 },
                { outfitID("wolf"), QStringLiteral("Wolf"), 0, OwnedOutfit, 0 } },
            HirelingID);
    });
}

void TScriptedWorld::askForHirelingName()
{
    sendToClient([&](TWriter &writer) { writer.hirelingNameChange(HirelingCreatureID, HirelingObjectID); });
}

void TScriptedWorld::showOutfitMemorial()
{
    const TServerMessageWriter::TMemorialOutfit golden { { 500000000, 750000000, 1000000000 },
        { QStringList { QStringLiteral("Alma") }, QStringList {},
            QStringList { QStringLiteral("Tomas Ashdown"), QStringLiteral("Bren") } } };
    sendToClient([&](TWriter &writer) { writer.outfitMemorial(golden, { 1, 2, 3, 4, 5, 6 }, {}); });
}

void TScriptedWorld::writeOutfitDialog(TWriter &writer) const
{
    // The rat, and what the store sold.
    std::vector<TServerMessageWriter::TOfferedOutfit> mounts { { outfitID("rat"), QStringLiteral("Rat"), 0,
        OwnedOutfit, 0 } };
    for (const auto &[lookType, name] : m_Character.boughtMounts)
        mounts.push_back({ lookType, name, 0, OwnedOutfit, 0 });
    std::vector<TServerMessageWriter::TOfferedOutfit> outfits { { outfitID("citizen"),
        QStringLiteral("Citizen"), 3, OwnedOutfit, 0 } };
    for (const auto &[lookType, name] : m_Character.boughtOutfits)
        outfits.push_back({ lookType, name, 0, OwnedOutfit, 0 });
    if (m_Character.boughtOutfits.empty())
        outfits.push_back(
            { StoreOutfitLookType, QStringLiteral("Noble"), 0, StoreSoldOutfit, StoreOutfitOfferID });
    writer.outfitDialog(m_Character.outfit, outfits, mounts, {});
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
    wear(choice);
    emit outfitChosen(choice);
}

void TScriptedWorld::ride(bool mounted)
{
    // The rat is the mount the character has; it rides the rat until it chooses another.
    if (mounted && m_Character.outfit.mountID == 0)
        m_Character.outfit.mountID = outfitID("rat");
    TServerMessageWriter::TOutfitChoice riding = m_Character.outfit;
    riding.mounted = mounted;
    wear(riding);
}

void TScriptedWorld::wear(const TServerMessageWriter::TOutfitChoice &choice)
{
    m_Character.outfit = choice;
    // The player wears it at once, as everyone around sees her, and keeps
    // it, her mount included, until she chooses another.
    TCreatureDescription &player = m_Creatures.at(playerID());
    player.lookType = choice.outfitID;
    player.head = choice.outfitColours[0];
    player.body = choice.outfitColours[1];
    player.legs = choice.outfitColours[2];
    player.feet = choice.outfitColours[3];
    player.addOns = choice.addOns;
    player.mount = choice.mounted ? choice.mountID : quint16(0);
    player.mountHead = choice.mountColours[0];
    player.mountBody = choice.mountColours[1];
    player.mountLegs = choice.mountColours[2];
    player.mountFeet = choice.mountColours[3];
    const quint16 baseSpeed = m_Character.values.baseSpeed;
    const quint16 speed = static_cast<quint16>(baseSpeed + (player.mount != 0 ? MountSpeedBonus : 0));
    const bool speedChanged = speed != player.speed;
    player.speed = speed;
    sendToClient([&](TWriter &writer) {
        writer.creatureOutfit(playerID(), choice);
        if (speedChanged)
            writer.flat(
                EFlatMessage::CreatureSpeed, { playerID(), quint64 { baseSpeed }, quint64 { speed } });
    });
}

} // namespace dravo::testserver

// The outfit dialogs' requests: the player's and a hireling's outfit, a
// creature podium, a hireling's new name, and the outfit memorial.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the messages about outfits, mounts and podiums. outfitDialog and hirelingOutfitDialog
// both start with outfitDialogLists, which writes the opcode, the current look and three lists;
// they then add a mode byte and the fields of that mode. Neither may write anything before that
// call. podiumOutfit and stringList write no opcode and serve inside a message already begun.
enum EOutfitOpcode : quint8 {
    CreatureOutfit = 142,
    OutfitMemorial = 176,
    ConfigureCreaturePodium = 194,
    OutfitDialog = 200,
    HirelingNameChange = 219
};

// The mode stands behind the lists and settles what comes next: two mount flags for mode 0, a zero
// byte and the hireling's id for mode 3.
constexpr quint8 OwnOutfitDialogMode = 0;
constexpr quint8 HirelingOutfitDialogMode = 3;
// The one availability that puts an offer id behind an entry in the dialog's lists.
constexpr quint8 StoreSold = 1;

} // namespace

void TServerMessageWriter::outfitDialog(const TOutfitChoice &current,
    const std::vector<TOfferedOutfit> &outfits, const std::vector<TOfferedOutfit> &mounts,
    const std::vector<TOfferedOutfit> &summons)
{
    outfitDialogLists(current, outfits, mounts, summons);
    u8(OwnOutfitDialogMode);
    u8(current.mounted ? 1 : 0);
    u8(current.randomMount ? 1 : 0);
}

void TServerMessageWriter::creatureOutfit(quint32 creatureID, const TOutfitChoice &worn)
{
    u8(CreatureOutfit);
    u32(creatureID);
    u16(worn.outfitID);
    // Outfit 0 has neither colours nor add-ons, and a single 16-bit 0 takes their place, so the
    // length of the message depends on this id.
    if (worn.outfitID == 0) {
        // No object look either.
        u16(0);
    } else {
        for (quint8 colour : worn.outfitColours)
            u8(colour);
        u8(worn.addOns);
    }
    // A mount that is not being ridden goes out as 0 and so without colours. With mountID 5 and
    // mounted false the message ends in a 16-bit 0; with mounted true it ends in 5 and the mount's
    // colours.
    const quint16 mount = worn.mounted ? worn.mountID : quint16(0);
    u16(mount);
    if (mount != 0) {
        for (quint8 colour : worn.mountColours)
            u8(colour);
    }
}

void TServerMessageWriter::hirelingOutfitDialog(
    const TOutfitChoice &current, const std::vector<TOfferedOutfit> &outfits, quint32 hirelingID)
{
    // The empty mount and summon lists are still written, each as a count of 0, which keeps the
    // mode byte in its place behind three lists.
    outfitDialogLists(current, outfits, {}, {});
    u8(HirelingOutfitDialogMode);
    u8(0);
    u32(hirelingID);
}

void TServerMessageWriter::configureCreaturePodium(
    const TPodiumSkin &shown, const std::vector<TPodiumSkin> &skins, const TPodium &podium)
{
    u8(ConfigureCreaturePodium);
    podiumOutfit(shown.outfitID, shown.colours);
    u16(shown.race);
    // The skins come described, each with its name and look.
    u8(1);
    u16(static_cast<quint16>(skins.size()));
    for (const TPodiumSkin &skin : skins) {
        u16(skin.race);
        string16(skin.name);
        podiumOutfit(skin.outfitID, skin.colours);
    }
    position(podium.position);
    u16(podium.objectTypeID);
    u8(podium.stackPosition);
    u8(podium.showPodium ? 1 : 0);
    u8(podium.showCreature ? 1 : 0);
    u8(podium.lookDirection);
}

void TServerMessageWriter::hirelingNameChange(quint32 creatureID, quint32 objectID)
{
    u8(HirelingNameChange);
    u32(creatureID);
    u32(objectID);
}

void TServerMessageWriter::outfitMemorial(const TMemorialOutfit &golden, const std::array<quint16, 6> &tokens,
    const std::array<QStringList, 3> &tokenOwners)
{
    u8(OutfitMemorial);
    // The arrays have a fixed length and go out without a count; only the owner lists inside them
    // carry one, through stringList.
    for (quint32 price : golden.prices)
        u32(price);
    for (const QStringList &owners : golden.owners)
        stringList(owners);
    for (quint16 count : tokens)
        u16(count);
    for (const QStringList &owners : tokenOwners)
        stringList(owners);
}

// Writes the colours for outfit 0 as well, unlike creatureOutfit, so this piece has the same
// length for every look.
void TServerMessageWriter::podiumOutfit(quint16 outfitID, const std::array<quint8, 4> &colours)
{
    u16(outfitID);
    for (quint8 colour : colours)
        u8(colour);
    u8(0);
}

void TServerMessageWriter::stringList(const QStringList &texts)
{
    u16(static_cast<quint16>(texts.size()));
    for (const QString &text : texts)
        string16(text);
}

void TServerMessageWriter::outfitDialogLists(const TOutfitChoice &current,
    const std::vector<TOfferedOutfit> &outfits, const std::vector<TOfferedOutfit> &mounts,
    const std::vector<TOfferedOutfit> &summons)
{
    u8(OutfitDialog);
    u16(current.outfitID);
    for (quint8 colour : current.outfitColours)
        u8(colour);
    u8(current.addOns);
    u16(current.mountID);
    // These colours are written even if mountID is 0, again unlike creatureOutfit.
    for (quint8 colour : current.mountColours)
        u8(colour);
    u16(current.summonID);
    const auto list = [this](const std::vector<TOfferedOutfit> &entries, bool withAddOns) {
        u16(static_cast<quint16>(entries.size()));
        for (const TOfferedOutfit &entry : entries) {
            u16(entry.id);
            string16(entry.name);
            if (withAddOns)
                u8(entry.addOns);
            u8(entry.availability);
            // An entry's length varies. A mount with availability 0 ends at that byte and its
            // offerID is ignored; with availability 1 the 32-bit offer id follows.
            if (entry.availability == StoreSold)
                u32(entry.offerID);
        }
    };
    list(outfits, true);
    list(mounts, false);
    list(summons, false);
}

} // namespace dravo::testserver

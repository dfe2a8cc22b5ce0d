// The outfit dialog's request.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

enum EOutfitOpcode : quint8 { OutfitDialog = 200 };

// The player's own outfit dialog, without a random mount.
constexpr quint8 OwnOutfitDialogMode = 0;
constexpr quint8 StoreSold = 1;

} // namespace

void TServerMessageWriter::outfitDialog(const TOutfitChoice &current,
    const std::vector<TOfferedOutfit> &outfits, const std::vector<TOfferedOutfit> &mounts,
    const std::vector<TOfferedOutfit> &summons)
{
    u8(OutfitDialog);
    u16(current.outfitID);
    for (quint8 colour : current.outfitColours)
        u8(colour);
    u8(current.addOns);
    u16(current.mountID);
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
            if (entry.availability == StoreSold)
                u32(entry.offerID);
        }
    };
    list(outfits, true);
    list(mounts, false);
    list(summons, false);
    u8(OwnOutfitDialogMode);
    u8(current.mounted ? 1 : 0);
    u8(current.randomMount ? 1 : 0);
}

} // namespace dravo::testserver

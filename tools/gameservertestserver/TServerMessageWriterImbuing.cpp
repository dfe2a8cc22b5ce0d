// Imbuing: the shrine's dialog and the remaining times of what the player
// wears.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {
namespace {

// Writes the imbuing dialog, its closing, and the imbued things worn with their remaining times.
// Imbuement slots go by position: each starts with a byte that says whether it is filled, and an
// empty one is that byte alone, so later slots keep their place. The dialog describes an imbuement
// in full, while the durations message gives name, icon and seconds left.
enum EImbuingOpcode : quint8 {
    ImbuementDurations = 93,
    ImbuingDialogRefresh = 235,
    CloseImbuingDialog = 236,
};

} // namespace

void TServerMessageWriter::imbuingDialogRefresh(const TFieldThing &item,
    const std::vector<TImbuementSlot> &slotRecords, const std::vector<TImbuement> &offers,
    const std::vector<std::pair<quint16, quint16>> &stock)
{
    // Shared by filled slots and offers. It leaves out the seconds left and the clearing price,
    // which only a slot has and which are added after the call.
    const auto imbuement = [this](const TImbuement &offer) {
        u32(offer.id);
        string16(offer.name);
        string16(offer.description);
        string16(offer.category);
        u16(offer.icon);
        u32(offer.durationSeconds);
        u8(offer.premiumOnly);
        u8(static_cast<quint8>(offer.sources.size()));
        for (const TImbuement::TSource &source : offer.sources) {
            u16(source.typeID);
            string16(source.name);
            u16(source.count);
        }
        u32(offer.gold);
        u8(offer.successPercent);
        u32(offer.protectionGold);
    };
    u8(ImbuingDialogRefresh);
    // The item as its type and, for an upgradeable kind, its tier.
    thing(item);
    u8(static_cast<quint8>(slotRecords.size()));
    for (const TImbuementSlot &slot : slotRecords) {
        u8(slot.imbuement.has_value());
        // An empty slot ends here. One empty and one filled slot give 2, 0, 1 and then the fields
        // of the filled one.
        if (!slot.imbuement)
            continue;
        imbuement(*slot.imbuement);
        u32(slot.secondsLeft);
        u32(slot.clearingGold);
    }
    // The three lists differ in the width of their count: 8 bits for slots, 16 for offers and 32
    // for the stock.
    u16(static_cast<quint16>(offers.size()));
    for (const TImbuement &offer : offers)
        imbuement(offer);
    u32(static_cast<quint32>(stock.size()));
    for (const auto &[typeID, count] : stock) {
        u16(typeID);
        u16(count);
    }
}

void TServerMessageWriter::closeImbuingDialog()
{
    u8(CloseImbuingDialog);
}

void TServerMessageWriter::imbuementDurations(const std::vector<TImbuedItem> &items)
{
    u8(ImbuementDurations);
    u8(static_cast<quint8>(items.size()));
    for (const TImbuedItem &item : items) {
        u8(item.inventorySlot);
        thing(item.object);
        // Counts the slots, empty ones included, not the imbuements in them.
        u8(static_cast<quint8>(item.imbuements.size()));
        for (const std::optional<TWornImbuement> &imbuement : item.imbuements) {
            u8(imbuement.has_value());
            if (!imbuement)
                continue;
            string16(imbuement->name);
            u16(imbuement->icon);
            u32(imbuement->secondsLeft);
            u8(0);
        }
    }
}

} // namespace dravo::testserver

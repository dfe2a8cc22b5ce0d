// Imbuing in the scripted world: the village's shrine imbues what the player
// wears on the body. It offers two imbuements for gold and astral sources the
// player carries; the protection charm makes an imbuement certain, without it
// the world's dice decide. The imbuements wear off while she fights, a
// second each round of the fight, and keep their time out of it. While the
// client tracks the worn imbuements, every change is reported.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

constexpr quint8 ImbuedInventorySlot = 4;
// The carried part of a price is taken as objects of this type, one for each gold.
constexpr quint16 ImbuingGoldCoin = 3031;
constexpr quint32 ClearingGold = 250;
// The kinds of message dialog that tell the result of imbuing.
constexpr quint8 ImbuingSucceededDialog = 0, ImbuingFailedDialog = 1;

// The characters' imbuements store an index into this list, so its order matters as well as its
// ids. It is built once and lives on, which keeps references to its entries valid.
const std::vector<TServerMessageWriter::TImbuement> &shrineOffers()
{
    static const std::vector<TServerMessageWriter::TImbuement> offers {
        { 1, QStringLiteral("Basic Void"),
            QStringLiteral("Drains a little of the foe's mana with every hit."), QStringLiteral("Mana Leech"),
            1, 72000, false, { { 3603, QStringLiteral("Wolf Paw"), 3 } }, 400, 80, 500 },
        { 2, QStringLiteral("Basic Vampirism"),
            QStringLiteral("Drains a little of the foe's life with every hit."), QStringLiteral("Life Leech"),
            2, 72000, false, { { 3602, QStringLiteral("Apple"), 2 } }, 300, 60, 500 },
    };
    return offers;
}

// An unknown type gives an empty name.
QString nameOfType(quint16 typeID)
{
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    return pType ? QLatin1String(pType->name) : QString();
}

} // namespace

// Sets the flag that applyImbuement and clearImbuement ask for, so the shrine must be used before
// either of them is accepted.
void TScriptedWorld::openImbuingShrine(TWriter &writer)
{
    if (!inventoryObject(ImbuedInventorySlot)) {
        refuse(QStringLiteral("You wear nothing to imbue."), writer);
        return;
    }
    m_ImbuingDialogOpen = true;
    // The dialog weighs its prices against both gold balances.
    writeGoldBalances(writer);
    writeImbuingDialog(writer);
}

// Builds the whole dialog anew from the character's state, so it is called again after each
// attempt and each clearing. Writes nothing when no body item is worn.
void TScriptedWorld::writeImbuingDialog(TWriter &writer) const
{
    const TWorldObject *pBody = inventoryObject(ImbuedInventorySlot);
    if (!pBody)
        return;
    const auto &offers = shrineOffers();
    std::vector<TServerMessageWriter::TImbuementSlot> slotRecords;
    // An empty slot still gets a record, so that a record's position stays the slot number the
    // client sends back.
    for (const std::optional<TCharacterState::TBodyImbuement> &held : m_Character.bodyImbuements) {
        TServerMessageWriter::TImbuementSlot slot;
        if (held) {
            slot.imbuement = offers.at(held->offer);
            slot.secondsLeft = held->secondsLeft;
            slot.clearingGold = ClearingGold;
        }
        slotRecords.push_back(slot);
    }
    std::vector<std::pair<quint16, quint16>> stock;
    for (const TServerMessageWriter::TImbuement &offer : offers) {
        // Tells how many of each source the player carries, with a zero for those she lacks.
        for (const TServerMessageWriter::TImbuement::TSource &source : offer.sources)
            stock.emplace_back(source.typeID, static_cast<quint16>(countCarried(source.typeID)));
    }
    writer.imbuingDialogRefresh(pBody->thing(), slotRecords, offers, stock);
}

// Takes carried gold first and the rest from the bank: a price of 900 with 600 carried costs 600
// coins and 300 from the bank. When both together fall short, nothing is taken and the caller has
// to tell the player.
bool TScriptedWorld::payGold(quint64 price, TWriter &writer)
{
    const quint64 carried = carriedGold();
    if (carried + m_BankGold < price)
        return false;
    const quint64 paidCarried = std::min(carried, price);
    removeCarried(ImbuingGoldCoin, paidCarried, writer);
    m_BankGold -= price - paidCarried;
    writeGoldBalances(writer);
    return true;
}

// Everything that can refuse the request is checked before anything is spent, with the payment
// last because it takes the gold as it checks.
void TScriptedWorld::applyImbuement(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 slot = reader.u8();
    const quint32 imbuementID = reader.u32();
    const bool protection = reader.u8() != 0;
    const auto &offers = shrineOffers();
    const auto offer = std::find_if(
        offers.begin(), offers.end(), [imbuementID](const TServerMessageWriter::TImbuement &candidate) {
            return candidate.id == imbuementID;
        });
    const TWorldObject *pBody = inventoryObject(ImbuedInventorySlot);
    // The slot number comes from the client, so its range is tested before it is used as an index.
    // A filled slot is refused too: it has to be cleared first.
    if (!m_ImbuingDialogOpen || !pBody || slot >= m_Character.bodyImbuements.size() ||
        m_Character.bodyImbuements[slot] || offer == offers.end()) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    for (const TServerMessageWriter::TImbuement::TSource &source : offer->sources) {
        if (countCarried(source.typeID) < source.count) {
            refuse(QStringLiteral("You do not carry the astral sources."), writer);
            return;
        }
    }
    // Widened to 64 bits before the charm's price is added, so the sum is not cut off. Basic Void
    // with protection comes to 900 gold.
    if (!payGold(quint64 { offer->gold } + (protection ? offer->protectionGold : 0), writer)) {
        refuse(QStringLiteral("You do not have enough money."), writer);
        return;
    }
    // The sources go before the outcome is known, so a failed attempt costs them and the gold
    // alike.
    for (const TServerMessageWriter::TImbuement::TSource &source : offer->sources)
        removeCarried(source.typeID, source.count, writer);
    // The dice give 0 to 99, so 80 percent succeeds on 0 to 79. With protection they are not
    // thrown at all, and the random sequence does not move on.
    const bool succeeded = protection || m_Random.bounded(100) < offer->successPercent;
    if (succeeded) {
        // Keeps the offer's place in the list, not its id: Basic Vampirism has id 2 and is stored
        // as 1.
        m_Character.bodyImbuements[slot] =
            TCharacterState::TBodyImbuement { static_cast<std::size_t>(offer - offers.begin()),
                offer->durationSeconds };
    }
    writeImbuingDialog(writer);
    writer.showMessageDialog(succeeded ? ImbuingSucceededDialog : ImbuingFailedDialog,
        succeeded ? QStringLiteral("Your %1 is imbued with %2.").arg(nameOfType(pBody->typeID), offer->name)
                  : QStringLiteral("The imbuement failed; the astral sources are lost."));
    if (m_ImbuementsTracked)
        writeImbuementDurations(writer);
}

// Clearing is paid like imbuing, from carried gold and then the bank, and the slot is emptied only
// once payGold has succeeded. An empty slot is refused without charge.
void TScriptedWorld::clearImbuement(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 slot = reader.u8();
    if (!m_ImbuingDialogOpen || slot >= m_Character.bodyImbuements.size() ||
        !m_Character.bodyImbuements[slot]) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    if (!payGold(ClearingGold, writer)) {
        refuse(QStringLiteral("You do not have enough money."), writer);
        return;
    }
    m_Character.bodyImbuements[slot].reset();
    writeImbuingDialog(writer);
    writer.showMessageDialog(ImbuingSucceededDialog, QStringLiteral("The imbuement is gone."));
    if (m_ImbuementsTracked)
        writeImbuementDurations(writer);
}

// Switching the tracking on is answered at once with the present durations; switching it off sends
// nothing.
void TScriptedWorld::trackImbuements(TClientMessageReader &reader, TWriter &writer)
{
    m_ImbuementsTracked = reader.u8() != 0;
    if (m_ImbuementsTracked)
        writeImbuementDurations(writer);
}

// Any place but the body slot, or a body slot with nothing in it, gives an empty list. For a worn
// item there is one entry for each slot, and an empty optional marks a free one.
TScriptedWorld::TImbuementSlots TScriptedWorld::imbuementsAt(const TObjectPlace &place) const
{
    TImbuementSlots imbuements;
    if (place.kind != TObjectPlace::Inventory || place.slot != ImbuedInventorySlot ||
        !inventoryObject(ImbuedInventorySlot))
        return imbuements;
    for (const std::optional<TCharacterState::TBodyImbuement> &held : m_Character.bodyImbuements) {
        if (!held) {
            imbuements.emplace_back();
            continue;
        }
        const TServerMessageWriter::TImbuement &offer = shrineOffers().at(held->offer);
        imbuements.push_back(
            TServerMessageWriter::TWornImbuement { offer.name, offer.icon, held->secondsLeft });
    }
    return imbuements;
}

// Hours and two-digit minutes, with the seconds dropped: 3725 seconds left read as 1:02h, and
// 72000 as 20:00h. An empty list gives an empty text.
QString TScriptedWorld::describeImbuements(const TImbuementSlots &imbuements)
{
    QStringList named;
    for (const std::optional<TServerMessageWriter::TWornImbuement> &imbuement : imbuements) {
        named.append(!imbuement ? QStringLiteral("Empty Slot")
                                : QStringLiteral("%1 %2:%3h")
                                      .arg(imbuement->name)
                                      .arg(imbuement->secondsLeft / 3600)
                                      .arg(imbuement->secondsLeft / 60 % 60, 2, 10, QLatin1Char('0')));
    }
    return named.join(QLatin1String(", "));
}

// Takes one second off each held imbuement, and only while a body item is worn. The result is true
// even when the last one ran out in this very round, so the caller learns of that change too.
bool TScriptedWorld::wearImbuementsForARound()
{
    if (!inventoryObject(ImbuedInventorySlot))
        return false;
    bool worn = false;
    for (std::optional<TCharacterState::TBodyImbuement> &held : m_Character.bodyImbuements) {
        if (!held)
            continue;
        worn = true;
        // An imbuement is removed on reaching zero, so none is left at zero to be counted down
        // further.
        if (--held->secondsLeft == 0)
            held.reset();
    }
    return worn;
}

// Without a body item the list goes out empty instead of not being sent.
void TScriptedWorld::writeImbuementDurations(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TImbuedItem> items;
    TObjectPlace body;
    body.kind = TObjectPlace::Inventory;
    body.slot = ImbuedInventorySlot;
    if (const TWorldObject *pBody = inventoryObject(ImbuedInventorySlot))
        items.push_back({ ImbuedInventorySlot, pBody->thing(), imbuementsAt(body) });
    writer.imbuementDurations(items);
}

} // namespace dravo::testserver

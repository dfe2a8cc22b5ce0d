// The exaltation forge in the scripted world, at the village's depot. It
// works on the upgradeable objects the character carries, in the inventory
// and in carried containers, takes them from where they lie and puts what it
// makes there, at the prices of the worlds' upgradeable objects: two steel
// axes of a tier are fused into one of the next at the forge's chance (the
// world's dice decide; a failure costs one of them), a convergence fuses an
// object with another of its tier, of any kind, and always succeeds, the
// tier of an axe
// passes, less one, to the sword for cores and gold and the axe is used up,
// dust becomes slivers and slivers a core, and every action is kept in a
// history.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace dravo::testserver {

namespace {

// Resource types under which the three forge balances are sent, and by which
// answerForgeBalanceRequest recognises a request for one of them.
constexpr quint8 ForgeDustBalance = 70, ForgeSliverBalance = 71, ForgeCoreBalance = 72;
// Values of the first byte of a forge request, which decides in forgeAction what else is read.
constexpr quint8 FusionAction = 0, TransferAction = 1, DustToSliversAction = 2, SliversToCoreAction = 3,
                 RaiseDustLimitAction = 4;
// Kinds written to the history and to the result message. A convergence has a kind of its own in
// the history, while its result goes out as FusionKind with the convergence flag set.
constexpr quint8 FusionKind = 0, TransferKind = 1, ConversionKind = 2, ConvergenceFusionKind = 3;

// Built at the first call and shared by all worlds after that, so prices shown and prices charged
// come from one table. Whatever differs by character, such as the dust limit, must be set on a
// copy.
const TServerMessageWriter::TForgeBaseData &forgeBaseData()
{
    static const TServerMessageWriter::TForgeBaseData data = [] {
        TServerMessageWriter::TForgeBaseData base;
        // Each entry is classification, tier and gold. The tiers end at 2, so an object of tier 3
        // has no fusion price and cannot be fused further.
        base.fusionGold = { { 2, 0, 100 }, { 2, 1, 200 }, { 2, 2, 400 } };
        base.transferCores = { { 1, 1 }, { 2, 2 } };
        base.convergenceFusionGold = { { 0, 250 }, { 1, 500 } };
        base.fusionDust = 40;
        base.convergenceFusionDust = 60;
        base.transferDust = 30;
        return base;
    }();
    return data;
}

// Finds the gold by tier alone and leaves the classification aside: tier 1 costs 200. Zero means
// the tier has no price, which forgeAction takes as a reason to refuse and not as a free fusion.
quint64 fusionPrice(quint8 tier)
{
    for (const auto &[classification, priced, gold] : forgeBaseData().fusionGold) {
        if (priced == tier)
            return gold;
    }
    return 0;
}

// Here too zero means that it cannot be done: tier 1 costs 500, while tier 2 is neither offered
// nor accepted.
quint64 convergenceFusionPrice(quint8 tier)
{
    for (const auto &[priced, gold] : forgeBaseData().convergenceFusionGold) {
        if (priced == tier)
            return gold;
    }
    return 0;
}

// Takes the tier the target will have, not the source's. Tier 0 has no entry, so a source of tier
// 1, which would pass on tier 0, yields zero and is refused.
quint8 transferCores(quint8 targetTier)
{
    for (const auto &[tier, cores] : forgeBaseData().transferCores) {
        if (tier == targetTier)
            return cores;
    }
    return 0;
}

// An unknown type gives an empty name before the tier, so a history entry can be written in any
// case.
QString forgeName(quint16 typeID, quint8 tier)
{
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    return QStringLiteral("%1 (tier %2)").arg(pType ? QLatin1String(pType->name) : QString()).arg(tier);
}

bool isForgeable(const TWorldObject &object)
{
    const worldobjects::TObjectType *pType = object.type();
    return pType && pType->has(worldobjects::Upgradeable);
}

} // namespace

// Walks the inventory and, depth first, the containers in it, and shows each upgradeable object to
// the visitor until that returns true. An object is shown before its own contents. A place names
// either a container and an index in it, or, with null contents, an inventory slot. The visitor
// must not add or remove objects, as the walk holds references and indices into the lists.
void TScriptedWorld::visitForgeable(
    const std::function<bool(const TForgePlace &, const TWorldObject &)> &visit) const
{
    // A std::function, because the lambda has to call itself for containers within containers. A
    // true result is handed up through every level, so a stop deep inside ends the whole walk.
    std::function<bool(const std::shared_ptr<TContainerContents> &)> visitContents =
        [&](const std::shared_ptr<TContainerContents> &contents) {
            for (std::size_t slot = 0; slot < contents->objects.size(); ++slot) {
                const TWorldObject &object = contents->objects[slot];
                if (isForgeable(object) && visit({ contents, 0, slot }, object))
                    return true;
                if (object.contents && visitContents(object.contents))
                    return true;
            }
            return false;
        };
    for (const auto &[inventorySlot, object] : m_Character.inventory) {
        // What waits in the store inbox is not the player's to use until taken out.
        if (inventorySlot == StoreInboxSlot)
            continue;
        if (isForgeable(object) && visit({ nullptr, inventorySlot, 0 }, object))
            return;
        if (object.contents && visitContents(object.contents))
            return;
    }
}

// Adds up objects of the same type and tier wherever they lie: a tier 1 axe in the hand and
// another in the backpack give one entry with count 2. The visitor returns false so that nothing
// is left out.
std::map<std::pair<quint16, quint8>, quint16> TScriptedWorld::forgeableObjects() const
{
    std::map<std::pair<quint16, quint8>, quint16> counts;
    visitForgeable([&counts](const TForgePlace &, const TWorldObject &object) {
        quint16 &count = counts[{ object.typeID, object.tier }];
        // The sum is made as an int and then capped, so a very large stock stays at 65535 instead
        // of wrapping round to a small count.
        count = static_cast<quint16>(std::min<int>(count + object.count, 0xFFFF));
        return false;
    });
    return counts;
}

// Counts afresh at each call, so the answer holds just until objects are moved, taken or put.
quint16 TScriptedWorld::forgeableCount(quint16 typeID, quint8 tier) const
{
    const auto counts = forgeableObjects();
    const auto found = counts.find({ typeID, tier });
    return found == counts.end() ? 0 : found->second;
}

// Returns the first match in the order of the walk, or nothing. forgeAction dereferences the
// result unchecked, so it must first have made sure through forgeableCount that such an object is
// there.
std::optional<TScriptedWorld::TForgePlace> TScriptedWorld::findForgeable(quint16 typeID, quint8 tier) const
{
    std::optional<TForgePlace> found;
    visitForgeable([&](const TForgePlace &place, const TWorldObject &object) {
        if (object.typeID == typeID && object.tier == tier)
            found = place;
        return found.has_value();
    });
    return found;
}

// Removing an object from a container moves those behind it down by one. A place found earlier in
// the same container may then point at another object, so a second object must be looked up after
// the first is taken.
void TScriptedWorld::takeForgeable(const TForgePlace &place, TWriter &writer)
{
    if (place.contents) {
        place.contents->objects.erase(
            place.contents->objects.begin() + static_cast<std::ptrdiff_t>(place.slot));
        showRemoval(place.contents, place.slot, writer);
    } else {
        m_Character.inventory.erase(place.inventorySlot);
        writer.deleteInventory(place.inventorySlot);
    }
}

// Puts the object back where the place says, though in a container at the front and not at the old
// index. A place therefore stays good for putting after the container has changed, while it no
// longer is for taking.
void TScriptedWorld::putForgeable(const TForgePlace &place, TWorldObject object, TWriter &writer)
{
    if (place.contents) {
        place.contents->objects.insert(place.contents->objects.begin(), std::move(object));
        showInsertion(place.contents, writer);
    } else {
        // The message is written before the object is moved into the inventory, because the move
        // may leave it without its details.
        writer.setInventory(place.inventorySlot, object.typeID, object.details());
        m_Character.inventory[place.inventorySlot] = std::move(object);
    }
}

void TScriptedWorld::writeForgeBaseData(TWriter &writer) const
{
    // A copy, since the limit belongs to this character and the table is shared.
    TServerMessageWriter::TForgeBaseData base = forgeBaseData();
    base.currentDustLimit = m_Character.forge.dustLimit;
    writer.exaltationBaseData(base);
}

// Sends all that the forge window shows: prices and limits, the balances of dust, slivers and
// cores, the gold, and last what can be done with the objects carried.
void TScriptedWorld::openForge(TWriter &writer)
{
    writeForgeBaseData(writer);
    writeForgeBalances(writer);
    writeGoldBalances(writer);
    writeForgeOffers(writer);
}

void TScriptedWorld::writeForgeBalances(TWriter &writer) const
{
    writer.resourceBalance(ForgeDustBalance, m_Character.forge.dust);
    writer.resourceBalance(ForgeSliverBalance, m_Character.forge.slivers);
    writer.resourceBalance(ForgeCoreBalance, m_Character.forge.cores);
}

// Returns false for a type that is not the forge's and writes nothing then, so the caller can tell
// that the request is still unanswered.
bool TScriptedWorld::answerForgeBalanceRequest(quint8 type, TWriter &writer) const
{
    switch (type) {
    case ForgeDustBalance:
        writer.resourceBalance(type, m_Character.forge.dust);
        return true;
    case ForgeSliverBalance:
        writer.resourceBalance(type, m_Character.forge.slivers);
        return true;
    case ForgeCoreBalance:
        writer.resourceBalance(type, m_Character.forge.cores);
        return true;
    default:
        return false;
    }
}

// Sorts the carried objects into what can be fused, fused by convergence or transferred. One
// object can appear in several lists: two tier 1 axes are a fusion group, part of a convergence
// group and a source for a transfer.
void TScriptedWorld::writeForgeOffers(TWriter &writer) const
{
    TServerMessageWriter::TForgeOffers offers;
    std::map<quint8, std::vector<TServerMessageWriter::TForgeObject>> ofTier;
    std::vector<TServerMessageWriter::TForgeObject> sources;
    std::vector<TServerMessageWriter::TForgeObject> targets;
    for (const auto &[kind, count] : forgeableObjects()) {
        const auto &[typeID, tier] = kind;
        if (count >= 2)
            offers.fusionGroups.push_back({ { typeID, tier, count } });
        ofTier[tier].push_back({ typeID, tier, count });
        if (count > 0 && tier > 0)
            sources.push_back({ typeID, tier, count });
        if (count > 0 && tier == 0)
            targets.push_back({ typeID, 0, count });
    }
    // Every upgradeable object of the worlds has one classification: a
    // convergence takes any two of one tier.
    for (const auto &[tier, objects] : ofTier) {
        // Counts over all kinds of the tier. One axe and one sword of tier 0 make no fusion group,
        // having one of each kind, yet together they make a convergence group. A tier without a
        // convergence price is left out.
        int count = 0;
        for (const TServerMessageWriter::TForgeObject &object : objects)
            count += object.count;
        if (count >= 2 && convergenceFusionPrice(tier) != 0)
            offers.convergenceFusionGroups.push_back(objects);
    }
    // A transfer needs both sides, so a source without a target of tier 0 is not offered. All
    // sources and all targets go into a single group.
    if (!sources.empty() && !targets.empty())
        offers.transferGroups.emplace_back(sources, targets);
    writer.exaltationDialogRefresh(offers, m_Character.forge.dustLimit);
}

// New entries go to the front, so the history runs from newest to oldest and page 0 holds the
// latest.
void TScriptedWorld::recordForgeAction(quint8 kind, const QString &details)
{
    m_Character.forge.history.insert(m_Character.forge.history.begin(),
        { static_cast<quint32>(QDateTime::currentSecsSinceEpoch()), kind, details, false });
}

// Reads the action, checks it, takes the price, changes the objects and records what was done. A
// refusal returns at once with just its message; a completed action goes on to the end, where
// balances and offers are sent again.
void TScriptedWorld::forgeAction(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 action = reader.u8();
    const auto refuseForge = [&] { refuse(QStringLiteral("The forge cannot do that."), writer); };
    switch (action) {
    case FusionAction:
    case TransferAction: {
        const bool convergence = reader.u8() != 0;
        const quint16 typeID = reader.u16();
        const quint8 tier = reader.u8();
        const quint16 secondTypeID = reader.u16();
        // The two option bytes follow only in a regular fusion. The short-circuit keeps them from
        // being read otherwise, and the order of the next two lines is the order of the bytes.
        const bool regularFusion = action == FusionAction && !convergence;
        const bool successRaised = regularFusion && reader.u8() != 0;
        const bool tierLossLowered = regularFusion && reader.u8() != 0;
        const quint16 held = forgeableCount(typeID, tier);
        if (action == FusionAction && convergence) {
            // The second object of the same tier, of any kind; two of one kind when it is the same.
            const quint16 needed = typeID == secondTypeID ? 2 : 1;
            const quint64 price = convergenceFusionPrice(tier);
            // payGold stands last because it takes the gold: it is reached only when all other
            // conditions hold, so a refusal for another reason costs nothing. The same holds for
            // the other two price checks.
            if (held == 0 || forgeableCount(secondTypeID, tier) < needed || price == 0 ||
                m_Character.forge.dust < forgeBaseData().convergenceFusionDust || !payGold(price, writer)) {
                refuseForge();
                return;
            }
            m_Character.forge.dust -= forgeBaseData().convergenceFusionDust;
            // Found after paying, since paying may have moved objects. The counts above guarantee
            // that both lookups succeed.
            const TForgePlace first = *findForgeable(typeID, tier);
            takeForgeable(first, writer);
            // Looked up with the first object already gone. With two of one kind this finds the
            // other one, and in a shared container it gets the index as it now is.
            takeForgeable(*findForgeable(secondTypeID, tier), writer);
            // The result has the kind of the first object, whatever the second was: a tier 0 axe
            // with a tier 0 sword gives a tier 1 axe.
            TWorldObject fused = TWorldObject::ofType(typeID);
            fused.tier = static_cast<quint8>(tier + 1);
            putForgeable(first, std::move(fused), writer);
            recordForgeAction(ConvergenceFusionKind,
                QStringLiteral("%1 fused with %2 into %3")
                    .arg(forgeName(typeID, tier), forgeName(secondTypeID, tier),
                        forgeName(typeID, static_cast<quint8>(tier + 1))));
            writer.exaltationResult(
                FusionKind, true, true, { typeID, tier, 1 }, { typeID, static_cast<quint8>(tier + 1), 1 });
        } else if (action == FusionAction) {
            // Each option chosen costs one core, so a fusion costs none, one or two.
            const quint16 cores = quint16(successRaised) + quint16(tierLossLowered);
            const quint64 price = fusionPrice(tier);
            if (held < 2 || typeID != secondTypeID || price == 0 ||
                m_Character.forge.dust < forgeBaseData().fusionDust || m_Character.forge.cores < cores ||
                !payGold(price, writer)) {
                refuseForge();
                return;
            }
            // Dust and cores are spent before the dice are thrown, as the gold was, so a failure
            // costs the full price too.
            m_Character.forge.dust -= forgeBaseData().fusionDust;
            m_Character.forge.cores -= cores;
            const int chance =
                forgeBaseData().successChance + (successRaised ? forgeBaseData().successChanceBonus : 0);
            // The draw runs from 0 to 99, so the strict comparison makes the chance an exact
            // percentage: a chance of 65 wins on 0 to 64, and 100 cannot fail.
            const bool succeeded = m_Random.bounded(100) < chance;
            // A failure costs one of the two; a success turns both into one of
            // the next tier, which lies where the first one lay. Where they
            // lie is looked up once the price is paid: coins taken from the
            // backpack move what lies behind them.
            const TForgePlace first = *findForgeable(typeID, tier);
            takeForgeable(first, writer);
            if (succeeded) {
                takeForgeable(*findForgeable(typeID, tier), writer);
                TWorldObject fused = TWorldObject::ofType(typeID);
                fused.tier = static_cast<quint8>(tier + 1);
                putForgeable(first, std::move(fused), writer);
            }
            // The history tells the outcome as the result did: what became of the objects.
            recordForgeAction(FusionKind,
                succeeded
                    ? QStringLiteral("%1 fused into %2")
                          .arg(forgeName(typeID, tier), forgeName(typeID, static_cast<quint8>(tier + 1)))
                    : QStringLiteral("%1 not fused: one of the two lost").arg(forgeName(typeID, tier)));
            // After a failure the right side shows the object that is left, at its old tier; after
            // a success, the one a tier higher.
            writer.exaltationResult(FusionKind, false, succeeded, { typeID, tier, 1 },
                { typeID, static_cast<quint8>(succeeded ? tier + 1 : tier), 1 });
        } else {
            // The target takes the tier below the source's, priced by that tier.
            // Its gold is the fusion's price one tier below the source, as the client shows it.
            const quint8 cores = tier > 0 ? transferCores(static_cast<quint8>(tier - 1)) : 0;
            const quint64 price = tier > 0 ? fusionPrice(static_cast<quint8>(tier - 1)) : 0;
            // There is no convergence transfer here. As the source must be above tier 0 and the
            // target at tier 0, they cannot be the same object, even when both are of one kind.
            if (convergence || held == 0 || tier == 0 || forgeableCount(secondTypeID, 0) == 0 || cores == 0 ||
                price == 0 || m_Character.forge.cores < cores ||
                m_Character.forge.dust < forgeBaseData().transferDust || !payGold(price, writer)) {
                refuseForge();
                return;
            }
            m_Character.forge.cores -= cores;
            m_Character.forge.dust -= forgeBaseData().transferDust;
            // The source is used up; the target takes its tier where it lies.
            const TForgePlace target = *findForgeable(secondTypeID, 0);
            // The target is taken first and its place kept; the source is looked up afterwards,
            // because this removal may have moved it.
            takeForgeable(target, writer);
            takeForgeable(*findForgeable(typeID, tier), writer);
            // The target is made anew from its type with the passed tier, so nothing else of the
            // old object is carried over.
            TWorldObject raised = TWorldObject::ofType(secondTypeID);
            raised.tier = static_cast<quint8>(tier - 1);
            putForgeable(target, std::move(raised), writer);
            recordForgeAction(TransferKind,
                QStringLiteral("%1 to %2").arg(forgeName(typeID, tier), forgeName(secondTypeID, tier - 1)));
            writer.exaltationResult(TransferKind, false, true, { typeID, tier, 1 },
                { secondTypeID, static_cast<quint8>(tier - 1), 1 });
        }
        break;
    }
    case DustToSliversAction: {
        // The dust for one whole conversion; less than that is refused, not converted in part.
        const quint16 dust = quint16(forgeBaseData().dustPerSliver) * forgeBaseData().sliversPerConversion;
        if (m_Character.forge.dust < dust) {
            refuseForge();
            return;
        }
        m_Character.forge.dust -= dust;
        m_Character.forge.slivers += forgeBaseData().sliversPerConversion;
        recordForgeAction(ConversionKind,
            QStringLiteral("%1 dust to %2 slivers").arg(dust).arg(forgeBaseData().sliversPerConversion));
        break;
    }
    case SliversToCoreAction:
        if (m_Character.forge.slivers < forgeBaseData().sliversPerCore) {
            refuseForge();
            return;
        }
        // The check above keeps this subtraction from going below zero. One request makes one
        // core, however many slivers there are.
        m_Character.forge.slivers -= forgeBaseData().sliversPerCore;
        ++m_Character.forge.cores;
        recordForgeAction(
            ConversionKind, QStringLiteral("%1 slivers to a core").arg(forgeBaseData().sliversPerCore));
        break;
    case RaiseDustLimitAction: {
        // The price is the distance of the limit from the base, so each step costs one dust more
        // than the last: a limit 25 above the base costs 25 to raise, the next step 26. It is
        // worked out before the limit rises, and the limit must not lie below the base.
        const quint16 price = m_Character.forge.dustLimit - forgeBaseData().dustLimitCostBase;
        if (m_Character.forge.dustLimit >= forgeBaseData().maximumDustLimit ||
            m_Character.forge.dust < price) {
            refuseForge();
            return;
        }
        m_Character.forge.dust -= price;
        ++m_Character.forge.dustLimit;
        recordForgeAction(
            ConversionKind, QStringLiteral("dust limit raised to %1").arg(m_Character.forge.dustLimit));
        break;
    }
    default:
        refuseForge();
        return;
    }
    // Reached by completed actions only. The offers are sent along because objects and the dust
    // limit may have changed.
    writeForgeBalances(writer);
    writeForgeOffers(writer);
}

void TScriptedWorld::writeForgeHistory(TClientMessageReader &reader, TWriter &writer) const
{
    const quint16 page = reader.u16();
    // At least one entry per page, since the page count divides by it.
    const quint8 perPage = std::max<quint8>(reader.u8(), 1);
    const auto total = static_cast<quint16>(m_Character.forge.history.size());
    // Rounds up: 11 entries at 5 a page give (11 + 4) / 5 = 3 pages. An empty history still has
    // one page.
    const quint16 pageCount = std::max<quint16>(1, static_cast<quint16>((total + perPage - 1) / perPage));
    std::vector<TServerMessageWriter::TForgeHistoryEntry> entries;
    // Pages count from 0: page 2 at 5 a page starts at entry 10 and, with 11 entries, holds one. A
    // page past the end comes back empty. The start is computed as size_t, so a high page number
    // does not overflow.
    for (std::size_t i = std::size_t { page } * perPage;
         i < m_Character.forge.history.size() && entries.size() < perPage; ++i)
        entries.push_back(m_Character.forge.history[i]);
    writer.exaltationHistory(page, pageCount, entries);
}

} // namespace dravo::testserver

// The exaltation forge: its base data, its offers, its history and the
// outcome of a fusion or a transfer.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TServerMessageWriter.h"

#include <map>

namespace dravo::testserver {
namespace {

// Writes the forge's messages, opcode first and each list behind its own count. The fusion prices
// come in as flat records and are grouped by classification first, because a group has to announce
// its size ahead of its prices. Whether a tier byte follows an object's type depends on
// carriesTier, which both the offers and the result ask. No flag marks that byte, so a reader has
// to know the same types.
enum EForgeOpcode : quint8 {
    ExaltationBaseData = 134,
    ExaltationDialogRefresh = 135,
    ExaltationHistory = 136,
    ExaltationResult = 138,
};

// The kinds that carry a tier on the wire.
bool carriesTier(quint16 typeID)
{
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    // A type the lookup has no entry for counts as having no tier.
    return pType && pType->has(worldobjects::Upgradeable);
}

} // namespace

void TServerMessageWriter::exaltationBaseData(const TForgeBaseData &data)
{
    u8(ExaltationBaseData);
    // The map hands out the classifications in ascending order, while the prices within one keep
    // their order from fusionGold. The records (2, 0, 50), (1, 0, 25) and (2, 1, 75) become two
    // groups: classification 1 with one price, then 2 with the prices of tiers 0 and 1.
    std::map<quint8, std::vector<std::pair<quint8, quint64>>> byClassification;
    for (const auto &[classification, tier, gold] : data.fusionGold)
        byClassification[classification].emplace_back(tier, gold);
    u8(static_cast<quint8>(byClassification.size()));
    for (const auto &[classification, prices] : byClassification) {
        u8(classification);
        u8(static_cast<quint8>(prices.size()));
        for (const auto &[tier, gold] : prices) {
            u8(tier);
            u64(gold);
        }
    }
    u8(static_cast<quint8>(data.transferCores.size()));
    for (const auto &[tier, cores] : data.transferCores) {
        u8(tier);
        u8(cores);
    }
    u8(static_cast<quint8>(data.convergenceFusionGold.size()));
    for (const auto &[tier, gold] : data.convergenceFusionGold) {
        u8(tier);
        u64(gold);
    }
    u8(0); // no convergence transfer prices: the village's forge does not converge a transfer
    // The order inside the braces is the order on the wire. The two dust limits are 16 bits wide
    // and stand between the byte values, so they split these into two loops.
    for (const quint8 value :
        { data.dustPerSliver, data.sliversPerConversion, data.sliversPerCore, data.dustLimitCostBase })
        u8(value);
    u16(data.currentDustLimit);
    u16(data.maximumDustLimit);
    for (const quint8 value :
        { data.fusionDust, data.convergenceFusionDust, data.transferDust, data.convergenceTransferDust,
            data.successChance, data.successChanceBonus, data.improvedTierLossChance })
        u8(value);
}

void TServerMessageWriter::exaltationDialogRefresh(const TForgeOffers &offers, quint16 dustLimit)
{
    const auto upgradeable = [this](const TForgeObject &object) {
        u16(object.typeID);
        // For other kinds the tier is left out, not written as 0, so an entry takes five bytes
        // with a tier and four without.
        if (carriesTier(object.typeID))
            u8(object.tier);
        u16(object.count);
    };
    // The number of groups takes 16 bits but the size of a group only 8, so a group must hold at
    // most 255 objects.
    const auto fusionGroups = [&](const std::vector<std::vector<TForgeObject>> &groups) {
        u16(static_cast<quint16>(groups.size()));
        for (const std::vector<TForgeObject> &group : groups) {
            u8(static_cast<quint8>(group.size()));
            for (const TForgeObject &object : group)
                upgradeable(object);
        }
    };
    u8(ExaltationDialogRefresh);
    // Both lists are written even when they hold nothing, each then as a 16-bit 0, since the
    // fields after them are found by position alone.
    fusionGroups(offers.fusionGroups);
    fusionGroups(offers.convergenceFusionGroups);
    u8(static_cast<quint8>(offers.transferGroups.size()));
    for (const auto &[sources, targets] : offers.transferGroups) {
        u16(static_cast<quint16>(sources.size()));
        for (const TForgeObject &source : sources)
            upgradeable(source);
        u16(static_cast<quint16>(targets.size()));
        for (const TForgeObject &target : targets) {
            // A target has no tier byte even if its type carries a tier, so it must not go through
            // the upgradeable lambda as the sources do.
            u16(target.typeID);
            u16(target.count);
        }
    }
    u8(0); // no convergence transfer groups
    u16(dustLimit);
}

void TServerMessageWriter::exaltationHistory(
    quint16 page, quint16 pageCount, const std::vector<TForgeHistoryEntry> &entries)
{
    u8(ExaltationHistory);
    u16(page);
    u16(pageCount);
    u8(static_cast<quint8>(entries.size()));
    for (const TForgeHistoryEntry &entry : entries) {
        u32(entry.timestamp);
        u8(entry.kind);
        string16(entry.details);
        u8(entry.highlighted);
    }
}

void TServerMessageWriter::exaltationResult(
    quint8 kind, bool convergence, bool successful, const TForgeObject &input, const TForgeObject &result)
{
    // The same optional tier as in exaltationDialogRefresh, but with no count behind it.
    const auto typeUpgradeable = [this](const TForgeObject &object) {
        u16(object.typeID);
        if (carriesTier(object.typeID))
            u8(object.tier);
    };
    u8(ExaltationResult);
    u8(kind);
    u8(convergence);
    u8(successful);
    // Both objects are written whatever successful says, so the caller has to supply a result for
    // a failed attempt too.
    typeUpgradeable(input);
    typeUpgradeable(result);
    u8(0); // no bonus
}

} // namespace dravo::testserver

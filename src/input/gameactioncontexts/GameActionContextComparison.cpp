/*
 * Compares two game action contexts by value when only their interface is known.
 * isEqualGameActionContext matches the kinds, then chooses by kind which getters to compare;
 * object types go on to isEqualObjectAppearanceTypeContext, which chooses again by variant.
 * isEquivalentGameActionContext puts a looser comparison in front for fields and object types and
 * leaves the rest to the exact one. No state is kept, and a kind needs its own case in the switch
 * before two contexts of it can be equal.
 */
#include "input/gameactioncontexts/GameActionContextComparison.h"

#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationNPCChatKeywordGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <optional>

namespace dravo::input {
namespace {

// Both contexts have the kind of Context; a context whose class does not
// match its kind equals nothing.
template<typename Context, typename Compare>
bool compareAs(const IGameActionContext &a, const IGameActionContext &b, Compare compare)
{
    // A pointer cast yields null on a mismatch instead of throwing, and the && chain keeps compare
    // from running on a null pointer.
    const auto *pA = dynamic_cast<const Context *>(&a);
    const auto *pB = dynamic_cast<const Context *>(&b);
    return pA && pB && compare(*pA, *pB);
}

// The coordinate of a field context with or without stack position.
const worldmap::TWorldMapCoordinate *fieldCoordinate(const IGameActionContext &context)
{
    // The result points at the coordinate the context hands out, not at a copy, so it must not
    // outlive the context.
    if (const auto *p = dynamic_cast<const TLocationWorldMapCoordinateContext *>(&context))
        return &p->getCoordinate();
    if (const auto *p = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext *>(&context))
        return &p->getCoordinate();
    return nullptr;
}

bool sameFieldCoordinate(const IGameActionContext &a, const IGameActionContext &b)
{
    // Stack positions are not read, so a coordinate with position 2 matches the same one without a
    // position. A context that is no field yields null and equals nothing.
    const worldmap::TWorldMapCoordinate *pA = fieldCoordinate(a);
    const worldmap::TWorldMapCoordinate *pB = fieldCoordinate(b);
    return pA && pB && *pA == *pB;
}

bool sameAppearanceType(const IGameActionContext &a, const IGameActionContext &b)
{
    // Variants are ignored: id 100 as a liquid and id 100 with a tier match here.
    return compareAs<TObjectApperanceTypeGameActionContext>(a, b,
        [](const auto &x, const auto &y) { return x.getAppearanceTypeID() == y.getAppearanceTypeID(); });
}

} // namespace

bool isEqualGameActionContext(const IGameActionContext &a, const IGameActionContext &b)
{
    // From here on both share one kind, so the switch needs to look at only one of them.
    if (a.getKind() != b.getKind())
        return false;
    switch (a.getKind()) {
    case TLocationInventoryGameActionContext::Kind:
        return compareAs<TLocationInventoryGameActionContext>(
            a, b, [](const auto &x, const auto &y) { return x.getSlot() == y.getSlot(); });
    case TLocationContainerWithSlotGameActionContext::Kind:
        return compareAs<TLocationContainerWithSlotGameActionContext>(a, b, [](const auto &x, const auto &y) {
            return x.getContainerID() == y.getContainerID() && x.getSlot() == y.getSlot();
        });
    // For these two the kind is the whole comparison; no getter is consulted.
    case TLocationBattleListGameActionContext::Kind:
    case TLocationWorldMapGameActionContext::Kind:
        return true;
    case TLocationNPCChatKeywordGameActionContext::Kind:
        return compareAs<TLocationNPCChatKeywordGameActionContext>(
            a, b, [](const auto &x, const auto &y) { return x.getKeyword() == y.getKeyword(); });
    case TObjectApperanceTypeGameActionContext::Kind:
        // The type id alone does not settle this kind, so the variant and its value are compared
        // as well.
        return compareAs<TObjectApperanceTypeGameActionContext>(a, b, isEqualObjectAppearanceTypeContext);
    case TObjectCreatureGameActionContext::Kind:
        return compareAs<TObjectCreatureGameActionContext>(
            a, b, [](const auto &x, const auto &y) { return x.getCreatureID() == y.getCreatureID(); });
    case TLocationWorldMapCoordinateContext::Kind:
        return compareAs<TLocationWorldMapCoordinateContext>(
            a, b, [](const auto &x, const auto &y) { return x.getCoordinate() == y.getCoordinate(); });
    case TLocationWorldMapCoordinateWithStackPositionContext::Kind:
        return compareAs<TLocationWorldMapCoordinateWithStackPositionContext>(
            a, b, [](const auto &x, const auto &y) {
                return x.getCoordinate() == y.getCoordinate() && x.getStackPosition() == y.getStackPosition();
            });
    // Both kinds are compared through one common class by index; the kind check above keeps a
    // depot item and an inbox item with the same index 4 apart.
    case TLocationDepotSearchDepotItemGameActionContext::Kind:
    case TLocationDepotSearchInboxItemGameActionContext::Kind:
        return compareAs<TLocationDepotSearchGameActionContext>(
            a, b, [](const auto &x, const auto &y) { return x.getIndex() == y.getIndex(); });
    default:
        // Trade windows, unknown locations, action buttons and kinds nobody makes.
        return false;
    }
}

bool isEquivalentGameActionContext(const IGameActionContext &a, const IGameActionContext &b)
{
    const int kindA = a.getKind();
    const int kindB = b.getKind();
    const auto isField = [](int kind) {
        return kind == TLocationWorldMapCoordinateContext::Kind ||
            kind == TLocationWorldMapCoordinateWithStackPositionContext::Kind;
    };
    // Two fields of one kind are compared exactly below; only a field with
    // and one without stack position are compared by coordinate alone.
    std::optional<bool> looseResult;
    // With equal kinds this branch is skipped, so positions 2 and 3 on one coordinate stay
    // different.
    if (isField(kindA) && isField(kindB) && kindA != kindB)
        looseResult = sameFieldCoordinate(a, b);
    else if (kindA == TObjectApperanceTypeGameActionContext::Kind && kindA == kindB)
        looseResult = sameAppearanceType(a, b);
    // For fields of unlike kinds the loose answer is final either way, as the exact comparison
    // would reject the kinds. For object types only a match is final; a mismatch falls through to
    // the exact comparison, which requires equal ids too and so also returns false.
    if (looseResult) {
        if (kindA != kindB || *looseResult)
            return *looseResult;
    }
    // Pairs without a loose result arrive here directly, such as two inventory slots or two fields
    // of one kind.
    return kindA == kindB && isEqualGameActionContext(a, b);
}

bool isEqualObjectAppearanceTypeContext(
    const TObjectApperanceTypeGameActionContext &a, const TObjectApperanceTypeGameActionContext &b)
{
    // Id 100 plain and id 100 as a liquid differ here, although isEquivalentGameActionContext
    // accepts them.
    if (a.getVariant() != b.getVariant())
        return false;
    switch (a.getVariant()) {
    // A plain object has no further value, so the type id at the end decides.
    case TObjectApperanceTypeGameActionContext::PlainVariant:
        break;
    case TLiquidObjectApperanceTypeGameActionContext::Variant: {
        const auto *pA = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext *>(&a);
        const auto *pB = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext *>(&b);
        if (!pA || !pB || pA->getLiquidType() != pB->getLiquidType())
            return false;
        // Equal liquids are not enough yet; the type id must still match below.
        break;
    }
    case TUpgradeableObjectApperanceTypeGameActionContext::Variant: {
        const auto *pA = dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext *>(&a);
        const auto *pB = dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext *>(&b);
        if (!pA || !pB || pA->getUpgradeTier() != pB->getUpgradeTier())
            return false;
        break;
    }
    // A variant without a case equals nothing here, even itself; two such contexts can still match
    // by type id in isEquivalentGameActionContext.
    default:
        return false;
    }
    return a.getAppearanceTypeID() == b.getAppearanceTypeID();
}

} // namespace dravo::input

/*
 * Checks how two relations, equality and equivalence, judge pairs of game action contexts. A table
 * of rows feeds one parameterized test: each row holds two contexts behind the common interface
 * and the two expected answers, and the test puts both questions in both orders. Each row that
 * expects equality expects equivalence too, but not the reverse: a map field with and without a
 * stack position is equivalent yet unequal. A new case needs a new row and no new test body.
 */
#include "input/gameactioncontexts/GameActionContextComparison.h"
#include "input/gameactioncontexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationActionButtonGameActionContext.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationNPCChatKeywordGameActionContext.h"
#include "input/gameactioncontexts/TLocationNpcTradeGameActionContext.h"
#include "input/gameactioncontexts/TLocationPlayerTradeGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace dravo::input;
using dravo::worldmap::TWorldMapCoordinate;
using TContext = std::shared_ptr<IGameActionContext>;

// Builds a context of the given class and returns it as a pointer to the interface. Rows can
// therefore mix classes, and the comparison functions receive the interface type, so whatever
// tells two classes apart has to come from the objects at run time.
template<typename Context, typename... Args>
TContext makeContext(Args... args)
{
    // The argument types are deduced from the call, so a cast such as std::uint8_t(1) in a row
    // decides the type that is passed on to the constructor.
    return std::make_shared<Context>(args...);
}

// One pair with its expected answers. Both pointers must be set, since the test dereferences them
// without a check.
struct ComparisonRow {
    // Becomes the last part of the generated test name, so GoogleTest needs it to be unique in the
    // table and made of letters, digits or underscores.
    const char *name;
    TContext a;
    TContext b;
    bool equal;
    // The looser of the two answers. Two liquids of type 2874 with the values 5 and 6 expect false
    // for equal but true here, while types 3000 and 3001 expect false for both.
    bool equivalent;
};

class GameActionContextComparisonTest : public ::testing::TestWithParam<ComparisonRow> { };

// Both orders must agree: the drop rule and the tutorial compare either way.
TEST_P(GameActionContextComparisonTest, EqualityAndEquivalenceHoldInBothOrders)
{
    const ComparisonRow &row = GetParam();
    // All four checks are EXPECT, so when one order fails the other is still reported and a
    // one-sided relation shows up as such.
    EXPECT_EQ(isEqualGameActionContext(*row.a, *row.b), row.equal);
    EXPECT_EQ(isEqualGameActionContext(*row.b, *row.a), row.equal);
    EXPECT_EQ(isEquivalentGameActionContext(*row.a, *row.b), row.equivalent);
    EXPECT_EQ(isEquivalentGameActionContext(*row.b, *row.a), row.equivalent);
}

// The two coordinates differ in the third value alone, 7 against 6, so a row that pairs them
// expects no equivalence because of that value and nothing else.
const TWorldMapCoordinate Field(32000, 31000, 7);
const TWorldMapCoordinate OtherFloor(32000, 31000, 6);

// Gives a second pointer to the same object, not a copy of the object. In a row built with it both
// sides have one address, so an expected false shows that identity alone does not make contexts
// equal.
TContext sameObject(const TContext &context)
{
    return context;
}

// The rows vary one thing at a time. Container slots stay equal when only the trailing arguments
// differ but not when the container changes from 1 to 2. Tiers 1 and 2 of type 3000 are merely
// equivalent, and so are a plain type 3000 and one with tier 0, whereas decoration kits with
// decorations 1 and 2 count as fully equal. The last row gives an object and a creature the same
// number 7, so the kind must be compared before the number can mean anything.
INSTANTIATE_TEST_SUITE_P(Contexts, GameActionContextComparisonTest,
    ::testing::Values(
        // Places that name nothing one could share are never equal, not even to themselves.
        [] {
            // The lambda exists to name the context once and use it for both sides; calling
            // makeContext twice would give two objects and a weaker case.
            auto p = makeContext<TLocationNpcTradeGameActionContext>(std::any(3));
            return ComparisonRow { "NpcTradeWithItself", p, sameObject(p), false, false };
        }(),
        [] {
            auto p = makeContext<TLocationPlayerTradeGameActionContext>(1, 0);
            return ComparisonRow { "PlayerTradeWithItself", p, sameObject(p), false, false };
        }(),
        [] {
            // Having no arguments is not what makes this unequal: battle lists are built without
            // arguments too, and two separate ones are expected to be equal.
            auto p = makeContext<TLocationUnknownContext>();
            return ComparisonRow { "UnknownWithItself", p, sameObject(p), false, false };
        }(),
        [] {
            // Unlike container slots, where two objects built from the same numbers are equal,
            // this place is unequal even with the same 1 and 4 on both sides.
            auto p = makeContext<TLocationActionButtonGameActionContext>(std::uint8_t(1), 4);
            return ComparisonRow { "ActionButtonWithItself", p, sameObject(p), false, false };
        }(),
        ComparisonRow { "BattleLists", makeContext<TLocationBattleListGameActionContext>(),
            makeContext<TLocationBattleListGameActionContext>(), true, true },
        ComparisonRow { "WorldMaps", makeContext<TLocationWorldMapGameActionContext>(),
            makeContext<TLocationWorldMapGameActionContext>(), true, true },
        ComparisonRow { "ContainerSlotsIgnoreTheirFlags",
            makeContext<TLocationContainerWithSlotGameActionContext>(
                std::uint8_t(1), 3, std::uint8_t(1), std::uint8_t(1), true),
            makeContext<TLocationContainerWithSlotGameActionContext>(std::uint8_t(1), 3), true, true },
        ComparisonRow { "ContainerSlotsOfTwoContainers",
            makeContext<TLocationContainerWithSlotGameActionContext>(std::uint8_t(1), 3),
            makeContext<TLocationContainerWithSlotGameActionContext>(std::uint8_t(2), 3), false, false },
        ComparisonRow { "InventorySlots", makeContext<TLocationInventoryGameActionContext>(5),
            makeContext<TLocationInventoryGameActionContext>(6), false, false },
        ComparisonRow { "Keywords",
            makeContext<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
            makeContext<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")), true, true },
        ComparisonRow { "KeywordsInOtherCase",
            makeContext<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
            makeContext<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("Trade")), false, false },
        ComparisonRow { "DepotItemAndInboxItemOfOneIndex",
            makeContext<TLocationDepotSearchDepotItemGameActionContext>(2),
            makeContext<TLocationDepotSearchInboxItemGameActionContext>(2), false, false },
        ComparisonRow { "InboxItems", makeContext<TLocationDepotSearchInboxItemGameActionContext>(2),
            makeContext<TLocationDepotSearchInboxItemGameActionContext>(2), true, true },
        ComparisonRow { "Creatures", makeContext<TObjectCreatureGameActionContext>(7u),
            makeContext<TObjectCreatureGameActionContext>(7u), true, true },
        // A field with and one without its stack position: the same place, never equal.
        ComparisonRow { "FieldAndStackPosition", makeContext<TLocationWorldMapCoordinateContext>(Field),
            makeContext<TLocationWorldMapCoordinateWithStackPositionContext>(Field, std::uint8_t(2)), false,
            true },
        ComparisonRow { "FieldAndStackPositionOnAnotherFloor",
            makeContext<TLocationWorldMapCoordinateContext>(Field),
            makeContext<TLocationWorldMapCoordinateWithStackPositionContext>(OtherFloor, std::uint8_t(2)),
            false, false },
        // Two stack positions of one field are two objects.
        ComparisonRow { "TwoStackPositions",
            makeContext<TLocationWorldMapCoordinateWithStackPositionContext>(Field, std::uint8_t(1)),
            makeContext<TLocationWorldMapCoordinateWithStackPositionContext>(Field, std::uint8_t(2)), false,
            false },
        ComparisonRow { "LiquidsOfOneType",
            makeContext<TLiquidObjectApperanceTypeGameActionContext>(std::uint16_t(2874), 5),
            makeContext<TLiquidObjectApperanceTypeGameActionContext>(std::uint16_t(2874), 6), false, true },
        ComparisonRow { "TiersOfOneType",
            makeContext<TUpgradeableObjectApperanceTypeGameActionContext>(
                std::uint16_t(3000), std::uint8_t(1)),
            makeContext<TUpgradeableObjectApperanceTypeGameActionContext>(
                std::uint16_t(3000), std::uint8_t(2)),
            false, true },
        ComparisonRow { "PlainAndTieredOfOneType",
            makeContext<TObjectApperanceTypeGameActionContext>(std::uint16_t(3000)),
            makeContext<TUpgradeableObjectApperanceTypeGameActionContext>(
                std::uint16_t(3000), std::uint8_t(0)),
            false, true },
        ComparisonRow { "DecorationKitsWithOtherDecorations",
            makeContext<TDecoItemKitObjectApperanceTypeGameActionContext>(
                std::uint16_t(3000), std::uint16_t(1)),
            makeContext<TDecoItemKitObjectApperanceTypeGameActionContext>(
                std::uint16_t(3000), std::uint16_t(2)),
            true, true },
        ComparisonRow { "TwoTypes", makeContext<TObjectApperanceTypeGameActionContext>(std::uint16_t(3000)),
            makeContext<TObjectApperanceTypeGameActionContext>(std::uint16_t(3001)), false, false },
        ComparisonRow { "ObjectAndCreature",
            makeContext<TObjectApperanceTypeGameActionContext>(std::uint16_t(7)),
            makeContext<TObjectCreatureGameActionContext>(7u), false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

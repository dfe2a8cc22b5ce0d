/*
 * Checks functions that choose a game action by looking at what they return for given input. One
 * group turns a hotkey setting into an action, trying its chat text before its named action, and
 * covers objects that are used or equipped. The next arranges offered actions by a context menu
 * layout and finds single actions in a list. The last adjusts a dropped object's move to the held
 * keys, either changing the move in place or wrapping it in an amount dialog. Where it matters
 * that an existing action is reused, pointers are compared and not contents.
 */
#include "inputhandling/gameactions/GameActionMakers.h"

#include "config/hotkeys/THotkeyActionSetting.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::input;
using dravo::config::EHotkeyUseObjectType;
using dravo::config::THotkeyActionSetting;
using dravo::worldmap::TWorldMapCoordinate;

// Knows one spell, whose words begin its text.
std::uint16_t knowsExuraVita(const QString &text)
{
    // Returns 0 when the text is no spell and 3 when it is. The comparison ignores case and looks
    // only at the beginning, so words may follow the spell.
    return text.startsWith(QLatin1String("exura vita"), Qt::CaseInsensitive) ? 3 : 0;
}

// Fills in the text and the send flag alone. The other fields keep their defaults, so a result can
// only come from the chat text.
THotkeyActionSetting chatText(const QString &text)
{
    THotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = true;
    return setting;
}

// Sets the object and how it is used, with no chat text and no action name, so the maker gets as
// far as the object. The tests expect the same 3160 back as the appearance type.
THotkeyActionSetting objectSetting(EHotkeyUseObjectType useType)
{
    THotkeyActionSetting setting;
    setting.useObject = 3160;
    setting.useType = useType;
    return setting;
}

TEST(HotkeyActionMakerTest, AChatTextIsMarkedAsSpellOnlyWhenItIsASpellsWords)
{
    struct Row {
        const char *text;
        bool isSpell;
    };
    // "Exura Vita Ana" counts as a spell because the look-up matches its beginning, whatever its
    // case; "hi" gives 0. The text itself must come back unchanged, with its capitals.
    for (const Row row :
        { Row { "exura vita", true }, Row { "Exura Vita Ana", true }, Row { "hi", false } }) {
        const auto pAction = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(
            makeGameActionForHotkey(knowsExuraVita, chatText(QString::fromLatin1(row.text))));
        ASSERT_TRUE(pAction) << row.text;
        EXPECT_EQ(pAction->getText(), QString::fromLatin1(row.text));
        EXPECT_TRUE(pAction->isSendAutomatically());
        EXPECT_EQ(pAction->isSpell(), row.isSpell) << row.text;
    }
    // Without a spell look-up nothing is a spell.
    const auto pUnchecked = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(
        makeGameActionForHotkey({}, chatText(QStringLiteral("exura vita"))));
    // An empty look-up function is allowed: the action is still made with its text, only not
    // marked as a spell.
    ASSERT_TRUE(pUnchecked);
    EXPECT_FALSE(pUnchecked->isSpell());
}

TEST(HotkeyActionMakerTest, ChatTextComesBeforeTheNamedAction)
{
    THotkeyActionSetting setting = chatText(QStringLiteral("hi"));
    // Both fields are set here. The result has the type of a chat text, so the name is not
    // considered once there is a text to write.
    setting.action = QStringLiteral("StopPlayer");
    EXPECT_EQ(makeGameActionForHotkey(knowsExuraVita, setting)->getActionType(),
        EGameActionType::SetCurrentChatChannelInputText);
}

TEST(HotkeyActionMakerTest, ANamedActionIsTheTablesSharedActionAndMovementNamesGiveNone)
{
    THotkeyActionSetting setting;
    setting.action = QStringLiteral("TriggerActionButton_2.7");
    const auto pFirst = makeGameActionForHotkey(knowsExuraVita, setting);
    ASSERT_TRUE(pFirst);
    // Comparing shared pointers compares addresses: two calls give the very same object, and it is
    // the one findHotkeyGameAction returns. Callers therefore share it and must not treat it as
    // their own copy.
    EXPECT_EQ(pFirst, makeGameActionForHotkey(knowsExuraVita, setting));
    EXPECT_EQ(pFirst, findHotkeyGameAction(setting.action));

    // These names give a null pointer, which callers have to expect. The last is the StopPlayer of
    // the test above in lower case and is not matched.
    for (const char *name : { "GoNorth", "NoSuchAction", "stopplayer" }) {
        setting.action = QString::fromLatin1(name);
        EXPECT_FALSE(makeGameActionForHotkey(knowsExuraVita, setting)) << name;
    }
    // A setting with nothing filled in gives null as well, not an empty action.
    EXPECT_FALSE(makeGameActionForHotkey(knowsExuraVita, THotkeyActionSetting()));
}

TEST(HotkeyActionMakerTest, AnObjectIsUsedAtAnUnknownPlaceByItsUseType)
{
    struct Row {
        EHotkeyUseObjectType useType;
        EGameActionType actionType;
    };
    // The four use types share one action class and differ in the action type. SelectUseTarget is
    // the one whose name does not carry over: it becomes UseWith.
    for (const Row row : { Row { EHotkeyUseObjectType::Use, EGameActionType::Use },
             Row { EHotkeyUseObjectType::UseOnYourself, EGameActionType::UseOnYourself },
             Row { EHotkeyUseObjectType::UseOnTarget, EGameActionType::UseOnTarget },
             Row { EHotkeyUseObjectType::SelectUseTarget, EGameActionType::UseWith } }) {
        const auto pAction = std::dynamic_pointer_cast<TGameActionOnObject>(
            makeGameActionForHotkey({}, objectSetting(row.useType)));
        ASSERT_TRUE(pAction) << row.actionType;
        EXPECT_EQ(pAction->getActionType(), row.actionType);
        // A hotkey setting names a kind of object but no place where it lies, so the location is
        // the unknown one.
        EXPECT_EQ(pAction->getLocation()->getKind(), TLocationUnknownContext::Kind);
        const auto pObject =
            std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pAction->getObject());
        ASSERT_TRUE(pObject);
        EXPECT_EQ(pObject->getAppearanceTypeID(), 3160);
        // The setting has no liquid and no tier, so the variant stays 0.
        EXPECT_EQ(pObject->getVariant(), 0);
    }
    // UseWith is checked a second time as its own class, because only there can one ask for the
    // target.
    const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(
        makeGameActionForHotkey({}, objectSetting(EHotkeyUseObjectType::SelectUseTarget)));
    ASSERT_TRUE(pUseWith);
    // The hotkey only starts the use. The target is still to be selected, so the action must not
    // claim to have one.
    EXPECT_FALSE(pUseWith->hasTarget());
    // Option files can hold any number.
    EXPECT_FALSE(makeGameActionForHotkey({}, objectSetting(static_cast<EHotkeyUseObjectType>(9))));
}

TEST(HotkeyActionMakerTest, TheObjectContextCarriesTheLiquidOrTheTier)
{
    THotkeyActionSetting liquid = objectSetting(EHotkeyUseObjectType::Use);
    // The flag and the value are separate fields: the flag decides that the object gets a liquid
    // context, and the value 5 is then carried in it.
    liquid.hasLiquidType = true;
    liquid.liquidType = 5;
    const auto pLiquid = std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(
        std::dynamic_pointer_cast<TGameActionUse>(makeGameActionForHotkey({}, liquid))->getObject());
    ASSERT_TRUE(pLiquid);
    EXPECT_EQ(pLiquid->getLiquidType(), 5);

    THotkeyActionSetting tiered = objectSetting(EHotkeyUseObjectType::Use);
    // The same with a tier: the flag leads to the upgradeable context, which returns the 2.
    tiered.hasUpgradeTier = true;
    tiered.upgradeTier = 2;
    const auto pTiered = std::dynamic_pointer_cast<TUpgradeableObjectApperanceTypeGameActionContext>(
        std::dynamic_pointer_cast<TGameActionUse>(makeGameActionForHotkey({}, tiered))->getObject());
    ASSERT_TRUE(pTiered);
    EXPECT_EQ(pTiered->getUpgradeTier(), 2);
}

TEST(HotkeyActionMakerTest, EquippingNamesTheObjectKindWithItsLiquidOrTier)
{
    // The first three values describe the setting, the last three what the finished action must
    // report. A field that does not apply is expected as 0.
    struct Row {
        const char *name;
        bool liquid;
        bool tier;
        int kind;
        int liquidType;
        int upgradeTier;
    };
    // The plain row shows that a value without its flag is ignored: liquid type 5 and tier 2 are
    // set below for every row, yet the action must report 0 for both.
    for (const Row row : { Row { "plain", false, false, 0, 0, 0 }, Row { "liquid", true, false, 1, 5, 0 },
             Row { "tiered", false, true, 4, 0, 2 } }) {
        THotkeyActionSetting setting = objectSetting(EHotkeyUseObjectType::Equip);
        setting.hasLiquidType = row.liquid;
        // Set whatever the row says, so that only hasLiquidType and hasUpgradeTier can make the
        // difference.
        setting.liquidType = 5;
        setting.hasUpgradeTier = row.tier;
        setting.upgradeTier = 2;
        setting.equipSmartMode = true;
        // Equipping gives a class of its own that holds the numbers directly, not an action with
        // an object context as the use types do.
        const auto pEquip =
            std::dynamic_pointer_cast<TGameActionTryToEquip>(makeGameActionForHotkey({}, setting));
        ASSERT_TRUE(pEquip) << row.name;
        EXPECT_EQ(pEquip->getActionType(), EGameActionType::TryToEquip);
        EXPECT_EQ(pEquip->getObjectTypeID(), 3160);
        EXPECT_EQ(pEquip->getObjectKind(), row.kind) << row.name;
        EXPECT_EQ(pEquip->getLiquidType(), row.liquidType) << row.name;
        EXPECT_EQ(pEquip->getTier(), row.upgradeTier) << row.name;
        EXPECT_TRUE(pEquip->isSmartMode());
    }
}

// The creature is the same for every type, as the layout tests look at types alone.
std::shared_ptr<IGameAction> creatureAction(EGameActionType type)
{
    return std::make_shared<TGameActionCreature>(type, 7u);
}

// Reduces a list to its types in order, so that an arranged menu can be compared with a row, whose
// entries are types and not pointers. The list must hold no null entries here, since each one is
// dereferenced.
TGameActionTypes typesOf(const TGameActionList &actions)
{
    TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

// One layout case: the types on offer, the layout asked for and the entries that should result.
// The name also becomes the test's name, so it may hold only letters, digits and underscores.
struct ArrangeRow {
    const char *name;
    TGameActionTypes offered {};
    TGameActionTypes layout {};
    TGameActionTypes entries {};
};

class ContextMenuArrangementTest : public ::testing::TestWithParam<ArrangeRow> { };

// Makes one action per offered type, arranges them and compares the types of the result.
// Separators are not offered in the rows; the arranging function adds them itself.
TEST_P(ContextMenuArrangementTest, EntriesFollowTheLayout)
{
    const ArrangeRow &row = GetParam();
    TGameActionList offered;
    for (const EGameActionType type : row.offered)
        offered.push_back(creatureAction(type));
    EXPECT_EQ(typesOf(arrangeContextMenuGameActions(offered, row.layout)), row.entries);
}

// A separator appears only between two shown entries. In the first row Attack is shown, the
// separator after it waits, OpenMessageToChatChannel is not on offer, the second separator adds
// nothing, and CopyCreatureName finally brings in a single separator before itself. The order
// comes from the layout, not from the offer, where CopyCreatureName stands first. Separators at
// the start or with nothing shown after them leave no trace.
INSTANTIATE_TEST_SUITE_P(Layouts, ContextMenuArrangementTest,
    ::testing::Values(
        ArrangeRow { "SeparatorBetweenOfferedGroups",
            { EGameActionType::CopyCreatureName, EGameActionType::Attack },
            { EGameActionType::StartTalkingToNpc, EGameActionType::Attack,
                EGameActionType::ContextMenuSeparator, EGameActionType::OpenMessageToChatChannel,
                EGameActionType::ContextMenuSeparator, EGameActionType::CopyCreatureName },
            { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
                EGameActionType::CopyCreatureName } },
        ArrangeRow { "NoSeparatorFirst", { EGameActionType::Attack },
            { EGameActionType::ContextMenuSeparator, EGameActionType::Attack }, { EGameActionType::Attack } },
        ArrangeRow { "TwoSeparatorsInARowGiveOne",
            { EGameActionType::Attack, EGameActionType::CopyCreatureName },
            { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
                EGameActionType::ContextMenuSeparator, EGameActionType::CopyCreatureName },
            { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
                EGameActionType::CopyCreatureName } },
        ArrangeRow { "TrailingSeparatorBeforeAMissingTypeIsDropped", { EGameActionType::Attack },
            { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
                EGameActionType::CopyCreatureName },
            { EGameActionType::Attack } },
        ArrangeRow { "UnlistedTypesAreNotShown",
            { EGameActionType::Attack, EGameActionType::StopAttack, EGameActionType::Follow },
            { EGameActionType::Follow, EGameActionType::Attack },
            { EGameActionType::Follow, EGameActionType::Attack } },
        ArrangeRow { "ATypeListedTwiceShowsTwice", { EGameActionType::Attack },
            { EGameActionType::Attack, EGameActionType::Attack },
            { EGameActionType::Attack, EGameActionType::Attack } },
        ArrangeRow { "NothingOffered", {},
            { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
                EGameActionType::CopyCreatureName },
            {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContextMenuArrangementTest, OfSeveralActionsOfOneTypeOnlyTheFirstIsShownAndEmptyEntriesAreSkipped)
{
    const auto pFirst = std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, 1u);
    // The null entry stands first, so a search that did not skip it would fail at once. The two
    // Attack actions differ only in their creature, 1 and 2.
    const TGameActionList offered { nullptr, pFirst,
        std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, 2u) };
    // The layout asks for Attack twice and gets the first action both times. The second occurrence
    // does not move on to the action for creature 2.
    EXPECT_EQ(arrangeContextMenuGameActions(offered, { EGameActionType::Attack, EGameActionType::Attack }),
        (TGameActionList { pFirst, pFirst }));
    EXPECT_EQ(findGameActionOfType(offered, EGameActionType::Attack), pFirst);
    // A type that is not in the list gives null, even though the list has a null entry in it.
    EXPECT_FALSE(findGameActionOfType(offered, EGameActionType::StopAttack));
}

TEST(ContextMenuArrangementTest, TheFindersPickTheirClassAndType)
{
    // One place serves as both source and destination, which is enough here because the finders
    // look at class and type, not at the contents.
    auto place = std::make_shared<TLocationUnknownContext>();
    auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(100));
    const auto pMove = std::make_shared<TGameActionMoveObject>(place, object, std::uint8_t(1), place);
    const auto pTarget = std::make_shared<TGameActionTargetSelected>(place, object);
    // A simple action with a borrowed type is of neither class.
    const TGameActionList actions { std::make_shared<dravo::input::gameactions::TGameActionSimple>(
                                        dravo::input::EGameActionType::TargetSelected),
        std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::MoveObject),
        pTarget, pMove };
    // The simple actions come first in the list, so a finder that went by the type alone would
    // stop at one of them. The result must be the later object of the right class.
    EXPECT_EQ(findGameActionTargetSelected(actions), pTarget);
    EXPECT_EQ(findGameActionMoveObject(actions), pMove);
    // With an empty list there is nothing to find, and the result is null.
    EXPECT_FALSE(findGameActionMoveObject({}));
}

// One drop: how many pieces, whether they land on the field they came from, the keys held and the
// option in force, followed by what should be published.
struct DropRow {
    const char *name;
    std::uint8_t amount;
    bool samePlace;
    Qt::KeyboardModifiers modifiers;
    bool moveAllByDefault;
    // The move itself, or the amount dialog.
    EGameActionType published;
    // The amount left in the original move afterwards. It is checked for the dialog too, where it
    // has to stay as it was.
    std::uint8_t amountAfter;
};

class DropModifierTest : public ::testing::TestWithParam<DropRow> { };

TEST_P(DropModifierTest, TheHeldKeysDecideHowMuchMoves)
{
    const DropRow &row = GetParam();
    // The source has a stack position and the destination does not, so the two contexts are of
    // different classes even when both name field 100, 100, 7. Being the same place must therefore
    // be decided by the coordinates.
    const auto pSource = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        TWorldMapCoordinate(100, 100, 7), std::uint8_t(1));
    // Both branches are converted to the common pointer type, because the conditional operator
    // needs one type and the two contexts have different ones.
    TGameActionContextPointer pDestination = row.samePlace
        ? TGameActionContextPointer(
              std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(100, 100, 7)))
        : TGameActionContextPointer(
              std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(0), 2));
    const auto pMove = std::make_shared<TGameActionMoveObject>(pSource,
        std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(3031)), row.amount,
        pDestination);

    // Takes the existing move and may change its amount, so pMove must be read again after the
    // call.
    const auto pPublished = adjustMoveObjectActionForModifiers(pMove, row.modifiers, row.moveAllByDefault);
    ASSERT_EQ(pPublished->getActionType(), row.published);
    // When the move is published it is the same object, not a copy with a new amount. When the
    // dialog is published it holds that same object as its inner action, so the move can still go
    // ahead once an amount is chosen.
    if (row.published == EGameActionType::MoveObject)
        EXPECT_EQ(pPublished, pMove);
    else
        EXPECT_EQ(
            std::dynamic_pointer_cast<TGameActionShowSplitStackDialog>(pPublished)->getInnerAction(), pMove);
    // Read from pMove and not from the published action, so the check works for the dialog as
    // well.
    EXPECT_EQ(pMove->getAmount(), row.amountAfter);
}

// The rules apply in this order. One piece, or a drop onto its own field, moves unchanged: five
// pieces stay five even with Shift held. Otherwise Shift sets the amount to 1, with or without
// Ctrl. Then Ctrl reverses the default: with moveAllByDefault on, a plain drop moves all 5 and
// Ctrl asks; with it off, a plain drop asks and Ctrl moves all 5.
INSTANTIATE_TEST_SUITE_P(Drops, DropModifierTest,
    ::testing::Values(DropRow { "OnePieceMovesAsItIs", 1, false, Qt::ControlModifier, true,
                          EGameActionType::MoveObject, 1 },
        DropRow { "OntoItsOwnFieldWhateverTheKeys", 5, true, Qt::ShiftModifier | Qt::ControlModifier, false,
            EGameActionType::MoveObject, 5 },
        DropRow { "ShiftMovesOne", 5, false, Qt::ShiftModifier, true, EGameActionType::MoveObject, 1 },
        DropRow { "ShiftWinsOverCtrl", 5, false, Qt::ShiftModifier | Qt::ControlModifier, false,
            EGameActionType::MoveObject, 1 },
        DropRow {
            "PlainDropMovesAllByDefault", 5, false, Qt::NoModifier, true, EGameActionType::MoveObject, 5 },
        DropRow { "CtrlAsksWhenAllIsTheDefault", 5, false, Qt::ControlModifier, true,
            EGameActionType::ShowSplitStackDialog, 5 },
        DropRow { "PlainDropAsksOtherwise", 5, false, Qt::NoModifier, false,
            EGameActionType::ShowSplitStackDialog, 5 },
        DropRow {
            "CtrlMovesAllOtherwise", 5, false, Qt::ControlModifier, false, EGameActionType::MoveObject, 5 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

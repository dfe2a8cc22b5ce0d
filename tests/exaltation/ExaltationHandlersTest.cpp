// The forge's handlers over real server bytes and the real client writer:
// base data and offers into the storage, the actions the forge dialog
// follows, and the exact bytes of every forge request.
#include "ProtocolRig.h"
#include "exaltation/handlers/TExaltationGameActionHandler.h"
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationResultInfo.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/PlayerMessages.pb.h"

#include <QSignalSpy>

#include <any>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::exaltation;
using dravo::protocol::TProtocolMessageQueue;

// Wires the handler between the protocol queue and the test as the client would use it. Delivered
// hex becomes a queue signal, then a handler call that changes the storage or publishes a game
// action. In the other direction, game actions go through m_ActionHandler to the handler, whose
// send signals reach the queue and end up as hex in the rig's sentPayloads.
class ExaltationHandlersTest : public ::testing::Test {
protected:
    ExaltationHandlersTest()
    {
        using H = TExaltationProtocolMessageHandler;
        using Q = TProtocolMessageQueue;
        QObject::connect(&m_Rig.queue, &Q::receivedExaltationBaseDataMessage, m_pHandler.get(),
            &H::handleExaltationBaseDataMessage);
        QObject::connect(&m_Rig.queue, &Q::receivedExaltationDialogRefreshMessage, m_pHandler.get(),
            &H::handleExaltationDialogRefreshMessage);
        QObject::connect(&m_Rig.queue, &Q::receivedExaltationHistoryMessage, m_pHandler.get(),
            &H::handleExaltationHistoryMessage);
        QObject::connect(&m_Rig.queue, &Q::receivedExaltationResultMessage, m_pHandler.get(),
            &H::handleExaltationResultMessage);
        QObject::connect(&m_Rig.queue, &Q::receivedCloseExaltationDialogMessage, m_pHandler.get(),
            &H::handleCloseExaltationDialogMessage);
        QObject::connect(&m_Rig.queue, &Q::receivedShowMessageDialogMessage, m_pHandler.get(),
            &H::handleShowMessageDialogMessage);
        // Without these two connections the handler's requests would stop at its signals and
        // sentPayloads would stay empty.
        QObject::connect(m_pHandler.get(), &H::sendExaltationAction, &m_Rig.queue, &Q::sendExaltationAction);
        QObject::connect(
            m_pHandler.get(), &H::sendOpenExaltationHistory, &m_Rig.queue, &Q::sendOpenExaltationHistory);
        // Published actions are only recorded, in order, so a test can check both their types and
        // their contents.
        QObject::connect(m_pHandler.get(), &H::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    dravo::input::TGameActionTypes actionTypes() const
    {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : m_Actions)
            types.push_back(pAction->getActionType());
        return types;
    }

    // Calls the handler directly, as the constructor connects no queue signal for resource
    // balances.
    void balance(int kind, std::uint64_t amount)
    {
        dravo::protobuf::protocol::GameserverMessageResourceBalance message;
        message.set_resource_type(kind);
        message.set_balance(amount);
        m_pHandler->handleResourceBalanceMessage(message);
    }

    TProtocolRig m_Rig;
    // Members are initialised in the order of declaration: the handler needs the storage, and the
    // action handler needs both, so this order must stay.
    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler =
        std::make_shared<TExaltationProtocolMessageHandler>(m_pStorage);
    TExaltationGameActionHandler m_ActionHandler { m_pHandler, m_pStorage };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

TEST_F(ExaltationHandlersTest, BaseDataFillsTheTablesAndTheDustLimit)
{
    // Classification 1 with tiers 0 and 1; a transfer to tier 2 for 3 cores;
    // convergence prices for tier 4; then the thirteen values.
    m_Rig.deliver("86"
                  "01"
                  "01"
                  "02"
                  "00" +
        uintHex(1000, 8) + "01" + uintHex(250000, 8) +
        "01"
        "02"
        "03"
        "01"
        "04" +
        uintHex(5000000, 8) +
        "01"
        "04" +
        uintHex(6000000, 8) + "19" + "02" + "3c" + "46" + uintHex(120, 2) + uintHex(300, 2) + "64" + "82" +
        "64" + "a0" + "32" + "0f" + "28");

    // Fusion prices are keyed by classification and then tier; the transfer and convergence prices
    // below are keyed by tier alone.
    EXPECT_EQ(m_pStorage->getFusionGoldCost(1, 0), 1000u);
    EXPECT_EQ(m_pStorage->getFusionGoldCost(1, 1), 250000u);
    EXPECT_EQ(m_pStorage->getTransferCoreCost(2), 3);
    EXPECT_EQ(m_pStorage->getConvergenceFusionGoldCost(4), 5000000u);
    EXPECT_EQ(m_pStorage->getConvergenceTransferGoldCost(4), 6000000u);
    // The single values follow the tables with no keys, so their position alone gives the meaning:
    // hex 19 is 25, 02 is 2, 3c is 60 and 46 is 70. Only the two dust limits take two bytes, which
    // lets the maximum of 300 exceed 255.
    EXPECT_EQ(m_pStorage->getDustPerSliver(), 25);
    EXPECT_EQ(m_pStorage->getSliversPerDustConversion(), 2);
    EXPECT_EQ(m_pStorage->getSliversPerCore(), 60);
    EXPECT_EQ(m_pStorage->getDustLimitCostBase(), 70);
    EXPECT_EQ(m_pStorage->getCurrentDustLimit(), 120);
    EXPECT_EQ(m_pStorage->getMaximumDustLimit(), 300);
    // Hex a0 is 160, which has to be read as an unsigned byte; as a signed one it would be -96.
    EXPECT_EQ(m_pStorage->getConvergenceTransferDustCost(), 160);
    // The thirteenth and last value, hex 28. It comes out right only if all the fields before it
    // were read with their proper widths.
    EXPECT_EQ(m_pStorage->getImprovedTierLossChance(), 40);
}

TEST_F(ExaltationHandlersTest, ARefreshFillsTheOffersAndAlwaysOpensTheForge)
{
    // One fusion group of two swords, no convergence fusion, one transfer
    // group from a sword to an axe, none of convergence; dust limit 140.
    const std::string refresh = "87" + uintHex(1, 2) + "01" + uintHex(3264, 2) + uintHex(2, 2) +
        uintHex(0, 2) + "01" + uintHex(1, 2) + uintHex(3264, 2) + uintHex(1, 2) + uintHex(1, 2) +
        uintHex(3357, 2) + uintHex(1, 2) + "00" + uintHex(140, 2);
    // Created before the first delivery, because a spy counts only what is emitted after it
    // exists.
    QSignalSpy fusion(m_pStorage.get(), &TExaltationStorage::fusionGroupsChanged);
    m_Rig.deliver(refresh);
    m_Rig.deliver(refresh);
    EXPECT_EQ(fusion.count(), 1) << "the same offers say nothing";
    // The storage stays quiet on equal offers, but the action is published for each delivery. An
    // unchanged refresh can therefore still open the dialog.
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::RefreshExaltationForge,
            dravo::input::EGameActionType::RefreshExaltationForge }));
    ASSERT_EQ(m_pStorage->getFusionGroups().size(), 1u);
    // An entry holds the object type, the tier and the count. The message carries no tier byte
    // between 3264 and the count of 2, and the tier comes out as 0.
    EXPECT_EQ(m_pStorage->getFusionGroups()[0], (TExaltationStorage::TGroup { { 3264, 0, 2 } }));
    ASSERT_EQ(m_pStorage->getTransferGroups().size(), 1u);
    EXPECT_EQ(m_pStorage->getTransferGroups()[0].targets, (TExaltationStorage::TGroup { { 3357, 0, 1 } }));
    EXPECT_EQ(m_pStorage->getCurrentDustLimit(), 140);
}

TEST_F(ExaltationHandlersTest, TheHistoryNamesItsActionsAndKeepsTheServersDetails)
{
    // After the page, the page count and the number of entries, each entry is a four-byte time, a
    // kind byte, the text and a highlight byte. The kinds sent are 0, 4 and 7.
    m_Rig.deliver("88" + uintHex(1, 2) + uintHex(3, 2) + "03" + uintHex(1700000000, 4) + "00" +
        textHex("<b>Sword</b> tier 1") + "01" + uintHex(1700000001, 4) + "04" + textHex("x") + "00" +
        uintHex(1700000002, 4) + "07" + textHex("y") + "00");
    EXPECT_EQ(m_pStorage->getHistoryPage(), 1);
    EXPECT_EQ(m_pStorage->getHistoryPageCount(), 3);
    const auto &entries = m_pStorage->getHistoryEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].action, "exaltation_forge_fusion_tab_caption");
    EXPECT_EQ(entries[0].details, "<b>Sword</b> tier 1") << "kept as sent; the view shows it as text";
    EXPECT_TRUE(entries[0].highlighted);
    EXPECT_EQ(entries[1].action, "exaltation_forge_convergence_transfer_action_history_caption");
    // Kind 7 has no caption of its own. It gets a placeholder and the entry is kept, so one
    // unknown kind does not cost the player the rest of the page.
    EXPECT_EQ(entries[2].action, "dummy_unknown");
}

TEST_F(ExaltationHandlersTest, AResultBecomesTheResultDialogsActionAndAnUnknownBonusIsRefused)
{
    // A failed transfer of a sword of tier 2 into an axe, with a bonus byte.
    m_Rig.deliver("8a"
                  "01"
                  "00"
                  "00" +
        uintHex(3264, 2) + uintHex(3357, 2) + "02" + "05");
    // Stops the test if the action is missing or of another type, since the code below indexes
    // m_Actions and uses a cast that is not checked at run time.
    ASSERT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ShowExaltationResultDialog });
    const auto &value =
        std::static_pointer_cast<dravo::input::TGameActionShowExaltationResultDialog>(m_Actions[0])
            ->getValue();
    // The action carries its value as std::any, so the type named here must be exactly the one the
    // handler stored; any other throws std::bad_any_cast.
    const auto result = std::any_cast<TExaltationResultInfo>(value);
    EXPECT_FALSE(result.isFusion);
    EXPECT_FALSE(result.wasSuccessful);
    EXPECT_EQ(result.inputObjectTypeID, 3264);
    EXPECT_EQ(result.resultObjectTypeID, 3357);
    EXPECT_EQ(result.fusionBonus, FusionBonusEffectNoCoreCost);
    EXPECT_EQ(result.amount, 5);
    EXPECT_EQ(result.bonusObjectTypeID, 0) << "no bonus object";

    // Built by hand and passed straight to the handler, so that the exception reaches EXPECT_THROW
    // without passing through the queue's signal.
    dravo::protobuf::protocol::GameserverMessageExaltationResult unknown;
    unknown.set_value_5(10);
    EXPECT_THROW(m_pHandler->handleExaltationResultMessage(unknown), std::runtime_error);
    // Still only the action from the first result: the handler must refuse the bonus before it
    // publishes anything.
    EXPECT_EQ(m_Actions.size(), 1u);
}

TEST_F(ExaltationHandlersTest, TheServersCloseAndItsForgeMessagesBecomeActions)
{
    m_Rig.deliver("89");
    // The byte after ed tells whose dialog the message is for. The forge answers to hex 32 only,
    // so this one with 31 must leave no action behind.
    m_Rig.deliver("ed"
                  "31" +
        textHex("not mine"));
    m_Rig.deliver("ed"
                  "32" +
        textHex("The forge is cold."));
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::CloseExaltationForge,
            dravo::input::EGameActionType::ShowExaltationMessageDialog }));
    // Index 1 follows the close action directly, because the message for the other dialog added
    // nothing.
    EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionShowMessageDialog>(m_Actions[1])->getText(),
        "The forge is cold.");
}

// Kind 70 is dust, 71 slivers and 72 exalted cores; other kinds must leave the storage alone.
TEST_F(ExaltationHandlersTest, BalancesKeepTheirWidthAndOnlyTheirKinds)
{
    QSignalSpy changed(m_pStorage.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged);
    balance(71, 3);
    balance(71, 3);
    // The second, equal balance must not emit the signal again.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pStorage->getSliverBalance(), 3);
    // 70000 does not fit in 16 bits. Plain truncation would give 70000 - 65536 = 4464, so the
    // value has to be clamped before it is narrowed.
    balance(70, 70000);
    EXPECT_EQ(m_pStorage->getDustBalance(), 65535) << "kept as the most that fits, never 4,464";
    balance(72, 9);
    // Kind 1 is not a forge currency; were it taken for one, 500 could show up in place of the 9
    // checked below.
    balance(1, 500);
    EXPECT_EQ(m_pStorage->getExaltedCoreBalance(), 9);
}

TEST_F(ExaltationHandlersTest, TheForgesRequestsGoOutWithTheirExactBytes)
{
    using namespace dravo::input;
    // These three requests have no arguments, so each is just bf and an action byte, 02 to 04.
    m_pHandler->sendConvertDustToSlivers();
    m_pHandler->sendConvertSliversToCore();
    m_pHandler->sendIncreaseDustLimit();
    m_ActionHandler.handleGameAction(
        std::make_shared<TGameActionExaltationForgeFusion>(TForgeFusionData { 3264, 1, 3264, true, true }));
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionExaltationForgeConvergenceFusion>(
        TForgeConvergenceFusionData { 3264, 2, 3357 }));
    m_ActionHandler.handleGameAction(
        std::make_shared<TGameActionExaltationForgeTransfer>(TForgeTransferData { 3264, 2, 3357, 0 }));
    m_ActionHandler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ExaltationForgeHistoryFirstPage));
    // Numbers go out low byte first: 3264 is hex 0cc0 and is sent as c00c, 3357 is 0d1d and is
    // sent as 1d0d. In the first fusion, bf 00 00 is followed by the object, tier 01, the second
    // object and the two flags as 01 01. A convergence fusion keeps action byte 00 and sets the
    // next byte to 01, while a transfer has action byte 01. ElementsAre also checks the order and
    // that nothing else was sent.
    EXPECT_THAT(m_Rig.sentPayloads,
        testing::ElementsAre("bf02", "bf03", "bf04", "bf0000c00c01c00c0101", "bf0001c00c021d0d",
            "bf0100c00c021d0d", "c0000009"));
}

TEST_F(ExaltationHandlersTest, HistoryPagingStopsAtBothEndsAndClosingEmptiesTheOffers)
{
    using dravo::input::gameactions::TGameActionSimple;
    const auto page = [this](dravo::input::EGameActionType type) {
        m_ActionHandler.handleGameAction(std::make_shared<TGameActionSimple>(type));
    };
    // Pages count from 0, so page 2 of 3 is the last and a step forward has nowhere to go; page 0
    // below is the same limit for a step back.
    m_pStorage->setHistory(2, 3, {});
    page(dravo::input::EGameActionType::ExaltationForgeHistoryNextPage);
    m_pStorage->setHistory(0, 3, {});
    page(dravo::input::EGameActionType::ExaltationForgeHistoryPreviousPage);
    // Checked before the valid steps, so that a request sent at either end cannot be mistaken for
    // one of theirs.
    EXPECT_TRUE(m_Rig.sentPayloads.empty());
    page(dravo::input::EGameActionType::ExaltationForgeHistoryNextPage);
    // Moves the storage to page 1 by hand, as no server reply arrives here; the step back then
    // asks for page 0.
    m_pStorage->setHistory(1, 3, {});
    page(dravo::input::EGameActionType::ExaltationForgeHistoryPreviousPage);
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("c0010009", "c0000009"));

    // One group with a single entry: object 3264, tier 1, count 2. Both lists are filled alike so
    // that the close shows which of them it clears.
    m_pStorage->setFusionGroups({ { { 3264, 1, 2 } } });
    m_pStorage->setConvergenceFusionGroups({ { { 3264, 1, 2 } } });
    page(dravo::input::EGameActionType::ExaltationForgeClosed);
    EXPECT_TRUE(m_pStorage->getFusionGroups().empty());
    // Closing clears the plain fusion groups and sets the history page, 1 until now, back to 0,
    // but the convergence groups stay.
    EXPECT_FALSE(m_pStorage->getConvergenceFusionGroups().empty());
    EXPECT_EQ(m_pStorage->getHistoryPage(), 0);
    // A null action must be ignored; the check is simply that the call returns.
    m_ActionHandler.handleGameAction(nullptr);
}

} // namespace

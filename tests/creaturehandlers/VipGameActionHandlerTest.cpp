/*
 * Feeds VIP game actions to the handler and compares the two places where they show: the messages
 * in m_sent and the entries in the storage. The fixture wires four handler signals to the queue
 * methods of the same names, so an action runs from handleGameAction through a signal to bytes
 * that a test compares as hex. Handler and test share one storage object, which starts with one
 * VIP and one group.
 */
#include "creaturehandlers/gameactions/TVipGameActionHandler.h"
#include "creatures/vip/TVipStorage.h"
#include "inputhandling/ClientMessageWire.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::creatures::TVipData;
using dravo::creatures::TVipGameActionHandler;
using dravo::protocol::TProtocolMessageQueue;

class VipGameActionHandlerTest : public ClientMessageWireTest {
protected:
    VipGameActionHandlerTest()
    {
        using H = TVipGameActionHandler;
        using Q = TProtocolMessageQueue;
        wire(&m_handler, &H::sendAddBuddy, &Q::sendAddBuddy);
        wire(&m_handler, &H::sendRemoveBuddy, &Q::sendRemoveBuddy);
        wire(&m_handler, &H::sendEditBuddy, &Q::sendEditBuddy);
        wire(&m_handler, &H::sendBuddyGroup, &Q::sendBuddyGroup);
        m_pStorage->addOrUpdateVip(
            0x11, QStringLiteral("Ana"), QString(), 2, false, dravo::creatures::VipStateOnline, { 1 });
        m_pStorage->setGroups({ dravo::creatures::TVipGroupData { 7, QStringLiteral("Guild"), true } }, 0);
    }

    // Stands before m_handler because members are built in the order of declaration and the
    // handler takes this pointer when it is built.
    std::shared_ptr<dravo::creatures::TVipStorage> m_pStorage =
        std::make_shared<dravo::creatures::TVipStorage>();
    TVipGameActionHandler m_handler { m_pStorage };
};

TEST_F(VipGameActionHandlerTest, AddingSendsTheNameAndLeavesTheListToTheServer)
{
    m_handler.handleGameAction(std::make_shared<TGameActionAddNewVip>(QStringLiteral("Bo")));
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("dc 0200 426f") });
    EXPECT_EQ(m_pStorage->getVipCount(), 1u);
}

TEST_F(VipGameActionHandlerTest, RemovingAKnownVipDropsItBeforeTheMessageGoes)
{
    bool removedFirst = false;
    // The lambda runs while the signal is being emitted, so it sees the storage as it is at that
    // moment. An id that is no longer there reads back with characterID 0.
    QObject::connect(&m_handler, &TVipGameActionHandler::sendRemoveBuddy,
        [&] { removedFirst = m_pStorage->getVipData(0x11).characterID == 0; });
    m_handler.handleGameAction(std::make_shared<TGameActionRemoveVip>(QStringLiteral("Nobody")));
    EXPECT_TRUE(m_sent.empty());
    m_handler.handleGameAction(std::make_shared<TGameActionRemoveVip>(QStringLiteral("Ana")));
    EXPECT_TRUE(removedFirst);
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("dd 11000000") });
}

TEST_F(VipGameActionHandlerTest, AnEditKeepsTheServersStateAndNeverSendsTheName)
{
    TVipEntryData edited { 0x11, QStringLiteral("Ana"), QStringLiteral("hi"), 4, true,
        dravo::creatures::VipStateOffline, { 1, 7 } };
    m_handler.handleGameAction(std::make_shared<TGameActionRequestVipDataUpdate>(edited));
    const TVipData stored = m_pStorage->getVipData(0x11);
    EXPECT_EQ(stored.state, dravo::creatures::VipStateOnline);
    EXPECT_EQ(stored.description, QStringLiteral("hi"));
    // Id 0x11 in four bytes, low byte first, length 2 and "hi", the value 4, 01 for the flag, then
    // two groups: 1 and 7.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("de 11000000 0200 6869 04000000 01 02 01 07") });
}

TEST_F(VipGameActionHandlerTest, AnEditOfAnUnknownVipStoresTheActionsStateAndNoGroups)
{
    TVipEntryData edited { 0x22, QStringLiteral("Bo"), QString(), 0, false, dravo::creatures::VipStatePending,
        {} };
    m_handler.handleGameAction(std::make_shared<TGameActionRequestVipDataUpdate>(edited));
    // No stored entry exists whose state could be kept, so the action's own state goes in.
    EXPECT_EQ(m_pStorage->getVipData(0x22).state, dravo::creatures::VipStatePending);
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("de 22000000 0000 00000000 00 00") });
}

TEST_F(VipGameActionHandlerTest, GroupsAreAddedRenamedAndRemovedByTheirId)
{
    m_handler.handleGameAction(std::make_shared<TGameActionAddNewVipGroup>(QStringLiteral("Bo")));
    m_handler.handleGameAction(std::make_shared<TGameActionRequestVipGroupUpdate>(
        TVipGroupUpdateData { 7, QStringLiteral("Team"), 1 }));
    // Finds id 7 by the old name, which works only because the rename above has not touched the
    // storage.
    m_handler.handleGameAction(std::make_shared<TGameActionRemoveVipGroup>(QStringLiteral("Guild")));
    // A name that no group has gives the empty group's id.
    m_handler.handleGameAction(std::make_shared<TGameActionRemoveVipGroup>(QStringLiteral("Nobody")));
    // The byte after df tells adding (01), renaming (02) and removing (03) apart. An unknown group
    // name still sends a message, with ff as the id, whereas removing an unknown VIP sends none.
    EXPECT_EQ(m_sent,
        (std::vector<std::string> {
            hex("df 01 0200 426f"), hex("df 02 07 0400 5465616d"), hex("df 03 07"), hex("df 03 ff") }));
    // Renaming waits for the server's answer.
    EXPECT_EQ(m_pStorage->getGroupByName(QStringLiteral("Guild")).groupID, 7);
}

} // namespace
} // namespace inputhandling

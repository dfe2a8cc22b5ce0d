/*
 * Checks how the unjustified points handler copies server messages into its storage and how often
 * the storage signals a change. Each test sets up a storage, a handler over it and a signal spy,
 * passes protobuf messages straight to the handler and then reads the getters.
 */
#include "creatures/unjustifiedpoints/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"
#include "proto/CreatureMessages.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TUnjustifiedPointsProtocolMessageHandler;
using dravo::creatures::TUnjustifiedPointsStorage;

TEST(UnjustifiedPointsTest, StoresTheThreeWindowsCutToBytesAndAnAbsentWindowAsNothing)
{
    auto pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler(pStorage);
    QSignalSpy changed(pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);

    dravo::protobuf::protocol::GameserverMessageUnjustifiedPoints message;
    message.mutable_points_1()->set_first_value(45);
    message.mutable_points_1()->set_second_value(3);
    // The stored value keeps the low byte: 256 + 90 = 346 must read back as 90. The second window
    // is not set at all, so both weekly values must be 0.
    message.mutable_points_3()->set_first_value(256 + 90);
    message.mutable_points_3()->set_second_value(7);
    message.set_last_value(12);
    handler.handleUnjustifiedPoints(message);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pStorage->getProgressDay(), 45);
    EXPECT_EQ(pStorage->getKillsToNextSkullDay(), 3);
    EXPECT_EQ(pStorage->getProgressWeek(), 0);
    EXPECT_EQ(pStorage->getKillsToNextSkullWeek(), 0);
    EXPECT_EQ(pStorage->getProgressMonth(), 90);
    EXPECT_EQ(pStorage->getKillsToNextSkullMonth(), 7);
    EXPECT_EQ(pStorage->getSkullDuration(), 12);

    // The same values again are announced again.
    handler.handleUnjustifiedPoints(message);
    EXPECT_EQ(changed.count(), 2);
}

TEST(UnjustifiedPointsTest, PvpSituationsAreCountedApart)
{
    auto pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler(pStorage);
    QSignalSpy changed(pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    dravo::protobuf::protocol::GameserverMessagePvpSituations message;
    message.set_situation_count(2);
    // Two equal messages give two signals. The situation count has its own field, so the daily
    // progress keeps its initial 0.
    handler.handlePvpSituations(message);
    handler.handlePvpSituations(message);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(pStorage->getOpenPvpSituationCount(), 2);
    EXPECT_EQ(pStorage->getProgressDay(), 0);
}

} // namespace

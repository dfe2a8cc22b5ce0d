/*
 * Translates the server's unjustified-points and PvP-situation messages into calls on the shared
 * storage, which then tells its listeners. It holds no state besides the storage, which must not
 * be null when a message arrives.
 */
#include "creatures/unjustifiedpoints/TUnjustifiedPointsProtocolMessageHandler.h"

#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"
#include "proto/CreatureMessages.pb.h"

namespace dravo::creatures {

namespace {

std::uint8_t lowByte(std::uint32_t value)
{
    // Keeps the value modulo 256: 300 becomes 44.
    return static_cast<std::uint8_t>(value);
}

} // namespace

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const dravo::protobuf::protocol::GameserverMessageUnjustifiedPoints &UnjustifiedPointsMessage)
{
    // The windows are day, week and month in this order. Protobuf returns a default instance for
    // an absent one, so no presence check is needed here.
    const auto &day = UnjustifiedPointsMessage.points_1();
    const auto &week = UnjustifiedPointsMessage.points_2();
    const auto &month = UnjustifiedPointsMessage.points_3();
    m_pStorage->setUnjustifiedPoints(lowByte(day.first_value()), lowByte(day.second_value()),
        lowByte(week.first_value()), lowByte(week.second_value()), lowByte(month.first_value()),
        lowByte(month.second_value()), lowByte(UnjustifiedPointsMessage.last_value()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const dravo::protobuf::protocol::GameserverMessagePvpSituations &PvpSituationsMessage)
{
    m_pStorage->setOpenPvpSituationCount(lowByte(PvpSituationsMessage.situation_count()));
}

} // namespace dravo::creatures

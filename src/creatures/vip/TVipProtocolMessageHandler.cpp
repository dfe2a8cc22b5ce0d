/*
 * Turns the server's protobuf VIP messages into calls on the shared storage, which keeps the data
 * and tells the rest of the client. Fields are narrowed or converted here, and a status outside
 * the known range throws inside the catching wrapper of the handler concerned.
 */
#include "creatures/vip/TVipProtocolMessageHandler.h"

#include "creatures/vip/TVipStorage.h"
#include "proto/SocialMessages.pb.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <stdexcept>

namespace dravo::creatures {

namespace {

EVipState vipStateFromBuddyStatus(std::int32_t status)
{
    // The check relies on the states running without gaps from 0 to 5: status 6 throws. A state
    // added at the end must move the upper bound.
    if (status < VipStateOffline || status > VipStateLoggedOut)
        throw std::runtime_error(
            QStringLiteral("EBuddyStatus %1 couldn't be converted").arg(status).toStdString());
    return static_cast<EVipState>(status);
}

} // namespace

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(
    const dravo::protobuf::protocol::GameserverMessageBuddyData &BuddyDataMessage)
{
    dravo::shared::handleCatchingExceptions("handleBuddyData", [&] {
        const protobuf::protocol::BuddyInfo &buddy = BuddyDataMessage.buddy();
        std::vector<std::int8_t> groupIDs;
        groupIDs.reserve(static_cast<std::size_t>(buddy.group_ids_size()));
        // Ids above 127 turn negative: 200 is kept as -56. The group map is keyed by the unsigned
        // value, so a lookup has to cast back to std::uint8_t.
        for (const std::uint32_t groupID : buddy.group_ids())
            groupIDs.push_back(static_cast<std::int8_t>(groupID));
        // Converted before the storage is touched, so a throw leaves the old entry as it was.
        const EVipState state = vipStateFromBuddyStatus(buddy.status());
        m_pVipStorage->addOrUpdateVip(buddy.buddy_id(), QString::fromStdString(buddy.name()),
            QString::fromStdString(buddy.description()), static_cast<std::uint8_t>(buddy.icon_id()),
            buddy.notify(), state, groupIDs);
    });
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const dravo::protobuf::protocol::GameserverMessageBuddyStatusChange &BuddyStatusChangeMessage)
{
    dravo::shared::handleCatchingExceptions("handleBuddyStatusChange", [&] {
        const protobuf::protocol::BuddyInfo &buddy = BuddyStatusChangeMessage.buddy();
        m_pVipStorage->setVipState(buddy.buddy_id(), vipStateFromBuddyStatus(buddy.status()));
    });
}

void TVipProtocolMessageHandler::handleBuddyGroupData(
    const dravo::protobuf::protocol::GameserverMessageBuddyGroupData &BuddyGroupData)
{
    std::vector<TVipGroupData> groups;
    groups.reserve(static_cast<std::size_t>(BuddyGroupData.groups_size()));
    for (const protobuf::protocol::BuddyGroupInfo &info : BuddyGroupData.groups())
        groups.push_back({ static_cast<std::uint8_t>(info.group_id()), QString::fromStdString(info.name()),
            info.group_flag() });
    // The storage replaces its whole group list with this one, so a message without groups empties
    // it.
    m_pVipStorage->setGroups(groups, BuddyGroupData.group_value_2());
}

} // namespace dravo::creatures

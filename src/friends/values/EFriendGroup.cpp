#include "friends/values/EFriendGroup.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace dravo::friends {

namespace {

using TGroupRow = std::pair<EFriendGroup, std::int32_t>;

constexpr std::array<TGroupRow, 4> kProtocolGroups { {
    { EFriendGroup::NoFriend, 0 },
    { EFriendGroup::Contact, 1 },
    { EFriendGroup::Friend, 2 },
    { EFriendGroup::CloseFriend, 3 },
} };

// The groups a friend may be put in are the rows after NoFriend.
constexpr std::size_t kFirstFriendshipRow = 1;

std::int32_t protocolValueOf(EFriendGroup group, std::size_t firstRow)
{
    for (std::size_t row = firstRow; row < kProtocolGroups.size(); ++row) {
        if (kProtocolGroups[row].first == group)
            return kProtocolGroups[row].second;
    }
    throw std::runtime_error("unhandled enum value");
}

} // namespace

EFriendGroup friendGroupFromProtocol(std::int32_t value)
{
    for (const TGroupRow &row : kProtocolGroups) {
        if (row.second == value)
            return row.first;
    }
    throw std::runtime_error("unhandled enum value");
}

std::int32_t friendGroupToProtocol(EFriendGroup group)
{
    return protocolValueOf(group, 0);
}

std::int32_t friendshipGroupToProtocol(EFriendGroup group)
{
    return protocolValueOf(group, kFirstFriendshipRow);
}

} // namespace dravo::friends

#pragma once

#include <cstdint>

namespace dravo::friends {

// The circle of friends an account is in; everybody else is NoFriend.
enum class EFriendGroup : std::int32_t {
    NoFriend = 0,
    Contact = 1,
    Friend = 2,
    CloseFriend = 3,
};

// The group of a wire value 0..3; std::runtime_error "unhandled enum value" otherwise.
EFriendGroup friendGroupFromProtocol(std::int32_t value);
// The wire value of any group, NoFriend included, as the visibility settings send it.
std::int32_t friendGroupToProtocol(EFriendGroup group);
// The wire value of a group a friend can be put in: accepting an invitation
// or moving a friend never names NoFriend, so that and anything else throws
// std::runtime_error "unhandled enum value".
std::int32_t friendshipGroupToProtocol(EFriendGroup group);

} // namespace dravo::friends

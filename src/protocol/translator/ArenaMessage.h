#pragma once

#include <google/protobuf/arena.h>
#include <memory>

namespace dravo::protocol {

// A translated message with everything in it in one arena, which the
// message's owners keep alive. A full map of a few thousand fields is then a
// handful of block allocations instead of one for every field and thing, and
// it goes away in one piece. No code hands parts of a message over to another
// owner (release_ or set_allocated_), which is what an arena would change.
// Blocks grow from the default first one up to 64 KiB rather than 8 KiB: a
// full map of a few thousand fields then takes about thirty allocations
// instead of two hundred and twenty, and a small message still takes one.
inline google::protobuf::ArenaOptions translatedMessageArenaOptions()
{
    google::protobuf::ArenaOptions options;
    options.max_block_size = 64 * 1024;
    return options;
}

template<typename TMessage>
std::shared_ptr<TMessage> makeArenaMessage()
{
    struct TArenaOwnedMessage {
        google::protobuf::Arena arena { translatedMessageArenaOptions() };
        TMessage *pMessage = google::protobuf::Arena::CreateMessage<TMessage>(&arena);
    };
    auto pOwner = std::make_shared<TArenaOwnedMessage>();
    return std::shared_ptr<TMessage>(pOwner, pOwner->pMessage);
}

} // namespace dravo::protocol

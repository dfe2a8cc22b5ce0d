#pragma once

#include <cstdint>

namespace dravo::protocol {

// Intervals of the queue's two delivery timers in milliseconds; 0 delivers a
// message inside the call that enqueues it. A larger value simulates a slow
// server or client.
struct TProtocolMessageQueueConfiguration {
    std::uint64_t simulatedGameserverLag = 0;
    std::uint64_t simulatedGameclientLag = 0;
};

} // namespace dravo::protocol

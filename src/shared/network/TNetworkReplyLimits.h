#pragma once

#include <QtGlobal>

#include <chrono>

namespace shared {

// Bounds of every web request: a server that stops sending, or sends without
// end, must neither hang a request forever nor fill the memory.
struct TNetworkReplyLimits {
    // The longest time without any bytes moving in either direction.
    std::chrono::milliseconds transferTimeout { 30000 };
    // The largest reply body accepted, announced or received.
    qint64 maximumReplySize = 32 * 1024 * 1024;
};

} // namespace shared

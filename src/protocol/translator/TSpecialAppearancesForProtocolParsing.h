#pragma once

#include <cstdint>
#include <unordered_set>

namespace dravo::protocol {

// The object type ids whose wire form carries extra bytes after the id, in
// the order the translator tests them. Filled from the appearance flags of
// the loaded appearance data; empty while none is loaded.
struct TSpecialAppearancesForProtocolParsing {
    using TIdSet = std::unordered_set<std::uint16_t>;

    TIdSet cumulative;
    TIdSet liquid;
    TIdSet container;
    TIdSet showOffSocket;
    TIdSet upgradeable;
    TIdSet wearout;
    TIdSet expire;
    TIdSet expireStop;
    TIdSet decoItemKit;
};

} // namespace dravo::protocol

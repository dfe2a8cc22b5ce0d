#pragma once

#include <array>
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

    // Every set above, for what needs the ids of all kinds at once.
    std::array<const TIdSet *, 9> all() const
    {
        return { &cumulative, &liquid, &container, &showOffSocket, &upgradeable, &wearout, &expire,
            &expireStop, &decoItemKit };
    }
};

} // namespace dravo::protocol

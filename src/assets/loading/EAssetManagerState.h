#pragma once

#include <cstdint>

namespace dravo::assets {

// The numbers are not the order in time: prioritized assets (3) load before the rest (2).
enum EAssetManagerState : std::int32_t {
    INITIAL = 0,
    LOADING_CATALOGS = 1,
    LOADING_ASSETS = 2,
    LOADING_PRIORITIZED_ASSETS = 3,
    COMPLETE = 4,
};

} // namespace dravo::assets

#pragma once

#include <QString>

#include <cstdint>

namespace dravo::store {

// Where the store opens. Dialogs all over the client make one for their
// open-store actions, so the record stands with the game actions; what the
// fields mean to the server is the store's business.
struct TStoreOpenParameters {
    // 0 no target, 1 a category type, 2 a category by name, 3 an offer type,
    // 4 an offer id, 5 a search.
    std::int32_t openAction = 0;
    std::int32_t categoryType = -1;
    QString categoryOrSearchText;
    QString filterName;
    std::int32_t offerType = -1;
    std::uint32_t offerID = 0;
    std::int32_t openContext = 0;
    std::int32_t openSource = 0;
};

} // namespace dravo::store

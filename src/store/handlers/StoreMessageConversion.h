#pragma once

#include "store/values/StoreRecords.h"

namespace dravo::protobuf::protocol {
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class StoreOffer;
class StoreOpenParameters;
class StoreVisualisation;
} // namespace dravo::protobuf::protocol

namespace dravo::store {

// Conversions of the store messages' parts into the store's records. Each
// checks the values it reads and throws when the server sent one the client
// does not know; see the handler for which exception stands for what.

TStoreVisualisation convertStoreVisualisation(
    const dravo::protobuf::protocol::StoreVisualisation &visualisation);
EStoreCurrency convertStoreCurrency(std::int32_t value);
TStoreOpenParameters convertStoreOpenParameters(
    const dravo::protobuf::protocol::StoreOpenParameters &parameters);
TStoreOffer convertStoreOffer(
    const dravo::protobuf::protocol::StoreOffer &offer, const std::vector<QString> &disableReasons);
EStoreHighlightState convertStoreHighlightState(std::int32_t value);
EStoreSortOrder convertStoreSortOrder(std::int32_t value);
TStoreTransactionDetails convertStoreTransactionDetails(
    const dravo::protobuf::protocol::GameserverMessageTransactionDetails &message);
TStoreTransactionHistory convertStoreTransactionHistory(
    const dravo::protobuf::protocol::GameserverMessageTransactionHistory &message);

} // namespace dravo::store

#pragma once

#include "proto/TradeMessages.pb.h"

#include <cstdint>

namespace dravo::test {

// Adds a trader's ware to the offer message as the server writes it.
inline void addNPCTradeWare(protobuf::protocol::GameserverMessageNPCOffer &message, std::uint16_t typeId,
    const char *name, std::uint32_t weight, std::uint32_t buyPrice, std::uint32_t sellPrice)
{
    protobuf::protocol::NPCOffer *pOffer = message.add_offers();
    pOffer->mutable_object()->set_type_id(typeId);
    pOffer->set_text_2(name);
    pOffer->set_value_3(weight);
    pOffer->set_value_5(buyPrice);
    pOffer->set_value_4(sellPrice);
}

} // namespace dravo::test

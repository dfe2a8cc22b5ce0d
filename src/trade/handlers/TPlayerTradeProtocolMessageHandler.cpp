#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"

#include <stdexcept>

namespace dravo::trade {

void TPlayerTradeProtocolMessageHandler::lookTrade(std::uint32_t slotIndex, int side)
{
    if (side != 0 && side != 1)
        throw std::runtime_error("unhandled enum value");
    dravo::protobuf::protocol::GameclientMessageLookTrade message;
    message.set_offer_side(side);
    message.set_index(slotIndex);
    emit sendLookTrade(message);
}

} // namespace dravo::trade

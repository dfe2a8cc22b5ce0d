#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"

#include "proto/RewardMessages.pb.h"

namespace dravo::dailyreward {

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const dravo::protobuf::protocol::GameserverMessageRestingAreaState &message)
{
    emit restingAreaStateChanged(
        message.in_resting_area(), message.has_bonus(), QString::fromStdString(message.bonus_text()));
}

} // namespace dravo::dailyreward

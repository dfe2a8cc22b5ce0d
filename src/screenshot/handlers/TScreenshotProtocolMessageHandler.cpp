#include "screenshot/handlers/TScreenshotProtocolMessageHandler.h"

#include "input/gameactions/TGameActionValue.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "screenshot/EScreenshotReason.h"

#include <stdexcept>

namespace dravo::screenshot {

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const dravo::protobuf::protocol::GameserverMessageScreenshotEvent &ScreenshotEventMessage)
{
    // The server's event types are the first reasons, one to one.
    const std::int32_t event = ScreenshotEventMessage.event();
    if (event < static_cast<std::int32_t>(EScreenshotReason::Achievement) ||
        event > static_cast<std::int32_t>(EScreenshotReason::GiftOfLife))
        throw std::runtime_error("unhandled enum value");
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(event));
}

} // namespace dravo::screenshot

/*
 * Checks the event number of a server message against the first screenshot reasons and, when it is
 * one of them, publishes it as a game action.
 */
#include "screenshot/handlers/TScreenshotProtocolMessageHandler.h"

#include "input/gameactions/TGameActionValue.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "screenshot/EScreenshotReason.h"
#include "shared/valuetypes/CheckedEnum.h"

namespace dravo::screenshot {

void TScreenshotProtocolMessageHandler::handleScreenshotEventMessage(
    const dravo::protobuf::protocol::GameserverMessageScreenshotEvent &ScreenshotEventMessage)
{
    // The server's event types are the first reasons, one to one.
    const EScreenshotReason event = shared::checkedEnum(
        ScreenshotEventMessage.event(), EScreenshotReason::Achievement, EScreenshotReason::GiftOfLife);
    // An unknown event does not get here, because checkedEnum() throws first; the action carries
    // the reason as a number.
    emit publishGameAction(
        std::make_shared<input::TGameActionTakeAutomaticScreenshot>(static_cast<std::int32_t>(event)));
}

} // namespace dravo::screenshot

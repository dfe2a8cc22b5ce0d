/*
 * Checks the number of a tutorial hint from the server and publishes the game actions that show
 * it.
 */
#include "tutorial/handlers/TTutorialProtocolMessageHandler.h"

#include "input/gameactions/TGameActionValue.h"
#include "proto/MiscellaneousMessages.pb.h"

namespace dravo::tutorial {

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const dravo::protobuf::protocol::GameserverMessageTutorialHint &message)
{
    const std::uint32_t hintID = message.hint_id();
    // Numbers outside 1 to LastHintID are dropped silently.
    if (hintID < 1 || hintID > LastHintID)
        return;
    // Hint 7 publishes the minimap tiles and then the hint; hint 6 publishes just the hint.
    if (hintID >= FirstMainlandHintID)
        emit publishGameAction(std::make_shared<input::TGameActionLoadDefaultMinimapTilesFromResources>(
            QStringLiteral(":/minimap/default")));
    emit publishGameAction(
        std::make_shared<input::TGameActionShowTutorialHint>(static_cast<std::int32_t>(hintID)));
}

} // namespace dravo::tutorial

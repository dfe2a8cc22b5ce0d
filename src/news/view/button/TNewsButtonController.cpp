/*
 * Turns news messages from the game session into a highlighted button, and clicks into an action
 * that opens the news dialog. The pending news type lasts as long as the highlight: a message sets
 * both, and a click or the timer's end clears both.
 */
#include "news/view/button/TNewsButtonController.h"

#include "game/IGameSession.h"
#include "input/gameactions/TGameActionValue.h"
#include "news/handlers/TNewsProtocolMessageHandler.h"

#include <utility>

namespace dravo::news {

TNewsButtonController::TNewsButtonController(int highlightMilliseconds)
    : m_HighlightTimer(highlightMilliseconds)
{
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TNewsButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        &TNewsButtonController::onHighlightNewsButtonEnds);
}

void TNewsButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getNewsProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &TNewsProtocolMessageHandler::showGameNewsMessage, this,
            &TNewsButtonController::onShowGameNewsMessage));
}

void TNewsButtonController::onShowGameNewsMessage(ENewsType NewsType, bool NotificationOnly)
{
    // Set before the button is opened below, which publishes this value. REGULAR news only lights
    // the button, whatever NotificationOnly says.
    m_PendingNewsType = static_cast<std::int32_t>(NewsType);
    m_HighlightTimer.start(false);
    if (!NotificationOnly && NewsType != ENewsType::REGULAR)
        onOpenNewsButtonClicked();
}

void TNewsButtonController::onOpenNewsButtonClicked()
{
    // Published before endHighlight resets the type to 0. An unlit button sends 0, which opens the
    // dialog without choosing an entry.
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(m_PendingNewsType));
    endHighlight();
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    endHighlight();
}

void TNewsButtonController::endHighlight()
{
    m_HighlightTimer.stop(false);
    m_PendingNewsType = 0;
}

} // namespace dravo::news

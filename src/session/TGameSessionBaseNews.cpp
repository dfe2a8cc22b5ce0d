// The session's wiring of the news: the server's pointers to news and the
// login value to the handler, and the read marks to the queue.
#include "news/handlers/TNewsProtocolMessageHandler.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "session/TGameSessionBase.h"

namespace dravo::game {

void TGameSessionBase::connectNewsHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using News = news::TNewsProtocolMessageHandler;
    const auto &pNews = m_pNewsProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedShowGameNewsMessage, pNews, &News::handleShowGameNewsMessage);
    connectServerMessageHandler(&Queue::receivedLoginSuccessMessage, pNews, &News::handleLoginSuccessMessage);
    connect(pNews.get(), &News::sendMarkGameNewsAsRead, m_pProtocolMessageQueue.get(),
        &Queue::sendMarkGameNewsAsRead);
}

} // namespace dravo::game

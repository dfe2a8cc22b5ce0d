// The server's pointers to news: the world announces them when a test asks,
// as a real server does after a login or a game event.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

void TScriptedWorld::announceGameNews(quint32 newsType, bool notificationOnly)
{
    sendToClient([=](TWriter &writer) { writer.showGameNews(newsType, notificationOnly); });
}

} // namespace dravo::testserver

// The news the server points the client to.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

constexpr quint8 ShowGameNews = 152;

} // namespace

void TServerMessageWriter::showGameNews(quint32 newsType, bool notificationOnly)
{
    u8(ShowGameNews);
    u32(newsType);
    u8(notificationOnly ? 1 : 0);
}

} // namespace dravo::testserver

/*
 * Links the game server's news messages to the news storage and to signals. A login message passes
 * a value to the storage, a show-news message becomes a signal if its type is accepted, and a read
 * entry becomes an outgoing message.
 */
#include "news/handlers/TNewsProtocolMessageHandler.h"

#include "news/storage/TNewsStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "proto/SessionMessages.pb.h"

#include <utility>

namespace dravo::news {

namespace pp = dravo::protobuf::protocol;

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler()
{
    qRegisterMetaType<ENewsType>();
}

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

// Until a storage is set, login values are dropped and only regular news is announced.
void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage)
{
    m_pNewsStorage = std::move(pNewsStorage);
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    const pp::GameserverMessageLoginSuccess &LoginSuccessMessage)
{
    if (m_pNewsStorage)
        m_pNewsStorage->setLoginValue(LoginSuccessMessage.unused_value());
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    const pp::GameserverMessageShowGameNews &ShowGameNewsMessage)
{
    const std::uint32_t type = ShowGameNewsMessage.value_1();
    const bool notificationOnly = ShowGameNewsMessage.flag_2();
    if (type == static_cast<std::uint32_t>(ENewsType::REGULAR)) {
        emit showGameNewsMessage(ENewsType::REGULAR, notificationOnly);
        return;
    }
    // The range check comes before the cast and relies on RETURNER being the highest type: 3 is
    // looked up in the storage, 4 is dropped.
    if (type > static_cast<std::uint32_t>(ENewsType::RETURNER) || !m_pNewsStorage)
        return;
    const auto newsType = static_cast<ENewsType>(type);
    if (m_pNewsStorage->findEntryOfType(newsType))
        emit showGameNewsMessage(newsType, notificationOnly);
}

void TNewsProtocolMessageHandler::onMarkGameNewsAsRead(TNewsEntryID NewsEntryID, bool NewsSelectedActively)
{
    pp::GameclientMessageMarkGameNewsAsRead message;
    message.set_news_id(NewsEntryID);
    message.set_flag_2(NewsSelectedActively);
    emit sendMarkGameNewsAsRead(message);
}

} // namespace dravo::news

#pragma once

#include "news/storage/NewsTypes.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageMarkGameNewsAsRead;
class GameserverMessageLoginSuccess;
class GameserverMessageShowGameNews;
} // namespace dravo::protobuf::protocol

namespace dravo::news {

class TNewsStorage;

// Turns the server's pointers to news into signals for the news button and
// tells the server which entries the player has read.
class TNewsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TNewsProtocolMessageHandler();
    ~TNewsProtocolMessageHandler() override;

    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage);
    virtual void onMarkGameNewsAsRead(dravo::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);

public slots:
    void handleLoginSuccessMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginSuccess &LoginSuccessMessage);
    // A type other than regular news counts only when an entry of it is stored.
    void handleShowGameNewsMessage(
        const dravo::protobuf::protocol::GameserverMessageShowGameNews &ShowGameNewsMessage);

signals:
    void sendMarkGameNewsAsRead(
        const dravo::protobuf::protocol::GameclientMessageMarkGameNewsAsRead &MarkGameNewsAsReadMessage);
    void showGameNewsMessage(dravo::news::ENewsType NewsType, bool NotificationOnly);

private:
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
};

} // namespace dravo::news

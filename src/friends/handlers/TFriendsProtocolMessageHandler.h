#pragma once

#include <QObject>

#include <memory>

namespace dravo::friends {

class TFriendsStorage;

// Turns the server's friend system data into the friends storage.
class TFriendsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage)
        : m_pFriendsStorage(std::move(pFriendsStorage))
    {
    }

private:
    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

} // namespace dravo::friends

#pragma once

#include <QObject>

#include <memory>

namespace dravo::friends {

// The friend invitations sent and received.
class TFriendsInviteStorage : public QObject {
    Q_OBJECT

public:
    TFriendsInviteStorage() = default;
};

} // namespace dravo::friends

#pragma once

#include <QObject>

#include <memory>

namespace dravo::friends {

// The friends of the account.
class TFriendsFriendListStorage : public QObject {
    Q_OBJECT

public:
    TFriendsFriendListStorage() = default;
};

} // namespace dravo::friends

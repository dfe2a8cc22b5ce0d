#pragma once

#include <QObject>

#include <memory>

namespace dravo::friends {

// The result of the last search for an account.
class TFriendsAccountSearchStorage : public QObject {
    Q_OBJECT

public:
    TFriendsAccountSearchStorage() = default;
};

} // namespace dravo::friends

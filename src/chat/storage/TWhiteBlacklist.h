#pragma once

#include <QObject>

#include <memory>

namespace dravo::chat {

// The chat partners whose messages the player lets through or keeps out, shared by every session.
class TWhiteBlacklist : public QObject {
    Q_OBJECT

public:
    TWhiteBlacklist() = default;
};

} // namespace dravo::chat

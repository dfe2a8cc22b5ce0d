#pragma once

#include <QObject>

#include <memory>

namespace dravo::news {

// Turns the server's game news into news for the player.
class TNewsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TNewsProtocolMessageHandler() = default;
};

} // namespace dravo::news

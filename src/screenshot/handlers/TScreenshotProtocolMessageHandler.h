#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::screenshot {

// Takes the screenshots the server's events ask for.
class TScreenshotProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TScreenshotProtocolMessageHandler() = default;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::screenshot

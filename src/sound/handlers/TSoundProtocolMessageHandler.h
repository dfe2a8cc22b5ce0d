#pragma once

#include <QObject>

#include <memory>

namespace dravo::sound {

class TSoundController;

// Turns the server's sound triggers into sounds to play.
class TSoundProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController)
        : m_pSoundController(std::move(pSoundController))
    {
    }

private:
    std::shared_ptr<TSoundController> m_pSoundController;
};

} // namespace dravo::sound

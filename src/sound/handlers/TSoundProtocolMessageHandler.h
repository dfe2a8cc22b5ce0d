#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageSoundTrigger;
}

namespace dravo::sound {

class TSoundController;

// Applies the server's sound triggers: ambience streams, music templates and
// single numeric sound effects.
class TSoundProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController);
    ~TSoundProtocolMessageHandler() override;

public slots:
    void handleSoundTriggerMessage(
        const dravo::protobuf::protocol::GameserverMessageSoundTrigger &SoundTriggerMessage);

private:
    std::shared_ptr<TSoundController> m_pSoundController;
};

} // namespace dravo::sound

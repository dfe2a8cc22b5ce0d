/*
 * Declares the request side of gathering loot: callers pass two contexts and the finished message
 * comes out of a signal, so the code that sends it needs to know only that signal.
 */
#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageGatherAll;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::input {

class IGameActionContext;

// Asks the server to gather the shared loot of a reward chest.
class TGatherAllProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TGatherAllProtocolMessageHandler(
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper);
    ~TGatherAllProtocolMessageHandler() override;

    virtual void requestGatherAll(
        std::shared_ptr<IGameActionContext> pLocation, std::shared_ptr<IGameActionContext> pObject);

signals:
    // The message is a local of requestGatherAll, so a directly connected slot must copy whatever
    // it needs after returning.
    void sendGatherAll(const dravo::protobuf::protocol::GameclientMessageGatherAll &Message);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

} // namespace dravo::input

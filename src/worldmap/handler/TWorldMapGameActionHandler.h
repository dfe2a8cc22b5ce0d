#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::input {
class TGameActionMoveObject;
}

namespace dravo::protobuf::protocol {
class GameclientMessageMoveObject;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::worldmap {

// Turns moves of an object onto a map field into the client message that asks
// the server to move it. Moves to containers or the inventory are handled
// where those live.
class TWorldMapGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TWorldMapGameActionHandler() override;

signals:
    void sendMoveObject(const dravo::protobuf::protocol::GameclientMessageMoveObject &MoveObjectMessage);

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    virtual void handleMoveObjectGameAction(
        std::shared_ptr<dravo::input::TGameActionMoveObject> pGameActionMoveObject);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace dravo::worldmap

#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageUpdateLocateOptions;
class GameserverMessageLocateSuppressed;
class GameserverMessageUpdateLocateOptions;
} // namespace dravo::protobuf::protocol

namespace dravo::locateoptions {

class TLocateOptionsStorage;
struct TLocateOptionFlags;
struct TLocateWhitelistChanges;

// Applies the server's locate options to the storage (the flags as they are,
// the names as changes), tells the chat when someone's locate spell was
// suppressed, and sends the client's update.
class TLocateOptionsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TLocateOptionsProtocolMessageHandler(
        std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage);

    virtual void sendUpdateLocateOptions(
        const TLocateOptionFlags &flags, const TLocateWhitelistChanges &changes);

signals:
    void sendSetLocateOptions(
        const dravo::protobuf::protocol::GameclientMessageUpdateLocateOptions &UpdateLocateOptionsMessage);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleLocateSuppressedMessage(
        const dravo::protobuf::protocol::GameserverMessageLocateSuppressed &message);
    void handleUpdateLocateOptionsMessage(
        const dravo::protobuf::protocol::GameserverMessageUpdateLocateOptions &message);

private:
    std::shared_ptr<TLocateOptionsStorage> m_pLocateOptionsStorage;
};

} // namespace dravo::locateoptions

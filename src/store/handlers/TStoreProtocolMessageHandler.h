#pragma once

#include "proto/StoreMessages.pb.h"
#include "store/values/StoreServiceTypes.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::store {

class TStoreStorage;

// Turns the server's store messages into the store storage.
class TStoreProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage);

    // The server asks for what a bought service needs before it is delivered:
    // the target world of a transfer or the new main character. A PvP type the
    // client does not know refuses the whole message.
    void handleRequestPurchaseDataMessage(
        const dravo::protobuf::protocol::GameserverMessageRequestPurchaseData &message);

signals:
    void requestCharacterWorldChangeInputDialog(
        dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo);
    void requestMainCharacterChangeInputDialog(dravo::store::TOfferID OfferID,
        std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);

private:
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
};

} // namespace dravo::store

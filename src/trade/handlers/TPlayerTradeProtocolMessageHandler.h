#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageAcceptTrade;
class GameclientMessageInspectObject;
class GameclientMessageLookTrade;
class GameclientMessageRejectTrade;
class GameserverMessageCloseTrade;
class GameserverMessageCounterOffer;
class GameserverMessageOwnOffer;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace dravo::appearances

namespace shared {
class IClockService;
}

namespace dravo::trade {

class TPlayerTradeStorage;

// Turns the server's trade between players into the storage and into
// requests to show or hide the trade widget; builds the widget's accept,
// reject, look and inspect requests.
class TPlayerTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The inspection kind of an object in the trade window.
    static constexpr std::int32_t InspectPlayerTradeObject = 2;

    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);

    virtual void acceptTrade();
    // Sends the rejection and forgets the trade at once.
    virtual void rejectTrade();
    // Side 0 is the player's own offer, 1 the partner's. Any other side
    // throws std::runtime_error and sends nothing.
    virtual void lookTradeObject(std::uint32_t slotIndex, int side);
    virtual void inspectTradeObject(std::uint32_t slotIndex, int side);

signals:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const dravo::protobuf::protocol::GameclientMessageLookTrade &LookTradeMessage);
    void sendInspectObject(
        const dravo::protobuf::protocol::GameclientMessageInspectObject &InspectObjectMessage);
    void sendAcceptTrade(const dravo::protobuf::protocol::GameclientMessageAcceptTrade &AcceptTradeMessage);
    void sendRejectTrade(const dravo::protobuf::protocol::GameclientMessageRejectTrade &RejectTradeMessage);

public slots:
    virtual void handleOwnOfferMessage(
        const dravo::protobuf::protocol::GameserverMessageOwnOffer &OwnOfferMessage);
    virtual void handleCounterOfferMessage(
        const dravo::protobuf::protocol::GameserverMessageCounterOffer &CounterOfferMessage);
    virtual void handleCloseTradeMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseTrade &CloseTradeMessage);

private:
    template<typename TMessage>
    std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>> offerObjects(
        const TMessage &message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::trade

#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageBuyObject;
class GameclientMessageCloseNPCTrade;
class GameclientMessageInspectObject;
class GameclientMessageLookNPCTrade;
class GameclientMessageSellObject;
class GameserverMessageCloseNPCTrade;
class GameserverMessageDead;
class GameserverMessageNPCOffer;
class GameserverMessagePlayerGoods;
class GameserverMessageResourceBalance;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace dravo::appearances

namespace shared {
class IClockService;
}

namespace dravo::trade {

class TNPCTradeStorage;

// Turns the server's trade with a non-player character into the storage and
// into requests to show or hide the trade widget; builds the widget's
// requests (close, look, inspect, buy, sell).
class TNPCTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The resource balance that counts a quest-flag currency.
    // The inspection kind of an object in the trade window.
    static constexpr std::int32_t InspectNPCTradeObject = 1;

    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);

    virtual void closeNPCTrade();
    // The object requests need an object; an empty pointer sends nothing.
    virtual void lookNPCTradeObject(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject);
    virtual void inspectNPCTradeObject(
        const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject);
    virtual void buyObject(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject,
        std::uint16_t amount, bool ignoreCapacity, bool buyWithBackpacks);
    virtual void sellObject(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject,
        std::uint16_t amount, bool ignoreEquipped);

signals:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(
        const dravo::protobuf::protocol::GameclientMessageCloseNPCTrade &CloseNPCTradeMessage);
    void sendLookNPCTrade(
        const dravo::protobuf::protocol::GameclientMessageLookNPCTrade &LookNPCTradeMessage);
    void sendInspectObject(
        const dravo::protobuf::protocol::GameclientMessageInspectObject &InspectObjectMessage);
    void sendBuyObject(const dravo::protobuf::protocol::GameclientMessageBuyObject &BuyObjectMessage);
    void sendSellObject(const dravo::protobuf::protocol::GameclientMessageSellObject &SellObjectMessage);

public slots:
    virtual void handleNPCOfferMessage(
        const dravo::protobuf::protocol::GameserverMessageNPCOffer &NPCOfferMessage);
    virtual void handlePlayerGoodsMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerGoods &PlayerGoods);
    virtual void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &ResourceBalanceMessage);
    virtual void handleCloseNPCTradeMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseNPCTrade &CloseNPCTradeMessage);
    virtual void handleDeadMessage(const dravo::protobuf::protocol::GameserverMessageDead &DeadMessage);

private:
    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::trade

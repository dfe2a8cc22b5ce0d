#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageMarketLeave;
class GameserverMessageMarketBrowse;
class GameserverMessageMarketDetail;
class GameserverMessageMarketEnter;
class GameserverMessageMarketLeave;
class GameserverMessageMessage;
} // namespace dravo::protobuf::protocol

namespace dravo::market {

class TMarketStorage;

// Turns the server's market messages into the market storage and asks for
// the market dialog; builds every market request of the client.
//
// An object key packs the type id in bits 0-15, the has-tier flag in bits
// 16-23 and the tier in bits 24-31.
class TMarketProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // Browse kinds, in both directions.
    enum EBrowseKind : std::int32_t {
        OwnHistory = 1,
        OwnOffers = 2,
        ObjectType = 3,
    };
    // The text-message mode of the server's answers to market actions.
    static constexpr std::int32_t MarketMessageMode = 42;

    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage);

    virtual void requestBrowseObjectType(std::uint32_t objectKey);
    virtual void requestBrowseOwnOffers();
    virtual void requestBrowseOwnHistory();
    virtual void requestLeaveMarket();
    virtual void requestCancelOffer(std::uint32_t terminationTimestamp, std::uint32_t uniqueIdentifier);
    virtual void requestAcceptOffer(
        std::uint32_t terminationTimestamp, std::uint32_t uniqueIdentifier, std::uint32_t amount);
    // tierKey: has-tier flag in the low byte, the tier in the next.
    virtual void requestCreateOffer(bool sell, std::uint16_t objectTypeId, std::uint16_t tierKey,
        std::uint32_t amount, std::uint64_t piecePrice, bool anonymous);

signals:
    void sendMarketBrowse(
        const dravo::protobuf::protocol::GameclientMessageMarketBrowse &MarketBrowseMessage);
    void sendMarketLeave(const dravo::protobuf::protocol::GameclientMessageMarketLeave &MarketLeaveMessage);
    void sendMarketCancel(
        const dravo::protobuf::protocol::GameclientMessageMarketCancel &MarketCancelMessage);
    void sendMarketAccept(
        const dravo::protobuf::protocol::GameclientMessageMarketAccept &MarketAcceptMessage);
    void sendMarketCreate(
        const dravo::protobuf::protocol::GameclientMessageMarketCreate &MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(const QString &Message);

public slots:
    virtual void handleMarketEnterMessage(
        const dravo::protobuf::protocol::GameserverMessageMarketEnter &MarketEnterMessage);
    virtual void handleMarketDetailMessage(
        const dravo::protobuf::protocol::GameserverMessageMarketDetail &MarketDetailMessage);
    virtual void handleMarketLeaveMessage(
        const dravo::protobuf::protocol::GameserverMessageMarketLeave &MarketLeaveMessage);
    // An offer state outside 1 to 3 throws std::runtime_error before the
    // storage is touched.
    virtual void handleMarketBrowseMessage(
        const dravo::protobuf::protocol::GameserverMessageMarketBrowse &MarketBrowseMessage);
    virtual void handleMessageMessage(
        const dravo::protobuf::protocol::GameserverMessageMessage &MessageMessage);

private:
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
};

} // namespace dravo::market

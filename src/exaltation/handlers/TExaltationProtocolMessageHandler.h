#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageExaltationAction;
class GameclientMessageOpenExaltationHistory;
class GameserverMessageCloseExaltationDialog;
class GameserverMessageExaltationBaseData;
class GameserverMessageExaltationDialogRefresh;
class GameserverMessageExaltationHistory;
class GameserverMessageExaltationResult;
class GameserverMessageResourceBalance;
class GameserverMessageShowMessageDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::exaltation {

class TExaltationStorage;

// The forge's protocol layer: its server messages become storage changes or
// the game actions the forge dialog follows, and its requests become the two
// forge client messages.
class TExaltationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The history asks for pages of this many entries.
    static constexpr std::uint32_t HistoryEntriesPerPage = 9;

    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pExaltationStorage);

    virtual void sendConvertDustToSlivers();
    virtual void sendConvertSliversToCore();
    virtual void sendIncreaseDustLimit();
    virtual void sendFusion(std::uint16_t typeID, std::uint8_t tier, std::uint16_t resourceTypeID,
        bool successChanceRaised, bool tierLossLowered);
    virtual void sendConvergenceFusion(std::uint16_t typeID, std::uint8_t tier, std::uint16_t resourceTypeID);
    virtual void sendTransfer(
        std::uint16_t sourceTypeID, std::uint8_t sourceTier, std::uint16_t targetTypeID, bool convergence);
    virtual void sendOpenHistoryPage(std::uint16_t page);

signals:
    void sendExaltationAction(
        const dravo::protobuf::protocol::GameclientMessageExaltationAction &ExaltationActionMessage);
    void sendOpenExaltationHistory(const dravo::protobuf::protocol::GameclientMessageOpenExaltationHistory
            &OpenExaltationHistoryMessage);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Dust, slivers and cores; an amount beyond 16 bits is kept as the
    // largest one and logged. Other handlers take the other kinds.
    virtual void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &Message);
    virtual void handleExaltationBaseDataMessage(
        const dravo::protobuf::protocol::GameserverMessageExaltationBaseData &Message);
    virtual void handleCloseExaltationDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseExaltationDialog &Message);
    virtual void handleExaltationDialogRefreshMessage(
        const dravo::protobuf::protocol::GameserverMessageExaltationDialogRefresh &Message);
    virtual void handleExaltationHistoryMessage(
        const dravo::protobuf::protocol::GameserverMessageExaltationHistory &Message);
    // A fusion bonus outside 0 to 9 throws std::runtime_error ("unhandled enum value").
    virtual void handleExaltationResultMessage(
        const dravo::protobuf::protocol::GameserverMessageExaltationResult &Message);
    virtual void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &Message);

private:
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace dravo::exaltation

#pragma once

#include "prey/storage/PreyTypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessagePreyAction;
class GameclientMessagePreyHuntingTaskAction;
class GameserverMessagePreyData;
class GameserverMessagePreyHuntingTaskBaseData;
class GameserverMessagePreyHuntingTaskData;
class GameserverMessagePreyPrices;
class GameserverMessagePreyTimeLeft;
class GameserverMessageResourceBalance;
class GameserverMessageShowMessageDialog;
class NameAndOutfit;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::prey {

class TPreyHuntingTaskStorage;
class TPreyStorage;

// Turns the server's prey and hunting-task messages into the two storages,
// and the prey and hunting-task requests into client messages. A message
// with a value out of range throws before anything changes.
class TPreyProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
        std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TPreyProtocolMessageHandler() override;

    virtual void sendBonusRerollRequest(TPreyId slot);
    virtual void sendListRerollRequest(TPreyId slot);
    virtual void sendSelectFromListRequest(TPreyId slot, std::uint8_t listIndex);
    // Asks for the races to choose from with prey wildcards.
    virtual void sendShowBestiaryMonstersRequest(TPreyId slot);
    virtual void sendSelectFromBestiaryRequest(TPreyId slot, TMonsterRaceID race);
    // A type out of range throws shared::TUnhandledEnumValue and sends nothing.
    virtual void sendAutomaticExtendTypeRequest(TPreyId slot, const EPreyAutomaticExtendType &type);
    virtual void sendHuntingTaskListRerollRequest(TPreyHuntingTaskID slot);
    virtual void sendHuntingTaskRaceSelectionRequest(TPreyHuntingTaskID slot);
    virtual void sendStartHuntingTaskRequest(
        TPreyHuntingTaskID slot, TMonsterRaceID race, bool bigAmountSelected);
    virtual void sendCancelHuntingTaskRequest(TPreyHuntingTaskID slot);
    virtual void sendRerollHuntingTaskRewardRequest(TPreyHuntingTaskID slot);
    virtual void sendClaimHuntingTaskRewardRequest(TPreyHuntingTaskID slot);
    virtual TPreyMonsterInformation makeMonsterInformation(
        const protobuf::protocol::NameAndOutfit &nameAndOutfit) const;

signals:
    void sendPreyAction(const dravo::protobuf::protocol::GameclientMessagePreyAction &PreyActionMessage);
    void sendPreyHuntingTaskAction(const dravo::protobuf::protocol::GameclientMessagePreyHuntingTaskAction
            &PreyHuntingTaskActionMessage);
    void requestShowMessageDialog(const QString &Message);

public slots:
    void handlePreyTimeLeftMessage(const dravo::protobuf::protocol::GameserverMessagePreyTimeLeft &message);
    void handlePreyDataMessage(const dravo::protobuf::protocol::GameserverMessagePreyData &message);
    void handlePreyPricesMessage(const dravo::protobuf::protocol::GameserverMessagePreyPrices &message);
    // Other handlers take the other kinds of the same message.
    void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message);
    void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &message);
    void handlePreyHuntingTaskDataMessage(
        const dravo::protobuf::protocol::GameserverMessagePreyHuntingTaskData &message);
    void handlePreyHuntingTaskBaseDataMessage(
        const dravo::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData &message);

private:
    // The request's own fields are filled in before it goes.
    void sendPreyActionOf(TPreyId slot, std::int32_t action,
        const std::function<void(protobuf::protocol::GameclientMessagePreyAction &)> &fill = {});
    void sendHuntingTaskActionOf(TPreyHuntingTaskID slot, std::int32_t action);
    // The active prey races mark the hunting tasks' races, and the hunted
    // races mark the prey slots' race lists.
    void exchangeRaces();

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace dravo::prey

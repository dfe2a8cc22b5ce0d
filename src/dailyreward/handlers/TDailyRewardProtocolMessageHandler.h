#pragma once

#include "dailyreward/storage/DailyRewardRecords.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace dravo::protobuf::protocol {
class DailyReward;
class GameclientMessageCollectDailyReward;
class GameclientMessageDailyRewardHistory;
class GameclientMessageOpenRewardWall;
class GameserverMessageCloseRewardWall;
class GameserverMessageDailyRewardBasic;
class GameserverMessageDailyRewardCollectionState;
class GameserverMessageDailyRewardHistory;
class GameserverMessageOpenRewardWall;
class GameserverMessageResourceBalance;
class GameserverMessageRestingAreaState;
class GameserverMessageShowMessageDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::dailyreward {

class TDailyRewardStorage;

// Turns the server's daily reward messages into the storage and into the
// game actions that open, refresh and close the reward wall, and carries the
// client's requests of the feature. It also tells the status panel whether
// the character rests in a resting area.
class TDailyRewardProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
            pObjectAppearanceInstanceInfoStorage);

    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    virtual void collectFixedItemsReward(bool useInstantRewardAccess);
    virtual void collectDailyReward(bool useInstantRewardAccess, const TDailyRewardItemWithCountList &items);

public slots:
    virtual void handleRestingAreaStateMessage(
        const dravo::protobuf::protocol::GameserverMessageRestingAreaState &message);
    // A restriction kind outside 0 to 2 throws shared::TUnhandledEnumValue after
    // the position, unlock time and shrine flag were stored.
    virtual void handleOpenRewardWallMessage(
        const dravo::protobuf::protocol::GameserverMessageOpenRewardWall &message);
    virtual void handleCloseRewardWallMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseRewardWall &message);
    virtual void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message);
    // A reward of an unknown kind throws std::runtime_error before anything
    // is stored: the wall keeps its rewards and bonuses.
    virtual void handleDailyRewardBasicMessage(
        const dravo::protobuf::protocol::GameserverMessageDailyRewardBasic &message);
    // An entry of an unknown kind throws shared::TUnhandledEnumValue; the history stays.
    virtual void handleDailyRewardHistoryMessage(
        const dravo::protobuf::protocol::GameserverMessageDailyRewardHistory &message);
    virtual void handleDailyRewardCollectionStateMessage(
        const dravo::protobuf::protocol::GameserverMessageDailyRewardCollectionState &message);
    virtual void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &message);

signals:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void sendOpenRewardWall(const dravo::protobuf::protocol::GameclientMessageOpenRewardWall &message);
    void sendDailyRewardHistory(
        const dravo::protobuf::protocol::GameclientMessageDailyRewardHistory &message);
    void sendCollectDailyReward(
        const dravo::protobuf::protocol::GameclientMessageCollectDailyReward &message);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void addRewardFromMessage(const dravo::protobuf::protocol::DailyReward &reward, bool premium);
    void publishSimple(input::EGameActionType actionType);

    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
};

} // namespace dravo::dailyreward

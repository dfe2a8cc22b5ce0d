/*
 * Keeps the two directions of traffic apart in one QObject. Callers go through the virtual request
 * methods, outgoing messages appear as send signals that must be connected to whatever transmits
 * them, and incoming messages enter through the handle slots. The slots work on storages held as
 * shared pointers, so other holders of the same storages see the results. The map's static data is
 * the one storage that arrives through a setter instead of the constructor, so it can come later
 * than the rest.
 */
#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/storage/TMonsterRace.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dravo::appearances {
// Forward declarations are enough because these types appear here only inside shared pointers.
// Code that calls their methods has to include the full headers itself.
class TAppearanceInstance;
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace dravo::appearances

namespace dravo::protobuf::protocol {
// The messages are only passed by reference here, which keeps the generated protobuf headers out
// of each file that includes this one. A source file that reads or fills a message includes the
// matching .pb.h.
class GameclientMessageCyclopediaHouseAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageInspectObject;
class GameclientMessageMarketStatistics;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageOpenMonsterCyclopedia;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessagePartyHuntAnalyser;
class GameserverMessageCyclopediaCharacterInfo;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageCyclopediaMapData;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageDead;
class GameserverMessageImpactTracking;
class GameserverMessageItemLooted;
class GameserverMessageItemWasted;
class GameserverMessageKillTracking;
class GameserverMessageMarketStatistics;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageResourceBalance;
class GameserverMessageXpChanged;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}

namespace dravo::cyclopedia {

// Members of type std::shared_ptr may point to incomplete types, since the deleter is fixed where
// the object is first put into a shared pointer. THousesStorage is missing from this list because
// its full header is included above.
class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;

// The session's one road between the cyclopedia and the game server: the
// server's bestiary, charm, map, house, character information and market
// answers go into their storages, as do the kills, loot, supplies, damage,
// healing, experience and party hunt figures of the analytics; every request
// of the cyclopedia leaves as a client message through one of the send signals.
class TCyclopediaProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The item price storage and the analytics storages may be missing; a
    // message for a missing storage changes nothing.
    TCyclopediaProtocolMessageHandler(
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<TGainWasteStorage> pGainWasteStorage, std::shared_ptr<TImpactStorage> pImpactStorage,
        std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<TProgressStorage> pProgressStorage,
        std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage,
        std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
        std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
        std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage,
        std::shared_ptr<THousesStorage> pHousesStorage,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);
    // Destroying the handler drops its references only; a storage that is also held elsewhere
    // lives on. Qt disconnects the signals and slots of a destroyed QObject by itself.
    ~TCyclopediaProtocolMessageHandler() override;

    // The house markers of the map follow the house data once it is set.
    virtual void setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    // Returns a reference to the handler's own pointer, not a copy, so it shows a later
    // replacement and must not outlive the handler. Copy the pointer to keep the storage alive. As
    // the constructor takes no such storage, a caller should be ready for null until
    // setStaticDataStorage has been called.
    const std::shared_ptr<TCyclopediaMapStaticDataStorage> &getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    // The request methods return nothing: an answer, if one comes, arrives later and separately
    // through a handle slot. They are virtual, unlike the slots, so a derived class can replace
    // the sending while the handling of answers stays the same.
    virtual void requestInspectObject(std::uint16_t typeId);
    virtual void requestMarketStatistics();
    virtual void requestOpenMonsterCyclopedia();
    virtual void requestOpenMonsterCyclopediaMonsters(const TMonsterClassificationID &classification);
    // Takes the races as an explicit list where the method above takes a classification. The
    // signals offer one Monsters message for both forms.
    virtual void requestOpenMonsterCyclopediaMonstersByRaces(const std::vector<TMonsterRaceID> &races);
    virtual void requestOpenMonsterCyclopediaRace(TMonsterRaceID raceId);
    // Unlocking and unassigning need the effect id alone, while assigning also names the race. A
    // single signal, sendMonsterBonusEffectAction, exists for this family, so its receiver has to
    // tell the actions apart by the message's content.
    virtual void requestUnlockMonsterBonusEffect(std::uint8_t bonusEffectId);
    virtual void requestAssignMonsterBonusEffect(std::uint8_t bonusEffectId, TMonsterRaceID raceId);
    virtual void requestUnassignMonsterBonusEffect(std::uint8_t bonusEffectId);
    virtual void requestResetCyclopediaMapViewpoints(std::uint16_t subAreaId);
    virtual void requestCyclopediaMapAreaDonation(std::uint16_t areaId, std::uint64_t amount);
    // Both throw std::runtime_error for an unknown kind and send nothing then.
    virtual void requestCharacterInfo(std::uint32_t characterId, ECharacterInfoDataType type);
    // Asking for the general statistics also asks for the badges shown with them.
    virtual void requestCharacterInfoPage(
        std::uint32_t characterId, ECharacterInfoDataType type, int entriesPerPage, int page);
    // The pseudo-town of the player's own houses is sent as an empty name.
    virtual void requestHousesOfTown(const QString &town);
    // The house requests share the signal sendCyclopediaHouseAction and differ in the extra
    // values: a bid carries an amount, a move-out a date, a transfer a date, the new owner and a
    // price, and the remaining four only the house id.
    virtual void requestHouseBid(const THouseID &houseId, const std::uint64_t &bid);
    virtual void requestHouseMoveOut(const THouseID &houseId, const std::int32_t &date);
    virtual void requestHouseTransfer(const THouseID &houseId, const std::int32_t &date,
        const QString &newOwner, const std::uint64_t &price);
    virtual void requestHouseCancelMoveOut(const THouseID &houseId);
    virtual void requestHouseCancelTransfer(const THouseID &houseId);
    virtual void requestHouseAcceptTransfer(const THouseID &houseId);
    virtual void requestHouseRejectTransfer(const THouseID &houseId);
    virtual void requestPartyHuntReset();
    // The leader's prices (1) also upload the loot values of every market type.
    virtual void requestSetPartyHuntLootType(const int &lootType);
    // Public so that prices can also be sent for a chosen list of object types, apart from a
    // change of the loot type.
    virtual void sendPartyHuntItemPrices(const std::vector<std::uint16_t> &typeIds);

signals:
    // With a direct connection the receiver runs inside the emit and the reference is valid only
    // until it returns, so it must copy what it keeps. A queued connection makes Qt copy the
    // argument, which needs a type known to the meta-object system.
    void sendInspectObject(const dravo::protobuf::protocol::GameclientMessageInspectObject &message);
    void sendMarketStatistics(const dravo::protobuf::protocol::GameclientMessageMarketStatistics &message);
    // Signals and slots spell their argument types with the full namespace. Connections made with
    // the SIGNAL and SLOT macros compare these signatures as text, so a shortened name on one side
    // would fail to connect at run time.
    void sendOpenMonsterCyclopedia(
        const dravo::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia &message);
    void sendOpenMonsterCyclopediaMonsters(
        const dravo::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters &message);
    void sendOpenMonsterCyclopediaRace(
        const dravo::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace &message);
    void sendMonsterBonusEffectAction(
        const dravo::protobuf::protocol::GameclientMessageMonsterBonusEffectAction &message);
    void sendCyclopediaMapAction(
        const dravo::protobuf::protocol::GameclientMessageCyclopediaMapAction &message);
    void sendOpenCyclopediaCharacterInfo(
        const dravo::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo &message);
    void sendCyclopediaHouseAction(
        const dravo::protobuf::protocol::GameclientMessageCyclopediaHouseAction &message);
    void sendPartyHuntAnalyser(const dravo::protobuf::protocol::GameclientMessagePartyHuntAnalyser &message);
    // The server has new bestiary details of this race.
    void monsterCyclopediaNewDetailsForMonster(dravo::cyclopedia::TMonsterRaceID UpdatedMonsterRaceID);
    // This signal and the next carry no protocol message: they address the user interface, not the
    // server. The handler thereby needs no pointer to a dialog.
    void requestCloseCyclopediaDialog();
    void requestHouseActionResultDialog(dravo::cyclopedia::THouseID HouseID,
        dravo::cyclopedia::EHouseAction Action, dravo::cyclopedia::THouseActionErrorCode ErrorCode,
        bool HasBeenOutbidden);

public slots:
    // The slots borrow the message for the length of the call and do not own it. They are public
    // and can be called directly as well as through a connection.
    void handleMarketStatisticsMessage(
        const dravo::protobuf::protocol::GameserverMessageMarketStatistics &message);
    void handleMonsterCyclopediaMessage(
        const dravo::protobuf::protocol::GameserverMessageMonsterCyclopedia &message);
    void handleMonsterCyclopediaMonstersMessage(
        const dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters &message);
    void handleMonsterCyclopediaRaceMessage(
        const dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaRace &message);
    void handleMonsterCyclopediaNewDetailsMessage(
        const dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails &message);
    void handleMonsterCyclopediaBonusEffectsMessage(
        const dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects &message);
    void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message);
    void handleCyclopediaMapMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &message);
    void handleCyclopediaCharacterInfoMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    void handleDeadMessage(const dravo::protobuf::protocol::GameserverMessageDead &message);
    void handleCyclopediaStaticHouseDataMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData &message);
    void handleCyclopediaCurrentHouseDataMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData &message);
    void handleCyclopediaHouseActionResulMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult &message);
    // A kill and a looted item are separate inputs. The kill's loot feeds the item tracking and
    // its creature name the hunting session, while handleItemLootedMessage feeds only the gain and
    // waste figures, so one message doesn't stand in for the other.
    void handleKillTrackingMessage(const dravo::protobuf::protocol::GameserverMessageKillTracking &message);
    void handleItemLootedMessage(const dravo::protobuf::protocol::GameserverMessageItemLooted &message);
    void handleItemWastedMessage(const dravo::protobuf::protocol::GameserverMessageItemWasted &message);
    // A damage type outside the protocol's throws std::runtime_error before
    // any storage changes.
    void handleImpactTrackingMessage(
        const dravo::protobuf::protocol::GameserverMessageImpactTracking &message);
    void handleXpChangedMessage(const dravo::protobuf::protocol::GameserverMessageXpChanged &message);
    // Takes the session length, loot type, leader and full member list from one message, so each
    // message describes the whole party and not a change to it.
    void handlePartyHuntAnalyserMessage(
        const dravo::protobuf::protocol::GameserverMessagePartyHuntAnalyser &message);

private:
    std::shared_ptr<appearances::TAppearanceInstance> createRacePreview(TMonsterRaceID raceId) const;
    // Takes what house actions have in common, the action number and the house id, and leaves the
    // rest to the callback. The callback gets the message by non-const reference so that it can
    // add fields such as a bid or a date.
    void sendHouseAction(int action, const THouseID &houseId,
        const std::function<void(protobuf::protocol::GameclientMessageCyclopediaHouseAction &)> &fill);

    // The analytics slots use the factory and the clock below without a null check, so both must
    // be set for the handler's whole life.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Filled by kills only; looted items go to m_pGainWasteStorage instead.
    std::shared_ptr<TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWasteStorage;
    // Holds the outgoing side, healing done and damage dealt. Damage received goes to
    // m_pDamageInputStorage, so either of the two can be missing without affecting the other.
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    std::shared_ptr<TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    // Not among the constructor's parameters, hence last and set on its own through
    // setStaticDataStorage.
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
};

} // namespace dravo::cyclopedia

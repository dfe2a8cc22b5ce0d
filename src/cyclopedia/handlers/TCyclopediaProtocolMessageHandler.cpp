/*
 * Translates between the server's protobuf messages and the client's cyclopedia storages. Request
 * methods fill a message and emit it as a signal, so the sending is left to whoever is connected.
 * Handler methods convert a received message into the client's own types and pass the result to a
 * storage, or emit a signal when there is nothing to keep. Many enumerated values pass through
 * shared::checkedEnum with their known range on the way, and the monster handlers share
 * createRacePreview for the pictures.
 */
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"

namespace dravo::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// The inspection of an object type from the cyclopedia; 1 and 2 are the trades'.
constexpr int CyclopediaInspection = 3;
// The three bonus effect requests use the same message and differ by this number; the assignment
// alone also names a race.
constexpr int BonusEffectUnlock = 0;
constexpr int BonusEffectAssign = 1;
constexpr int BonusEffectUnassign = 2;
constexpr int MonstersByClassification = 0;
constexpr int MonstersByRaces = 1;
constexpr int HousesOfTown = 0;
constexpr int PartyHuntReset = 0;
constexpr int PartyHuntLootType = 1;
constexpr int PartyHuntPrices = 2;
constexpr int PartyHuntLeaderPrices = 1;
// With 1000 market types, requestSetPartyHuntLootType sends batches of 400, 400 and 200.
constexpr std::size_t PartyHuntPriceBatch = 400;
// Both character info requests check their type against this limit, so a data type added after
// SkillWheel needs it raised.
constexpr int HighestCharacterInfoType = static_cast<int>(ECharacterInfoDataType::SkillWheel);
// The state at which handleMonsterCyclopediaRaceMessage also fills the bonus effect details, on
// top of those of the lower states.
constexpr int HighestUnlockState = 4;
constexpr int HighestOccurrence = 3;
constexpr int HighestDifficulty = 5;
constexpr int HighestRarity = 4;
constexpr int HighestDamageType = 11;
constexpr int HighestBonusEffectKind = 2;
// The previews walk on the spot.
constexpr ::shared::TMilliseconds PreviewStepDuration = 1000;
constexpr std::uint8_t PreviewDirection = 2;

// The protocol's amount kinds 0 and 1 are kept as 1 and 2, 0 meaning none sent.
int lootAmountKindOf(int value)
{
    // The check uses the protocol's own numbering and so comes before the shift by one.
    return shared::checkedEnum<int>(value, 0, 1) + 1;
}

// The protocol says 0 melee, 1 ranged, 2 none; the client keeps 1, 2, 0.
int attackKindOf(int value)
{
    // The remainder wraps the last kind round to 0: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0.
    return (shared::checkedEnum<int>(value, 0, 2) + 1) % 3;
}

TMonsterBonusEffect bonusEffectOf(const pp::MonsterBonusEffectDetails &details)
{
    TMonsterBonusEffect effect;
    effect.id = static_cast<std::uint8_t>(details.bonus_id());
    effect.name = textOf(details.name());
    effect.description = textOf(details.description());
    effect.kind = shared::checkedEnum<int>(details.bonus_kind(), 0, HighestBonusEffectKind);
    effect.price = static_cast<std::uint16_t>(details.bonus_value_5());
    effect.unlocked = details.bonus_flag_6();
    // Without an assignment the race and the cost keep the defaults of TMonsterBonusEffect.
    if (details.has_assignment()) {
        effect.assignedRace = static_cast<TMonsterRaceID>(details.assignment().race_id());
        effect.unassignCost = static_cast<std::int32_t>(details.assignment().assignment_value());
    }
    return effect;
}

} // namespace

// The appearance factory and the monster race, bonus effect, map and houses storages are used by
// the handlers without a null check, so they must be given. The price storage and the appearances
// manager may be null; the code that uses them checks first.
TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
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
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pPartyHuntStorage(std::move(pPartyHuntStorage))
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pMonsterBonusEffectStorage(std::move(pMonsterBonusEffectStorage))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
    , m_pHousesStorage(std::move(pHousesStorage))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
    // The price storage outlives the session; the connection ends with the handler.
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics, this,
            &TCyclopediaProtocolMessageHandler::requestMarketStatistics);
    }
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

// The static data comes through this setter instead of the constructor. Until it is set,
// handleCyclopediaStaticHouseDataMessage leaves out the update of the house marker areas.
void TCyclopediaProtocolMessageHandler::setStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

void TCyclopediaProtocolMessageHandler::requestInspectObject(std::uint16_t typeId)
{
    pp::GameclientMessageInspectObject message;
    message.set_kind(CyclopediaInspection);
    message.mutable_object()->set_type_id(typeId);
    emit sendInspectObject(message);
}

// Besides being called directly, this runs on the price storage's signal of the same name, which
// the constructor connects. The storage can thus ask for prices without knowing this handler.
void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    emit sendMarketStatistics(pp::GameclientMessageMarketStatistics());
}

void TCyclopediaProtocolMessageHandler::requestOpenMonsterCyclopedia()
{
    emit sendOpenMonsterCyclopedia(pp::GameclientMessageOpenMonsterCyclopedia());
}

void TCyclopediaProtocolMessageHandler::requestOpenMonsterCyclopediaMonsters(
    const TMonsterClassificationID &classification)
{
    // The kind tells the server which field to read: here the classification name, in the request
    // by races the list of ids. The other field stays unset.
    pp::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_kind(MonstersByClassification);
    message.set_text_2(classification.toStdString());
    emit sendOpenMonsterCyclopediaMonsters(message);
}

void TCyclopediaProtocolMessageHandler::requestOpenMonsterCyclopediaMonstersByRaces(
    const std::vector<TMonsterRaceID> &races)
{
    pp::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_kind(MonstersByRaces);
    // The ids go out in the caller's order, duplicates included, and an empty list still sends a
    // message.
    for (const TMonsterRaceID race : races)
        message.add_race_ids(race);
    emit sendOpenMonsterCyclopediaMonsters(message);
}

void TCyclopediaProtocolMessageHandler::requestOpenMonsterCyclopediaRace(TMonsterRaceID raceId)
{
    pp::GameclientMessageOpenMonsterCyclopediaRace message;
    message.set_race_id(raceId);
    emit sendOpenMonsterCyclopediaRace(message);
}

void TCyclopediaProtocolMessageHandler::requestUnlockMonsterBonusEffect(std::uint8_t bonusEffectId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_value_1(bonusEffectId);
    message.set_action(BonusEffectUnlock);
    emit sendMonsterBonusEffectAction(message);
}

void TCyclopediaProtocolMessageHandler::requestAssignMonsterBonusEffect(
    std::uint8_t bonusEffectId, TMonsterRaceID raceId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_value_1(bonusEffectId);
    message.set_action(BonusEffectAssign);
    message.set_value_3(raceId);
    emit sendMonsterBonusEffectAction(message);
}

void TCyclopediaProtocolMessageHandler::requestUnassignMonsterBonusEffect(std::uint8_t bonusEffectId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_value_1(bonusEffectId);
    message.set_action(BonusEffectUnassign);
    emit sendMonsterBonusEffectAction(message);
}

// Neither map request sets an action number. They differ by the fields they fill: this one sets
// the first value to the sub area, while a donation leaves that unset and sets the second and
// third to the area and the amount.
void TCyclopediaProtocolMessageHandler::requestResetCyclopediaMapViewpoints(std::uint16_t subAreaId)
{
    pp::GameclientMessageCyclopediaMapAction message;
    message.set_value_1(subAreaId);
    emit sendCyclopediaMapAction(message);
}

void TCyclopediaProtocolMessageHandler::requestCyclopediaMapAreaDonation(
    std::uint16_t areaId, std::uint64_t amount)
{
    pp::GameclientMessageCyclopediaMapAction message;
    message.set_value_2(areaId);
    message.set_value_3(amount);
    emit sendCyclopediaMapAction(message);
}

void TCyclopediaProtocolMessageHandler::requestCharacterInfo(
    std::uint32_t characterId, ECharacterInfoDataType type)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(characterId);
    message.set_type(shared::checkedEnum<int>(static_cast<int>(type), 0, HighestCharacterInfoType));
    emit sendOpenCyclopediaCharacterInfo(message);
}

// Asks for one page of a data type that comes in pages. requestCharacterInfo sends the same
// message with both page fields unset.
void TCyclopediaProtocolMessageHandler::requestCharacterInfoPage(
    std::uint32_t characterId, ECharacterInfoDataType type, int entriesPerPage, int page)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(characterId);
    message.set_type(shared::checkedEnum<int>(static_cast<int>(type), 0, HighestCharacterInfoType));
    message.set_value_3(static_cast<std::uint32_t>(entriesPerPage));
    message.set_value_4(static_cast<std::uint32_t>(page));
    emit sendOpenCyclopediaCharacterInfo(message);
    // The general stats bring a second request for the badges, sent after the first. It cannot
    // repeat itself, because requestCharacterInfo sends a single message and does not call back
    // here.
    if (type == ECharacterInfoDataType::GeneralStats)
        requestCharacterInfo(characterId, ECharacterInfoDataType::Badges);
}

void TCyclopediaProtocolMessageHandler::requestHousesOfTown(const QString &town)
{
    pp::GameclientMessageCyclopediaHouseAction message;
    message.set_action(HousesOfTown);
    // The player's own houses are listed under a translated heading in place of a town. It is
    // recognised by comparing with the same translation, ignoring case, and is not sent to the
    // server as a town name.
    const bool ownHouses = town.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0;
    message.set_text_2(ownHouses ? std::string() : town.toStdString());
    emit sendCyclopediaHouseAction(message);
}

// Common path of the requests about a single house: it sets the action and the house id, lets fill
// add what the action needs, and emits the message. fill runs before this method returns, which is
// why the callers can capture their arguments by reference.
void TCyclopediaProtocolMessageHandler::sendHouseAction(int action, const THouseID &houseId,
    const std::function<void(pp::GameclientMessageCyclopediaHouseAction &)> &fill)
{
    pp::GameclientMessageCyclopediaHouseAction message;
    message.set_action(action);
    message.set_house_id(static_cast<std::uint32_t>(houseId));
    // Requests without further fields pass an empty function; calling that would throw
    // std::bad_function_call.
    if (fill)
        fill(message);
    emit sendCyclopediaHouseAction(message);
}

void TCyclopediaProtocolMessageHandler::requestHouseBid(const THouseID &houseId, const std::uint64_t &bid)
{
    sendHouseAction(HouseActionBid, houseId, [&bid](auto &message) { message.set_value_4(bid); });
}

void TCyclopediaProtocolMessageHandler::requestHouseMoveOut(const THouseID &houseId, const std::int32_t &date)
{
    sendHouseAction(HouseActionMoveOut, houseId,
        [&date](auto &message) { message.set_value_5(static_cast<std::uint32_t>(date)); });
}

void TCyclopediaProtocolMessageHandler::requestHouseTransfer(
    const THouseID &houseId, const std::int32_t &date, const QString &newOwner, const std::uint64_t &price)
{
    // A transfer shares the date field with the move-out and the amount field with the bid, where
    // it holds the price. The action number tells the server how to read them.
    sendHouseAction(HouseActionTransfer, houseId, [&](auto &message) {
        message.set_value_5(static_cast<std::uint32_t>(date));
        message.set_text_6(newOwner.toStdString());
        message.set_value_4(price);
    });
}

void TCyclopediaProtocolMessageHandler::requestHouseCancelMoveOut(const THouseID &houseId)
{
    // The empty braces make an empty std::function, so the message holds just the action and the
    // house id. The other cancel, accept and reject requests work the same way.
    sendHouseAction(HouseActionCancelMoveOut, houseId, {});
}

void TCyclopediaProtocolMessageHandler::requestHouseCancelTransfer(const THouseID &houseId)
{
    sendHouseAction(HouseActionCancelTransfer, houseId, {});
}

void TCyclopediaProtocolMessageHandler::requestHouseAcceptTransfer(const THouseID &houseId)
{
    sendHouseAction(HouseActionAcceptTransfer, houseId, {});
}

void TCyclopediaProtocolMessageHandler::requestHouseRejectTransfer(const THouseID &houseId)
{
    sendHouseAction(HouseActionRejectTransfer, houseId, {});
}

void TCyclopediaProtocolMessageHandler::requestPartyHuntReset()
{
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(PartyHuntReset);
    emit sendPartyHuntAnalyser(message);
}

// Tells the server how the party's loot is to be valued. When the choice is the leader's prices,
// the client's own loot values for the market items follow in batches.
void TCyclopediaProtocolMessageHandler::requestSetPartyHuntLootType(const int &lootType)
{
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(PartyHuntLootType);
    // Values other than 0 are folded to 1, so the server sees one of two choices.
    message.set_value_2(lootType != 0 ? 1 : 0);
    emit sendPartyHuntAnalyser(message);
    if (lootType != PartyHuntLeaderPrices || !m_pAppearancesManager)
        return;
    // The server takes the prices in messages of a bounded size.
    std::vector<std::uint16_t> batch;
    batch.reserve(PartyHuntPriceBatch);
    for (const appearances::TAppearanceType &type : m_pAppearancesManager->getMarketAppearanceTypes()) {
        batch.push_back(type.m_ID);
        // A batch leaves as soon as it is full, and clear() keeps the reserved memory for the next
        // one.
        if (batch.size() == PartyHuntPriceBatch) {
            sendPartyHuntItemPrices(batch);
            batch.clear();
        }
    }
    // Sends what is left over. With exactly 800 types both batches have already gone out, and
    // sendPartyHuntItemPrices returns on the empty rest instead of sending a message without
    // prices.
    sendPartyHuntItemPrices(batch);
}

void TCyclopediaProtocolMessageHandler::sendPartyHuntItemPrices(const std::vector<std::uint16_t> &typeIds)
{
    if (typeIds.empty())
        return;
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(PartyHuntPrices);
    for (const std::uint16_t typeId : typeIds) {
        pp::PartyLootPrice *pPrice = message.add_prices();
        pPrice->set_type_id(typeId);
        // Without a price storage the items are still listed, each at price 0.
        pPrice->set_price(m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(typeId) : 0);
    }
    emit sendPartyHuntAnalyser(message);
}

void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const pp::GameserverMessageMarketStatistics &message)
{
    // Collected in a local map first and handed over in one go; if a type has several prices at
    // tier 0, the last one counts.
    TMarketPrices prices;
    for (const pp::AverageMarketPrice &price : message.prices()) {
        // Tiered items have a price per tier; their lowest tier stands for them.
        if (price.tier() == 0)
            prices[static_cast<std::uint16_t>(price.type_id())] = price.price();
    }
    if (m_pItemPriceStorage)
        m_pItemPriceStorage->setMarketPrices(std::move(prices));
}

// Builds the walking figure shown for a race, from the monster table or, failing that, the boss
// table. The result is null when neither table knows the race or when the appearance it names does
// not exist, so callers must expect a race without a picture.
std::shared_ptr<appearances::TAppearanceInstance> TCyclopediaProtocolMessageHandler::createRacePreview(
    TMonsterRaceID raceId) const
{
    TStaticMonster race = getMonsterRaceInfo(raceId);
    // A race id of 0 in the returned entry marks a miss, which is why it is tested after each
    // lookup.
    if (race.m_RaceID == 0)
        race = getBossRaceInfo(raceId);
    if (race.m_RaceID == 0)
        return nullptr;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> pPreview;
    // A race that looks like an object is shown as that object, and its look type is not
    // consulted. If the object type does not exist, there is no fallback to the look type and the
    // preview stays null.
    if (race.m_ObjectTypeID != 0) {
        if (m_pAppearanceInstanceFactory->hasAppearanceType(
                appearances::APPEARANCE_CATEGORY_OBJECT, race.m_ObjectTypeID))
            pPreview = m_pAppearanceInstanceFactory->createObjectOutfitInstance(race.m_ObjectTypeID, {});
    } else if (m_pAppearanceInstanceFactory->hasAppearanceType(
                   appearances::APPEARANCE_CATEGORY_OUTFIT, race.m_LookType)) {
        pPreview = m_pAppearanceInstanceFactory->createOutfitInstance(
            race.m_LookType, PreviewDirection, race.m_OutfitConfiguration, {});
    }
    if (pPreview)
        pPreview->setMovementTiming(PreviewStepDuration, 0);
    return pPreview;
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const pp::GameserverMessageMonsterCyclopedia &message)
{
    std::vector<TMonsterClassificationSummary> summary;
    summary.reserve(static_cast<std::size_t>(message.classifications_size()));
    for (const pp::MonsterClassification &classification : message.classifications())
        summary.push_back({ textOf(classification.name()), classification.total_monsters(),
            classification.known_monsters() });
    // The classifications are passed on in the order the server sent them.
    m_pMonsterRaceStorage->setMonsterClassificationSummary(std::move(summary));
}

// Fills the list of monsters in one classification. An entry gets what the list needs; the fuller
// details come with handleMonsterCyclopediaRaceMessage.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const pp::GameserverMessageMonsterCyclopediaMonsters &message)
{
    std::vector<TMonsterRace> races;
    races.reserve(static_cast<std::size_t>(message.monsters_size()));
    for (const pp::MonsterInClassification &monster : message.monsters()) {
        TMonsterRace race;
        race.raceId = static_cast<TMonsterRaceID>(monster.race_id());
        race.unlockState = shared::checkedEnum<int>(monster.progress(), 0, HighestUnlockState);
        // At state 0 the player does not know the race yet: a translated placeholder hides its
        // name and the base details are left out. The preview below is built all the same.
        if (race.unlockState != 0) {
            race.name = getRaceName(race.raceId);
            // The first value, the difficulty, is a fixed 1 here and the loot is empty; the
            // handler for a single race takes both from its message.
            race.baseDetails = TMonsterRaceBaseDetails { 1,
                shared::checkedEnum<int>(monster.rarity(), 0, HighestOccurrence), {} };
        } else {
            race.name = qtTrId("monsters_unknown_name");
        }
        race.pAppearanceInstance = createRacePreview(race.raceId);
        race.animusMasteryBonus = monster.animus_mastery_bonus();
        // The points are one value for the whole message, so every race in the list gets the same
        // number, while the bonus above is the monster's own.
        race.animusMasteryPoints = static_cast<std::uint16_t>(message.monsters_value_3());
        races.push_back(std::move(race));
    }
    m_pMonsterRaceStorage->setMonsterClassificationMonsters(
        textOf(message.classification_name()), std::move(races));
}

// Builds the full record of one race in steps that follow its unlock state: 1 gives the base
// details, 2 adds combat, 3 adds sensitivities and locations, and 4 adds the bonus effect. The
// steps add up, so state 3 fills the first three blocks and leaves the bonus effect details unset.
// Message values that belong to a higher state are ignored.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const pp::GameserverMessageMonsterCyclopediaRace &message)
{
    TMonsterRace race;
    race.raceId = static_cast<TMonsterRaceID>(message.race_id());
    race.classification = textOf(message.race_text());
    race.unlockState = shared::checkedEnum<int>(message.progress(), 0, HighestUnlockState);
    race.animusMasteryBonus = message.animus_mastery_bonus();
    race.animusMasteryPoints = static_cast<std::uint16_t>(message.animus_mastery_value());
    // The kill count and its three thresholds are taken over at every unlock state, 0 included.
    race.totalKills = message.total_kills();
    race.killsForDetails1 = static_cast<std::uint16_t>(message.kills_for_details_1());
    race.killsForDetails2 = static_cast<std::uint16_t>(message.kills_for_details_2());
    race.killsForDetails3 = static_cast<std::uint16_t>(message.kills_for_details_3());
    race.name = race.unlockState != 0 ? getRaceName(race.raceId) : qtTrId("monsters_unknown_name");
    race.pAppearanceInstance = createRacePreview(race.raceId);
    if (race.unlockState >= 1) {
        TMonsterRaceBaseDetails base { shared::checkedEnum<int>(message.difficulty(), 0, HighestDifficulty),
            shared::checkedEnum<int>(message.rarity(), 0, HighestOccurrence), {} };
        base.loot.reserve(static_cast<std::size_t>(message.loot_size()));
        for (const pp::MonsterLoot &loot : message.loot()) {
            TMonsterLootEntry entry;
            entry.typeId = static_cast<std::uint16_t>(loot.appearance_type_id());
            entry.name = textOf(loot.name());
            // A missing drop count stays 0 and so remains distinct from the protocol's kind 0,
            // which lootAmountKindOf turns into 1.
            entry.amountKind = loot.has_drop_count() ? lootAmountKindOf(loot.drop_count()) : 0;
            entry.rarity = shared::checkedEnum<int>(loot.loot_rarity(), 0, HighestRarity);
            entry.specialEventOnly = loot.special_event_only();
            // An entry with type id 0 stays in the loot list with its name and rarity but gets no
            // object instance.
            if (entry.typeId != 0)
                entry.pAppearanceInstance =
                    m_pAppearanceInstanceFactory->createObjectInstance(entry.typeId, {}, {});
            base.loot.push_back(std::move(entry));
        }
        race.baseDetails = std::move(base);
    }
    if (race.unlockState >= 2) {
        race.combatDetails =
            TMonsterRaceCombatDetails { static_cast<std::uint16_t>(message.bonus_points_on_unlock()),
                attackKindOf(message.attack_type()), message.is_spellcaster(), message.hitpoints(),
                message.experience(), static_cast<std::uint16_t>(message.speed()),
                static_cast<std::uint16_t>(message.armor()), message.mitigation_percent() };
    }
    if (race.unlockState >= 3) {
        TMonsterRaceLocationDetails location;
        for (const pp::CreatureResistance &resistance : message.resistances())
            location.sensitivities.push_back(
                { shared::checkedEnum<int>(resistance.damage_type(), 0, HighestDamageType),
                    static_cast<std::int16_t>(resistance.percent()) });
        for (const std::string &place : message.locations())
            location.locations.push_back(textOf(place));
        race.locationDetails = std::move(location);
    }
    if (race.unlockState == HighestUnlockState) {
        TMonsterRaceBonusEffectDetails bonus;
        // The message names the effect just by its id; the rest is looked up in the bonus effect
        // storage, which handleMonsterCyclopediaBonusEffectsMessage fills.
        if (message.has_bonus_effect()) {
            bonus.assigned = true;
            // The cost of taking it off is the bonus effect storage's.
            bonus.bonusEffect = m_pMonsterBonusEffectStorage->findBonusEffect(
                static_cast<std::uint8_t>(message.bonus_effect().bonus_id()));
        } else {
            // Read only for a race without an effect, so assigned and canAssignAnother are not
            // both set here.
            bonus.canAssignAnother = message.race_flag_51();
        }
        race.bonusEffectDetails = std::move(bonus);
    }
    m_pMonsterRaceStorage->mergeMonsterRaceDetails(std::move(race));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const pp::GameserverMessageMonsterCyclopediaNewDetails &message)
{
    // Nothing is stored; listeners learn which race has news and can request its details.
    emit monsterCyclopediaNewDetailsForMonster(static_cast<TMonsterRaceID>(message.race_id()));
}

// Takes the bonus effects and the fully unlocked races from one message. The race list is put
// together from two sources: the races that already carry an effect come first, followed by those
// that can still be given one.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const pp::GameserverMessageMonsterCyclopediaBonusEffects &message)
{
    // Everything is built first, so that a bad value changes neither storage.
    std::vector<TMonsterBonusEffect> bonusEffects;
    std::vector<TMonsterRace> races;
    // Lets the second loop skip races that the first has added. If an effect is assigned to race
    // 35 and the assignable ids are 35 and 40, the list holds 35 once, with its effect record, and
    // 40 as a plain race.
    std::set<TMonsterRaceID> assignedRaces;
    for (const pp::MonsterBonusEffectDetails &details : message.bonus_effects()) {
        bonusEffects.push_back(bonusEffectOf(details));
        if (!details.has_assignment())
            continue;
        TMonsterRace race;
        race.raceId = static_cast<TMonsterRaceID>(details.assignment().race_id());
        race.pAppearanceInstance = createRacePreview(race.raceId);
        // The effect inside this record is a default one. The real data goes to the bonus effect
        // storage, where assignedRace leads back to the race.
        race.bonusEffectDetails = TMonsterRaceBonusEffectDetails { true, false, TMonsterBonusEffect() };
        assignedRaces.insert(race.raceId);
        races.push_back(std::move(race));
    }
    for (const std::uint32_t raceId : message.assignable_race_ids()) {
        // A race that carries an effect keeps that record, which the plain one would hide.
        if (assignedRaces.count(static_cast<TMonsterRaceID>(raceId)) != 0)
            continue;
        TMonsterRace race;
        race.raceId = static_cast<TMonsterRaceID>(raceId);
        race.pAppearanceInstance = createRacePreview(race.raceId);
        races.push_back(std::move(race));
    }
    m_pMonsterRaceStorage->updateFullyUnlockedMonsterRaces(std::move(races));
    m_pMonsterBonusEffectStorage->updateBonusEffects(bonusEffects);
    m_pMonsterBonusEffectStorage->setBonusPoints(message.bonus_points());
    // A missing value means that there is no limit and must stay distinct from a 0 that was sent,
    // so the presence is tested and not the number.
    m_pMonsterBonusEffectStorage->setRemainingNumberOfAssignableBonusEffects(message.has_bonus_value_3()
            ? static_cast<std::uint8_t>(message.bonus_value_3())
            : TMonsterBonusEffectStorage::NoAssignmentLimit);
}

// Keeps the bonus points current between two bonus effect messages. Balances of other resource
// types are ignored here.
void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &message)
{
    // The bonus points travel as a signed balance.
    if (message.resource_type() == shared::ResourceBonusPoints)
        m_pMonsterBonusEffectStorage->setBonusPoints(message.signed_balance());
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const pp::GameserverMessageCyclopediaMapData &message)
{
    // The storage reads the message itself, so nothing is converted here.
    m_pCyclopediaMapStorage->applyMapData(message);
}

void TCyclopediaProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead & /*message*/)
{
    // The arrival of the message is enough; its content is not read.
    emit requestCloseCyclopediaDialog();
}

// Takes over the character's house figures and limits, then the map status of the listed houses,
// and finally brings the map markers in line with them.
void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const pp::GameserverMessageCyclopediaStaticHouseData &message)
{
    m_pHousesStorage->setCharacterHousesInfo(static_cast<std::int32_t>(message.character_houses_value_1()),
        static_cast<std::uint8_t>(message.character_houses_value_2()),
        static_cast<std::uint8_t>(message.character_houses_value_3()),
        static_cast<std::uint8_t>(message.character_houses_value_4()));
    m_pHousesStorage->setHousesLimits(static_cast<std::uint8_t>(message.houses_limit_1()),
        static_cast<std::uint8_t>(message.houses_limit_2()),
        static_cast<std::uint8_t>(message.houses_limit_3()));
    // The cleared ids come before the set ones, so a house named in both lists ends with status 1.
    for (const std::uint32_t houseId : message.house_ids_cleared())
        m_pHousesStorage->setHouseMapStatus(static_cast<THouseID>(houseId), 0);
    for (const std::uint32_t houseId : message.house_ids_set())
        m_pHousesStorage->setHouseMapStatus(static_cast<THouseID>(houseId), 1);
    // Must stay last: the marker areas are updated from the houses storage, which has to hold the
    // new statuses by then.
    if (m_pStaticDataStorage)
        m_pStaticDataStorage->updateHouseMarkerAreas(m_pHousesStorage);
}

// Brings the listed houses up to date inside one update of the storage. Each house has one state,
// and that state decides which of its message fields are read.
void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const pp::GameserverMessageCyclopediaCurrentHouseData &message)
{
    // Returns before the update begins, so a message without houses opens none.
    if (message.houses().empty())
        return;
    // Has to be paired with endHouseUpdate below. The loop has no early exit, and a return added
    // inside it would leave the update open.
    m_pHousesStorage->beginHouseUpdate();
    for (const pp::HouseData &house : message.houses()) {
        const auto houseId = static_cast<THouseID>(house.house_id());
        // Stored for each house whatever its state, even one the switch does not know.
        m_pHousesStorage->setHouseRentable(houseId, house.is_rentable());
        // Shared by the three states in which the house has a tenant. The reasons that block a
        // move-out or a transfer are passed on for the player's own house; for someone else's both
        // are 0.
        const auto rented = [&] {
            const bool own = house.is_own_house();
            m_pHousesStorage->setHouseRented(houseId, textOf(house.renter()), house.paid_until(), own,
                own ? static_cast<std::uint8_t>(house.move_out_blocked_reason()) : 0,
                own ? static_cast<std::uint8_t>(house.transfer_blocked_reason()) : 0);
        };
        switch (house.state()) {
        case HouseStateAuctioned:
            // The amounts count only together with their owner: without a highest bidder the
            // highest bid is stored as 0, and without an own bid so is the own limit, whatever
            // numbers the message holds.
            m_pHousesStorage->setHouseAuctioned(houseId, textOf(house.highest_bidder()), house.has_own_bid(),
                static_cast<std::uint8_t>(house.bid_blocked_reason()), house.auction_end(),
                house.highest_bidder().empty() ? 0 : house.highest_bid(),
                house.has_own_bid() ? house.own_bid_limit() : 0);
            break;
        case HouseStateUnoccupied:
            m_pHousesStorage->setHouseUnoccupied(houseId);
            break;
        case HouseStateRented:
            rented();
            break;
        case HouseStateTransferPending:
            // A house under transfer still has its tenant, so the rented data is stored first and
            // the pending transfer after it.
            rented();
            m_pHousesStorage->setHouseTransferPending(houseId, house.transfer_time(),
                textOf(house.new_owner()), house.transfer_accepted(), house.transfer_price(),
                house.offered_to_player(), static_cast<std::uint8_t>(house.accept_transfer_blocked_reason()),
                static_cast<std::uint8_t>(house.reject_transfer_blocked_reason()),
                static_cast<std::uint8_t>(house.cancel_transfer_blocked_reason()));
            break;
        case HouseStateMoveOutPending:
            // As with a transfer, the tenant is stored before the pending move-out.
            rented();
            m_pHousesStorage->setHouseMoveOutPending(houseId, house.move_out_time(),
                static_cast<std::uint8_t>(house.cancel_move_out_blocked_reason()));
            break;
        // An unknown state changes nothing beyond the rentable flag, and the loop goes on with the
        // next house.
        default:
            break;
        }
    }
    m_pHousesStorage->endHouseUpdate();
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const pp::GameserverMessageCyclopediaHouseActionResult &message)
{
    // The result is not stored: the house, the action, the error code and the outbid flag go
    // straight to the dialog's signal. The house data itself changes through the house data
    // messages.
    emit requestHouseActionResultDialog(static_cast<THouseID>(message.house_id()),
        static_cast<EHouseAction>(message.action()), static_cast<THouseActionErrorCode>(message.error_code()),
        message.has_been_outbid());
}

} // namespace dravo::cyclopedia

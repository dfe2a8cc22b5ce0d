/*
 * Turns the binary server stream, and the client messages recorded in session dumps, into protobuf
 * messages. Control enters through the two read methods, which take an opcode byte and leave the
 * body to the reader method for that message type. Those methods fill the message handed to them
 * by reference and share smaller readers for structures such as outfits, creatures, objects and
 * map fields. They draw on one reader at its current position, so fields and messages must be
 * taken in stream order. The map view position also lives on from one message to the next.
 */
#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"

#include <QtGlobal>

#include <bitset>
#include <memory>
#include <string>

namespace dravo::shared {
// A forward declaration is enough because the class appears below just as a shared_ptr target and
// as a reference return type. Code that calls a method on the result of deviceReader() must
// include the full definition itself.
class TIODeviceReader;
}

namespace dravo::protobuf::protocol {
// The protobuf classes are named here rather than included. The declarations below use them as
// reference parameters or shared_ptr targets, and both accept incomplete types, so a change to the
// generated message headers does not reach files that include just this header. A reader method
// for a new message type needs its class added to one of these lists.
class AppearanceInstance;
class AvailableOutfitData;
class AppearanceTypeUpgradeable;
class BossSlotData;
class CreatureData;
class GameclientMessage;
// Client and server messages can share a name ending. This one is what a client sent and is filled
// by readClientCloseContainer; GameserverMessageCloseContainer comes from the server and is filled
// by readCloseContainer. The types are separate, so the compiler rejects a message passed to the
// reader of the other direction.
class GameclientMessageCloseContainer;
class GameclientMessageGoPath;
class GameclientMessageLook;
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageMoveObject;
class GameclientMessageTalk;
class GameclientMessageUpContainer;
class GameclientMessageUseObject;
class GameserverMessage;
class GameserverMessageBugReportsAllowed;
class GameserverMessageDead;
class GameserverMessageDravoTime;
class GameserverMessageExaltationBaseData;
class GameserverMessageExaltationDialogRefresh;
class GameserverMessageExaltationHistory;
class GameserverMessageExaltationResult;
class GameserverMessageImbuementDurations;
class GameserverMessageImbuingDialogRefresh;
class GameserverMessageLoginAdvice;
class GameserverMessageLoginChallenge;
class GameserverMessageLoginError;
class GameserverMessageLoginSuccess;
class GameserverMessageLoginWait;
class GameserverMessageReadyForSecondaryConnection;
class GameserverMessageSessionDumpStart;
class GameserverMessageSessionEndInformation;
class GameserverMessageWait;
class HistoryEntry;
class ImbuementData;
class MapArea;
class MapField;
class MarketOfferID;
class MarketTransactionStatisticsForOneDay;
class ObjectIdentifier;
class Outfit;
class OutfitColor;
class StoreOpenParameters;
class StoreVisualisation;
} // namespace dravo::protobuf::protocol

// Messages of the character information, cyclopedia, bestiary, analyser,
// reward, quest and social readers.
namespace dravo::protobuf::protocol {
class CharacterInfoAccountInfos;
class CharacterInfoAchievements;
class CharacterInfoBaseInformation;
class CharacterInfoCombatStatistics;
class CharacterInfoGeneralStatistics;
class CharacterInfoItemList;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoStorePurchases;
class CharacterInfoTitles;
class DailyReward;
class DailyRewardHistoryEntry;
class DailyRewardObjectInfo;
class GameserverMessageBestiaryTracker;
class GameserverMessageBossSlots;
class GameserverMessageBossTracking;
class GameserverMessageBosscodex;
class GameserverMessageBosscodexHighlight;
class GameserverMessageBosscodexStaticData;
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
class GameserverMessageCyclopediaCharacterInfo;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageCyclopediaMapData;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageDailyRewardBasic;
class GameserverMessageDailyRewardCollectionState;
class GameserverMessageDailyRewardHistory;
class GameserverMessageFriendSystemData;
class GameserverMessageHighscores;
class GameserverMessageImpactTracking;
class GameserverMessageItemLooted;
class GameserverMessageItemWasted;
class GameserverMessageKillTracking;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessageOpenRewardWall;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageQuestLine;
class GameserverMessageQuestLog;
class GameserverMessageRestingAreaState;
class GameserverMessageTeamFinderTeamLeader;
class GameserverMessageTeamFinderTeamMember;
class GameserverMessageTrackQuestflags;
class GameserverMessageUpdateLocateOptions;
class HouseData;
class TeamFinderSettings;
} // namespace dravo::protobuf::protocol

namespace dravo::protobuf::protocol {
class ChatChannelParticipants;
class ContainerFilterOption;
// The protobuf form of a position, filled by readCoordinate. It is not the TWorldMapCoordinate
// that the translator uses for map origins and for its own view position.
class Coordinate;
class GameserverMessageAmbientLight;
class GameserverMessageBlessings;
class GameserverMessageBlessingsDialog;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeInContainer;
class GameserverMessageChangeOnMap;
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCharacterTradeConfiguration;
class GameserverMessageClearTarget;
class GameserverMessageCloseChannel;
class GameserverMessageCloseContainer;
class GameserverMessageConfigureCreaturePodium;
class GameserverMessageContainer;
class GameserverMessageCounterOffer;
class GameserverMessageCreateInContainer;
class GameserverMessageCreateOnMap;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureType;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageCreditBalance;
class GameserverMessageDeleteInContainer;
class GameserverMessageDeleteInventory;
class GameserverMessageDeleteOnMap;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageDepotSearchResult;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageGemAtelierGemRevealed;
class GameserverMessageGraphicalEffects;
class GameserverMessageHirelingNameChange;
class GameserverMessageInspectionList;
class GameserverMessageInspectionState;
class GameserverMessageLeftColumn;
class GameserverMessageMarketBrowse;
class GameserverMessageMarketDetail;
class GameserverMessageMarketEnter;
class GameserverMessageMarketStatistics;
class GameserverMessageMessage;
class GameserverMessageMoveCreature;
class GameserverMessageMultiUseDelay;
class GameserverMessageNPCOffer;
class GameserverMessageObjectInfo;
class GameserverMessageOfferDescription;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessageOutfit;
class GameserverMessageOutfitMemorial;
class GameserverMessageOwnOffer;
class GameserverMessagePassiveAbilityData;
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerGoods;
class GameserverMessagePlayerInventory;
class GameserverMessagePlayerSkills;
class GameserverMessagePlayerState;
class GameserverMessagePremiumTrigger;
class GameserverMessagePreyData;
class GameserverMessagePreyHuntingTaskBaseData;
class GameserverMessagePreyHuntingTaskData;
class GameserverMessagePreyPrices;
class GameserverMessagePreyTimeLeft;
class GameserverMessagePrivateChannel;
class GameserverMessagePvpSituations;
class GameserverMessageRemoveGraphicalEffect;
class GameserverMessageRequestPurchaseData;
class GameserverMessageResourceBalance;
class GameserverMessageRightColumn;
class GameserverMessageScreenshotEvent;
class GameserverMessageSetInventory;
class GameserverMessageSetStoreButtonDeeplink;
class GameserverMessageSetTactics;
class GameserverMessageShowGameNews;
class GameserverMessageShowMessageDialog;
class GameserverMessageShowModalDialog;
class GameserverMessageSkillWheel;
class GameserverMessageSnapBack;
class GameserverMessageSoundTrigger;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageSpellDataModification;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageStash;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageStoreCategories;
class GameserverMessageStoreError;
class GameserverMessageStoreOffers;
class GameserverMessageStoreSuccess;
class GameserverMessageSwitchPreset;
class GameserverMessageTalk;
class GameserverMessageTextForReport;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class GameserverMessageTutorialHint;
class GameserverMessageUnjustifiedPoints;
class GameserverMessageUpdateManagedContainers;
class GameserverMessageUpdatingShopBalance;
class GameserverMessageXpChanged;
class Gem;
class NameAndOutfit;
class PercentSkillInfo;
class ShowOffSocketConfiguration;
class SkillInfo;
class StoreOffer;
class StoreOfferQuantityConfiguration;
class UnjustifiedPointsInfo;
} // namespace dravo::protobuf::protocol

namespace dravo::worldmap {
// Used below just as a const reference parameter, so the name is enough. TWorldMapCoordinate is a
// member held by value, which needs its size, and therefore its header is included.
class TWorldMapCuboid;
}

namespace dravo::protocol {

// A shared_ptr to an incomplete type may be a class member, because the deleter is fixed when the
// pointer is first created and not when the member is destroyed. Changing the member to a
// unique_ptr with its default deleter would require the full type wherever the translator is
// destroyed.
class TProtocolReader;

// Reads one binary server message (opcode byte and body) into a
// GameserverMessage that carries the typed extension of that opcode, and
// parses the serialized records of session dumps. The opcode dispatch is
// generated from proto/opcodes.table. An opcode without a typed message gives
// GameserverMessageUnknown and consumes only its own byte; a body cut short
// throws the binary reader's error and no message is returned.
class TProtobufServerMessageTranslator {
public:
    // Creature forms of readCreatureData.
    static constexpr int kNewCreature = 97;
    // The three forms are the consecutive values 97, 98 and 99. They travel as a plain int, so the
    // compiler would accept any other number as a form; pass these names instead of literals to
    // keep callers and readCreatureData in step.
    static constexpr int kKnownCreature = 98;
    static constexpr int kCreatureTurn = 99;

    // Takes a share in the reader, so the reader lives at least as long as the translator. Other
    // holders of the same reader move the same read position, and a read of theirs between two
    // calls here makes the next call start at the wrong byte. The special appearances arrive by
    // value and are kept as a member; there is no setter, so different sets mean a new translator.
    TProtobufServerMessageTranslator(std::shared_ptr<TProtocolReader> pProtocolReader,
        TSpecialAppearancesForProtocolParsing specialAppearances);
    // Virtual because the class is meant to be usable through a base pointer: deleting a subclass
    // object through a pointer to this class would otherwise be undefined behaviour.
    virtual ~TProtobufServerMessageTranslator();

    // A copy would share the reader but have its own map view position. As soon as one of the two
    // read a message that moves the view, the other's position would no longer match the stream.
    // Declaring the copy operations deleted also keeps the compiler from generating move
    // operations, so translators are passed by reference or pointer.
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator &) = delete;
    TProtobufServerMessageTranslator &operator=(const TProtobufServerMessageTranslator &) = delete;

    // Starts at the current read position and expects an opcode there. Since an unknown opcode
    // consumes just its own byte, its body stays in the stream: with two body bytes behind it, the
    // next call would take the first of them as an opcode. A caller that gets
    // GameserverMessageUnknown therefore has to give up or skip the rest of the packet before it
    // calls again.
    virtual std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> readGameserverMessage();
    // Reads byteCount raw bytes and parses them; malformed bytes give a partly
    // filled message.
    virtual std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> parseGameserverMessage(
        quint32 byteCount);
    // Reads one client message as a session dump recorded it; an opcode that
    // is not read back gives GameclientMessageUnknown and consumes only its byte.
    virtual std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> readGameclientMessage();
    // Expects a serialized protobuf record, not the opcode and body that readGameclientMessage
    // takes. A serialized protobuf message does not mark its own end, so the caller must know the
    // exact length: too small a byteCount cuts the record short, and too large a one takes in
    // bytes of whatever follows.
    virtual std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> parseGameclientMessage(
        quint32 byteCount);
    // Returns the position by value, so the result is a snapshot. It does not follow later
    // messages that move the view and must be fetched again after each read where the current
    // position matters.
    virtual dravo::worldmap::TWorldMapCoordinate mapViewPosition() const;

    // Shared structures.
    virtual void readMapField(dravo::protobuf::protocol::MapField &field);
    // The box is given as an origin and three extents. The extents are adjacent ints, so swapping
    // width and height compiles without complaint and assigns fields to the wrong squares.
    // readMapVolume takes a box as a single TWorldMapCuboid instead.
    virtual void readMapFields(dravo::protobuf::protocol::MapArea &area,
        const dravo::worldmap::TWorldMapCoordinate &origin, int width, int height, int floors);
    // typeId 0: the reader reads the id itself.
    virtual void readAppearanceInstance(
        dravo::protobuf::protocol::AppearanceInstance &instance, quint16 typeId = 0);
    // Fills the structure that says which object is meant, as opposed to readAppearanceInstance,
    // which reads what an object is. The two target types differ, so one cannot stand in for the
    // other.
    virtual void readObjectIdentifier(dravo::protobuf::protocol::ObjectIdentifier &identifier);
    // The signature carries no type id, so the instance must already hold its id when this is
    // called. Which detail fields are in the stream depends on that id, and a wrong one makes the
    // read take too many or too few bytes and shifts everything behind it.
    virtual void readObjectDetails(dravo::protobuf::protocol::AppearanceInstance &instance);
    // The form comes from the caller and is one of the constants at the top of the class. One
    // CreatureData type serves all three forms, so a consumer cannot tell from the type alone
    // which fields were in the stream.
    virtual void readCreatureData(dravo::protobuf::protocol::CreatureData &creature, int form);
    // readAddons states whether the stream holds addon data for this entry. The bytes do not label
    // themselves, so the flag must match the message being read; a wrong value puts the next field
    // at the wrong offset.
    virtual void readAvailableOutfitData(
        dravo::protobuf::protocol::AvailableOutfitData &outfit, bool readAddons);
    virtual void readSessionDumpStart(dravo::protobuf::protocol::GameserverMessageSessionDumpStart &message);
    // The flags describe which parts this use of an outfit has. They are three adjacent bools, so
    // a swapped pair compiles silently: readOutfit(o, true, false, true) asks for colours, no
    // addons and an object look allowed, while (o, false, true, true) asks for addons without
    // colours. Check the order against this declaration when adding a call.
    virtual void readOutfit(
        dravo::protobuf::protocol::Outfit &outfit, bool readColors, bool readAddons, bool allowObjectLook);
    // Returns whether any colour is non-zero.
    virtual bool readOutfitColors(dravo::protobuf::protocol::OutfitColor &colors);
    virtual void readStoreOpenParameters(dravo::protobuf::protocol::StoreOpenParameters &parameters);
    virtual void readStoreVisualisation(dravo::protobuf::protocol::StoreVisualisation &visualisation);
    virtual void readBossSlotData(dravo::protobuf::protocol::BossSlotData &slot);
    // Covers the record of a single day and not a whole message, so a list of days takes one call
    // per day, each with its own target object.
    virtual void readMarketTransactionStatisticsForOneDay(
        dravo::protobuf::protocol::MarketTransactionStatisticsForOneDay &statistics);
    virtual void readAppearanceTypeUpgradeable(dravo::protobuf::protocol::AppearanceTypeUpgradeable &type);
    virtual void readHistoryEntry(dravo::protobuf::protocol::HistoryEntry &entry);

    // Session and login messages.
    virtual void readLoginChallenge(dravo::protobuf::protocol::GameserverMessageLoginChallenge &message);
    // The readSingleString overloads are chosen at compile time by the type of the message
    // argument. The message classes are separate types, so a further message that is just one
    // string needs its own overload here. It cannot be reached through a reference to a common
    // base.
    virtual void readSingleString(
        dravo::protobuf::protocol::GameserverMessageReadyForSecondaryConnection &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageLoginError &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageLoginAdvice &message);
    virtual void readLoginWait(dravo::protobuf::protocol::GameserverMessageLoginWait &message);
    virtual void readLoginSuccess(dravo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void readSessionEndInformation(
        dravo::protobuf::protocol::GameserverMessageSessionEndInformation &message);
    virtual void readBugReportsAllowed(
        dravo::protobuf::protocol::GameserverMessageBugReportsAllowed &message);
    virtual void readDead(dravo::protobuf::protocol::GameserverMessageDead &message);
    virtual void readWait(dravo::protobuf::protocol::GameserverMessageWait &message);
    virtual void readDravoTime(dravo::protobuf::protocol::GameserverMessageDravoTime &message);

    // Character information, cyclopedia, bestiary, analysers, rewards, quests, social, highscores.
    // A kind, type or state byte that no branch knows ends the packet with an
    // error instead of leaving the rest of the body to be read as messages.
    virtual void readCyclopediaCharacterInfo(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    // This and the other readCharacterInfo methods read one block of a
    // GameserverMessageCyclopediaCharacterInfo, not a message with its own opcode. They are
    // reached once readCyclopediaCharacterInfo has read which type the message has, so they must
    // not expect that type byte again.
    virtual void readCharacterInfoBaseInformation(
        dravo::protobuf::protocol::CharacterInfoBaseInformation &information);
    virtual void readCharacterInfoGeneralStatistics(
        dravo::protobuf::protocol::CharacterInfoGeneralStatistics &statistics);
    virtual void readCharacterInfoCombatStatistics(
        dravo::protobuf::protocol::CharacterInfoCombatStatistics &statistics);
    // Types 3 and 4: the page fields and the deaths or kills of the message.
    virtual void readCharacterInfoRecentDeaths(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoRecentKills(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoAchievements(
        dravo::protobuf::protocol::CharacterInfoAchievements &achievements);
    // The method name says summary while the target type is CharacterInfoItemList. Search for both
    // names when following this block.
    virtual void readCharacterInfoItemSummary(dravo::protobuf::protocol::CharacterInfoItemList &items);
    virtual void readCharacterInfoOutfitsMountsSummonSkins(
        dravo::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins &outfits);
    virtual void readCharacterInfoStorePurchases(
        dravo::protobuf::protocol::CharacterInfoStorePurchases &purchases);
    // Gets the whole message and not a block type of its own, as the deaths and kills readers do.
    // It must leave alone what readCyclopediaCharacterInfo has already stored in that message.
    virtual void readCharacterInfoInspection(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoAccountInfos(dravo::protobuf::protocol::CharacterInfoAccountInfos &infos);
    virtual void readCharacterInfoTitles(dravo::protobuf::protocol::CharacterInfoTitles &titles);
    virtual void readCyclopediaMapData(
        dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &message);
    virtual void readCyclopediaHouseActionResult(
        dravo::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult &message);
    virtual void readCyclopediaStaticHouseData(
        dravo::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData &message);
    virtual void readCyclopediaCurrentHouseData(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData &message);
    // Reads one house record into the target given by the caller. It is a part of a message, so
    // the number of houses has to be known to the caller before the first call.
    virtual void readHouseData(dravo::protobuf::protocol::HouseData &house);
    virtual void readMonsterCyclopedia(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopedia &message);
    // Despite the shared prefix, the MonsterCyclopedia types are server messages in their own
    // right and not blocks of the message that readMonsterCyclopedia fills. This differs from the
    // readCharacterInfo methods, which serve a single message type.
    virtual void readMonsterCyclopediaMonsters(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters &message);
    virtual void readMonsterCyclopediaRace(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaRace &message);
    virtual void readMonsterCyclopediaBonusEffects(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects &message);
    virtual void readMonsterCyclopediaNewDetails(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails &message);
    virtual void readBestiaryTracker(dravo::protobuf::protocol::GameserverMessageBestiaryTracker &message);
    virtual void readBosscodexStaticData(
        dravo::protobuf::protocol::GameserverMessageBosscodexStaticData &message);
    virtual void readBossSlots(dravo::protobuf::protocol::GameserverMessageBossSlots &message);
    virtual void readBosscodex(dravo::protobuf::protocol::GameserverMessageBosscodex &message);
    virtual void readBossTracking(dravo::protobuf::protocol::GameserverMessageBossTracking &message);
    virtual void readBosscodexHighlight(
        dravo::protobuf::protocol::GameserverMessageBosscodexHighlight &message);
    virtual void readPartyHuntAnalyser(
        dravo::protobuf::protocol::GameserverMessagePartyHuntAnalyser &message);
    virtual void readImpactTracking(dravo::protobuf::protocol::GameserverMessageImpactTracking &message);
    virtual void readItemWasted(dravo::protobuf::protocol::GameserverMessageItemWasted &message);
    virtual void readItemLooted(dravo::protobuf::protocol::GameserverMessageItemLooted &message);
    virtual void readKillTracking(dravo::protobuf::protocol::GameserverMessageKillTracking &message);
    virtual void readRestingAreaState(dravo::protobuf::protocol::GameserverMessageRestingAreaState &message);
    virtual void readDailyRewardCollectionState(
        dravo::protobuf::protocol::GameserverMessageDailyRewardCollectionState &message);
    virtual void readOpenRewardWall(dravo::protobuf::protocol::GameserverMessageOpenRewardWall &message);
    virtual void readDailyRewardBasic(dravo::protobuf::protocol::GameserverMessageDailyRewardBasic &message);
    virtual void readDailyReward(dravo::protobuf::protocol::DailyReward &reward);
    // Fills the same DailyRewardObjectInfo type as readDailyRewardFixedObject, so the compiler
    // cannot notice when the wrong one of the two is called. The caller has to choose by the kind
    // of reward it is reading.
    virtual void readDailyRewardPickObject(dravo::protobuf::protocol::DailyRewardObjectInfo &object);
    virtual void readDailyRewardFixedObject(dravo::protobuf::protocol::DailyRewardObjectInfo &object);
    virtual void readDailyRewardHistory(
        dravo::protobuf::protocol::GameserverMessageDailyRewardHistory &message);
    // DailyRewardHistoryEntry is unrelated to the HistoryEntry that readHistoryEntry fills. Each
    // has its own layout, and a change to one does not carry over to the other.
    virtual void readDailyRewardHistoryEntry(dravo::protobuf::protocol::DailyRewardHistoryEntry &entry);
    virtual void readQuestLog(dravo::protobuf::protocol::GameserverMessageQuestLog &message);
    virtual void readQuestLine(dravo::protobuf::protocol::GameserverMessageQuestLine &message);
    virtual void readTrackQuestflags(dravo::protobuf::protocol::GameserverMessageTrackQuestflags &message);
    virtual void readUpdateLocateOptions(
        dravo::protobuf::protocol::GameserverMessageUpdateLocateOptions &message);
    virtual void readFriendSystemData(dravo::protobuf::protocol::GameserverMessageFriendSystemData &message);
    virtual void readBuddyData(dravo::protobuf::protocol::GameserverMessageBuddyData &message);
    virtual void readBuddyStatusChange(
        dravo::protobuf::protocol::GameserverMessageBuddyStatusChange &message);
    virtual void readBuddyGroupData(dravo::protobuf::protocol::GameserverMessageBuddyGroupData &message);
    virtual void readTeamFinderTeamLeader(
        dravo::protobuf::protocol::GameserverMessageTeamFinderTeamLeader &message);
    virtual void readTeamFinderTeamMember(
        dravo::protobuf::protocol::GameserverMessageTeamFinderTeamMember &message);
    virtual void readTeamFinderSettings(dravo::protobuf::protocol::TeamFinderSettings &settings);
    virtual void readHighscores(dravo::protobuf::protocol::GameserverMessageHighscores &message);
    // World, creatures, chat, containers, player state, trade, market, store, prey, imbuing, skill wheel,
    // news.
    virtual void readCoordinate(dravo::protobuf::protocol::Coordinate &coordinate);
    // Whichever of the two is read ends up in the same AppearanceInstance. The method returns
    // nothing, so a caller that needs to know whether it got an object or a creature must look
    // into the instance afterwards.
    virtual void readMapObjectOrCreature(dravo::protobuf::protocol::AppearanceInstance &instance);
    virtual void readFullMap(dravo::protobuf::protocol::GameserverMessageFullMap &message);
    // The row, column and floor messages extend a view that is already there instead of describing
    // one from scratch. They depend on the position left by the messages before them and must be
    // read in the order they arrived; starting in the middle of a stream would place their fields
    // relative to a position that was never set from it.
    virtual void readTopRow(dravo::protobuf::protocol::GameserverMessageTopRow &message);
    virtual void readRightColumn(dravo::protobuf::protocol::GameserverMessageRightColumn &message);
    virtual void readBottomRow(dravo::protobuf::protocol::GameserverMessageBottomRow &message);
    virtual void readLeftColumn(dravo::protobuf::protocol::GameserverMessageLeftColumn &message);
    virtual void readFieldData(dravo::protobuf::protocol::GameserverMessageFieldData &message);
    virtual void readTopFloor(dravo::protobuf::protocol::GameserverMessageTopFloor &message);
    virtual void readBottomFloor(dravo::protobuf::protocol::GameserverMessageBottomFloor &message);
    virtual void readCreateOnMap(dravo::protobuf::protocol::GameserverMessageCreateOnMap &message);
    virtual void readChangeOnMap(dravo::protobuf::protocol::GameserverMessageChangeOnMap &message);
    virtual void readDeleteOnMap(dravo::protobuf::protocol::GameserverMessageDeleteOnMap &message);
    virtual void readMoveCreature(dravo::protobuf::protocol::GameserverMessageMoveCreature &message);
    virtual void readAmbientLight(dravo::protobuf::protocol::GameserverMessageAmbientLight &message);
    virtual void readGraphicalEffects(dravo::protobuf::protocol::GameserverMessageGraphicalEffects &message);
    virtual void readRemoveGraphicalEffect(
        dravo::protobuf::protocol::GameserverMessageRemoveGraphicalEffect &message);
    virtual void readSoundTrigger(dravo::protobuf::protocol::GameserverMessageSoundTrigger &message);
    virtual void readSnapBack(dravo::protobuf::protocol::GameserverMessageSnapBack &message);
    // Adds to a CreatureData that the caller may be filling at the same time, and so does
    // readCreatureId. Both should touch just their own fields; clearing the target here would lose
    // what was read before.
    virtual void readCreatureIcons(dravo::protobuf::protocol::CreatureData &creature);
    // Sets both the creature id and the known creature id.
    virtual void readCreatureId(dravo::protobuf::protocol::CreatureData &creature);
    // The body of a complete server message. readCreatureData is the shared part that reads a
    // creature record into a CreatureData and needs a form from its caller.
    virtual void readCreatureDataMessage(dravo::protobuf::protocol::GameserverMessageCreatureData &message);
    virtual void readCreatureUpdate(dravo::protobuf::protocol::GameserverMessageCreatureUpdate &message);
    virtual void readCreatureHealth(dravo::protobuf::protocol::GameserverMessageCreatureHealth &message);
    virtual void readCreatureLight(dravo::protobuf::protocol::GameserverMessageCreatureLight &message);
    virtual void readCreatureOutfit(dravo::protobuf::protocol::GameserverMessageCreatureOutfit &message);
    virtual void readCreatureSpeed(dravo::protobuf::protocol::GameserverMessageCreatureSpeed &message);
    virtual void readCreatureSkull(dravo::protobuf::protocol::GameserverMessageCreatureSkull &message);
    virtual void readCreatureParty(dravo::protobuf::protocol::GameserverMessageCreatureParty &message);
    virtual void readCreatureUnpass(dravo::protobuf::protocol::GameserverMessageCreatureUnpass &message);
    virtual void readCreatureMarks(dravo::protobuf::protocol::GameserverMessageCreatureMarks &message);
    virtual void readCreatureType(dravo::protobuf::protocol::GameserverMessageCreatureType &message);
    virtual void readClearTarget(dravo::protobuf::protocol::GameserverMessageClearTarget &message);
    virtual void readUnjustifiedPoints(
        dravo::protobuf::protocol::GameserverMessageUnjustifiedPoints &message);
    virtual void readPvpSituations(dravo::protobuf::protocol::GameserverMessagePvpSituations &message);
    virtual void readUnjustifiedPointsInfo(dravo::protobuf::protocol::UnjustifiedPointsInfo &info);
    virtual void readTalk(dravo::protobuf::protocol::GameserverMessageTalk &message);
    virtual void readChannels(dravo::protobuf::protocol::GameserverMessageChannels &message);
    virtual void readOpenChannel(dravo::protobuf::protocol::GameserverMessageOpenChannel &message);
    virtual void readOpenOwnChannel(dravo::protobuf::protocol::GameserverMessageOpenOwnChannel &message);
    virtual void readCloseChannel(dravo::protobuf::protocol::GameserverMessageCloseChannel &message);
    // These overloads carry the same name as the login ones above. A subclass that overrides just
    // one readSingleString hides the others for calls made through the subclass type, and needs a
    // using declaration to keep them visible. Calls made through this class still find the full
    // set.
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessagePrivateChannel &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageEditGuildMessage &message);
    virtual void readChannelEvent(dravo::protobuf::protocol::GameserverMessageChannelEvent &message);
    // Reads the one message type named GameserverMessageMessage. The entry point for an arbitrary
    // server message is readGameserverMessage.
    virtual void readMessage(dravo::protobuf::protocol::GameserverMessageMessage &message);
    virtual void readChatChannelParticipants(
        dravo::protobuf::protocol::ChatChannelParticipants &participants);
    virtual void readContainer(dravo::protobuf::protocol::GameserverMessageContainer &message);
    virtual void readCloseContainer(dravo::protobuf::protocol::GameserverMessageCloseContainer &message);
    virtual void readCreateInContainer(
        dravo::protobuf::protocol::GameserverMessageCreateInContainer &message);
    virtual void readChangeInContainer(
        dravo::protobuf::protocol::GameserverMessageChangeInContainer &message);
    virtual void readDeleteInContainer(
        dravo::protobuf::protocol::GameserverMessageDeleteInContainer &message);
    virtual void readSetInventory(dravo::protobuf::protocol::GameserverMessageSetInventory &message);
    virtual void readDeleteInventory(dravo::protobuf::protocol::GameserverMessageDeleteInventory &message);
    virtual void readStash(dravo::protobuf::protocol::GameserverMessageStash &message);
    virtual void readSpecialContainersAvailable(
        dravo::protobuf::protocol::GameserverMessageSpecialContainersAvailable &message);
    virtual void readDepotSearchResult(
        dravo::protobuf::protocol::GameserverMessageDepotSearchResult &message);
    virtual void readDepotSearchDetailList(
        dravo::protobuf::protocol::GameserverMessageDepotSearchDetailList &message);
    virtual void readUpdateManagedContainers(
        dravo::protobuf::protocol::GameserverMessageUpdateManagedContainers &message);
    virtual void readObjectInfo(dravo::protobuf::protocol::GameserverMessageObjectInfo &message);
    virtual void readPlayerInventory(dravo::protobuf::protocol::GameserverMessagePlayerInventory &message);
    virtual void readContainerFilterOption(dravo::protobuf::protocol::ContainerFilterOption &option);
    virtual void readSkillInfo(dravo::protobuf::protocol::SkillInfo &skill);
    // Fills the same SkillInfo type as readSkillInfo but from a different layout. Calling the
    // wrong one compiles and then leaves the read position off for the fields behind it.
    // readPercentSkillInfo has its own target type, so that mix-up is caught by the compiler.
    virtual void readShortSkillInfo(dravo::protobuf::protocol::SkillInfo &skill);
    virtual void readPercentSkillInfo(dravo::protobuf::protocol::PercentSkillInfo &skill);
    virtual void readPlayerDataBasic(dravo::protobuf::protocol::GameserverMessagePlayerDataBasic &message);
    virtual void readPlayerDataCurrent(
        dravo::protobuf::protocol::GameserverMessagePlayerDataCurrent &message);
    virtual void readPlayerSkills(dravo::protobuf::protocol::GameserverMessagePlayerSkills &message);
    virtual void readPlayerState(dravo::protobuf::protocol::GameserverMessagePlayerState &message);
    virtual void readSpellDelay(dravo::protobuf::protocol::GameserverMessageSpellDelay &message);
    virtual void readSpellGroupDelay(dravo::protobuf::protocol::GameserverMessageSpellGroupDelay &message);
    virtual void readMultiUseDelay(dravo::protobuf::protocol::GameserverMessageMultiUseDelay &message);
    virtual void readSetTactics(dravo::protobuf::protocol::GameserverMessageSetTactics &message);
    virtual void readXpChanged(dravo::protobuf::protocol::GameserverMessageXpChanged &message);
    virtual void readSpellDataModification(
        dravo::protobuf::protocol::GameserverMessageSpellDataModification &message);
    virtual void readPassiveAbilityData(
        dravo::protobuf::protocol::GameserverMessagePassiveAbilityData &message);
    virtual void readBlessings(dravo::protobuf::protocol::GameserverMessageBlessings &message);
    virtual void readBlessingsDialog(dravo::protobuf::protocol::GameserverMessageBlessingsDialog &message);
    virtual void readPremiumTrigger(dravo::protobuf::protocol::GameserverMessagePremiumTrigger &message);
    virtual void readSwitchPreset(dravo::protobuf::protocol::GameserverMessageSwitchPreset &message);
    virtual void readResourceBalance(dravo::protobuf::protocol::GameserverMessageResourceBalance &message);
    virtual void readShowOffSocketConfiguration(
        dravo::protobuf::protocol::ShowOffSocketConfiguration &configuration);
    // The complete outfit message. readOutfit reads a single Outfit structure and needs flags for
    // its optional parts.
    virtual void readOutfitMessage(dravo::protobuf::protocol::GameserverMessageOutfit &message);
    virtual void readOutfitMemorial(dravo::protobuf::protocol::GameserverMessageOutfitMemorial &message);
    virtual void readConfigureCreaturePodium(
        dravo::protobuf::protocol::GameserverMessageConfigureCreaturePodium &message);
    virtual void readHirelingNameChange(
        dravo::protobuf::protocol::GameserverMessageHirelingNameChange &message);
    virtual void readInspectionList(dravo::protobuf::protocol::GameserverMessageInspectionList &message);
    virtual void readInspectionState(dravo::protobuf::protocol::GameserverMessageInspectionState &message);
    virtual void readEditText(dravo::protobuf::protocol::GameserverMessageEditText &message);
    virtual void readEditList(dravo::protobuf::protocol::GameserverMessageEditList &message);
    virtual void readShowModalDialog(dravo::protobuf::protocol::GameserverMessageShowModalDialog &message);
    virtual void readShowMessageDialog(
        dravo::protobuf::protocol::GameserverMessageShowMessageDialog &message);
    virtual void readNPCOffer(dravo::protobuf::protocol::GameserverMessageNPCOffer &message);
    virtual void readPlayerGoods(dravo::protobuf::protocol::GameserverMessagePlayerGoods &message);
    // The two overloads differ just in the message class they fill, the own offer or the counter
    // offer. readTradeOfferBody is a template over that class, so one piece of code can serve both
    // sides and their layouts stay equal.
    virtual void readTradeOffer(dravo::protobuf::protocol::GameserverMessageOwnOffer &message);
    virtual void readTradeOffer(dravo::protobuf::protocol::GameserverMessageCounterOffer &message);
    virtual void readCharacterTradeConfiguration(
        dravo::protobuf::protocol::GameserverMessageCharacterTradeConfiguration &message);
    virtual void readMarketEnter(dravo::protobuf::protocol::GameserverMessageMarketEnter &message);
    virtual void readMarketDetail(dravo::protobuf::protocol::GameserverMessageMarketDetail &message);
    // The server's answer, with its own layout. The client's request of the same name is read by
    // readClientMarketBrowse and appears when a session dump is read back.
    virtual void readMarketBrowse(dravo::protobuf::protocol::GameserverMessageMarketBrowse &message);
    virtual void readMarketStatistics(dravo::protobuf::protocol::GameserverMessageMarketStatistics &message);
    virtual void readStoreOfferQuantityConfiguration(
        dravo::protobuf::protocol::StoreOfferQuantityConfiguration &configuration);
    virtual void readStoreOffer(dravo::protobuf::protocol::StoreOffer &offer);
    virtual void readStoreButtonIndicators(
        dravo::protobuf::protocol::GameserverMessageStoreButtonIndicators &message);
    virtual void readSetStoreButtonDeeplink(
        dravo::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink &message);
    virtual void readCreditBalance(dravo::protobuf::protocol::GameserverMessageCreditBalance &message);
    virtual void readStoreError(dravo::protobuf::protocol::GameserverMessageStoreError &message);
    virtual void readStoreSuccess(dravo::protobuf::protocol::GameserverMessageStoreSuccess &message);
    virtual void readOfferDescription(dravo::protobuf::protocol::GameserverMessageOfferDescription &message);
    virtual void readUpdatingShopBalance(
        dravo::protobuf::protocol::GameserverMessageUpdatingShopBalance &message);
    virtual void readRequestPurchaseData(
        dravo::protobuf::protocol::GameserverMessageRequestPurchaseData &message);
    virtual void readStoreCategories(dravo::protobuf::protocol::GameserverMessageStoreCategories &message);
    virtual void readStoreOffers(dravo::protobuf::protocol::GameserverMessageStoreOffers &message);
    virtual void readTransactionHistory(
        dravo::protobuf::protocol::GameserverMessageTransactionHistory &message);
    virtual void readTransactionDetails(
        dravo::protobuf::protocol::GameserverMessageTransactionDetails &message);
    virtual void readNameAndOutfit(dravo::protobuf::protocol::NameAndOutfit &nameAndOutfit);
    virtual void readPreyData(dravo::protobuf::protocol::GameserverMessagePreyData &message);
    virtual void readPreyTimeLeft(dravo::protobuf::protocol::GameserverMessagePreyTimeLeft &message);
    virtual void readPreyPrices(dravo::protobuf::protocol::GameserverMessagePreyPrices &message);
    virtual void readPreyHuntingTaskBaseData(
        dravo::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData &message);
    virtual void readPreyHuntingTaskData(
        dravo::protobuf::protocol::GameserverMessagePreyHuntingTaskData &message);
    // Reads one gem and not a message, so a message with several gems takes one call for each. A
    // change to the gem layout belongs here and not in the message readers.
    virtual void readGem(dravo::protobuf::protocol::Gem &gem);
    virtual void readSkillWheel(dravo::protobuf::protocol::GameserverMessageSkillWheel &message);
    virtual void readGemAtelierGemRevealed(
        dravo::protobuf::protocol::GameserverMessageGemAtelierGemRevealed &message);
    virtual void readShowGameNews(dravo::protobuf::protocol::GameserverMessageShowGameNews &message);
    virtual void readTutorialHint(dravo::protobuf::protocol::GameserverMessageTutorialHint &message);
    virtual void readScreenshotEvent(dravo::protobuf::protocol::GameserverMessageScreenshotEvent &message);
    virtual void readTextForReport(dravo::protobuf::protocol::GameserverMessageTextForReport &message);

    // Imbuing and exaltation.
    virtual void readImbuementData(dravo::protobuf::protocol::ImbuementData &imbuement);
    virtual void readImbuementDurations(
        dravo::protobuf::protocol::GameserverMessageImbuementDurations &message);
    virtual void readImbuingDialogRefresh(
        dravo::protobuf::protocol::GameserverMessageImbuingDialogRefresh &message);
    virtual void readExaltationBaseData(
        dravo::protobuf::protocol::GameserverMessageExaltationBaseData &message);
    virtual void readExaltationDialogRefresh(
        dravo::protobuf::protocol::GameserverMessageExaltationDialogRefresh &message);
    virtual void readExaltationHistory(
        dravo::protobuf::protocol::GameserverMessageExaltationHistory &message);
    virtual void readExaltationResult(dravo::protobuf::protocol::GameserverMessageExaltationResult &message);

    // Recorded client messages.
    virtual void readClientGoPath(dravo::protobuf::protocol::GameclientMessageGoPath &message);
    virtual void readClientMoveObject(dravo::protobuf::protocol::GameclientMessageMoveObject &message);
    virtual void readClientUseObject(dravo::protobuf::protocol::GameclientMessageUseObject &message);
    virtual void readClientCloseContainer(
        dravo::protobuf::protocol::GameclientMessageCloseContainer &message);
    virtual void readClientUpContainer(dravo::protobuf::protocol::GameclientMessageUpContainer &message);
    virtual void readClientLook(dravo::protobuf::protocol::GameclientMessageLook &message);
    // Text that a client wrote has to be read with readClientText. If the client counted the four
    // characters A, B, zero, C, that method returns all four, while readText would return just AB.
    // Both consume the same bytes, so using the wrong one gives no read error and simply loses the
    // tail. The result may contain zero bytes, so use its size and not c_str() to find its end.
    virtual void readClientTalk(dravo::protobuf::protocol::GameclientMessageTalk &message);
    virtual void readClientMarketBrowse(dravo::protobuf::protocol::GameclientMessageMarketBrowse &message);
    virtual void readClientMarketCreate(dravo::protobuf::protocol::GameclientMessageMarketCreate &message);
    virtual void readClientMarketCancel(dravo::protobuf::protocol::GameclientMessageMarketCancel &message);
    virtual void readClientMarketAccept(dravo::protobuf::protocol::GameclientMessageMarketAccept &message);
    // Fills the structure that identifies a market offer. It takes no message, so it can be called
    // from any reader whose body contains such an id.
    virtual void readMarketOfferID(dravo::protobuf::protocol::MarketOfferID &offerId);

protected:
    // Const, yet it hands out a non-const reference: the constness of the translator covers the
    // shared_ptr and not the object behind it. A const method can therefore still advance the read
    // position. The reference does not extend the reader's life and must not be kept beyond the
    // translator.
    dravo::shared::TIODeviceReader &deviceReader() const;
    // Gives subclasses the reader passed to the constructor, since m_pProtocolReader is private.
    // The same rules on constness and lifetime hold as for deviceReader().
    TProtocolReader &protocolReader() const;
    // A const view of the sets. Subclasses cannot alter them through it, which matters because
    // m_typeIdsWithDetails is derived from the same sets and would not follow a change.
    const TSpecialAppearancesForProtocolParsing &specialAppearances() const;
    // string16 as UTF-8, cut at the first zero byte; all bytes are consumed.
    std::string readText();

private:
    // A client's string16 as UTF-8, whole: unlike the server, the client
    // writes every character it counts, zero bytes included.
    std::string readClientText();
    // Leads from an opcode to its reader method and fills the matching typed part of the message.
    // It is not virtual, but the public reader methods are, so a subclass changes how one message
    // is read by overriding that reader and leaves the dispatch alone. The opcode has already been
    // consumed when this is called; the read position must be at the first body byte.
    void readTypedMessage(quint8 opcode, dravo::protobuf::protocol::GameserverMessage &message);
    // Fills the area from a box given as a cuboid. It is private and not virtual, so a subclass
    // that wants to change how map data is read has to override the public readMapField or
    // readMapFields.
    void readMapVolume(
        dravo::protobuf::protocol::MapArea &area, const dravo::worldmap::TWorldMapCuboid &volume);
    // Takes steps relative to the current position, not a target. A lost or repeated call
    // therefore stays in the position until it is set anew: starting at x 100, two calls with dx 1
    // lead to 102, but with one of them lost the view stays at 101 and later map data is placed
    // one square off.
    void moveMapViewPosition(int dx, int dy, int dz);
    // Just declared here, so it can be used where its definition is visible, which has to be the
    // file that implements the readTradeOffer overloads. A type used as TOffer must offer the same
    // accessors as the two offer messages; if one is absent, the error appears when the template
    // is instantiated and not here.
    template<typename TOffer>
    void readTradeOfferBody(TOffer &message);

    // Declared before m_pDeviceReader, and members are initialized in declaration order whatever
    // the initializer list says. An initializer of m_pDeviceReader may therefore use this member,
    // but not the other way round. Keep the order when rearranging the fields.
    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    // The constructor has no parameter for this reader, so it must be obtained from within the
    // constructor. Holding a share of its own keeps it alive for as long as the translator exists.
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pDeviceReader;
    // State that outlasts a single message. It reflects the messages read so far, so one
    // translator belongs to one stream; using it for a second stream would start with the position
    // left over from the first.
    dravo::worldmap::TWorldMapCoordinate m_mapViewPosition;
    // Must be declared before the bitset that is derived from it, for the same reason of
    // initialization order. That bitset has 0x10000, or 65536, bits, one for each quint16 type id,
    // so even id 65535 is a valid index. It takes 8192 bytes inside the object, which counts when
    // a translator is placed on the stack. If these sets change, it has to be rebuilt, or the
    // lookup and the sets disagree on which ids have details.
    TSpecialAppearancesForProtocolParsing m_specialAppearances;
    // The ids of every set of m_specialAppearances together.
    std::bitset<0x10000> m_typeIdsWithDetails;
};

} // namespace dravo::protocol

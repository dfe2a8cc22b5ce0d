#pragma once

#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"
#include "worldmap/TWorldMapCoordinate.h"

#include <QtGlobal>

#include <memory>
#include <string>

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::protobuf::protocol {
class AppearanceInstance;
class AvailableOutfitData;
class AppearanceTypeUpgradeable;
class BossSlotData;
class CreatureData;
class GameclientMessage;
class GameserverMessage;
class GameserverMessageBugReportsAllowed;
class GameserverMessageDead;
class GameserverMessageDravoTime;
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
class MapArea;
class MapField;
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

namespace dravo::protocol {

class TProtocolReader;

// Reads one binary server message (opcode byte and body) into a
// GameserverMessage that carries the typed extension of that opcode, and
// parses the serialized records of session dumps. The opcode dispatch is
// generated from proto/opcodes.table. An opcode without a typed message gives
// GameserverMessageUnknown and consumes only its own byte; a body cut short
// throws the binary reader's error and no message is returned.
class TProtobufServerMessageTranslator
{
public:
    // Creature forms of readCreatureData.
    static constexpr int kNewCreature = 97;
    static constexpr int kKnownCreature = 98;
    static constexpr int kCreatureTurn = 99;

    TProtobufServerMessageTranslator(std::shared_ptr<TProtocolReader> pProtocolReader,
                                     TSpecialAppearancesForProtocolParsing specialAppearances);
    virtual ~TProtobufServerMessageTranslator();

    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator &) = delete;
    TProtobufServerMessageTranslator &operator=(const TProtobufServerMessageTranslator &) = delete;

    virtual std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> readGameserverMessage();
    // Reads byteCount raw bytes and parses them; malformed bytes give a partly
    // filled message.
    virtual std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> parseGameserverMessage(quint32 byteCount);
    virtual std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> parseGameclientMessage(quint32 byteCount);
    virtual dravo::worldmap::TWorldMapCoordinate mapViewPosition() const;

    // Shared structures.
    virtual void readMapField(dravo::protobuf::protocol::MapField &field);
    virtual void readMapFields(dravo::protobuf::protocol::MapArea &area, const dravo::worldmap::TWorldMapCoordinate &origin,
                               int width, int height, int floors);
    // typeId 0: the reader reads the id itself.
    virtual void readAppearanceInstance(dravo::protobuf::protocol::AppearanceInstance &instance, quint16 typeId = 0);
    virtual void readObjectIdentifier(dravo::protobuf::protocol::ObjectIdentifier &identifier);
    virtual void readObjectDetails(dravo::protobuf::protocol::AppearanceInstance &instance);
    virtual void readCreatureData(dravo::protobuf::protocol::CreatureData &creature, int form);
    virtual void readAvailableOutfitData(dravo::protobuf::protocol::AvailableOutfitData &outfit, bool readAddons);
    virtual void readSessionDumpStart(dravo::protobuf::protocol::GameserverMessageSessionDumpStart &message);
    virtual void readOutfit(dravo::protobuf::protocol::Outfit &outfit, bool readColors, bool readAddons,
                            bool allowObjectLook);
    // Returns whether any colour is non-zero.
    virtual bool readOutfitColors(dravo::protobuf::protocol::OutfitColor &colors);
    virtual void readStoreOpenParameters(dravo::protobuf::protocol::StoreOpenParameters &parameters);
    virtual void readStoreVisualisation(dravo::protobuf::protocol::StoreVisualisation &visualisation);
    virtual void readBossSlotData(dravo::protobuf::protocol::BossSlotData &slot);
    virtual void readMarketTransactionStatisticsForOneDay(
        dravo::protobuf::protocol::MarketTransactionStatisticsForOneDay &statistics);
    virtual void readAppearanceTypeUpgradeable(dravo::protobuf::protocol::AppearanceTypeUpgradeable &type);
    virtual void readHistoryEntry(dravo::protobuf::protocol::HistoryEntry &entry);

    // Session and login messages.
    virtual void readLoginChallenge(dravo::protobuf::protocol::GameserverMessageLoginChallenge &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageReadyForSecondaryConnection &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageLoginError &message);
    virtual void readSingleString(dravo::protobuf::protocol::GameserverMessageLoginAdvice &message);
    virtual void readLoginWait(dravo::protobuf::protocol::GameserverMessageLoginWait &message);
    virtual void readLoginSuccess(dravo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void readSessionEndInformation(dravo::protobuf::protocol::GameserverMessageSessionEndInformation &message);
    virtual void readBugReportsAllowed(dravo::protobuf::protocol::GameserverMessageBugReportsAllowed &message);
    virtual void readDead(dravo::protobuf::protocol::GameserverMessageDead &message);
    virtual void readWait(dravo::protobuf::protocol::GameserverMessageWait &message);
    virtual void readDravoTime(dravo::protobuf::protocol::GameserverMessageDravoTime &message);

    // Character information, cyclopedia, bestiary, analysers, rewards, quests, social, highscores.
    // A kind, type or state byte that no branch knows ends the packet with an
    // error instead of leaving the rest of the body to be read as messages.
    virtual void readCyclopediaCharacterInfo(dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoBaseInformation(dravo::protobuf::protocol::CharacterInfoBaseInformation &information);
    virtual void readCharacterInfoGeneralStatistics(dravo::protobuf::protocol::CharacterInfoGeneralStatistics &statistics);
    virtual void readCharacterInfoCombatStatistics(dravo::protobuf::protocol::CharacterInfoCombatStatistics &statistics);
    // Types 3 and 4: the page fields and the deaths or kills of the message.
    virtual void readCharacterInfoRecentDeaths(dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoRecentKills(dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoAchievements(dravo::protobuf::protocol::CharacterInfoAchievements &achievements);
    virtual void readCharacterInfoItemSummary(dravo::protobuf::protocol::CharacterInfoItemList &items);
    virtual void readCharacterInfoOutfitsMountsSummonSkins(
        dravo::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins &outfits);
    virtual void readCharacterInfoStorePurchases(dravo::protobuf::protocol::CharacterInfoStorePurchases &purchases);
    virtual void readCharacterInfoInspection(dravo::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo &message);
    virtual void readCharacterInfoAccountInfos(dravo::protobuf::protocol::CharacterInfoAccountInfos &infos);
    virtual void readCharacterInfoTitles(dravo::protobuf::protocol::CharacterInfoTitles &titles);
    virtual void readCyclopediaMapData(dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &message);
    virtual void readCyclopediaHouseActionResult(
        dravo::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult &message);
    virtual void readCyclopediaStaticHouseData(dravo::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData &message);
    virtual void readCyclopediaCurrentHouseData(
        dravo::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData &message);
    virtual void readHouseData(dravo::protobuf::protocol::HouseData &house);
    virtual void readMonsterCyclopedia(dravo::protobuf::protocol::GameserverMessageMonsterCyclopedia &message);
    virtual void readMonsterCyclopediaMonsters(dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters &message);
    virtual void readMonsterCyclopediaRace(dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaRace &message);
    virtual void readMonsterCyclopediaBonusEffects(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects &message);
    virtual void readMonsterCyclopediaNewDetails(
        dravo::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails &message);
    virtual void readBestiaryTracker(dravo::protobuf::protocol::GameserverMessageBestiaryTracker &message);
    virtual void readBosscodexStaticData(dravo::protobuf::protocol::GameserverMessageBosscodexStaticData &message);
    virtual void readBossSlots(dravo::protobuf::protocol::GameserverMessageBossSlots &message);
    virtual void readBosscodex(dravo::protobuf::protocol::GameserverMessageBosscodex &message);
    virtual void readBossTracking(dravo::protobuf::protocol::GameserverMessageBossTracking &message);
    virtual void readBosscodexHighlight(dravo::protobuf::protocol::GameserverMessageBosscodexHighlight &message);
    virtual void readPartyHuntAnalyser(dravo::protobuf::protocol::GameserverMessagePartyHuntAnalyser &message);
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
    virtual void readDailyRewardPickObject(dravo::protobuf::protocol::DailyRewardObjectInfo &object);
    virtual void readDailyRewardFixedObject(dravo::protobuf::protocol::DailyRewardObjectInfo &object);
    virtual void readDailyRewardHistory(dravo::protobuf::protocol::GameserverMessageDailyRewardHistory &message);
    virtual void readDailyRewardHistoryEntry(dravo::protobuf::protocol::DailyRewardHistoryEntry &entry);
    virtual void readQuestLog(dravo::protobuf::protocol::GameserverMessageQuestLog &message);
    virtual void readQuestLine(dravo::protobuf::protocol::GameserverMessageQuestLine &message);
    virtual void readTrackQuestflags(dravo::protobuf::protocol::GameserverMessageTrackQuestflags &message);
    virtual void readUpdateLocateOptions(dravo::protobuf::protocol::GameserverMessageUpdateLocateOptions &message);
    virtual void readFriendSystemData(dravo::protobuf::protocol::GameserverMessageFriendSystemData &message);
    virtual void readBuddyData(dravo::protobuf::protocol::GameserverMessageBuddyData &message);
    virtual void readBuddyStatusChange(dravo::protobuf::protocol::GameserverMessageBuddyStatusChange &message);
    virtual void readBuddyGroupData(dravo::protobuf::protocol::GameserverMessageBuddyGroupData &message);
    virtual void readTeamFinderTeamLeader(dravo::protobuf::protocol::GameserverMessageTeamFinderTeamLeader &message);
    virtual void readTeamFinderTeamMember(dravo::protobuf::protocol::GameserverMessageTeamFinderTeamMember &message);
    virtual void readTeamFinderSettings(dravo::protobuf::protocol::TeamFinderSettings &settings);
    virtual void readHighscores(dravo::protobuf::protocol::GameserverMessageHighscores &message);

protected:
    dravo::shared::TIODeviceReader &deviceReader() const;
    TProtocolReader &protocolReader() const;
    const TSpecialAppearancesForProtocolParsing &specialAppearances() const;
    // string16 as UTF-8, cut at the first zero byte; all bytes are consumed.
    std::string readText();

private:
    void readTypedMessage(quint8 opcode, dravo::protobuf::protocol::GameserverMessage &message);

    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pDeviceReader;
    dravo::worldmap::TWorldMapCoordinate m_mapViewPosition;
    TSpecialAppearancesForProtocolParsing m_specialAppearances;
};

} // namespace dravo::protocol

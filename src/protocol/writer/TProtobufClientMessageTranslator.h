#pragma once

#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace dravo::shared {
class TIODeviceWriter;
class TRsaHelper;
} // namespace dravo::shared

namespace dravo::protobuf::protocol {
class AppearanceTypeUpgradeable;
class Coordinate;
class GameclientMessage;
class GameclientMessageAddBuddy;
class GameclientMessageAnswerModalDialog;
class GameclientMessageApplyClearingCharm;
class GameclientMessageApplyImbuement;
class GameclientMessageApplySkillWheel;
class GameclientMessageAttack;
class GameclientMessageBrowseField;
class GameclientMessageBuddyGroup;
class GameclientMessageBugReport;
class GameclientMessageBuyObject;
class GameclientMessageBuyStoreOffer;
class GameclientMessageBuyToContainerChanged;
class GameclientMessageCharacterTradeConfigurationAction;
class GameclientMessageClientDetails;
class GameclientMessageCloseContainer;
class GameclientMessageCollectDailyReward;
class GameclientMessageConfigureShowOffSocket;
class GameclientMessageContainerAction;
class GameclientMessageCyclopediaHouseAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEditBossSlot;
class GameclientMessageEditBuddy;
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameclientMessageEquipObject;
class GameclientMessageExaltationAction;
class GameclientMessageExcludeFromChannel;
class GameclientMessageFollow;
class GameclientMessageFriendSystemAction;
class GameclientMessageGatherAll;
class GameclientMessageGemAtelier;
class GameclientMessageGetObjectInfo;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetOutfit;
class GameclientMessageGetQuestLine;
class GameclientMessageGetTextForReport;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageGoPath;
class GameclientMessageGreet;
class GameclientMessageHighscores;
class GameclientMessageInspectObject;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToChannel;
class GameclientMessageInviteToParty;
class GameclientMessageJoinAggression;
class GameclientMessageJoinChannel;
class GameclientMessageJoinParty;
class GameclientMessageLeaveChannel;
class GameclientMessageLogin;
class GameclientMessageLook;
class GameclientMessageLookAtCreature;
class GameclientMessageLookNPCTrade;
class GameclientMessageLookTrade;
class GameclientMessageManagedContainer;
class GameclientMessageMarkGameNewsAsRead;
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageMount;
class GameclientMessageMoveObject;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageOpenExaltationHistory;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessageOpenParentContainer;
class GameclientMessageOpenTransactionHistory;
class GameclientMessagePartyHuntAnalyser;
class GameclientMessagePassLeadership;
class GameclientMessagePreyAction;
class GameclientMessagePreyHuntingTaskAction;
class GameclientMessagePrivateChannel;
class GameclientMessageQuickLoot;
class GameclientMessageQuickLootBlackWhitelist;
class GameclientMessageRemoveBuddy;
class GameclientMessageRequestResourceBalance;
class GameclientMessageRequestSkillWheel;
class GameclientMessageRequestStoreOffers;
class GameclientMessageRevokeInvitation;
class GameclientMessageRuleViolationReport;
class GameclientMessageSecondaryLogin;
class GameclientMessageSeekInContainer;
class GameclientMessageSellObject;
class GameclientMessageSetCreaturePodiumConfiguration;
class GameclientMessageSetHirelingName;
class GameclientMessageSetOutfit;
class GameclientMessageSetTactics;
class GameclientMessageShareExperience;
class GameclientMessageStashAction;
class GameclientMessageStoreEvent;
class GameclientMessageTalk;
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameclientMessageTeleport;
class GameclientMessageToggleWrapState;
class GameclientMessageTrackBestiaryRace;
class GameclientMessageTrackImbuements;
class GameclientMessageTrackQuestflags;
class GameclientMessageTradeObject;
class GameclientMessageTransferCurrency;
class GameclientMessageTurnObject;
class GameclientMessageUpContainer;
class GameclientMessageUpdateLocateOptions;
class GameclientMessageUseObject;
class GameclientMessageUseOnCreature;
class GameclientMessageUseTwoObjects;
class ObjectIdentifier;
class OutfitColor;
class ShowOffSocketTarget;
class ObjectPosition;
} // namespace dravo::protobuf::protocol

namespace dravo::protocol {

class TProtobufObjectPositionHelper;
class TProtocolWriter;

// Turns a client message into its binary form: the opcode byte, then the body
// written by the writer of its type. Payload-less types are the opcode alone.
class TProtobufClientMessageTranslator {
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> pProtocolWriter,
        std::shared_ptr<dravo::shared::TRsaHelper> pRsaHelper,
        std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper);
    virtual ~TProtobufClientMessageTranslator();

    // Returns false, with a warning, for a message whose extension has no
    // writer here; the opcode byte is written all the same. Writers throw
    // for values they cannot put on the wire.
    virtual bool translate(const std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> &pMessage);
    // Throw std::invalid_argument from the RSA helper, before writing anything,
    // for a block too long for the key.
    virtual void writeLogin(const dravo::protobuf::protocol::GameclientMessageLogin &message);
    virtual void writeSecondaryLogin(
        const dravo::protobuf::protocol::GameclientMessageSecondaryLogin &message);

    // Session, movement and object actions
    virtual void writeGoPath(const dravo::protobuf::protocol::GameclientMessageGoPath &message);
    virtual void writeTeleport(const dravo::protobuf::protocol::GameclientMessageTeleport &message);
    virtual void writeBrowseField(const dravo::protobuf::protocol::GameclientMessageBrowseField &message);
    virtual void writeEquipObject(const dravo::protobuf::protocol::GameclientMessageEquipObject &message);
    virtual void writeMoveObject(const dravo::protobuf::protocol::GameclientMessageMoveObject &message);
    virtual void writeUseObject(const dravo::protobuf::protocol::GameclientMessageUseObject &message);
    virtual void writeUseTwoObjects(const dravo::protobuf::protocol::GameclientMessageUseTwoObjects &message);
    virtual void writeUseOnCreature(const dravo::protobuf::protocol::GameclientMessageUseOnCreature &message);
    virtual void writeTurnObject(const dravo::protobuf::protocol::GameclientMessageTurnObject &message);
    virtual void writeConfigureShowOffSocket(
        const dravo::protobuf::protocol::GameclientMessageConfigureShowOffSocket &message);
    virtual void writeToggleWrapState(
        const dravo::protobuf::protocol::GameclientMessageToggleWrapState &message);
    virtual void writeLook(const dravo::protobuf::protocol::GameclientMessageLook &message);
    virtual void writeLookAtCreature(
        const dravo::protobuf::protocol::GameclientMessageLookAtCreature &message);
    virtual void writeInspectObject(const dravo::protobuf::protocol::GameclientMessageInspectObject &message);
    virtual void writeInspectPlayer(const dravo::protobuf::protocol::GameclientMessageInspectPlayer &message);
    virtual void writeGetObjectInfo(const dravo::protobuf::protocol::GameclientMessageGetObjectInfo &message);

    // Combat, party, outfits and podiums
    virtual void writeSetTactics(const dravo::protobuf::protocol::GameclientMessageSetTactics &message);
    virtual void writeAttack(const dravo::protobuf::protocol::GameclientMessageAttack &message);
    virtual void writeFollow(const dravo::protobuf::protocol::GameclientMessageFollow &message);
    virtual void writeJoinAggression(
        const dravo::protobuf::protocol::GameclientMessageJoinAggression &message);
    virtual void writeInviteToParty(const dravo::protobuf::protocol::GameclientMessageInviteToParty &message);
    virtual void writeJoinParty(const dravo::protobuf::protocol::GameclientMessageJoinParty &message);
    virtual void writeRevokeInvitation(
        const dravo::protobuf::protocol::GameclientMessageRevokeInvitation &message);
    virtual void writePassLeadership(
        const dravo::protobuf::protocol::GameclientMessagePassLeadership &message);
    virtual void writeShareExperience(
        const dravo::protobuf::protocol::GameclientMessageShareExperience &message);
    virtual void writeMount(const dravo::protobuf::protocol::GameclientMessageMount &message);
    virtual void writeGetOutfit(const dravo::protobuf::protocol::GameclientMessageGetOutfit &message);
    virtual void writeSetOutfit(const dravo::protobuf::protocol::GameclientMessageSetOutfit &message);
    virtual void writeSetCreaturePodiumConfiguration(
        const dravo::protobuf::protocol::GameclientMessageSetCreaturePodiumConfiguration &message);
    virtual void writeSetHirelingName(
        const dravo::protobuf::protocol::GameclientMessageSetHirelingName &message);

    // Chat, channels, texts and dialogs
    virtual void writeTalk(const dravo::protobuf::protocol::GameclientMessageTalk &message);
    virtual void writeJoinChannel(const dravo::protobuf::protocol::GameclientMessageJoinChannel &message);
    virtual void writeLeaveChannel(const dravo::protobuf::protocol::GameclientMessageLeaveChannel &message);
    virtual void writePrivateChannel(
        const dravo::protobuf::protocol::GameclientMessagePrivateChannel &message);
    virtual void writeEditGuildMessage(
        const dravo::protobuf::protocol::GameclientMessageEditGuildMessage &message);
    virtual void writeInviteToChannel(
        const dravo::protobuf::protocol::GameclientMessageInviteToChannel &message);
    virtual void writeExcludeFromChannel(
        const dravo::protobuf::protocol::GameclientMessageExcludeFromChannel &message);
    virtual void writeEditText(const dravo::protobuf::protocol::GameclientMessageEditText &message);
    virtual void writeEditList(const dravo::protobuf::protocol::GameclientMessageEditList &message);
    virtual void writeAnswerModalDialog(
        const dravo::protobuf::protocol::GameclientMessageAnswerModalDialog &message);
    virtual void writeGreet(const dravo::protobuf::protocol::GameclientMessageGreet &message);

    // Containers, loot, stash and trade
    virtual void writeBuyToContainerChanged(
        const dravo::protobuf::protocol::GameclientMessageBuyToContainerChanged &message);
    virtual void writeCloseContainer(
        const dravo::protobuf::protocol::GameclientMessageCloseContainer &message);
    virtual void writeUpContainer(const dravo::protobuf::protocol::GameclientMessageUpContainer &message);
    virtual void writeSeekInContainer(
        const dravo::protobuf::protocol::GameclientMessageSeekInContainer &message);
    virtual void writeContainerAction(
        const dravo::protobuf::protocol::GameclientMessageContainerAction &message);
    virtual void writeOpenParentContainer(
        const dravo::protobuf::protocol::GameclientMessageOpenParentContainer &message);
    virtual void writeQuickLoot(const dravo::protobuf::protocol::GameclientMessageQuickLoot &message);
    virtual void writeManagedContainer(
        const dravo::protobuf::protocol::GameclientMessageManagedContainer &message);
    virtual void writeQuickLootBlackWhitelist(
        const dravo::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist &message);
    virtual void writeGatherAll(const dravo::protobuf::protocol::GameclientMessageGatherAll &message);
    virtual void writeStashAction(const dravo::protobuf::protocol::GameclientMessageStashAction &message);
    virtual void writeDepotSearchType(
        const dravo::protobuf::protocol::GameclientMessageDepotSearchType &message);
    virtual void writeDepotSearchRetrieve(
        const dravo::protobuf::protocol::GameclientMessageDepotSearchRetrieve &message);
    virtual void writeLookNPCTrade(const dravo::protobuf::protocol::GameclientMessageLookNPCTrade &message);
    virtual void writeBuyObject(const dravo::protobuf::protocol::GameclientMessageBuyObject &message);
    virtual void writeSellObject(const dravo::protobuf::protocol::GameclientMessageSellObject &message);
    virtual void writeTradeObject(const dravo::protobuf::protocol::GameclientMessageTradeObject &message);
    virtual void writeLookTrade(const dravo::protobuf::protocol::GameclientMessageLookTrade &message);

    // Store, market and character trade
    virtual void writeRequestStoreOffers(
        const dravo::protobuf::protocol::GameclientMessageRequestStoreOffers &message);
    virtual void writeBuyStoreOffer(const dravo::protobuf::protocol::GameclientMessageBuyStoreOffer &message);
    virtual void writeGetOfferDescription(
        const dravo::protobuf::protocol::GameclientMessageGetOfferDescription &message);
    virtual void writeStoreEvent(const dravo::protobuf::protocol::GameclientMessageStoreEvent &message);
    virtual void writeOpenTransactionHistory(
        const dravo::protobuf::protocol::GameclientMessageOpenTransactionHistory &message);
    virtual void writeGetTransactionHistory(
        const dravo::protobuf::protocol::GameclientMessageGetTransactionHistory &message);
    virtual void writeGetTransactionDetails(
        const dravo::protobuf::protocol::GameclientMessageGetTransactionDetails &message);
    virtual void writeTransferCurrency(
        const dravo::protobuf::protocol::GameclientMessageTransferCurrency &message);
    virtual void writeRequestResourceBalance(
        const dravo::protobuf::protocol::GameclientMessageRequestResourceBalance &message);
    virtual void writeMarketBrowse(const dravo::protobuf::protocol::GameclientMessageMarketBrowse &message);
    virtual void writeMarketCreate(const dravo::protobuf::protocol::GameclientMessageMarketCreate &message);
    virtual void writeMarketCancel(const dravo::protobuf::protocol::GameclientMessageMarketCancel &message);
    virtual void writeMarketAccept(const dravo::protobuf::protocol::GameclientMessageMarketAccept &message);
    virtual void writeCharacterTradeConfigurationAction(
        const dravo::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction &message);

    // Cyclopedia, analyser, friends, team finder and highscores
    virtual void writeOpenMonsterCyclopediaMonsters(
        const dravo::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters &message);
    virtual void writeOpenMonsterCyclopediaRace(
        const dravo::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace &message);
    virtual void writeMonsterBonusEffectAction(
        const dravo::protobuf::protocol::GameclientMessageMonsterBonusEffectAction &message);
    virtual void writeOpenCyclopediaCharacterInfo(
        const dravo::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo &message);
    virtual void writeTrackBestiaryRace(
        const dravo::protobuf::protocol::GameclientMessageTrackBestiaryRace &message);
    virtual void writeCyclopediaMapAction(
        const dravo::protobuf::protocol::GameclientMessageCyclopediaMapAction &message);
    virtual void writeCyclopediaHouseAction(
        const dravo::protobuf::protocol::GameclientMessageCyclopediaHouseAction &message);
    virtual void writeEditBossSlot(const dravo::protobuf::protocol::GameclientMessageEditBossSlot &message);
    virtual void writePartyHuntAnalyser(
        const dravo::protobuf::protocol::GameclientMessagePartyHuntAnalyser &message);
    virtual void writeFriendSystemAction(
        const dravo::protobuf::protocol::GameclientMessageFriendSystemAction &message);
    virtual void writeAddBuddy(const dravo::protobuf::protocol::GameclientMessageAddBuddy &message);
    virtual void writeRemoveBuddy(const dravo::protobuf::protocol::GameclientMessageRemoveBuddy &message);
    virtual void writeEditBuddy(const dravo::protobuf::protocol::GameclientMessageEditBuddy &message);
    virtual void writeBuddyGroup(const dravo::protobuf::protocol::GameclientMessageBuddyGroup &message);
    virtual void writeMarkGameNewsAsRead(
        const dravo::protobuf::protocol::GameclientMessageMarkGameNewsAsRead &message);
    virtual void writeTeamFinderAssembleTeam(
        const dravo::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam &message);
    virtual void writeTeamFinderJoinTeam(
        const dravo::protobuf::protocol::GameclientMessageTeamFinderJoinTeam &message);
    virtual void writeHighscores(const dravo::protobuf::protocol::GameclientMessageHighscores &message);

    // Prey, imbuing, forge, skill wheel, rewards, quests, options and reports
    virtual void writePreyAction(const dravo::protobuf::protocol::GameclientMessagePreyAction &message);
    virtual void writePreyHuntingTaskAction(
        const dravo::protobuf::protocol::GameclientMessagePreyHuntingTaskAction &message);
    virtual void writeApplyImbuement(
        const dravo::protobuf::protocol::GameclientMessageApplyImbuement &message);
    virtual void writeApplyClearingCharm(
        const dravo::protobuf::protocol::GameclientMessageApplyClearingCharm &message);
    virtual void writeTrackImbuements(
        const dravo::protobuf::protocol::GameclientMessageTrackImbuements &message);
    virtual void writeExaltationAction(
        const dravo::protobuf::protocol::GameclientMessageExaltationAction &message);
    virtual void writeOpenExaltationHistory(
        const dravo::protobuf::protocol::GameclientMessageOpenExaltationHistory &message);
    virtual void writeGemAtelier(const dravo::protobuf::protocol::GameclientMessageGemAtelier &message);
    virtual void writeRequestSkillWheel(
        const dravo::protobuf::protocol::GameclientMessageRequestSkillWheel &message);
    virtual void writeApplySkillWheel(
        const dravo::protobuf::protocol::GameclientMessageApplySkillWheel &message);
    virtual void writeCollectDailyReward(
        const dravo::protobuf::protocol::GameclientMessageCollectDailyReward &message);
    virtual void writeGetQuestLine(const dravo::protobuf::protocol::GameclientMessageGetQuestLine &message);
    virtual void writeTrackQuestflags(
        const dravo::protobuf::protocol::GameclientMessageTrackQuestflags &message);
    virtual void writeUpdateLocateOptions(
        const dravo::protobuf::protocol::GameclientMessageUpdateLocateOptions &message);
    virtual void writeBugReport(const dravo::protobuf::protocol::GameclientMessageBugReport &message);
    virtual void writeRuleViolationReport(
        const dravo::protobuf::protocol::GameclientMessageRuleViolationReport &message);
    virtual void writeGetTextForReport(
        const dravo::protobuf::protocol::GameclientMessageGetTextForReport &message);
    virtual void writeClientDetails(const dravo::protobuf::protocol::GameclientMessageClientDetails &message);

    // How the bodies name an object: its position as a coordinate, then the
    // object type and the stack-position byte. Throw std::out_of_range for a
    // container number that does not fit its byte.
    virtual void writeObjectPosition(const dravo::protobuf::protocol::ObjectPosition &position);
    virtual void writeObjectTriple(const dravo::protobuf::protocol::ObjectPosition &position,
        const dravo::protobuf::protocol::ObjectIdentifier &identifier);
    static quint8 objectStackPosition(const dravo::protobuf::protocol::ObjectPosition &position,
        const dravo::protobuf::protocol::ObjectIdentifier &identifier);

    // The object types that carry an upgrade tier decide the tier byte of the
    // character-trade items; until they are set, no type carries one.
    void setSpecialAppearances(TSpecialAppearancesForProtocolParsing specialAppearances);

protected:
    // Each writes the low bits of the value; there is no range check.
    void writeUInt8(quint64 value);
    void writeUInt16(quint64 value);
    void writeUInt32(quint64 value);
    void writeUInt64(quint64 value);
    void writeBool(bool value);
    // A count cut to its field would announce other elements than follow, so
    // a list longer than the field can count is refused whole
    // (std::length_error), as is a text longer than its length field.
    void writeCount8(int count);
    void writeCount16(int count);
    void writeText(const std::string &utf8);
    void writeCoordinate(const dravo::protobuf::protocol::Coordinate &coordinate);
    // A presence flag, then the value only when it is set.
    void writeOptionalUInt16(bool isSet, quint32 value);
    void writeOutfitColors(const dravo::protobuf::protocol::OutfitColor &colors);
    void writeShowOffSocketTarget(const dravo::protobuf::protocol::ShowOffSocketTarget &target);
    // u16 type, then the tier byte only when the tier is set.
    void writeUpgradeableType(const dravo::protobuf::protocol::AppearanceTypeUpgradeable &type);

    QByteArray encipherBlock(const std::function<void(dravo::shared::TIODeviceWriter &)> &writePlaintext);

private:
    using TWriter = std::function<bool(
        TProtobufClientMessageTranslator &, const dravo::protobuf::protocol::GameclientMessage &)>;
    static const std::map<int, TWriter> &writers();

    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<dravo::shared::TIODeviceWriter> m_pBinaryWriter;
    std::shared_ptr<dravo::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pObjectPositionHelper;
    TSpecialAppearancesForProtocolParsing m_specialAppearances;
};

} // namespace dravo::protocol

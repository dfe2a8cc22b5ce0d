/*
 * Builds a recording game session over generated appearances and checks that server messages,
 * player actions and frame preparation end up in the right storages, handlers and signals. Input
 * enters through the session's protocol queue, either as raw bytes that the real translator reads
 * or as typed protobuf messages wrapped on the spot. The tests then read the session's storages,
 * or watch Qt signals with spies that must exist before the message goes in. What depends on a
 * drawn frame, such as the view, the picker, the object sounds and the damage graphs, is checked
 * after onPrepareNextFrameToRender. Checks that wait use the eventually macros; the others expect
 * the effect as soon as receive returns.
 */
#include "ManualClock.h"
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "TMapMessageWriter.h"
#include "TRecordingGameSession.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/storage/TContainerStorage.h"
#include "creaturehandlers/providers/TVipWidgetGameActionProvider.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/vip/TVipStorage.h"
#include "cyclopedia/analytics/TAnalyticsStorages.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/player/TPlayerData.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gameservertestserver/TServerMessageWriter.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/VipGameActions.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "proto/AnalyserMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "quickloot/storage/TManagedContainerStorage.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/picker/TWorldMapGameActionProvider.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "sound/controller/ISoundGameSession.h"
#include "sound/controller/TSoundController.h"
#include "sound/controller/TSoundControllerMusic.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "support/Eventually.h"
#include "support/GameSessionDependencies.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using namespace dravo::game;
using namespace dravo::test;
namespace mg = dravo::mapmessagegenerator;
namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::worldmap::TWorldMapCoordinate;

// The login message and the creature on the map both carry this id. The match is what lets the
// session take that creature for the player.
constexpr std::uint32_t Knight = 0x10000001;

// Counts the actions that reach it and ignores what they are, so a test can tell delivery once
// from no delivery or a double one.
class TLateActionHandler : public QObject {
public:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { ++calls; }

    int calls = 0;
};

// The number after the last game-action type.
constexpr auto NoSuchType = static_cast<dravo::input::EGameActionType>(
    dravo::input::gameActionTypeNumber(dravo::input::EGameActionType::ToggleManualSortMode) + 1);

// Its type lies one past ToggleManualSortMode, so a handler that compares against the named types
// up to that one finds no match.
class TUnknownGameAction : public dravo::input::IGameAction {
public:
    dravo::input::EGameActionType getActionType() const override { return NoSuchType; }
};

// A session of the replay's kind over the generated appearances, fed through
// its own message queue the way a recording or a server feeds it.
class GameSessionWiringTest : public GeneratedAppearancesFactoryFixture {
protected:
    // The base fixture has to run first, because the dependencies take the manager and the
    // appearance factory from it. The sound controller goes into the dependencies before the
    // session is constructed from them, and initialize comes last, so each test starts with a
    // session that is already wired.
    void SetUp() override
    {
        GeneratedAppearancesFactoryFixture::SetUp();
        dravo::game::TGameSessionDependencies dependencies = makeGameSessionDependencies(m_pFileSystemHelper,
            m_pManager, m_Generated.pFactory, m_pClock, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
        m_pSoundController = dravo::test::makeSoundController(m_pSoundMetadata, m_pFileSystemHelper);
        dependencies.pSoundController = m_pSoundController;
        m_pSession = std::make_shared<TRecordingGameSession>(dependencies);
        m_pSession->initialize(replayMetaInfo());
    }

    // Lets a test pass a map writer directly; the bytes still take the whole path through the
    // translator below.
    void receive(const mg::TMapMessageWriter &writer) { receive(writer.bytes()); }

    // The bytes go through the real translator, one message after the other.
    void receive(const QByteArray &bytes)
    {
        // The device reader gets the buffer as a shared pointer, while the loop below uses the
        // same buffer to see how far the translator has read.
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(bytes);
        pBuffer->open(QIODevice::ReadOnly);
        dravo::protocol::TProtobufServerMessageTranslator translator(
            std::make_shared<dravo::protocol::TProtocolReader>(
                std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
            {});
        // The number of messages is not known beforehand, so reading goes on until the buffer is
        // used up. Each read moves the buffer forward, which is what ends the loop. An empty byte
        // array enqueues nothing.
        while (!pBuffer->atEnd())
            queue().enqueueGameserverMessage(translator.readGameserverMessage());
    }

    // The short way in: the typed message becomes an extension of a GameserverMessage and is
    // enqueued without being turned into bytes, so the translator is not exercised. The extension
    // decides which kind of message the session sees.
    template<typename TExtension, typename TMessage>
    void receive(const TExtension &extension, const TMessage &message)
    {
        // A new wrapper is made per call and the message is copied into it. A caller may therefore
        // change its own message and send it again, as the player data test does with 150 and then
        // 120 hitpoints.
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        *pMessage->MutableExtension(extension) = message;
        queue().enqueueGameserverMessage(pMessage);
    }

    // The login that the tests share. The login test relies on the world type and on the setting
    // hints being false, so changing either here changes what it must expect.
    static pp::GameserverMessageLoginSuccess loginSuccess(std::uint32_t playerId)
    {
        pp::GameserverMessageLoginSuccess message;
        message.set_first_value(playerId);
        message.set_speed_parameter(50);
        message.set_world_type(::shared::WorldTypeHardcorePvP);
        message.set_setting_hints(false);
        return message;
    }

    // Goes through m_pSession, so it may be called only after SetUp has created the session.
    dravo::protocol::TProtocolMessageQueue &queue() { return *m_pSession->getProtocolMessageQueue(); }

    // Must stay above m_pFileSystemHelper, whose initializer reads this directory's path; members
    // are initialized in the order of their declaration. The directory is also removed only after
    // the members below have been destroyed.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
    // The session gets this same clock, so a test can hand a frame the very time the session
    // reads, as the hunt test does with m_pClock->now.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // The sound tests load their catalogue through this pointer after SetUp has already given the
    // same object to the sound controller.
    std::shared_ptr<dravo::sound::TSoundMetadataManager> m_pSoundMetadata =
        std::make_shared<dravo::sound::TSoundMetadataManager>();
    // Null until SetUp fills it, because makeSoundController needs the metadata and the file
    // system helper.
    std::shared_ptr<dravo::sound::TSoundController> m_pSoundController;
    const std::shared_ptr<TSpellInfoStorage> m_pSpellInfoStorage = std::make_shared<TSpellInfoStorage>();
    const std::shared_ptr<TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage =
        std::make_shared<TPassiveAbilityInfoStorage>();
    // Declared last, so the fixture lets go of the session before it lets go of the clock, the
    // sound controller and the storages the session was given.
    std::shared_ptr<TRecordingGameSession> m_pSession;
};

// Tells fullMap what lies on a field. Every field gets ground, and the one at (100, 100, 7) also
// gets the knight. So (101, 100, 7) yields one thing and (100, 100, 7) yields two, with the ground
// first.
std::vector<mg::TThing> groundWithKnightAt(const mg::TPosition &field)
{
    std::vector<mg::TThing> things { mg::TObject { ids::Ground } };
    if (field.x == 100 && field.y == 100 && field.z == 7)
        things.emplace_back(mg::TNewCreature { Knight, QStringLiteral("Knight"), 0 });
    return things;
}

// Follows one login and one map from the queue to the drawn frame. The login goes first so that
// the player's id is already known when the creature with that id arrives on the map.
TEST_F(GameSessionWiringTest, AMapDescriptionFillsTheMapAndItsCreaturesAndTheViewFollowsThePlayer)
{
    // A spy records only what is emitted after its creation, so it has to be in place before the
    // map is received.
    QSignalSpy playerAdded(m_pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage);

    receive(pp::gameserver_login_success, loginSuccess(Knight));
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));

    const auto pMap = m_pSession->getWorldMapStorage();
    // The first field lies 8 left and 6 up of the player on the player's own floor, the second 16
    // right and 14 down on floor 0. Ground on both shows that the description filled more than
    // floor 7.
    EXPECT_TRUE(pMap->hasGroundAt({ 92, 94, 7 }));
    EXPECT_TRUE(pMap->hasGroundAt({ 116, 114, 0 }));
    const auto pKnight = m_pSession->getCreatureStorage()->getCreature(Knight);
    // Stops the test here on a null pointer, since the following lines dereference it.
    ASSERT_NE(pKnight, nullptr);
    EXPECT_EQ(pKnight->getPosition(), TWorldMapCoordinate(100, 100, 7));
    ASSERT_EQ(playerAdded.count(), 1);
    // The player's creature must be the very object in the creature storage, not a second one with
    // equal values.
    EXPECT_EQ(m_pSession->getPlayerCreature().lock(), pKnight);

    pp::GameserverMessageCreatureHealth health;
    health.mutable_creature()->set_known_creature_id(Knight);
    health.mutable_creature()->set_creature_id(Knight);
    health.mutable_creature()->set_health(40);
    receive(pp::gameserver_creature_health, health);
    // The pointer was fetched before the health message, so this also shows that the update
    // changes the existing creature instead of replacing it.
    EXPECT_EQ(pKnight->getHealthPercent(), 40);

    // The next frame centres the view and the camera on the player and draws
    // what the map holds around it.
    m_pSession->onPrepareNextFrameToRender(16);
    const auto pViewport = m_pSession->getWorldMapViewport();
    EXPECT_EQ(pViewport->centerField(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(
        m_pSession->getWorldMapCamera()->topLeftSubfieldCoordinate(), pViewport->visibleTopLeftSubfield());
    const auto renderOrigin = m_pSession->getRenderVolumeProvider()->renderVolume().origin();
    // Compares x and y alone, as pairs; the floor of the two origins is left out of the check.
    EXPECT_EQ(std::make_pair(renderOrigin.x, renderOrigin.y),
        std::make_pair(pViewport->worldMapVolume().origin().x, pViewport->worldMapVolume().origin().y));
    EXPECT_FALSE(m_pSession->getWorldMapRenderProvider()->drawCommandInfos()->empty());
}

// The server's sound triggers reach the sound controller through the
// session's queue, and the session shows the controller its sounds.
TEST_F(GameSessionWiringTest, TheSessionsSoundsReachTheSoundController)
{
    m_pSoundMetadata->loadSoundMetadata(
        dravo::assetgenerator::serialize(dravo::assetgenerator::makeSounds()), dravo::assets::TAsset());
    const std::shared_ptr<dravo::sound::ISoundGameSession> pLink = m_pSession->getSoundGameSession();
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->getGameSessionSoundProvider(), m_pSession->getGameSessionSoundProvider());
    EXPECT_EQ(pLink->getObjectSoundController(), m_pSession->getObjectSoundController());
    // Neither a login nor a map has been received in this test, so there is no player to have a
    // position.
    EXPECT_FALSE(pLink->getPlayerPosition());
    // The link has to be made before the trigger is sent, as the controller hears of the session's
    // sounds through it.
    m_pSoundController->connectToGameSession(pLink);

    // Music template 300 of the generated catalogue.
    receive(QByteArray::fromHex("85012c01"));
    // The request may arrive after receive has returned, so the test waits for it before it looks
    // at the template's id.
    EXPECT_EVENTUALLY(m_pSoundController->music().requestedTemplate().has_value());
    EXPECT_EQ(m_pSoundController->music().requestedTemplate()->musicTemplateID, 300);
}

// The map window asks the picker and the map's actions about the frame the
// session prepared last, and the object sounds count what that frame shows.
TEST_F(GameSessionWiringTest, ThePickerTheMapActionsAndTheObjectSoundsSeeThePreparedFrame)
{
    // A catalogue of one stream is enough: stream 17 counts ground objects at distance 0 at most.
    // Although the whole map has ground, a correct count is therefore 1, with the nearest at
    // distance 0.
    dravo::protobuf::sound::Sounds sounds;
    auto &groundSound = *sounds.add_ambience_object_stream();
    groundSound.set_id(17);
    groundSound.add_counted_appearance_types(ids::Ground);
    groundSound.set_max_sound_distance(0);
    m_pSoundMetadata->loadSoundMetadata(dravo::assetgenerator::serialize(sounds), dravo::assets::TAsset());
    std::vector<std::tuple<int, std::size_t, int>> objectSounds;
    // Connected before the frame is prepared, so that its count is recorded. The final comparison
    // is against the whole list, so a repeated signal or one for another stream would fail the
    // test too.
    QObject::connect(m_pSession->getObjectSoundController().get(),
        &dravo::sound::TObjectSoundController::ambienceObjectStreamCountChanged,
        [&objectSounds](dravo::sound::TSoundEffectID stream, std::size_t count,
            dravo::worldmap::TWorldMapExtentX nearest) {
            objectSounds.emplace_back(stream, count, nearest);
        });
    receive(pp::gameserver_login_success, loginSuccess(Knight));
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));

    m_pSession->onPrepareNextFrameToRender(16);

    // The scene draws each floor further down one field further right and down.
    const QPoint playersField((100 + 7) * 32 + 16, (100 + 7) * 32 + 16);
    // Traced for both axes: (100 + 7) * 32 + 16 is 3440, the middle of scene field 107. Taking off
    // the 7 for floor 7 leads back to map field 100, the player's.
    const auto pick = m_pSession->getWorldMapPicker()->pick(playersField);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->coordinate, TWorldMapCoordinate(100, 100, 7));
    // The ground lies on the same field, so a pick that found the field but missed the creature
    // would pass the check above and fail here.
    EXPECT_NE(pick->creatureEntry.entry, nullptr);
    EXPECT_FALSE(m_pSession->getWorldMapGameActionProvider()->getGameActions(playersField).empty());
    // Only the ground under the player is within the stream's reach.
    EXPECT_EQ(objectSounds, (std::vector<std::tuple<int, std::size_t, int>> { { 17, 1, 0 } }));
}

// A Qt message handler is a plain function without captures, so what it collects has to live
// outside the tests. More than one test uses the list, and each of them clears it before it
// installs the handler.
QStringList g_wiringCriticalLines;

// Stands in for the current handler while installed: critical messages are collected, and messages
// of other types are dropped instead of printed.
void captureWiringCritical(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg)
        g_wiringCriticalLines << message;
}

// A handler that cannot apply a message throws; the session logs the message's
// type with the reason, what was applied before stays, and the next receiver
// and the next message are handled as usual.
TEST_F(GameSessionWiringTest, AMessageAHandlerRefusesIsLoggedWithItsTypeAndTheSessionGoesOn)
{
    g_wiringCriticalLines.clear();
    // The former handler is kept so that it can be put back after the last message. The handler is
    // global to the process, and without that step later tests would keep writing into the list.
    const QtMessageHandler previous = qInstallMessageHandler(captureWiringCritical);
    QSignalSpy connectionError(m_pSession.get(), &IGameSession::connectionError);
    receive(pp::gameserver_login_success, loginSuccess(Knight));

    // Two refusals of different kinds follow each other: vocation 5 has no known value, and
    // premium feature 40 cannot be converted. The map sent after them shows that the session still
    // takes messages.
    pp::GameserverMessagePlayerDataBasic unknownVocation;
    unknownVocation.set_vocation(5);
    receive(pp::gameserver_player_data_basic, unknownVocation);
    pp::GameserverMessagePremiumTrigger unknownFeature;
    unknownFeature.add_triggers(40);
    receive(pp::gameserver_premium_trigger, unknownFeature);
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));
    qInstallMessageHandler(previous);

    // Comparing the whole list fixes the order and the number of lines: one per refused message,
    // in the order of arrival, and none for the login or the map.
    EXPECT_EQ(g_wiringCriticalLines,
        (QStringList { "Error while handling dravo.protobuf.protocol.GameserverMessagePlayerDataBasic: "
                       "unhandled enum value",
            "Error while handling dravo.protobuf.protocol.GameserverMessagePremiumTrigger: EPremiumFeature "
            "40 "
            "couldn't be converted" }));
    // A refused message must not count as a broken connection, so this signal stays silent.
    EXPECT_EQ(connectionError.count(), 0);
    EXPECT_NE(m_pSession->getCreatureStorage()->getCreature(Knight), nullptr);
}

// Every container message reaches the container storages; one whose value no
// message can carry is logged and dropped, and the messages after it apply.
TEST_F(GameSessionWiringTest, TheContainersMessagesReachTheirStoragesAndARefusedOneIsDropped)
{
    g_wiringCriticalLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWiringCritical);
    // Container 3 starts with a single rope in slot 0. The deletion further down takes that rope
    // out, so the count goes from 1 to 0.
    pp::GameserverMessageContainer backpack;
    backpack.set_container_id(3);
    backpack.mutable_container_object()->set_type_id(ids::Bag);
    backpack.set_name("backpack");
    backpack.set_slot_count(20);
    backpack.add_objects()->set_type_id(ids::Rope);
    receive(pp::gameserver_container, backpack);
    // Slot 14 and, in the next message, category 27 are the values that get refused. They stand
    // between the container and its deletion, so the deletion can only take effect if the session
    // carries on after both.
    pp::GameserverMessageSetInventory unknownSlot;
    unknownSlot.set_inventory_slot(14);
    unknownSlot.mutable_thing()->set_type_id(ids::Rope);
    receive(pp::gameserver_set_inventory, unknownSlot);
    pp::GameserverMessageUpdateManagedContainers unknownCategory;
    unknownCategory.add_containers()->set_category(27);
    receive(pp::gameserver_update_managed_containers, unknownCategory);
    pp::GameserverMessageDeleteInContainer taken;
    taken.set_container_id(3);
    taken.set_slot(0);
    receive(pp::gameserver_delete_in_container, taken);
    pp::GameserverMessageSpecialContainersAvailable stash;
    stash.set_special_container_a(true);
    receive(pp::gameserver_special_containers_available, stash);
    qInstallMessageHandler(previous);

    const auto pContainers = m_pSession->getContainerStorage();
    ASSERT_NE(pContainers->getContainer(3), nullptr);
    EXPECT_EQ(pContainers->getContainer(3)->getNumberOfObjects(), 0u);
    EXPECT_TRUE(pContainers->isStashAvailable());
    // The refused update leaves no half-made entry behind.
    EXPECT_TRUE(m_pSession->getManagedContainerStorage()->managedContainers().empty());
    // The server sent "backpack" in lower case; the caption shown to the player begins with a
    // capital.
    EXPECT_EQ(m_pSession->getContainerRenderProvider()->getContainerRenderInfo(3, false).caption, "Backpack");
    EXPECT_EQ(g_wiringCriticalLines,
        (QStringList { "Error while handling dravo.protobuf.protocol.GameserverMessageSetInventory: "
                       "unhandled enum value",
            "Error while handling dravo.protobuf.protocol.GameserverMessageUpdateManagedContainers: "
            "EObjectCategory 27 couldn't be converted" }));
}

// The creature handler learns of the login first, so that the player's id is
// set when the game handler tells the session that the login succeeded.
TEST_F(GameSessionWiringTest, ALoginSuccessReachesTheCreaturesFirstAndThenTellsTheSession)
{
    QSignalSpy worldTypeSet(m_pSession.get(), &IGameSession::worldTypeSet);
    // The slot reads the player's id at the moment the login signal is emitted. If the creature
    // handler ran after the game handler, the recorded value would not yet be Knight, even though
    // the final state would look the same.
    std::vector<std::uint32_t> playerIdAtLogin;
    QObject::connect(m_pSession.get(), &IGameSession::gameLoginSuccessful,
        [&] { playerIdAtLogin.push_back(m_pSession->getCreatureStorage()->getPlayerCreatureID()); });

    receive(pp::gameserver_login_success, loginSuccess(Knight));

    // The braces make a list with the one element Knight, not a vector of that size, so the
    // comparison also requires the signal to have come exactly once.
    EXPECT_EQ(playerIdAtLogin, std::vector<std::uint32_t> { Knight });
    EXPECT_EQ(worldTypeSet.count(), 1);
    EXPECT_EQ(m_pSession->getWorldType(), ::shared::WorldTypeHardcorePvP);
    EXPECT_FALSE(m_pSession->canChangePvPFrameSetting());
}

// The session ends the login ramp-up before the player handler fills the
// player data, and only the first of these messages counts.
TEST_F(GameSessionWiringTest, PlayerDataReachesThePlayerAfterTheSessionHasSeenIt)
{
    // Records the hitpoints as they stand when the ramp-up ends. A 0 here means that the player
    // handler had not yet applied the 150 of the first message.
    std::vector<std::int32_t> hitpointsAtRampUpEnd;
    QObject::connect(m_pSession.get(), &IGameSession::loginRampUpFinished,
        [&] { hitpointsAtRampUpEnd.push_back(m_pSession->getPlayerData()->getCurrentHitpoints()); });
    pp::GameserverMessagePlayerDataCurrent current;
    current.set_hitpoints(150);
    current.set_max_hitpoints(185);
    current.set_level(8);

    receive(pp::gameserver_player_data_current, current);
    // Changes the caller's message alone, as the first one was copied when sent. The maximum of
    // 185 and level 8 travel again with the second message.
    current.set_hitpoints(120);
    receive(pp::gameserver_player_data_current, current);

    // One entry of value 0 proves two things: the signal came before the data was filled in, and
    // the second message did not raise it again.
    EXPECT_EQ(hitpointsAtRampUpEnd, std::vector<std::int32_t> { 0 });
    EXPECT_EQ(m_pSession->getPlayerData()->getCurrentHitpoints(), 120);
    EXPECT_EQ(m_pSession->getPlayerData()->getMaxHitpoints(), 185);
    EXPECT_EQ(m_pSession->getPlayerData()->getLevel(), 8);
}

// The map is sent first so that the effect's field (101, 100, 7) exists. The effect's place is not
// a plain field of the message but sits in an extension of the appearance instance.
TEST_F(GameSessionWiringTest, AGraphicalEffectOnTheMapReachesTheEffectStorage)
{
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));
    pp::GameserverMessageGraphicalEffects effects;
    pp::AppearanceInstance *pEffect = effects.add_effects();
    pEffect->set_type_id(ids::Sparkle);
    pp::Coordinate *pField = pEffect->MutableExtension(pp::graphical_effect)->mutable_coordinate();
    pField->set_x(101);
    pField->set_y(100);
    pField->set_z(7);

    receive(pp::gameserver_graphical_effects, effects);

    EXPECT_EQ(m_pSession->m_pEffectStorage->graphicalEffectCount(), 1u);
}

using dravo::testserver::EFlatMessage;
using dravo::testserver::TServerMessageWriter;
using dravo::testserver::TWorldPosition;

// What the scripted world writes about a creature reaches the creature
// through the real translator and handler.
TEST_F(GameSessionWiringTest, TheWorldsCreatureMessagesChangeTheCreature)
{
    receive(pp::gameserver_login_success, loginSuccess(Knight));
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));
    const auto pCreatures = m_pSession->getCreatureStorage();
    const auto pKnight = pCreatures->getCreature(Knight);
    ASSERT_NE(pKnight, nullptr);
    // A target is set by hand so that the ClearTarget message has something to clear; at the end
    // the storage must report 0, which stands for no target.
    pCreatures->setAttackTarget(Knight);

    // One writer gathers eight messages, and they go through the translator as a single run of
    // bytes. If one were read with a wrong length, the messages after it would be misread as well.
    TServerMessageWriter world;
    world.flat(EFlatMessage::CreatureHealth, { Knight, 40u });
    world.flat(EFlatMessage::CreatureLight, { Knight, 3u, 215u });
    // Two different speed values make a mix-up visible: the creature must report the second, 240,
    // and not 110.
    world.flat(EFlatMessage::CreatureSpeed, { Knight, 110u, 240u });
    world.flat(EFlatMessage::CreatureSkull, { Knight, 4u });
    world.flat(EFlatMessage::CreatureParty, { Knight, 2u });
    world.flat(EFlatMessage::CreatureUnpass, { Knight, 0u });
    world.flat(EFlatMessage::InspectionState, { Knight, 1u });
    world.flat(EFlatMessage::ClearTarget, { Knight });
    receive(world.takeBytes());

    EXPECT_EQ(pKnight->getHealthPercent(), 40);
    EXPECT_EQ(pKnight->getLight().intensity, 3);
    EXPECT_EQ(pKnight->getSpeed(), 240);
    EXPECT_EQ(pKnight->getPlayerKillerMark(), 4);
    EXPECT_EQ(pKnight->getPartyFlag(), 2);
    EXPECT_FALSE(pKnight->isUnpassable());
    EXPECT_EQ(pKnight->getInspectionState(), 1);
    EXPECT_EQ(pCreatures->getAttackTarget(), 0u);
}

// Sends the player's messages as one run of bytes and checks how packed values are unfolded. The
// state mask 0b101 has bits 0 and 2 set and becomes the list {0, 2}; the blessing mask 0b11
// becomes two blessings, and the 2 sent with it is read back as status 1.
TEST_F(GameSessionWiringTest, TheWorldsPlayerMessagesChangeThePlayerAndTheCooldowns)
{
    receive(pp::gameserver_login_success, loginSuccess(Knight));
    TServerMessageWriter world;
    world.flat(EFlatMessage::PlayerState, { 0b101u, 0u });
    // The four values differ from one another, so each getter below shows that its value was taken
    // from the right place: combat 2, chase 1, secure 0, PvP 3.
    world.flat(EFlatMessage::SetTactics, { 2u, 1u, 0u, 3u });
    world.flat(EFlatMessage::Blessings, { 0b11u, 2u });
    world.flat(EFlatMessage::SpellDelay, { 7u, 2000u });
    world.flat(EFlatMessage::SpellGroupDelay, { 1u, 1000u });
    world.flat(EFlatMessage::MultiUseDelay, { 500u });
    // The first argument picks the balance: 0 ends up as the bank's gold and 1 as the inventory's.
    world.resourceBalance(0, 12345);
    world.resourceBalance(1, 678);
    receive(world.takeBytes());

    const auto pPlayer = m_pSession->getPlayerData();
    EXPECT_EQ(pPlayer->getPlayerStates(), (std::vector<std::int32_t> { 0, 2 }));
    EXPECT_EQ(pPlayer->getCombatMode(), 2);
    EXPECT_EQ(pPlayer->getChaseMode(), 1);
    EXPECT_EQ(pPlayer->getSecureMode(), 0);
    EXPECT_EQ(pPlayer->getPvPMode(), 3);
    EXPECT_EQ(pPlayer->getBlessings().size(), 2u);
    EXPECT_EQ(pPlayer->getBlessingStatus(), 1);
    EXPECT_EQ(pPlayer->getBankGoldBalance(), 12345);
    EXPECT_EQ(pPlayer->getInventoryGoldBalance(), 678);
    const auto pCooldowns = m_pSession->getCooldownStorage();
    // The cooldown getters need a time, and it is taken from the session's own clock so that it
    // fits the times at which the cooldowns were started.
    const ::shared::TMilliseconds now = m_pSession->getClockService()->getCurrentTimeMilliseconds();
    EXPECT_EQ(pCooldowns->getSpellCooldown(7, now).totalTime, 2000);
    EXPECT_EQ(pCooldowns->getSpellGroupCooldown(1, now).totalTime, 1000);
    EXPECT_EQ(pCooldowns->getMultiUseCooldown(now).totalTime, 500);
}

// Replaces one field of a map that is already known, adds an effect there and takes it away again.
// The field lies next to the player's, inside the described map.
TEST_F(GameSessionWiringTest, TheWorldsFieldAndEffectMessagesChangeTheMapAndTheEffects)
{
    receive(pp::gameserver_login_success, loginSuccess(Knight));
    receive(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundWithKnightAt));
    const TWorldPosition east { 101, 100, 7 };
    TServerMessageWriter world;
    world.fieldData(east, { { ids::StoneFloor }, { ids::Torch } });
    world.graphicalEffect(east, ids::Sparkle);
    receive(world.takeBytes());

    const auto pField = m_pSession->getWorldMapStorage()->field({ 101, 100, 7 });
    ASSERT_NE(pField, nullptr);
    // The field held one ground object before. Two things now mean that the new content took its
    // place; appending would have given three.
    EXPECT_EQ(pField->appearanceInstances().size(), 2u);
    EXPECT_EQ(m_pSession->m_pEffectStorage->graphicalEffectCount(), 1u);

    // The removal names the effect by its field and its type, so both must be the ones it was
    // added with.
    world.flat(EFlatMessage::RemoveGraphicalEffect, { east, quint64 { ids::Sparkle } });
    receive(world.takeBytes());
    EXPECT_EQ(m_pSession->m_pEffectStorage->graphicalEffectCount(), 0u);
}

// The messages go out in the order in which they build on each other: first group 1, then the
// buddy that belongs to it, then the change of that buddy's state.
TEST_F(GameSessionWiringTest, TheWorldsBuddyMessagesFillTheVipList)
{
    receive(pp::gameserver_login_success, loginSuccess(Knight));
    constexpr std::uint32_t Tobin = 0x10000002;
    TServerMessageWriter world;
    world.buddyGroupData({ { 1, QStringLiteral("Friends"), true } }, 5);
    TServerMessageWriter::TBuddy buddy;
    buddy.id = Tobin;
    buddy.name = QStringLiteral("Tobin Ashwell");
    buddy.description = QStringLiteral("smith");
    buddy.icon = 3;
    buddy.notify = true;
    buddy.groups = { 1 };
    world.buddyData(buddy);
    // Value 1 must be read as VipStateOnline; the buddy has to be known by then, which is why its
    // data goes first.
    world.flat(EFlatMessage::BuddyStatusChange, { Tobin, 1u });
    receive(world.takeBytes());

    const auto pVips = m_pSession->getVipStorage();
    const dravo::creatures::TVipData vip = pVips->getVipData(Tobin);
    EXPECT_EQ(vip.name, buddy.name);
    EXPECT_EQ(vip.description, buddy.description);
    EXPECT_EQ(vip.iconID, 3);
    EXPECT_TRUE(vip.notifyAtLogin);
    EXPECT_EQ(vip.groupIDs, (std::vector<std::int8_t> { 1 }));
    EXPECT_EQ(vip.state, dravo::creatures::VipStateOnline);
    // Stops the test if the group is missing, because at would throw on the next line.
    ASSERT_EQ(pVips->getGroups().count(1), 1u);
    EXPECT_EQ(pVips->getGroups().at(1).name, QStringLiteral("Friends"));
}

// The player's steps and turns go back to the queue, one client message each.
TEST_F(GameSessionWiringTest, ThePlayersMovementReachesTheQueue)
{
    // Watches the other direction: sendMessage is the signal with which the queue hands out what
    // the client wants to send.
    QSignalSpy sent(&queue(), &dravo::protocol::TProtocolMessageQueue::sendMessage);
    const auto pPlayerHandler = m_pSession->getPlayerProtocolMessageHandler();

    pPlayerHandler->goNorth();
    pPlayerHandler->rotateWest();

    ASSERT_EQ(sent.count(), 2);
    // The first index picks the emission and the second its argument. The order matters here, as
    // the step must have gone out before the turn.
    const auto first = sent.at(0).at(0).value<std::shared_ptr<pp::GameclientMessage>>();
    const auto second = sent.at(1).at(0).value<std::shared_ptr<pp::GameclientMessage>>();
    EXPECT_TRUE(first->HasExtension(pp::gameclient_go_north));
    EXPECT_TRUE(second->HasExtension(pp::gameclient_rotate_west));
}

// Sends one message to the chat and one to the boss bestiary, and waits for both effects, since
// they may show up after receive has returned.
TEST_F(GameSessionWiringTest, AClosedChannelAndABossHighlightReachTheirHandlers)
{
    // The channel is opened straight in the storage with server id 42, so that the close message
    // has a channel to find. The pointer is kept in order to ask the channel itself whether it was
    // closed.
    const auto pChannel = m_pSession->getChatChannelStorage()->openChatChannel(
        std::make_shared<dravo::chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Trade"), 42), true);
    QSignalSpy highlight(m_pSession->getBossBestiaryProtocolMessageHandler().get(),
        &dravo::bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosscodexButtonHighlight);

    pp::GameserverMessageCloseChannel closeChannel;
    closeChannel.set_channel_id(42);
    receive(pp::gameserver_close_channel, closeChannel);
    pp::GameserverMessageBosscodexHighlight bossHighlight;
    bossHighlight.set_boss_race_id(1234);
    receive(pp::gameserver_bosscodex_highlight, bossHighlight);

    EXPECT_EVENTUALLY(pChannel->isClosed());
    EXPECT_EVENTUALLY_EQ(highlight.count(), 1);
    EXPECT_EQ(highlight.at(0).at(0).value<dravo::cyclopedia::TMonsterRaceID>(), 1234);
}

// The tracked bosses and the boss slots reach their storages; a slots
// message with a category the client does not know is dropped at the
// session's boundary and the next one arrives.
TEST_F(GameSessionWiringTest, TrackedBossesAndBossSlotsReachTheirStorages)
{
    pp::GameserverMessageBossTracking tracking;
    tracking.add_entries()->set_boss_race_id(1200);
    receive(pp::gameserver_boss_tracking, tracking);
    // The refused message carries 1 point and the accepted one 300, so the final value tells which
    // of the two was applied last.
    pp::GameserverMessageBossSlots badSlots;
    badSlots.set_current_boss_points(1);
    badSlots.add_selectable_bosses()->set_category(7);
    receive(pp::gameserver_boss_slots, badSlots);
    pp::GameserverMessageBossSlots goodSlots;
    goodSlots.set_current_boss_points(300);
    receive(pp::gameserver_boss_slots, goodSlots);

    EXPECT_EVENTUALLY_EQ(m_pSession->getBossTrackerStorage()->bossEntries().size(), 1U);
    EXPECT_EVENTUALLY_EQ(m_pSession->getBosscodexStorage()->bossSlotsData().currentBosspoints, 300U);
}

// The chat's server messages reach the chat through the session; a message
// of no mode is dropped at the session's boundary and the next one arrives.
TEST_F(GameSessionWiringTest, TheChatsMessagesReachTheChatThroughTheSession)
{
    // Opens channel 42 first, since the offer and the channel event both refer to it by that id.
    // The talk message of mode 41 is put in between, so that the offer after it shows that the
    // chat goes on.
    const auto pChannels = m_pSession->getChatChannelStorage();
    QSignalSpy listed(m_pSession->getChatProtocolMessageHandler().get(),
        &dravo::chat::TChatProtocolMessageHandler::currentlyAvailableChannels);
    pp::GameserverMessageOpenChannel open;
    open.set_channel_id(42);
    open.set_name("Trade");
    receive(pp::gameserver_open_channel, open);
    pp::GameserverMessageTalk noMode;
    noMode.set_mode(41);
    receive(pp::gameserver_talk, noMode);
    pp::GameserverMessageTalk offer;
    offer.set_mode(7);
    offer.set_channel_id(42);
    offer.set_speaker_name("Tom");
    offer.set_speaker_value(20);
    offer.set_text("selling a sword");
    receive(pp::gameserver_talk, offer);
    // An empty channel list is still an answer from the server, and the signal must come once for
    // it.
    receive(pp::gameserver_channels, pp::GameserverMessageChannels());
    pp::GameserverMessagePrivateChannel conversation;
    conversation.set_name("Ann");
    receive(pp::gameserver_private_channel, conversation);
    pp::GameserverMessageChannelEvent entered;
    entered.set_channel_id(42);
    entered.set_name("Bob");
    entered.set_event_kind(0);
    receive(pp::gameserver_channel_event, entered);

    EXPECT_EVENTUALLY_EQ(listed.count(), 1);
    const auto pTrade = pChannels->getOpenServerChannel(42);
    ASSERT_NE(pTrade, nullptr);
    // The two entries are the offer and Bob's channel event. The message of mode 41 adds none, so
    // the offer is at index 0.
    ASSERT_EQ(pTrade->getNumberOfEntries(), 2u);
    EXPECT_EQ(pTrade->getEntry(0).text, QStringLiteral("selling a sword"));
    // The lookup uses a newly made identifier, so the channel must be found by the name it holds
    // and not by the identity of the pointer.
    EXPECT_NE(pChannels->getChatChannel(
                  std::make_shared<dravo::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Ann"))),
        nullptr);
}

// Sends a kill, a hit, an experience change and a party update, then checks the analytics before
// and after a frame. The messages alone bring the totals; the session length and the graph are
// read only after the frame.
TEST_F(GameSessionWiringTest, AHuntReachesTheAnalyticsAndEachFrameMovesThem)
{
    using namespace dravo::cyclopedia;
    const TAnalyticsStorages analytics =
        TAnalyticsStorages::of(*m_pSession->getCharacterConfigurationManager());
    // These pointers are dereferenced throughout the test, so it stops at once if one of the
    // storages is missing.
    ASSERT_TRUE(
        analytics.pItemTracking && analytics.pImpact && analytics.pProgress && analytics.pHuntingSession);
    // The rope has to be tracked before the kill, so that its drop is counted and announced on the
    // screen.
    analytics.pItemTracking->trackItem(ids::Rope, false, true);

    pp::GameserverMessageKillTracking kill;
    kill.mutable_creature()->set_name("rat");
    kill.add_loot()->set_type_id(ids::Rope);
    receive(pp::gameserver_kill_tracking, kill);
    pp::GameserverMessageImpactTracking hit;
    hit.set_impact_kind(1);
    hit.set_amount(300);
    hit.set_damage_type(1);
    receive(pp::gameserver_impact_tracking, hit);
    pp::GameserverMessageXpChanged experience;
    experience.set_xp_value_1(90);
    experience.set_xp_value_2(120);
    receive(pp::gameserver_xp_changed, experience);
    pp::GameserverMessagePartyHuntAnalyser party;
    party.set_party_leader_id(Knight);
    receive(pp::gameserver_party_hunt_analyser, party);

    // The party message was sent last. The test waits for its effect and then reads the results of
    // the earlier messages without waiting.
    EXPECT_EVENTUALLY_EQ(m_pSession->getPartyHuntStorage()->getPartyLeaderID(), Knight);
    EXPECT_EQ(analytics.pHuntingSession->getKilledMonsters().at(QStringLiteral("rat")), 1);
    EXPECT_EQ(analytics.pItemTracking->getTrackedItems().front().m_dropCount, 1U);
    EXPECT_EQ(analytics.pImpact->getSessionDamage(), 300U);
    // Of the two experience values, 90 and 120, this tracker must take the second.
    EXPECT_EQ(analytics.pProgress->getActualExperienceTracker()->getTotalExperience(), 120);
    const auto &notification = m_pSession->getTextStorage()->getMessageInMiddleOfWorldMap();
    EXPECT_TRUE(notification.richText) << "the tracked drop is shown on the screen";
    EXPECT_FALSE(notification.text.isEmpty());

    // The frame is given the manual clock's current time, so the frame's time and the time the
    // session reads from its clock agree.
    m_pSession->onPrepareNextFrameToRender(m_pClock->now);
    EXPECT_EQ(analytics.pHuntingSession->getSessionLength(), 1000)
        << "the first frame begins the hunting session";
    EXPECT_TRUE(analytics.pImpact->getDamageGraphValues().back() > 0.0) << "the frame builds the graphs";
}

// The answer to invitation 77 is to leave as exactly one client message, with the invitation's
// number in value_2.
TEST_F(GameSessionWiringTest, AnInvitationAnswerReachesTheQueue)
{
    QSignalSpy sent(&queue(), &dravo::protocol::TProtocolMessageQueue::sendMessage);

    m_pSession->getFriendsProtocolMessageHandler()->sendInviteAnswer(
        77, dravo::friends::EFriendGroup::Friend);

    ASSERT_EQ(sent.count(), 1);
    const auto pMessage = sent.at(0).at(0).value<std::shared_ptr<pp::GameclientMessage>>();
    // Stops the test if the extension is missing, because GetExtension would then return a default
    // message and hide the real cause.
    ASSERT_TRUE(pMessage->HasExtension(pp::gameclient_friend_system_action));
    EXPECT_EQ(pMessage->GetExtension(pp::gameclient_friend_system_action).value_2(), 77U);
}

TEST_F(GameSessionWiringTest, FriendSystemDataReachesTheFriendStorages)
{
    // A friend list of no entries, then a new invitation.
    QSignalSpy invited(m_pSession->getFriendsProtocolMessageHandler().get(),
        &dravo::friends::TFriendsProtocolMessageHandler::newFriendInviteReceived);
    QSignalSpy listed(m_pSession->getFriendsStorage()->getFriendsFriendListStorage().get(),
        &dravo::friends::TFriendsFriendListStorage::friendListChanged);
    // The compiler joins the two literals into one hex string, so both messages lie in one buffer
    // and the translator has to find where the first ends.
    receive(QByteArray::fromHex("7402000074"
                                "01"));
    EXPECT_EVENTUALLY_EQ(invited.count(), 1);
    EXPECT_EQ(listed.count(), 1);
}

// The VIP menu offers to add or remove a name by the session's locate options.
TEST_F(GameSessionWiringTest, TheVipMenuAsksTheSessionsLocateOptions)
{
    // The world type is given to the session directly instead of through a login, as the menu
    // needs no player for this check.
    m_pSession->onWorldTypeReceived(::shared::WorldTypeOptionalPvp);
    // Ann is on the list and Bob is not. The same menu must therefore offer removal for Ann and
    // adding for Bob, which it can tell only from this session's list.
    m_pSession->getLocateOptionsStorage()->addToCharacterWhitelist({ QStringLiteral("Ann") });
    // Reduces the menu for a name to its action types, so the checks need not care about the
    // actions' order or about other entries.
    const auto vipTypes = [&](const QString &name) {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction :
            m_pSession->getVipWidgetGameActionProvider()->getGameActionsForVip(name, {}, false, false))
            types.push_back(pAction->getActionType());
        return types;
    };
    const auto has = [](const dravo::input::TGameActionTypes &types, dravo::input::EGameActionType type) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    EXPECT_TRUE(
        has(vipTypes(QStringLiteral("Ann")), dravo::input::EGameActionType::RemoveFromLocateWhitelist));
    EXPECT_TRUE(has(vipTypes(QStringLiteral("Bob")), dravo::input::EGameActionType::AddToLocateWhitelist));
}

// An action that the session's player data publishes passes the session's
// handlers and reaches a receiver added after the wiring, like the replay's
// player, once; one that nobody knows sends nothing on the way.
TEST_F(GameSessionWiringTest, AnActionPublishedInTheSessionReachesALaterReceiverOnce)
{
    // Connected after initialize, when the session's own handlers are already in place.
    auto pLateReceiver = std::make_shared<TLateActionHandler>();
    m_pSession->connectGameActionHandler(pLateReceiver, &TLateActionHandler::handleGameAction);
    QSignalSpy sent(&queue(), &dravo::protocol::TProtocolMessageQueue::sendMessage);

    // Qt signals are public, so the test can emit the player data's signal itself. The action's
    // type matches no named type, so the handlers on the way should let it pass.
    emit m_pSession->getPlayerData()->publishGameAction(std::make_shared<TUnknownGameAction>());

    // A count of 2 would mean that the action reached the receiver over two paths, and 0 that a
    // handler kept it back.
    EXPECT_EQ(pLateReceiver->calls, 1);
    EXPECT_EQ(sent.count(), 0);
}

} // namespace

/*
 * Drives a TRecordingGameSession through its life: construction, initialize with a description of
 * the session, server messages, game actions and frames, and finally release. The fixture supplies
 * the dependencies, with a manual clock and a temporary directory, and catches critical log lines
 * in a global list, so that tests can check how failures are reported. The session records the
 * names of the objects it makes, which are compared with one fixed list. Tests that need storages
 * or protocol handlers call initialize first, while some use only what the constructor already
 * provides.
 */
#include "ManualClock.h"
#include "TRecordingGameSession.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatGameActionHandler.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "session/TGameSessionBase.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "skillwheel/handlers/TSkillWheelGameActionHandler.h"
#include "sound/storage/TSoundStorage.h"
#include "support/GameSessionDependencies.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace dravo::game;
using namespace dravo::test;
using dravo::worldmap::TWorldMapCoordinate;
namespace pp = dravo::protobuf::protocol;

// A creature whose movement the test can watch.
class TWatchedCreature : public dravo::creatures::TCreature {
public:
    using TCreature::TCreature;

    // Only notes the timestamp and does not call the base class, so a test sees exactly which
    // frames reached the creature.
    void updateWithTimestamp(const ::shared::TMilliseconds &now) override { updates.push_back(now); }

    std::vector<::shared::TMilliseconds> updates;
};

// A handler of one server message that fails on the first message it gets.
class TFailingHandler : public QObject {
public:
    void handleMessage(const pp::GameserverMessagePlayerDataCurrent &)
    {
        // The counter goes up before the throw, so a failed call counts too. From the second call
        // on the handler succeeds, which shows whether it is still connected after its failure.
        if (++calls == 1)
            throw std::runtime_error("the handler went wrong");
    }

    int calls = 0;
};

// A handler of game actions that fails on every action it is given.
class TFailingActionHandler : public QObject {
public:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>)
    {
        throw std::logic_error("no such target");
    }
};

// Connected after the failing handler, it shows whether an action still reaches later handlers
// once an earlier one has thrown.
class TCountingActionHandler : public QObject {
public:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { ++calls; }

    int calls = 0;
};

// The numeric value of this type appears in the log line that the action handler test expects, so
// changing the type here means changing that text as well.
class TTypedGameAction : public dravo::input::IGameAction {
public:
    dravo::input::EGameActionType getActionType() const override
    {
        return dravo::input::EGameActionType::PlayerMovementIntent;
    }
};

// A global, because a Qt message handler is a plain function pointer and can't carry a reference
// to the fixture.
std::vector<QString> g_criticalLines;

// Replaces the previous handler entirely: messages of other severities are dropped rather than
// passed on, so they don't show up in the test output.
void captureCritical(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg)
        g_criticalLines.push_back(message);
}

class GameSessionBaseTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    // The initializer reads m_base.path(), which works because m_base is declared before the
    // helper and members are built in the order of their declaration. Swapping the two
    // declarations would read a directory object that does not exist yet.
    GameSessionBaseTest()
        : m_pFileSystemHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    void SetUp() override
    {
        GeneratedAppearancesFactoryFixture::SetUp();
        // The list outlives a single test, so lines left by an earlier one have to go before the
        // count checks can mean anything.
        g_criticalLines.clear();
        // Installed after the base fixture's set-up, so messages logged there go to the previous
        // handler. That handler is kept so that TearDown can put it back and later tests don't
        // inherit the capture.
        m_previousHandler = qInstallMessageHandler(captureCritical);
    }
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    // Returns a session that is constructed but not initialized, since several tests look at or
    // act on that earlier state. Passing false takes the sound controller out of the dependencies
    // before the session sees them.
    std::shared_ptr<TRecordingGameSession> makeSession(bool withSoundController = true)
    {
        dravo::game::TGameSessionDependencies dependencies = makeGameSessionDependencies(m_pFileSystemHelper,
            m_pManager, m_Generated.pFactory, m_pClock, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
        if (!withSoundController)
            dependencies.pSoundController = nullptr;
        return std::make_shared<TRecordingGameSession>(dependencies);
    }

    // Gives the path of one part of a character's configuration: for 42 and "sidebars" it is the
    // character data directory followed by /42/sidebars.json. It creates neither the directory nor
    // the file.
    QString characterFile(std::uint32_t characterId, const QString &part) const
    {
        return m_pFileSystemHelper->getDirectoryPath(dravo::shared::EDirectory::CHARACTER_DATA) +
            QLatin1Char('/') + QString::number(characterId) + QLatin1Char('/') + part +
            QStringLiteral(".json");
    }

    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // Shared with the sessions the fixture makes, so a test changes the time a session sees by
    // setting the clock's value.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Handed to the session as a dependency and kept here too, so a test can check that the
    // session returns this very object and not one of its own.
    const std::shared_ptr<TSpellInfoStorage> m_pSpellInfoStorage = std::make_shared<TSpellInfoStorage>();
    const std::shared_ptr<TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage =
        std::make_shared<TPassiveAbilityInfoStorage>();
    QtMessageHandler m_previousHandler = nullptr;
};

// The objects of the build steps in the order the session makes them; the
// rows that stand for objects of features still being built are left out and
// join the list when their classes arrive.
const std::vector<std::string> ExpectedBuildOrder {
    // storages
    "m_pWorldMapStorage",
    "m_pAmbientLightStorage",
    "m_pCreatureStorage",
    "m_pEffectStorage",
    "m_pTextStorage",
    "TClientChatEntryFactory",
    "m_pChatChannelStorage",
    "m_pContainerStorage",
    "m_pStashStorage",
    "m_pObjectCountStorage",
    "m_pDepotSearchDetailListStorage",
    "m_pObjectAppearanceInstanceInfoStorage",
    "m_pVipStorage",
    "m_pCooldownStorage",
    "m_pUnjustifiedPointsStorage",
    "m_pPreyStorage",
    "m_pPreyHuntingTaskStorage",
    "TProgressStorage",
    "TSkillWheelStorage",
    "TCyclopediaMapCharacterConfigurationStorage",
    "TStatusbarStorage",
    "TActionBarOptions",
    "TSidebarOptions",
    "TQuickLootBlackWhitelistStorage",
    "THuntingSessionStorage",
    "TDamageInputStorage",
    "TImpactStorage",
    "TGainWasteStorage",
    "TItemTrackingStorage",
    "m_pCharacterConfigurationManager",
    "m_pMarketStorage",
    "m_pNPCTradeStorage",
    "m_pPlayerTradeStorage",
    "TFriendsFriendListStorage",
    "TFriendsAccountSearchStorage",
    "TFriendsInviteStorage",
    "m_pFriendsStorage",
    "m_pStoreStorage",
    "m_pImbuingStorage",
    "m_pImbuementDurationsStorage",
    "m_pDailyRewardStorage",
    "m_pManagedContainerStorage",
    "m_pPartyHuntStorage",
    "m_pMonsterRaceStorage",
    "m_pCyclopediaMapStorage",
    "m_pMonsterBonusEffectStorage",
    "m_pHousesStorage",
    "m_pCreatureTrackerStorage",
    "m_pLocateOptionsStorage",
    "m_pCharacterInfoStorage",
    "m_pCharacterTradeStorage",
    "m_pHighscoresStorage",
    "m_pTeamFinderStorage",
    "m_pBossTrackerStorage",
    "m_pBosscodexStorage",
    "m_pExaltationStorage",
    "m_pSoundStorage",
    "m_pReportingStorage",
    // protocol message handlers
    "m_pCreatureProtocolMessageHandler",
    "m_pWorldmapProtocolMessageHandler",
    "m_pEffectProtocolMessageHandler",
    "m_pChatProtocolMessageHandler",
    "m_pPlayerProtocolMessageHandler",
    "m_pGameProtocolMessageHandler",
    "m_pSoundProtocolMessageHandler",
    "m_pContainerProtocolMessageHandler",
    "m_pMarketProtocolMessageHandler",
    "m_pNPCTradeProtocolMessageHandler",
    "m_pPlayerTradeProtocolMessageHandler",
    "m_pVipProtocolMessageHandler",
    "m_pQuestLogProtocolMessageHandler",
    "m_pFriendsProtocolMessageHandler",
    "m_pServerModalDialogProtocolMessageHandler",
    "m_pRuleViolationProtocolMessageHandler",
    "m_pBugReportProtocolMessageHandler",
    "m_pEditTextProtocolMessageHandler",
    "m_pUnjustifiedPointsProtocolMessageHandler",
    "m_pStoreProtocolMessageHandler",
    "m_pNewsProtocolMessageHandler",
    "m_pPremiumProtocolMessageHandler",
    "m_pTutorialProtocolMessageHandler",
    "m_pPreyProtocolMessageHandler",
    "m_pImbuingProtocolMessageHandler",
    "m_pBlessingsProtocolMessageHandler",
    "m_pDailyRewardProtocolMessageHandler",
    "m_pCyclopediaProtocolMessageHandler",
    "m_pBestiaryTrackerProtocolMessageHandler",
    "m_pManagedContainersProtocolMessageHandler",
    "m_pLocateOptionsProtocolMessageHandler",
    "m_pScreenshotProtocolMessageHandler",
    "m_pHighscoresProtocolMessageHandler",
    "m_pTeamFinderProtocolMessageHandler",
    "m_pCharacterTradeProtocolMessageHandler",
    "m_pBossBestiaryProtocolMessageHandler",
    "m_pExaltationProtocolMessageHandler",
    "m_pGatherAllProtocolMessageHandler",
    "m_pSkillWheelProtocolMessageHandler",
    // render providers
    "m_pRenderVolumeProvider",
    "m_pNextFrameUpdater",
    "m_pWorldMapRenderProvider",
    "m_pWorldMapPicker",
    "m_pNumericalEffectRenderProvider",
    "m_pCreatureHUDRenderProvider",
    "m_pTextOverlayRenderProvider",
    "m_pContainerRenderProvider",
    "m_pBattleListRenderProvider",
    // sound providers
    "m_pObjectSoundController",
    "m_pGameSessionSoundProvider",
    "m_pGameSessionSoundLink",
    // game-action providers and handlers
    "m_pGenericChatGameActionProvider",
    "m_pPartyGameActionProvider",
    "m_pInspectPlayerGameActionProvider",
    "m_pGenericObjectGameActionProvider",
    "m_pBattleListGameActionProvider",
    "m_pWorldMapGameActionProvider",
    "m_pContainerGameActionProvider",
    "m_pChatGameActionProvider",
    "m_pVipWidgetGameActionProvider",
    "m_pGenericGameActionHandler",
    "m_pCreaturesGameActionHandler",
    "m_pPlayerGameActionHandler",
    "m_pContainerGameActionHandler",
    "m_pWorldMapGameActionHandler",
    "m_pUseWithGameActionHandler",
    "m_pChatGameActionHandler",
    "m_pVipGameActionHandler",
    "m_pBattleListGameActionHandler",
    "m_pPlayerTradeGameActionHandler",
    "m_pStoreGameActionHandler",
    "m_pPreyGameActionHandler",
    "m_pDailyRewardGameActionHandler",
    "m_pQuestLogGameActionHandler",
    "m_pQuickLootGameActionHandler",
    "m_pLocateOptionsGameActionHandler",
    "m_pMarketGameActionHandler",
    "m_pExaltationGameActionHandler",
    "m_pGatherAllGameActionHandler",
    "m_pSkillWheelGameActionHandler",
};

TEST_F(GameSessionBaseTest, TheBuildStepsMakeEveryObjectOnceInTheirFixedOrder)
{
    const auto pSession = makeSession();

    pSession->initialize(replayMetaInfo());

    EXPECT_EQ(pSession->made, ExpectedBuildOrder);
    const std::set<std::string> distinct(pSession->made.begin(), pSession->made.end());
    // Equality with the list alone would let a name through that stands twice in both; comparing
    // the number of distinct names with the total rules that out.
    EXPECT_EQ(distinct.size(), pSession->made.size());
    EXPECT_NE(pSession->getProtocolMessageQueue(), nullptr);
    // The delay is 250 when a sound controller is given and 100 when there is none, as the next
    // test shows, so this value proves that the controller was taken into account.
    EXPECT_EQ(pSession->m_pSoundStorage->impactDelay(), 250);
}

TEST_F(GameSessionBaseTest, WithoutASoundControllerTheSessionHasNoSoundObjects)
{
    const auto pSession = makeSession(false);

    pSession->initialize(replayMetaInfo());

    // The shorter list is derived from the full one, so the remaining objects must keep their
    // relative order. A new object that depends on the sound controller has to be added to the set
    // of names below as well.
    std::vector<std::string> expected = ExpectedBuildOrder;
    const std::set<std::string> soundObjects { "m_pSoundProtocolMessageHandler", "m_pObjectSoundController",
        "m_pGameSessionSoundProvider", "m_pGameSessionSoundLink" };
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                       [&soundObjects](const std::string &name) { return soundObjects.count(name) != 0; }),
        expected.end());
    EXPECT_EQ(pSession->made, expected);
    // A missing object shows up as a null pointer from the member and the getters, so code that
    // uses them has to expect null in a session without sound.
    EXPECT_EQ(pSession->m_pSoundProtocolMessageHandler, nullptr);
    // The sound storage itself is still made without a controller; only its impact delay differs.
    EXPECT_EQ(pSession->m_pSoundStorage->impactDelay(), 100);
    EXPECT_EQ(pSession->getGameSessionSoundProvider(), nullptr);
    EXPECT_EQ(pSession->getObjectSoundController(), nullptr);
    EXPECT_EQ(pSession->getSoundGameSession(), nullptr);
}

TEST_F(GameSessionBaseTest, BeforeInitializeOnlyTheConstructorsObjectsExist)
{
    const auto pSession = makeSession();

    // What initialize builds is null until then: the queue, the configuration manager, the
    // storages and the handlers. Callers that hold a session too early get null from these
    // getters, not an exception.
    EXPECT_EQ(pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(pSession->getCharacterConfigurationManager(), nullptr);
    EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    EXPECT_EQ(pSession->getChatProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getSkillWheelGameActionHandler(), nullptr);
    EXPECT_EQ(pSession->getWorldType(), ::shared::WorldTypeNone);
    EXPECT_FALSE(pSession->isLoginRampUpFinished());
    EXPECT_TRUE(pSession->canChangePvPFrameSetting());
    EXPECT_EQ(pSession->getConnectionStatus(), 1u);
    EXPECT_FALSE(pSession->getNetworkQualityValue().has_value());
    // From here on the objects are those the constructor makes. Other tests depend on this when
    // they use the router, the clock or the player notification without calling initialize.
    EXPECT_NE(pSession->getQuestLogStorage(), nullptr);
    EXPECT_NE(pSession->getOutfitDialogStorage(), nullptr);
    EXPECT_NE(pSession->getGameActionRouter(), nullptr);
    EXPECT_NE(pSession->getPlayerData(), nullptr);
    EXPECT_NE(pSession->getCreatureMovementSpeedCalculator(), nullptr);
    EXPECT_NE(pSession->getWorldMapCamera(), nullptr);
    // Compares pointers: the session must use the storage it was given, not a copy or a new one.
    EXPECT_EQ(pSession->getSpellInfoStorage(), m_pSpellInfoStorage);
    // The viewport holds the map's 18 x 14 fields on every floor.
    const auto volume = pSession->getWorldMapViewport()->worldMapVolume().extent();
    EXPECT_EQ(
        std::make_tuple(volume.width(), volume.height(), volume.floorCount()), std::make_tuple(18, 14, 8));
}

TEST_F(GameSessionBaseTest, StoragesAreNotMadeWithoutADescription)
{
    const auto pSession = makeSession();

    try {
        // Called directly, without initialize, so no description has been set. The check has to
        // come before the first storage is made, which the empty record below confirms.
        pSession->createStorages();
        // FAIL leaves the test at once and throws nothing under default settings, so it is not
        // mistaken for the expected exception. Catching by hand instead of using EXPECT_THROW
        // allows the message text to be compared.
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "TGameSessionMetaInfo is not set");
    }
    EXPECT_TRUE(pSession->made.empty());
}

TEST_F(GameSessionBaseTest, ADescriptionOfAnotherKindIsRefusedBeforeAnythingIsBuilt)
{
    const auto pSession = makeSession();
    // A description of a live game server session, whereas the session under test accepts the
    // replay kind. It is complete enough to be constructed, so the refusal comes from its type.
    const auto pLive = std::make_shared<TGameserverGameSessionMetaInfo>(
        settingsWithChatBacklog(1000), TGameserverLoginData {});

    try {
        pSession->initialize(pLive);
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // Refusing before the build starts means that no half-built session is left behind.
    EXPECT_TRUE(pSession->made.empty());

    // The tutorial is a kind of replay, so a replaying session takes it.
    const auto pTutorial = std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>(
        settingsWithChatBacklog(1000), TSessiondumpSource {}, TTutorialCharacter {});
    // A fresh session is used, so that the refused attempt above can't influence this result.
    const auto pReplay = makeSession();
    EXPECT_NO_THROW(pReplay->initialize(pTutorial));
    EXPECT_EQ(pReplay->made, ExpectedBuildOrder);
}

TEST_F(GameSessionBaseTest, StoragesTakeTheirLimitsFromTheDescription)
{
    const auto pSession = makeSession();

    // 7 and 123 are picked so that they can be recognised again in the storages; a limit fixed in
    // the code instead of read from the settings would not match both.
    TGameSessionSettings settings = settingsWithChatBacklog(7);
    settings.maximumNumberOfEffects = 123;

    pSession->initialize(std::make_shared<TSessiondumpGameSessionMetaInfo>(settings, TSessiondumpSource {}));

    const auto pServerLog = pSession->getChatChannelStorage()->getServerLogChannel();
    // Eight lines go into a log limited to seven, so the entry count of 7 shows that the limit
    // holds when it is exceeded by one.
    for (int line = 0; line < 8; ++line)
        pSession->getChatChannelStorage()->addSystemMessage({}, Qt::white, QStringLiteral("line"));
    EXPECT_EQ(pServerLog->getNumberOfEntries(), 7u);
    EXPECT_EQ(pSession->m_pEffectStorage->maximumNumberOfEffects(), 123u);
}

// The character configuration of a session reads and writes the session's
// own parts in the character's directory.
TEST_F(GameSessionBaseTest, TheCharacterConfigurationKeepsTheSessionsPartsOnDisk)
{
    // The directory has to be made first, because QFile creates a missing file on opening but not
    // its missing parent directories.
    QDir().mkpath(QFileInfo(characterFile(42, "outfitdialog")).path());
    {
        // The inner scope closes the file, and with that flushes it, before the session reads it.
        QFile file(characterFile(42, "outfitdialog"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One preset with one name is enough to show that the session's own outfit storage, the
        // one made in the constructor, receives what the manager loads.
        file.write(QJsonDocument(QJsonObject { { "customiseCharacterPresets",
                                     QJsonArray { QJsonObject { { "name", "hunting" } } } } })
                       .toJson());
    }
    auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    {
        // This pointer shares ownership of the manager. The block ends its life before the session
        // is reset below; otherwise the manager would outlive the session and the check of the
        // written file would come too early.
        const auto pManager = pSession->getCharacterConfigurationManager();
        // Names the character whose directory is read. The same directory receives the changes
        // later, which is why the sidebar file is looked up under 42 as well.
        pManager->loadConfigurationForCharacter(42);
        ASSERT_EQ(pSession->getOutfitDialogStorage()->m_CustomiseCharacterPresets.size(), 1u);
        EXPECT_EQ(
            pSession->getOutfitDialogStorage()->m_CustomiseCharacterPresets.front().value("name"), "hunting");
        // auto makes a copy here, so changing the flag has no effect on the options until the copy
        // is handed back through the setter.
        auto panels = pManager->getSidebarOptions()->sidebarPanelsOptions();
        panels.minimizeInventory = true;
        pManager->getSidebarOptions()->setSidebarPanelsOptions(panels);
    }
    // No save is asked for explicitly; the sidebar file is expected to exist once the last
    // reference to the session is gone.
    pSession.reset();

    QFile sidebars(characterFile(42, "sidebars"));
    ASSERT_TRUE(sidebars.open(QIODevice::ReadOnly)) << "the session's end writes what changed";
    // Compares raw text, so it depends on the space after the colon in the written JSON. Compact
    // output would fail here even with the right value.
    EXPECT_TRUE(sidebars.readAll().contains("\"minimizeInventory\": true"));
}

// Every object dies with its session, except the ones another owner still
// holds: nothing keeps the session or its objects alive in a cycle.
TEST_F(GameSessionBaseTest, ASessionReleasesItsObjectsWhenItEnds)
{
    auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    // Gives the handlers a service to hold as well, so the release is checked with that link in
    // place.
    pSession->setChatService(std::make_shared<dravo::chat::TWhiteBlacklist>());
    // Weak pointers watch the objects without keeping them alive; a shared pointer in their place
    // would itself cause the failure the test looks for.
    const std::weak_ptr<TRecordingGameSession> pWeakSession = pSession;
    const std::weak_ptr<dravo::config::TCharacterConfigurationManager> pManager =
        pSession->getCharacterConfigurationManager();
    const std::weak_ptr<dravo::protocol::TProtocolMessageQueue> pQueue = pSession->getProtocolMessageQueue();
    const std::weak_ptr<dravo::chat::TChatProtocolMessageHandler> pChatHandler =
        pSession->getChatProtocolMessageHandler();
    const std::weak_ptr<TGameActionRouter> pRouter = pSession->getGameActionRouter();
    // The one deliberate strong reference, standing for another owner that keeps the storage
    // beyond the session's end.
    const std::shared_ptr<dravo::chat::TChatChannelStorage> pHeldByInterface =
        pSession->getChatChannelStorage();

    pSession.reset();

    EXPECT_TRUE(pWeakSession.expired());
    EXPECT_TRUE(pManager.expired());
    EXPECT_TRUE(pQueue.expired());
    EXPECT_TRUE(pChatHandler.expired());
    EXPECT_TRUE(pRouter.expired());
    // A count of 1 means that this test's pointer is the only owner left. A higher count would
    // reveal an object that survived the session and still holds the storage.
    EXPECT_EQ(pHeldByInterface.use_count(), 1) << "the channel storage lives on with its last owner alone";
}

TEST_F(GameSessionBaseTest, EachFrameIsCountedAndMovesThePlayerCreature)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    // No player is known yet. The frame must still be counted and the step before rendering must
    // still run.
    pSession->onPrepareNextFrameToRender(500);
    EXPECT_EQ(pSession->getFrameCounter(), 1);
    EXPECT_EQ(pSession->updatesBeforeRendering, 1);

    auto pPlayer = std::make_shared<TWatchedCreature>();
    pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    pSession->onPrepareNextFrameToRender(516);
    pSession->onPrepareNextFrameToRender(533);
    // 500 is missing because that frame came before the player was known. The two later frames
    // pass on their own timestamps unchanged, once each.
    EXPECT_EQ(pPlayer->updates, (std::vector<::shared::TMilliseconds> { 516, 533 }));
    EXPECT_EQ(pSession->getWorldMapViewport()->centerSubfield(), pPlayer->getDrawPosition());
    // The camera has to agree with the viewport after the frame; if only one of them were updated,
    // the two would disagree about which part of the map is visible.
    EXPECT_EQ(pSession->getWorldMapCamera()->topLeftSubfieldCoordinate(),
        pSession->getWorldMapViewport()->visibleTopLeftSubfield());

    // Without a player the view stays where it was.
    const auto centre = pSession->getWorldMapViewport()->centerSubfield();

    // The session does not keep its player alive.
    pPlayer.reset();
    // The session's reference to the creature has expired by now, so the frame must cope with a
    // missing player: the count goes from 3 to 4 while the centre stays.
    pSession->onPrepareNextFrameToRender(550);
    EXPECT_EQ(pSession->getFrameCounter(), 4);
    EXPECT_EQ(pSession->updatesBeforeRendering, 4);
    EXPECT_EQ(pSession->getWorldMapViewport()->centerSubfield(), centre);
}

TEST_F(GameSessionBaseTest, AFrameThatFailsIsLoggedAndTheSessionGoesOn)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    // A spy records only what is emitted after it was made, so it has to exist before the frame
    // that fails.
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    // Makes the recording session throw during the step that runs before each rendering.
    pSession->failBeforeRendering = true;

    EXPECT_NO_THROW(pSession->onPrepareNextFrameToRender(500));

    // The frame counts although it failed. No connection error and no stop follow, so a failure
    // here costs one frame and not the session.
    EXPECT_EQ(pSession->getFrameCounter(), 1);
    EXPECT_EQ(connectionErrors.count(), 0);
    EXPECT_EQ(pSession->stops, 0);
    ASSERT_EQ(g_criticalLines.size(), 1u);
    EXPECT_EQ(g_criticalLines.front(), "Error while preparing a frame: the frame went wrong");
}

TEST_F(GameSessionBaseTest, AThrowingMessageHandlerNeitherEscapesNorStopsTheNextMessage)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    auto pHandler = std::make_shared<TFailingHandler>();
    // The handler is connected through the session and not by a plain QObject::connect, as the
    // session's wrapper is what catches and logs the exception.
    pSession->connectServerMessageHandler(
        &dravo::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, pHandler,
        &TFailingHandler::handleMessage);
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    auto message = std::make_shared<pp::GameserverMessage>();
    // Asking for the mutable extension marks it as present even though no field is set. That is
    // enough for the queue to deliver it as a player data message.
    message->MutableExtension(pp::gameserver_player_data_current);

    // The first message makes the handler throw and the second is handled normally: two calls, but
    // one log line. Were the handler dropped after its failure, the count would stay at 1.
    EXPECT_NO_THROW(pSession->getProtocolMessageQueue()->enqueueGameserverMessage(message));
    EXPECT_NO_THROW(pSession->getProtocolMessageQueue()->enqueueGameserverMessage(message));

    EXPECT_EQ(pHandler->calls, 2);
    EXPECT_EQ(connectionErrors.count(), 0);
    ASSERT_EQ(g_criticalLines.size(), 1u);
    // The log names the message by its full protobuf type name, package included, followed by the
    // exception's text.
    EXPECT_EQ(g_criticalLines.front(),
        "Error while handling dravo.protobuf.protocol.GameserverMessagePlayerDataCurrent: the handler went "
        "wrong");
}

TEST_F(GameSessionBaseTest, AThrowingActionHandlerIsLoggedWithTheActionTypeAndTheOthersStillRun)
{
    // initialize is not needed, because the router already exists after construction and the
    // handlers are connected by hand.
    const auto pSession = makeSession();
    auto pFailing = std::make_shared<TFailingActionHandler>();
    auto pCounting = std::make_shared<TCountingActionHandler>();
    // The failing handler goes first on purpose. In the opposite order the counting one would have
    // run before the exception, and its count would prove nothing.
    pSession->connectGameActionHandler(pFailing, &TFailingActionHandler::handleGameAction);
    pSession->connectGameActionHandler(pCounting, &TCountingActionHandler::handleGameAction);

    EXPECT_NO_THROW(pSession->getGameActionRouter()->handleGameAction(std::make_shared<TTypedGameAction>()));

    EXPECT_EQ(pCounting->calls, 1);
    // The number is the value of the action's type, PlayerMovementIntent. This exception is a
    // logic_error where the message handler threw a runtime_error, and both are logged with their
    // text.
    EXPECT_EQ(
        g_criticalLines, (std::vector<QString> { "Error while handling game action 42: no such target" }));
}

TEST_F(GameSessionBaseTest, WorkWhoseDataCannotBeTrustedEndsTheSessionWithAConnectionError)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);

    // The caller chooses what a failure means. With EndSession the exception is still caught and
    // logged, but the session is also stopped, unlike the failing frame and the failing handlers
    // above.
    pSession->runGuarded(
        "reading a packet", EOnFailure::EndSession, [] { throw std::runtime_error("bad length"); });

    EXPECT_EQ(pSession->stops, 1);
    ASSERT_EQ(connectionErrors.count(), 1);
    // The signal carries the bare text of the exception, while the log line puts "Error while "
    // and the name of the work in front of it.
    EXPECT_EQ(connectionErrors.at(0).at(0).toString(), "bad length");
    EXPECT_EQ(g_criticalLines, (std::vector<QString> { "Error while reading a packet: bad length" }));
}

TEST_F(GameSessionBaseTest, OnlyTheFirstMessageAtTheEndOfTheLoginRampUpCounts)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    QSignalSpy finished(pSession.get(), &IGameSession::loginRampUpFinished);
    auto message = std::make_shared<pp::GameserverMessage>();
    message->MutableExtension(pp::gameserver_player_data_current);

    // The player data message marks the end of the login ramp-up. Sending it twice shows that the
    // flag stays set and that listeners are told only once.
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(message);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    EXPECT_TRUE(pSession->isLoginRampUpFinished());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GameSessionBaseTest, TheSessionKeepsTheLatestWorldTypeAndSettingHints)
{
    const auto pSession = makeSession();
    QSignalSpy worldTypeSet(pSession.get(), &IGameSession::worldTypeSet);

    // Each report emits the signal, so two reports give a count of 2, and the later value replaces
    // the earlier one.
    pSession->onWorldTypeReceived(::shared::WorldTypeHardcorePvP);
    pSession->onWorldTypeReceived(::shared::WorldTypeOpenPvP);
    // The setting starts out as true in a new session, so false can only come from this hint.
    pSession->onSettingHintsFromServerChanged(false);

    EXPECT_EQ(worldTypeSet.count(), 2);
    EXPECT_EQ(pSession->getWorldType(), ::shared::WorldTypeOpenPvP);
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
}

TEST_F(GameSessionBaseTest, APlayerCreatureReportedBeforeTheActionHandlersReachesThemWhenTheyAreMade)
{
    const auto pSession = makeSession();
    QSignalSpy added(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage);
    const auto pPlayer = std::make_shared<dravo::creatures::TCreature>();
    pPlayer->setName(QStringLiteral("Mira Stonehand"));

    // The player arrives before initialize, when the handlers don't exist. The session has to
    // remember it and hand it on while building them.
    pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    pSession->initialize(replayMetaInfo());

    // Handing the player to the new handlers must not announce it again, so listeners hear of it
    // once.
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(pSession->getSkillWheelGameActionHandler()->getPlayerCreature().lock(), pPlayer);
    // The chat handler keeps the name in lower case: "Mira Stonehand" becomes "mira stonehand".
    // Code that compares names with this value has to fold its own side too.
    EXPECT_EQ(pSession->getChatProtocolMessageHandler()->getPlayerName(), QStringLiteral("mira stonehand"));
}

// The session learns of the player before the texts and the map, so that
// whatever it tells its listeners is already in place for them.
TEST_F(GameSessionBaseTest, ThePlayerReportedByTheCreatureStorageReachesTheSessionFirst)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    const auto pPlayer = std::make_shared<dravo::creatures::TCreature>();
    pPlayer->setName(QStringLiteral("Mira Stonehand"));
    std::vector<bool> textsKnewItFirst;
    // Runs while the session announces the player and notes whether the text storage knows it at
    // that moment. The result is kept in a vector, so a repeated announcement would show up as an
    // extra element.
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage,
        [&] { textsKnewItFirst.push_back(pSession->getTextStorage()->getPlayerCreature() != nullptr); });

    // Goes in through the creature storage, so the connections made by initialize are tested,
    // together with their order.
    pSession->getCreatureStorage()->notifyPlayerAdded(pPlayer);

    // A single false means one announcement, made before the text storage had received the player.
    // Connecting the storage ahead of the session would turn it into true.
    EXPECT_EQ(textsKnewItFirst, std::vector<bool> { false });
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(pSession->getTextStorage()->getPlayerCreature(), pPlayer);
    EXPECT_EQ(pSession->getChatChannelStorage()->getPlayerName(), QStringLiteral("mira stonehand"));
    EXPECT_EQ(pSession->getChatProtocolMessageHandler()->getPlayerName(), QStringLiteral("mira stonehand"));
    EXPECT_EQ(pSession->getSkillWheelGameActionHandler()->getPlayerCreature().lock(), pPlayer);
}

// The cyclopedia map shows where the newest player creature stands; an
// earlier one that still moves does not move the map's player.
TEST_F(GameSessionBaseTest, TheCyclopediaMapFollowsOnlyTheNewestPlayer)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    const auto pMap = pSession->getCyclopediaMapStorage();
    const auto pFirst = std::make_shared<dravo::creatures::TCreature>();
    const auto pSecond = std::make_shared<dravo::creatures::TCreature>();
    pSession->getCreatureStorage()->notifyPlayerAdded(pFirst);
    // The move comes after the player was added, so the map has to follow the creature's changes
    // of position and not just read it once.
    pFirst->setPosition(TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(pMap->getPlayerPosition(), TWorldMapCoordinate(100, 100, 7));

    pSession->getCreatureStorage()->notifyPlayerAdded(pSecond);
    // pFirst moves to x 101 after pSecond took over, and the map must stay at x 100. It changes
    // only when pSecond moves, to 200.
    pFirst->setPosition(TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(pMap->getPlayerPosition(), TWorldMapCoordinate(100, 100, 7));
    pSecond->setPosition(TWorldMapCoordinate(200, 200, 7));
    EXPECT_EQ(pMap->getPlayerPosition(), TWorldMapCoordinate(200, 200, 7));
    // The area derived from the position has to move along with it, or the map would show one
    // place and highlight another.
    EXPECT_EQ(pMap->getPlayerPositionArea().first.origin(), TWorldMapCoordinate(200, 200, 7));
}

TEST_F(GameSessionBaseTest, TheClientsServicesReachTheirHandlers)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    const auto pWhiteBlacklist = std::make_shared<dravo::chat::TWhiteBlacklist>();
    const auto pPremiumTimeStorage = std::make_shared<TPremiumTimeStorage>(m_pClock);
    const auto pStaticData = std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();

    pSession->setChatService(pWhiteBlacklist);
    pSession->setCommonService(pPremiumTimeStorage);
    // Only the static data is given; null is accepted for the other two services.
    pSession->setMinimapServices(nullptr, nullptr, pStaticData);

    // One service can serve several handlers: the same list must reach both chat and team finder,
    // and the static data both the map storage and the cyclopedia handler.
    EXPECT_EQ(pSession->getChatProtocolMessageHandler()->getWhiteBlacklist(), pWhiteBlacklist);
    EXPECT_EQ(pSession->getTeamFinderProtocolMessageHandler()->getWhiteBlacklist(), pWhiteBlacklist);
    EXPECT_EQ(pSession->getSkillWheelGameActionHandler()->getPremiumTimeStorage(), pPremiumTimeStorage);
    EXPECT_EQ(pSession->getCyclopediaMapStorage()->getStaticDataStorage(), pStaticData);
    EXPECT_EQ(pSession->getCyclopediaProtocolMessageHandler()->getStaticDataStorage(), pStaticData);

    // Detaching hands on empty services.
    pSession->setChatService(nullptr);
    // The handler must drop the old list when null is set, as keeping it would leave a detached
    // service in use.
    EXPECT_EQ(pSession->getChatProtocolMessageHandler()->getWhiteBlacklist(), nullptr);
}

TEST_F(GameSessionBaseTest, TheServersMinimapMarkersReachTheMarkerStorageWhileItIsGiven)
{
    const auto pSession = makeSession();
    pSession->initialize(replayMetaInfo());
    const auto pMarkers = std::make_shared<dravo::minimap::TMinimapMarkerStorage>();
    // Builds a server message with one marker whose x is chosen by the caller, so that two
    // messages describe two different places. The other values are fixed.
    const auto markerMessage = [](std::uint32_t x) {
        auto message = std::make_shared<pp::GameserverMessage>();
        auto *pMarker =
            message->MutableExtension(pp::gameserver_cyclopedia_map_data)->mutable_static_marker();
        pMarker->mutable_position()->set_x(x);
        pMarker->mutable_position()->set_y(31744);
        pMarker->mutable_position()->set_z(7);
        pMarker->set_symbol(2);
        pMarker->set_text("Depot");
        return message;
    };

    // The marker storage is the second argument, and only messages that arrive after this call are
    // expected to reach it.
    pSession->setMinimapServices(nullptr, pMarkers, nullptr);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(markerMessage(32000));
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run
    // when the marker is missing.
    ASSERT_TRUE(pMarkers->getMarker(dravo::worldmap::TWorldMapCoordinate(32000, 31744, 7)));
    EXPECT_EQ(pMarkers->getMarker(dravo::worldmap::TWorldMapCoordinate(32000, 31744, 7))->text, "Depot");

    pSession->setMinimapServices(nullptr, nullptr, nullptr);
    // The marker lies at x 32001 and not 32000, so it could not pass for a replacement of the
    // first one: had it arrived, the count would be 2.
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(markerMessage(32001));
    EXPECT_EQ(pMarkers->getMarkerCount(), 1u);
}

TEST_F(GameSessionBaseTest, TheCurrentTimeIsTheSessionClocks)
{
    const auto pSession = makeSession();
    // Set after the session was made, so the session has to ask the clock on each call and can't
    // rely on a time taken at construction.
    m_pClock->now = 123456;

    EXPECT_EQ(pSession->getCurrentMilliseconds(), 123456);
}

} // namespace

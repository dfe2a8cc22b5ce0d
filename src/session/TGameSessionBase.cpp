/*
 * Builds one game session and wires it: storages first, then handlers for server messages, render
 * and sound providers, and handlers for game actions. These steps build on each other, so
 * initialize(), the create methods and the connect methods must run in that order. Server messages
 * leave the queue by Qt signals for the protocol handlers, which work on the shared storages;
 * requests return to the queue from those handlers or as game actions through the router. Per
 * frame, prepareNextFrame() centres the viewport on the player and updates what is drawn. Failures
 * are logged and may end the session.
 */
#include "session/TGameSessionBase.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "chat/handlers/TChatGameActionHandler.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/providers/TChatGameActionProvider.h"
#include "chat/providers/TTextOverlayRenderProvider.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/actionbars/TActionBarOptions.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/handlers/TContainerGameActionHandler.h"
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "container/storage/TObjectCountStorage.h"
#include "container/storage/TStashStorage.h"
#include "creaturehandlers/TCreatureProtocolMessageHandler.h"
#include "creaturehandlers/battlelist/TBattleListGameActionHandler.h"
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"
#include "creaturehandlers/gameactions/TCreaturesGameActionHandler.h"
#include "creaturehandlers/gameactions/TVipGameActionHandler.h"
#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"
#include "creaturehandlers/providers/TPartyGameActionProvider.h"
#include "creaturehandlers/providers/TVipWidgetGameActionProvider.h"
#include "creatures/creature/TCreature.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/unjustifiedpoints/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"
#include "creatures/vip/TVipProtocolMessageHandler.h"
#include "creatures/vip/TVipStorage.h"
#include "cyclopedia/analytics/TAnalyticsStorages.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "dailyreward/handlers/TDailyRewardGameActionHandler.h"
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "effects/handlers/TEffectProtocolMessageHandler.h"
#include "effects/storage/TEffectStorage.h"
#include "exaltation/handlers/TExaltationGameActionHandler.h"
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/edittext/TEditTextProtocolMessageHandler.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TPlayerData.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/premium/TPremiumProtocolMessageHandler.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "highscores/handlers/THighscoresProtocolMessageHandler.h"
#include "highscores/storage/THighscoresStorage.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "inputhandling/generic/TGenericGameActionHandler.h"
#include "inputhandling/providers/TBattleListGameActionProvider.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "inputhandling/usewith/TGatherAllGameActionHandler.h"
#include "inputhandling/usewith/TGatherAllProtocolMessageHandler.h"
#include "inputhandling/usewith/TUseWithGameActionHandler.h"
#include "locateoptions/handlers/TLocateOptionsGameActionHandler.h"
#include "locateoptions/handlers/TLocateOptionsProtocolMessageHandler.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "market/handlers/TMarketGameActionHandler.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "minimap/markers/TMinimapProtocolMessageHandler.h"
#include "news/handlers/TNewsProtocolMessageHandler.h"
#include "prey/handlers/TPreyGameActionHandler.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "questlog/handlers/TQuestLogGameActionHandler.h"
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "quickloot/handlers/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/handlers/TQuickLootGameActionHandler.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/storage/TManagedContainerStorage.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"
#include "renderer/frame/TNextFrameUpdater.h"
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"
#include "renderer/picker/TWorldMapGameActionProvider.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "reporting/handlers/TBugReportProtocolMessageHandler.h"
#include "reporting/handlers/TRuleViolationProtocolMessageHandler.h"
#include "reporting/storage/TReportingStorage.h"
#include "screenshot/handlers/TScreenshotProtocolMessageHandler.h"
#include "session/sound/TGameSessionSoundLink.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/ColorMarkup.h"
#include "shared/textformatting/ShortenedText.h"
#include "skillwheel/handlers/TSkillWheelGameActionHandler.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/controller/TSoundController.h"
#include "sound/handlers/TSoundProtocolMessageHandler.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/objectsounds/IVisibleObjectDistanceCounts.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"
#include "store/handlers/TStoreGameActionHandler.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/storage/TTeamFinderStorage.h"
#include "trade/handlers/TCharacterTradeProtocolMessageHandler.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/handlers/TPlayerTradeGameActionHandler.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/storage/TCharacterTradeStorage.h"
#include "trade/storage/TNPCTradeStorage.h"
#include "trade/storage/TPlayerTradeStorage.h"
#include "tutorial/handlers/TTutorialProtocolMessageHandler.h"
#include "worldmap/handler/TWorldMapGameActionHandler.h"
#include "worldmap/handler/TWorldmapProtocolMessageHandler.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QDebug>

namespace dravo::game {

namespace sessionsound {

// The object sounds count what the map's renderer drew in the frame.
class TRenderedObjectDistanceCounts : public sound::IVisibleObjectDistanceCounts {
public:
    // Takes a share in the render provider, so the counts can still be read while this object
    // lives, even if the session has already let go of its own pointer to the provider.
    explicit TRenderedObjectDistanceCounts(std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider)
        : m_pRenderProvider(std::move(pRenderProvider))
    {
    }

    // Answers from the provider's own table with the address of a row, not a copy. A caller should
    // therefore use the row at once and ask again in the next frame instead of keeping the
    // pointer. A null result means that the table has no row for this type, which a caller has to
    // tell apart from a row full of zeros.
    const TDistanceRow *visibleObjectsByDistance(std::uint16_t appearanceTypeID) const override
    {
        const worldmap::TAppearanceTypeDistanceCounts &counts =
            m_pRenderProvider->appearanceTypeDistanceCounts();
        // The size check must come before the index, since the index operator itself checks
        // nothing. With a table of 100 rows, ID 99 gives the address of the last row and ID 100
        // gives null.
        return appearanceTypeID < counts.size() ? &counts[appearanceTypeID] : nullptr;
    }

private:
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
};

} // namespace sessionsound

// Copies the shared services out of the dependencies and makes the few objects that need neither
// the meta information nor a clock: viewport, speed calculator, camera, player data, quest log,
// outfit dialog storage and router. They exist from here on, so the create methods can pass them
// along without a check. C++ initializes members in the order of their declaration in the class,
// whatever the order of this list, so an initializer must not read a member declared after its
// own.
TGameSessionBase::TGameSessionBase(const TGameSessionDependencies &dependencies)
    : m_pFileSystemHelper(dependencies.pFileSystemHelper)
    , m_pSettingsFilesHold(dependencies.pSettingsFilesHold)
    , m_pPlayerFileWriter(dependencies.pPlayerFileWriter)
    , m_pUrlTools(dependencies.pUrlTools)
    , m_pAppearancesManager(dependencies.pAppearancesManager)
    , m_pAppearanceInstanceFactory(dependencies.pAppearanceInstanceFactory)
    , m_pClientOptions(dependencies.pClientOptions)
    , m_pClockService(dependencies.pClockService)
    , m_pWorldMapViewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_pCreatureMovementSpeedCalculator(std::make_shared<creatures::TCreatureMovementSpeedCalculator>())
    , m_pWorldMapCamera(std::make_shared<renderer::TWorldMapCamera>())
    , m_pPlayerData(std::make_shared<TPlayerData>())
    , m_pKeyboardShortcutHandler(dependencies.pKeyboardShortcutHandler)
    , m_pSpellInfoStorage(dependencies.pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(dependencies.pPassiveAbilityInfoStorage)
    , m_pItemPriceStorage(dependencies.pItemPriceStorage)
    , m_pSoundController(dependencies.pSoundController)
    , m_pQuestLogStorage(std::make_shared<questlog::TQuestLogStorage>())
    , m_pOutfitDialogStorage(std::make_shared<TOutfitDialogStorage>())
    , m_pClipboardHelper(dependencies.pClipboardHelper)
    , m_pGameActionRouter(std::make_shared<TGameActionRouter>())
{
    // One field more before and two after the visible 15 x 11 in each
    // direction: the 18 x 14 fields that the map holds.
    m_pWorldMapViewport->setHorizontalMargins(1, 2);
    // Across, the sum is 1 + 15 + 2 = 18 fields, and this call does the same downwards: 1 + 11 + 2
    // = 14. The map storage adds no margins of its own in createStorages(), so a change of these
    // numbers changes the volume that the map is asked to hold.
    m_pWorldMapViewport->setVerticalMargins(1, 2);
}

// Members go in the reverse of their declaration: the router first, the
// description last. Whatever another owner still holds lives on with it.
TGameSessionBase::~TGameSessionBase() = default;

// Has to run before the create and connect methods: createStorages() reads the meta information
// and the connect methods use the queue without a check. Null meta information is accepted here
// and gives a queue without a configuration; the missing object is reported later, by the
// exception in createStorages(). A second call would put a new queue in place of the old one, and
// connections made to the old queue would not move over.
void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo)
{
    m_pGameSessionMetaInfo = pGameSessionMetaInfo;
    m_pProtocolMessageQueue = std::make_shared<protocol::TProtocolMessageQueue>(
        m_pGameSessionMetaInfo ? m_pGameSessionMetaInfo->getQueueConfiguration() : nullptr);
}

// Makes a shared object and reports its name through objectMade(). The arguments are forwarded as
// they came, so a shared pointer passed with std::move is handed over and one passed by name is
// copied. The template is defined in this source file, so it can be used from here without further
// steps, but not from other source files.
template<typename T, typename... TArguments>
std::shared_ptr<T> TGameSessionBase::make(std::string_view name, TArguments &&...arguments)
{
    auto pObject = std::make_shared<T>(std::forward<TArguments>(arguments)...);
    // Reported only after the constructor has returned. If the constructor throws, the exception
    // leaves make() before this line and the name is not reported. The names passed in this class
    // are string literals, so the view stays valid for as long as the program runs.
    objectMade(name);
    return pObject;
}

// The base does nothing with the name. The hook hears of objects made through make(); those made
// directly with std::make_shared, such as the context helpers, the queue and the minimap handler,
// pass it by.
void TGameSessionBase::objectMade(std::string_view) { }

// Makes the storages in the order in which they need each other, registers the per-character parts
// with the configuration manager and connects the creature storage's news of the player. The later
// create methods copy these pointers into handlers and providers, so a storage replaced afterwards
// would leave them working on the old object. Throws std::runtime_error when initialize() has not
// supplied meta information.
void TGameSessionBase::createStorages()
{
    const std::shared_ptr<TGameSessionMetaInfo> pMetaInfo = m_pGameSessionMetaInfo;
    // Checked before the first storage is made, so a session without meta information fails with
    // nothing half built, and the calls through pMetaInfo below need no check of their own.
    if (!pMetaInfo)
        throw std::runtime_error("TGameSessionMetaInfo is not set");
    // A replay keeps its own clock; every storage runs on the session's.
    const std::shared_ptr<::shared::IClockService> pClock = getClockService();

    // The speed calculator comes from the constructor and is handed to the game protocol handler
    // as well, so the map and that handler work on one and the same calculator.
    m_pWorldMapStorage =
        make<worldmap::TWorldMapStorage>("m_pWorldMapStorage", m_pCreatureMovementSpeedCalculator, pClock);
    // The map keeps exactly the volume the viewport asks for.
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pAmbientLightStorage = make<worldmap::TAmbientLightStorage>(
        "m_pAmbientLightStorage", pMetaInfo->getMillisecondsForAmbientLightChange());
    // This storage is the source of the playerAdded signal that the end of this method and several
    // later steps connect to. It must exist before them, and replacing it later would silently cut
    // them all off from new player creatures.
    m_pCreatureStorage = make<creatures::TCreatureStorage>("m_pCreatureStorage");
    m_pEffectStorage =
        make<effects::TEffectStorage>("m_pEffectStorage", pMetaInfo->getMaximumNumberOfEffects());
    m_pTextStorage = make<chat::TTextStorage>("m_pTextStorage", pClock);
    auto pChatEntryFactory = make<chat::TClientChatEntryFactory>("TClientChatEntryFactory", pClock);
    // The configured length is wider than the 32 bits the storage takes, so it is capped before
    // the cast. Without the cap a length of 4294967296 would be cut to 0; with it the storage gets
    // 4294967295. An ordinary length such as 500 passes unchanged. The explicit template argument
    // gives both operands of std::min the same type, which it requires.
    m_pChatChannelStorage = make<chat::TChatChannelStorage>("m_pChatChannelStorage",
        static_cast<std::uint32_t>(std::min<std::uint64_t>(
            pMetaInfo->getMaxChatBacklogLength(), std::numeric_limits<std::uint32_t>::max())),
        pChatEntryFactory);
    m_pContainerStorage = make<container::TContainerStorage>("m_pContainerStorage");
    m_pStashStorage = make<container::TStashStorage>("m_pStashStorage");
    m_pObjectCountStorage = make<container::TObjectCountStorage>("m_pObjectCountStorage");
    m_pDepotSearchDetailListStorage =
        make<container::TDepotSearchDetailListStorage>("m_pDepotSearchDetailListStorage");
    // Made before the gain and waste storage further down, whose name lookup copies this pointer.
    // If it were made later, the lookup would hold an empty pointer and fail on its first call.
    m_pObjectAppearanceInstanceInfoStorage =
        make<container::TObjectAppearanceInstanceInfoStorage>("m_pObjectAppearanceInstanceInfoStorage");
    m_pVipStorage = make<creatures::TVipStorage>("m_pVipStorage");
    m_pCooldownStorage = make<TCooldownStorage>(
        "m_pCooldownStorage", m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, pClock);
    m_pUnjustifiedPointsStorage = make<creatures::TUnjustifiedPointsStorage>("m_pUnjustifiedPointsStorage");
    m_pPreyStorage = make<prey::TPreyStorage>("m_pPreyStorage", pClock);
    m_pPreyHuntingTaskStorage = make<prey::TPreyHuntingTaskStorage>("m_pPreyHuntingTaskStorage", pClock);

    // The per-character parts, which only the character configuration keeps.
    auto pProgressStorage = make<cyclopedia::TProgressStorage>("TProgressStorage");
    // This and the other parts below live in local variables only until they are registered.
    // Afterwards the session has no member for them and fetches them from the manager by their
    // type, with getPart().
    auto pSkillWheelStorage = make<::skillwheel::TSkillWheelStorage>("TSkillWheelStorage");
    auto pCyclopediaMapCharacterConfigurationStorage =
        make<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(
            "TCyclopediaMapCharacterConfigurationStorage");
    auto pStatusbarStorage = make<TStatusbarStorage>("TStatusbarStorage");
    auto pActionBarOptions = make<config::TActionBarOptions>("TActionBarOptions");
    auto pSidebarOptions = make<config::TSidebarOptions>("TSidebarOptions");
    auto pQuickLootBlackWhitelistStorage =
        make<quickloot::TQuickLootBlackWhitelistStorage>("TQuickLootBlackWhitelistStorage");
    // Takes the progress storage as an argument, so it has to be made while pProgressStorage still
    // holds the object. The registration below moves that pointer away and leaves the local
    // variable empty.
    auto pHuntingSessionStorage =
        make<cyclopedia::THuntingSessionStorage>("THuntingSessionStorage", pProgressStorage);
    auto pDamageInputStorage = make<cyclopedia::TDamageInputStorage>("TDamageInputStorage");
    auto pImpactStorage = make<cyclopedia::TImpactStorage>("TImpactStorage");
    // The name lookup is passed in as a function that holds its own share of the object
    // information storage, so it stays usable whatever the session does with its member. It asks
    // anew on each call and therefore finds names that arrive after this point. connectAnalytics()
    // adds the way to request a name that is still unknown.
    auto pGainWasteStorage = make<cyclopedia::TGainWasteStorage>("TGainWasteStorage", m_pItemPriceStorage,
        [pInfo = m_pObjectAppearanceInstanceInfoStorage](
            const appearances::TObjectAppearanceInstanceTypeID &key) { return pInfo->getObjectName(key); });
    // Shares the price storage with the gain and waste storage above, the chat handler and the
    // cyclopedia handler, so a changed price is one change for all of them.
    auto pItemTrackingStorage = make<cyclopedia::TItemTrackingStorage>(
        "TItemTrackingStorage", m_pAppearanceInstanceFactory, m_pItemPriceStorage, m_pClientOptions);
    // The parts are read and written in this order, each from its own file.
    m_pCharacterConfigurationManager = make<config::TCharacterConfigurationManager>(
        "m_pCharacterConfigurationManager", m_pFileSystemHelper, m_pSettingsFilesHold, m_pPlayerFileWriter);
    // The price storage, the quest log and the outfit dialog storage are passed by copy because
    // the session keeps using its own pointers to them. The other twelve of the fifteen parts are
    // moved in, after which their local variables are empty and must not be used again. Since the
    // order of these calls is the order of reading and writing, a part that needs another one
    // loaded first belongs below it.
    m_pCharacterConfigurationManager->registerPart(m_pItemPriceStorage);
    m_pCharacterConfigurationManager->registerPart(std::move(pItemTrackingStorage));
    m_pCharacterConfigurationManager->registerPart(m_pQuestLogStorage);
    m_pCharacterConfigurationManager->registerPart(std::move(pGainWasteStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pImpactStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pDamageInputStorage));
    // Safe to give up here because the hunting session storage, registered next, has already
    // received its share of this object. Both therefore refer to the same progress figures.
    m_pCharacterConfigurationManager->registerPart(std::move(pProgressStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pHuntingSessionStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pQuickLootBlackWhitelistStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pSidebarOptions));
    m_pCharacterConfigurationManager->registerPart(std::move(pActionBarOptions));
    m_pCharacterConfigurationManager->registerPart(std::move(pStatusbarStorage));
    m_pCharacterConfigurationManager->registerPart(std::move(pCyclopediaMapCharacterConfigurationStorage));
    m_pCharacterConfigurationManager->registerPart(m_pOutfitDialogStorage);
    m_pCharacterConfigurationManager->registerPart(std::move(pSkillWheelStorage));

    m_pMarketStorage = make<market::TMarketStorage>("m_pMarketStorage", m_pAppearancesManager, m_pPlayerData);
    // Reads two things from objects made earlier: the inventory container, which the container
    // storage must already hold, and the sidebar options, which are asked of the manager. It must
    // therefore stay below the registration of the sidebar options.
    m_pNPCTradeStorage = make<trade::TNPCTradeStorage>("m_pNPCTradeStorage", m_pPlayerData,
        m_pContainerStorage->getInventoryContainer(), m_pCharacterConfigurationManager->getSidebarOptions());
    m_pPlayerTradeStorage = make<trade::TPlayerTradeStorage>("m_pPlayerTradeStorage");
    auto pFriendListStorage = make<friends::TFriendsFriendListStorage>("TFriendsFriendListStorage");
    auto pAccountSearchStorage = make<friends::TFriendsAccountSearchStorage>("TFriendsAccountSearchStorage");
    auto pInviteStorage = make<friends::TFriendsInviteStorage>("TFriendsInviteStorage");
    // The three friend storages are handed over completely. The session keeps no pointer to them,
    // so other code has to reach them through m_pFriendsStorage.
    m_pFriendsStorage = make<friends::TFriendsStorage>("m_pFriendsStorage", std::move(pFriendListStorage),
        std::move(pAccountSearchStorage), std::move(pInviteStorage));
    m_pStoreStorage = make<store::TStoreStorage>("m_pStoreStorage");
    m_pImbuingStorage = make<imbuing::TImbuingStorage>("m_pImbuingStorage");
    m_pImbuementDurationsStorage = make<imbuing::TImbuementDurationsStorage>("m_pImbuementDurationsStorage");
    m_pDailyRewardStorage = make<dailyreward::TDailyRewardStorage>("m_pDailyRewardStorage");
    m_pManagedContainerStorage = make<quickloot::TManagedContainerStorage>("m_pManagedContainerStorage");
    m_pPartyHuntStorage = make<cyclopedia::TPartyHuntStorage>("m_pPartyHuntStorage");
    m_pMonsterRaceStorage = make<cyclopedia::TMonsterRaceStorage>("m_pMonsterRaceStorage");
    m_pCyclopediaMapStorage = make<cyclopedia::TCyclopediaMapStorage>("m_pCyclopediaMapStorage");
    m_pMonsterBonusEffectStorage =
        make<cyclopedia::TMonsterBonusEffectStorage>("m_pMonsterBonusEffectStorage");
    // The houses keep the session's own clock, also in a replay.
    m_pHousesStorage = make<cyclopedia::THousesStorage>("m_pHousesStorage", m_pClockService);
    m_pCreatureTrackerStorage = make<cyclopedia::TCreatureTrackerStorage>("m_pCreatureTrackerStorage");
    m_pLocateOptionsStorage = make<locateoptions::TLocateOptionsStorage>("m_pLocateOptionsStorage");
    m_pCharacterInfoStorage = make<cyclopedia::TCharacterInfoStorage>("m_pCharacterInfoStorage");
    m_pCharacterTradeStorage = make<trade::TCharacterTradeStorage>("m_pCharacterTradeStorage");
    m_pHighscoresStorage = make<highscores::THighscoresStorage>("m_pHighscoresStorage");
    m_pTeamFinderStorage = make<teamfinder::TTeamFinderStorage>("m_pTeamFinderStorage");
    m_pBossTrackerStorage = make<bossbestiary::TBossTrackerStorage>("m_pBossTrackerStorage");
    m_pBosscodexStorage = make<bossbestiary::TBosscodexStorage>("m_pBosscodexStorage");
    m_pExaltationStorage = make<exaltation::TExaltationStorage>("m_pExaltationStorage");
    // Without a sound controller the impact sounds keep the usual delay.
    m_pSoundStorage = make<sound::TSoundStorage>("m_pSoundStorage",
        m_pSoundController ? m_pSoundController->getConfiguration().settings().distanceAttackImpactDelay
                           : 100);
    m_pReportingStorage = make<reporting::TReportingStorage>("m_pReportingStorage");

    // The session hears of the player first, then the texts and the map.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
        &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    // Qt runs directly connected slots of one signal in the order of their connection. The
    // session's own slot comes first, so m_pPlayerCreature is already set when this slot runs, and
    // also when the chat, sound and skill wheel receivers connected by later steps get the same
    // signal.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pTextStorage.get(),
        &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
    // The cyclopedia map follows only the newest player creature.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
        m_pCyclopediaMapStorage.get(), [this](const std::weak_ptr<creatures::TCreature> &pPlayer) {
            // Suppose player creature A is added and later B. The first call finds no earlier
            // connection, and disconnecting an empty handle does no harm. The second call cuts the
            // connection to A before it makes the one to B, so a late step of A no longer moves
            // the map. Without this line the map would jump between the positions of both.
            cyclopedia::TCyclopediaMapStorage *pMap = m_pCyclopediaMapStorage.get();
            disconnect(m_CyclopediaMapPlayerPositionConnection);
            if (const auto pCreature = pPlayer.lock()) {
                // The handle is kept so that the next player creature can end exactly this
                // connection. If the creature is already gone when the signal arrives, no position
                // is followed, but the map is still told below that a player was added.
                m_CyclopediaMapPlayerPositionConnection =
                    connect(pCreature.get(), &creatures::TCreature::positionWasUpdated, pMap,
                        &cyclopedia::TCyclopediaMapStorage::onPlayerPositionWasUpdated);
            }
            pMap->onPlayerCreatureAddedToGameSession();
        });

    // Spell changes the server sent belong to the session that received them.
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->clearSpellModifications();
}

// Makes the receivers of server messages and hands them the storages, so createStorages() must
// have run. Nothing listens to the queue yet; connectProtocolMessageHandlers() does that once the
// handlers exist. Signals that the outside world needs are passed on here as the session's own, so
// a client connects to the session and not to a handler.
void TGameSessionBase::createProtocolMessageHandlers()
{
    // Made first because the world map handler below takes it as an argument: map data also brings
    // creatures, and both handlers must work on the same creature storage.
    m_pCreatureProtocolMessageHandler =
        make<creatures::TCreatureProtocolMessageHandler>("m_pCreatureProtocolMessageHandler",
            m_pWorldMapStorage, m_pCreatureStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pWorldmapProtocolMessageHandler = make<worldmap::TWorldmapProtocolMessageHandler>(
        "m_pWorldmapProtocolMessageHandler", m_pWorldMapStorage, m_pAmbientLightStorage, m_pCreatureStorage,
        m_pEffectStorage, m_pAppearanceInstanceFactory, getClockService(), m_pWorldMapViewport,
        m_pCreatureProtocolMessageHandler);
    // Effects stand on the map, lifted by what lies on their field.
    m_pEffectProtocolMessageHandler =
        make<effects::TEffectProtocolMessageHandler>("m_pEffectProtocolMessageHandler", m_pEffectStorage,
            m_pWorldMapStorage, m_pSoundStorage, m_pAppearanceInstanceFactory, getClockService());
    // The player creature is passed as it is known now, which may still be an empty weak pointer.
    // The connection right below brings every later one, so the handler follows the player in both
    // cases.
    m_pChatProtocolMessageHandler = make<chat::TChatProtocolMessageHandler>("m_pChatProtocolMessageHandler",
        m_pEffectStorage, m_pTextStorage, m_pChatChannelStorage, m_pItemPriceStorage, getClockService(),
        m_pClientOptions, m_pUrlTools, m_pPlayerCreature);
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
        m_pChatProtocolMessageHandler.get(),
        &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pChatChannelStorage.get(),
        &chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
    // The option is read once; later changes reach the handler on their own.
    m_pPlayerProtocolMessageHandler = make<TPlayerProtocolMessageHandler>("m_pPlayerProtocolMessageHandler",
        m_pPlayerData, m_pCreatureStorage, m_pCooldownStorage, m_pOutfitDialogStorage, getClockService(),
        m_pClientOptions &&
            m_pClientOptions->getBoolOption(config::EClientOption::inspectPlayerAllowAllEnabled));
    // Shares the spell information storage with the cooldown storage, so spell changes that this
    // handler receives from the server are seen there as well. createStorages() clears such
    // changes at the start of a session, because this storage comes from outside and can outlive
    // one.
    m_pGameProtocolMessageHandler =
        make<TGameProtocolMessageHandler>("m_pGameProtocolMessageHandler", m_pCreatureMovementSpeedCalculator,
            m_pAppearanceInstanceFactory, getClockService(), m_pSpellInfoStorage);
    // Without a sound controller the pointer stays null. connectServerMessagesToHandlers() tests
    // for that and then leaves the sound message unconnected, so both places have to agree.
    if (m_pSoundController) {
        m_pSoundProtocolMessageHandler =
            make<sound::TSoundProtocolMessageHandler>("m_pSoundProtocolMessageHandler", m_pSoundController);
    }
    // Qt allows a signal as the target of a connection, so the session sends its own signal as
    // soon as the handler sends one, without a slot in between. The next three connections work in
    // the same way.
    connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, this,
        &IGameSession::worldEntered);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, this,
        &IGameSession::gameLoginSuccessful);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::deadMessage, this,
        &IGameSession::deadMessage);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::sessionEndInformation, this,
        &IGameSession::sessionEndInformation);
    // This one and the next end in slots of the session instead, because the session has to keep
    // the value. For the world type the slot stores it before it tells others.
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer, this,
        &TGameSessionBase::onSettingHintsFromServerChanged);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::worldTypeReceived, this,
        &TGameSessionBase::onWorldTypeReceived);
    m_pContainerProtocolMessageHandler =
        make<container::TContainerProtocolMessageHandler>("m_pContainerProtocolMessageHandler",
            m_pContainerStorage, m_pStashStorage, m_pObjectCountStorage, m_pDepotSearchDetailListStorage,
            m_pObjectAppearanceInstanceInfoStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pMarketProtocolMessageHandler =
        make<market::TMarketProtocolMessageHandler>("m_pMarketProtocolMessageHandler", m_pMarketStorage);
    m_pNPCTradeProtocolMessageHandler =
        make<trade::TNPCTradeProtocolMessageHandler>("m_pNPCTradeProtocolMessageHandler", m_pNPCTradeStorage,
            m_pAppearanceInstanceFactory, getClockService());
    m_pPlayerTradeProtocolMessageHandler =
        make<trade::TPlayerTradeProtocolMessageHandler>("m_pPlayerTradeProtocolMessageHandler",
            m_pPlayerTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pVipProtocolMessageHandler =
        make<creatures::TVipProtocolMessageHandler>("m_pVipProtocolMessageHandler", m_pVipStorage);
    m_pQuestLogProtocolMessageHandler = make<questlog::TQuestLogProtocolMessageHandler>(
        "m_pQuestLogProtocolMessageHandler", getClockService(), m_pQuestLogStorage);
    m_pFriendsProtocolMessageHandler =
        make<friends::TFriendsProtocolMessageHandler>("m_pFriendsProtocolMessageHandler", m_pFriendsStorage);
    m_pServerModalDialogProtocolMessageHandler =
        make<TServerModalDialogProtocolMessageHandler>("m_pServerModalDialogProtocolMessageHandler");
    // Like the other users of a context helper, this handler gets a new one of its own. No state
    // is shared between handlers through a helper, and none has to outlive another.
    m_pRuleViolationProtocolMessageHandler = make<reporting::TRuleViolationProtocolMessageHandler>(
        "m_pRuleViolationProtocolMessageHandler", std::make_shared<protocol::TGameActionContextHelper>());
    m_pBugReportProtocolMessageHandler = make<reporting::TBugReportProtocolMessageHandler>(
        "m_pBugReportProtocolMessageHandler", m_pReportingStorage);
    m_pEditTextProtocolMessageHandler = make<TEditTextProtocolMessageHandler>(
        "m_pEditTextProtocolMessageHandler", m_pAppearanceInstanceFactory, getClockService());
    m_pUnjustifiedPointsProtocolMessageHandler = make<creatures::TUnjustifiedPointsProtocolMessageHandler>(
        "m_pUnjustifiedPointsProtocolMessageHandler", m_pUnjustifiedPointsStorage);
    m_pStoreProtocolMessageHandler =
        make<store::TStoreProtocolMessageHandler>("m_pStoreProtocolMessageHandler", m_pStoreStorage);
    m_pNewsProtocolMessageHandler = make<news::TNewsProtocolMessageHandler>("m_pNewsProtocolMessageHandler");
    // Its premium time storage is the game client's, handed over later.
    m_pPremiumProtocolMessageHandler =
        make<TPremiumProtocolMessageHandler>("m_pPremiumProtocolMessageHandler");
    m_pTutorialProtocolMessageHandler =
        make<tutorial::TTutorialProtocolMessageHandler>("m_pTutorialProtocolMessageHandler");
    m_pPreyProtocolMessageHandler = make<prey::TPreyProtocolMessageHandler>("m_pPreyProtocolMessageHandler",
        m_pPreyStorage, m_pPreyHuntingTaskStorage, m_pAppearanceInstanceFactory);
    m_pImbuingProtocolMessageHandler =
        make<imbuing::TImbuingProtocolMessageHandler>("m_pImbuingProtocolMessageHandler", m_pImbuingStorage,
            m_pImbuementDurationsStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pBlessingsProtocolMessageHandler =
        make<TBlessingsProtocolMessageHandler>("m_pBlessingsProtocolMessageHandler");
    m_pDailyRewardProtocolMessageHandler =
        make<dailyreward::TDailyRewardProtocolMessageHandler>("m_pDailyRewardProtocolMessageHandler",
            m_pDailyRewardStorage, m_pAppearanceInstanceFactory, m_pObjectAppearanceInstanceInfoStorage);
    const auto &pManager = m_pCharacterConfigurationManager;
    // The analytics parts were moved into the manager when they were registered, so they are
    // fetched back by type here. The price storage is also a member of the session; getPart()
    // names the type under which that same object was registered. A part that is not registered in
    // createStorages() could not be handed over at this point.
    m_pCyclopediaProtocolMessageHandler = make<cyclopedia::TCyclopediaProtocolMessageHandler>(
        "m_pCyclopediaProtocolMessageHandler", m_pAppearanceInstanceFactory, getClockService(),
        pManager->getPart<cyclopedia::TItemTrackingStorage>(),
        pManager->getPart<cyclopedia::TItemPriceStorage>(),
        pManager->getPart<cyclopedia::TGainWasteStorage>(), pManager->getPart<cyclopedia::TImpactStorage>(),
        pManager->getPart<cyclopedia::TDamageInputStorage>(),
        pManager->getPart<cyclopedia::TProgressStorage>(),
        pManager->getPart<cyclopedia::THuntingSessionStorage>(), m_pPartyHuntStorage, m_pMonsterRaceStorage,
        m_pMonsterBonusEffectStorage, m_pCyclopediaMapStorage, m_pCharacterInfoStorage, m_pHousesStorage,
        m_pAppearancesManager);
    m_pBestiaryTrackerProtocolMessageHandler = make<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(
        "m_pBestiaryTrackerProtocolMessageHandler", m_pCreatureTrackerStorage);
    // Takes the whole configuration manager and not one part of it. The quick loot action handler
    // made later sends its requests through this object, so the two must be created in this order.
    m_pManagedContainersProtocolMessageHandler = make<quickloot::TManagedContainersProtocolMessageHandler>(
        "m_pManagedContainersProtocolMessageHandler", m_pManagedContainerStorage,
        m_pCharacterConfigurationManager, std::make_shared<protocol::TGameActionContextHelper>());
    m_pLocateOptionsProtocolMessageHandler = make<locateoptions::TLocateOptionsProtocolMessageHandler>(
        "m_pLocateOptionsProtocolMessageHandler", m_pLocateOptionsStorage);
    m_pScreenshotProtocolMessageHandler =
        make<screenshot::TScreenshotProtocolMessageHandler>("m_pScreenshotProtocolMessageHandler");
    m_pHighscoresProtocolMessageHandler = make<highscores::THighscoresProtocolMessageHandler>(
        "m_pHighscoresProtocolMessageHandler", getClockService(), m_pHighscoresStorage);
    m_pTeamFinderProtocolMessageHandler = make<teamfinder::TTeamFinderProtocolMessageHandler>(
        "m_pTeamFinderProtocolMessageHandler", m_pTeamFinderStorage);
    m_pCharacterTradeProtocolMessageHandler = make<trade::TCharacterTradeProtocolMessageHandler>(
        "m_pCharacterTradeProtocolMessageHandler", m_pCharacterTradeStorage);
    m_pBossBestiaryProtocolMessageHandler =
        make<bossbestiary::TBossBestiaryProtocolMessageHandler>("m_pBossBestiaryProtocolMessageHandler",
            m_pMonsterRaceStorage, m_pBossTrackerStorage, m_pBosscodexStorage);
    m_pExaltationProtocolMessageHandler = make<exaltation::TExaltationProtocolMessageHandler>(
        "m_pExaltationProtocolMessageHandler", m_pExaltationStorage);
    m_pGatherAllProtocolMessageHandler = make<input::TGatherAllProtocolMessageHandler>(
        "m_pGatherAllProtocolMessageHandler", std::make_shared<protocol::TGameActionContextHelper>());
    // Given the same character information storage as the cyclopedia handler above. That matters
    // for the request which the skill wheel sends by way of the cyclopedia, since its answer is
    // delivered to the other handler.
    m_pSkillWheelProtocolMessageHandler = make<::skillwheel::TSkillWheelProtocolMessageHandler>(
        "m_pSkillWheelProtocolMessageHandler", pManager->getPart<::skillwheel::TSkillWheelStorage>(),
        m_pCreatureStorage, m_pCharacterInfoStorage);
}

// Makes the objects that turn storages into something to draw. They share one viewport, one render
// volume and one map, which is what keeps the picture, the creature names above it and the picking
// of fields in step. It needs the storages and has to run before the sound providers and the game
// action handlers, which take some of these objects.
void TGameSessionBase::createRenderProviders()
{
    // The base of the following objects: it derives the volume to draw from the viewport and the
    // map. The world map provider and the picker get this same object, so both see the volume that
    // prepareNextFrame() updates once per frame.
    m_pRenderVolumeProvider = make<renderer::TRenderVolumeProvider>(
        "m_pRenderVolumeProvider", m_pWorldMapViewport, m_pWorldMapStorage);
    // Collects what changes with time in one object, so prepareNextFrame() can move it all on with
    // a single timestamp. The analytics storages are gathered from the configuration manager, so
    // their parts must be registered by now.
    m_pNextFrameUpdater = make<renderer::TNextFrameUpdater>("m_pNextFrameUpdater", m_pWorldMapStorage,
        m_pEffectStorage, m_pTextStorage, m_pCooldownStorage, m_pAmbientLightStorage,
        cyclopedia::TAnalyticsStorages::of(*m_pCharacterConfigurationManager), m_pSoundStorage);
    // The appearance instance factory is used here without a check, so the session's dependencies
    // must contain one. This provider also keeps the counts of drawn object types from which the
    // object sounds are worked out.
    m_pWorldMapRenderProvider = make<worldmap::TWorldMapRenderProvider>("m_pWorldMapRenderProvider",
        m_pRenderVolumeProvider, m_pWorldMapStorage, m_pCreatureStorage, m_pAmbientLightStorage,
        m_pEffectStorage, m_pClientOptions, m_pAppearanceInstanceFactory->getAppearanceInstanceTracker());
    // The picker reads the same render volume and light as the frame it picks in.
    m_pWorldMapPicker = make<worldmap::TWorldMapPicker>(
        "m_pWorldMapPicker", m_pRenderVolumeProvider, m_pWorldMapRenderProvider, m_pWorldMapStorage);
    m_pNumericalEffectRenderProvider = make<worldmap::TNumericalEffectRenderProvider>(
        "m_pNumericalEffectRenderProvider", m_pEffectStorage, m_pWorldMapStorage);
    // Comes after the world map provider, which it takes as an argument. Its options are not
    // complete with the constructor: the lines below connect it to later changes and then apply
    // the present state once.
    m_pCreatureHUDRenderProvider = make<worldmap::TCreatureHUDRenderProvider>("m_pCreatureHUDRenderProvider",
        m_pWorldMapStorage, m_pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData,
        m_pClientOptions);
    // The provider starts with the options as they are and follows their changes.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged,
            m_pCreatureHUDRenderProvider.get(), &worldmap::TCreatureHUDRenderProvider::applyClientOptions);
    }
    // Called without a condition, so the provider sets its starting state even in a session
    // without client options. Without this call it would wait for the first change of an option
    // before it took any of them over.
    m_pCreatureHUDRenderProvider->applyClientOptions();
    m_pTextOverlayRenderProvider =
        make<chat::TTextOverlayRenderProvider>("m_pTextOverlayRenderProvider", m_pTextStorage);
    m_pContainerRenderProvider = make<container::TContainerRenderProvider>(
        "m_pContainerRenderProvider", m_pContainerStorage, m_pClientOptions);
    // The battle list action handler gets this object too, so an action on the list refers to the
    // same list that is drawn.
    m_pBattleListRenderProvider = make<creatures::TBattleListRenderProvider>(
        "m_pBattleListRenderProvider", m_pCreatureStorage, m_pWorldMapViewport, m_pClientOptions);
}

// Without a sound controller nobody plays what these would report.
void TGameSessionBase::createSoundProviders()
{
    // After this return the three sound objects stay null. The rest of the session copes with
    // that: getSoundGameSession() hands out null and prepareNextFrame() skips the recount.
    if (!m_pSoundController)
        return;
    // The adapter gives the sound controller a narrow view of the world map provider, only the
    // counts by distance. It must be built after createRenderProviders(), since it copies the
    // pointer and looks it up without a check on each question.
    m_pObjectSoundController = make<sound::TObjectSoundController>("m_pObjectSoundController",
        std::make_shared<sessionsound::TRenderedObjectDistanceCounts>(m_pWorldMapRenderProvider),
        m_pSoundController->getSoundMetadataManager());
    m_pGameSessionSoundProvider =
        make<sound::TGameSessionSoundProvider>("m_pGameSessionSoundProvider", m_pSoundStorage);
    m_pGameSessionSoundLink = make<TGameSessionSoundLink>(
        "m_pGameSessionSoundLink", m_pGameSessionSoundProvider, m_pObjectSoundController, m_pPlayerData);
    // Connected after the session's own slot, so by the time the link hears of the player the
    // session already knows the creature.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
        m_pGameSessionSoundLink.get(), &TGameSessionSoundLink::onPlayerCreatureAddedToCreatureStorage);
}

// Null in a session without a sound controller and before createSoundProviders() has run, so a
// caller has to check the result. Otherwise the caller gets a share of the link and can keep it
// beyond the life of the session.
std::shared_ptr<sound::ISoundGameSession> TGameSessionBase::getSoundGameSession() const
{
    return m_pGameSessionSoundLink;
}

// Makes the providers, which work out the actions on offer for something on the screen, and the
// handlers, which carry out published actions. It takes objects from all earlier steps, including
// the picker, the battle list provider and several protocol handlers, and therefore comes last
// among the create methods. Nothing is routed yet; connectGameActionRouting() does that.
void TGameSessionBase::createGameActionHandlers()
{
    const auto &pManager = m_pCharacterConfigurationManager;
    m_pGenericChatGameActionProvider = make<input::TGenericChatGameActionProvider>(
        "m_pGenericChatGameActionProvider", m_pChatChannelStorage, m_pVipStorage);
    m_pPartyGameActionProvider = make<creatures::TPartyGameActionProvider>(
        "m_pPartyGameActionProvider", m_pCreatureStorage, m_pPlayerData);
    m_pInspectPlayerGameActionProvider = make<creatures::TInspectPlayerGameActionProvider>(
        "m_pInspectPlayerGameActionProvider", m_pCreatureStorage, m_pClientOptions);
    // The common ground for objects and creatures wherever they are shown. It combines the chat,
    // party and inspection providers made just above, and the battle list, world map and container
    // providers below each take it in turn. An action added here can therefore be offered in
    // several places at once.
    m_pGenericObjectGameActionProvider = make<input::TGenericObjectGameActionProvider>(
        "m_pGenericObjectGameActionProvider", m_pCreatureStorage, m_pGenericChatGameActionProvider,
        m_pPartyGameActionProvider, m_pInspectPlayerGameActionProvider,
        pManager->getPart<quickloot::TQuickLootBlackWhitelistStorage>());
    m_pBattleListGameActionProvider = make<creatures::TBattleListGameActionProvider>(
        "m_pBattleListGameActionProvider", m_pGenericObjectGameActionProvider);
    // Uses the picker to find what lies under the pointer and the shared object provider to find
    // what can be done with it. The picker comes from createRenderProviders().
    m_pWorldMapGameActionProvider = make<worldmap::TWorldMapGameActionProvider>(
        "m_pWorldMapGameActionProvider", m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    m_pContainerGameActionProvider = make<container::TContainerGameActionProvider>(
        "m_pContainerGameActionProvider", pManager->getPart<quickloot::TQuickLootBlackWhitelistStorage>(),
        m_pContainerStorage, m_pStashStorage, m_pDepotSearchDetailListStorage,
        m_pGenericObjectGameActionProvider, m_pAppearancesManager);
    m_pChatGameActionProvider = make<chat::TChatGameActionProvider>("m_pChatGameActionProvider",
        m_pChatChannelStorage, m_pGenericChatGameActionProvider, m_pClientOptions);
    m_pVipWidgetGameActionProvider = make<creatures::TVipWidgetGameActionProvider>(
        "m_pVipWidgetGameActionProvider", m_pVipStorage, m_pLocateOptionsStorage);
    // Gets the user's home directory as a value at this moment, next to the file helpers and the
    // whole configuration manager.
    m_pGenericGameActionHandler = make<input::TGenericGameActionHandler>("m_pGenericGameActionHandler",
        m_pContainerStorage, std::make_shared<protocol::TGameActionContextHelper>(), m_pClientOptions,
        m_pCharacterConfigurationManager, m_pFileSystemHelper, QDir::home(), m_pPlayerFileWriter);
    m_pCreaturesGameActionHandler =
        make<creatures::TCreaturesGameActionHandler>("m_pCreaturesGameActionHandler", m_pCreatureStorage,
            m_pClipboardHelper, m_pWorldMapRenderProvider, m_pClientOptions);
    m_pPlayerGameActionHandler =
        make<TPlayerGameActionHandler>("m_pPlayerGameActionHandler", m_pCreatureStorage, m_pPlayerData);
    // Handlers whose actions name an object get a context helper each, as in
    // createProtocolMessageHandlers(). The helpers are new objects, so the order of the handlers
    // does not matter for them.
    m_pContainerGameActionHandler =
        make<container::TContainerGameActionHandler>("m_pContainerGameActionHandler", m_pClientOptions,
            m_pContainerStorage, m_pObjectAppearanceInstanceInfoStorage,
            std::make_shared<protocol::TGameActionContextHelper>(), m_pAppearancesManager);
    // A move names its object by position; the helper turns that into the message's fields.
    m_pWorldMapGameActionHandler = make<worldmap::TWorldMapGameActionHandler>(
        "m_pWorldMapGameActionHandler", std::make_shared<protocol::TGameActionContextHelper>());
    m_pUseWithGameActionHandler = make<input::TUseWithGameActionHandler>(
        "m_pUseWithGameActionHandler", std::make_shared<protocol::TGameActionContextHelper>());
    m_pChatGameActionHandler = make<chat::TChatGameActionHandler>("m_pChatGameActionHandler",
        m_pChatChannelStorage, m_pTextStorage, m_pClientOptions, getClockService());
    m_pVipGameActionHandler =
        make<creatures::TVipGameActionHandler>("m_pVipGameActionHandler", m_pVipStorage);
    // Asks the manager for the sidebar options, as the NPC trade storage did, so both work with
    // the options of the character being played.
    m_pBattleListGameActionHandler = make<gamewindow::TBattleListGameActionHandler>(
        "m_pBattleListGameActionHandler", m_pCharacterConfigurationManager->getSidebarOptions(),
        m_pCreatureStorage, m_pBattleListRenderProvider);
    m_pPlayerTradeGameActionHandler =
        make<trade::TPlayerTradeGameActionHandler>("m_pPlayerTradeGameActionHandler", m_pCreatureStorage,
            std::make_shared<protocol::TGameActionContextHelper>());
    // This handler and several below it, among them prey, quick loot, market and skill wheel, are
    // given the protocol handler of their feature. An action then goes on through that handler and
    // not straight to the queue, so those objects must have been made by
    // createProtocolMessageHandlers() before.
    m_pStoreGameActionHandler =
        make<store::TStoreGameActionHandler>("m_pStoreGameActionHandler", m_pStoreProtocolMessageHandler);
    m_pPreyGameActionHandler =
        make<prey::TPreyGameActionHandler>("m_pPreyGameActionHandler", m_pPreyProtocolMessageHandler);
    m_pDailyRewardGameActionHandler =
        make<dailyreward::TDailyRewardGameActionHandler>("m_pDailyRewardGameActionHandler",
            m_pDailyRewardProtocolMessageHandler, m_pPlayerData, m_pDailyRewardStorage);
    m_pQuestLogGameActionHandler =
        make<questlog::TQuestLogGameActionHandler>("m_pQuestLogGameActionHandler", m_pQuestLogStorage);
    m_pQuickLootGameActionHandler = make<quickloot::TQuickLootGameActionHandler>(
        "m_pQuickLootGameActionHandler", m_pManagedContainersProtocolMessageHandler,
        pManager->getPart<quickloot::TQuickLootBlackWhitelistStorage>(), m_pClientOptions);
    m_pLocateOptionsGameActionHandler = make<locateoptions::TLocateOptionsGameActionHandler>(
        "m_pLocateOptionsGameActionHandler", m_pLocateOptionsProtocolMessageHandler, m_pLocateOptionsStorage);
    m_pMarketGameActionHandler =
        make<market::TMarketGameActionHandler>("m_pMarketGameActionHandler", m_pMarketProtocolMessageHandler);
    m_pExaltationGameActionHandler = make<exaltation::TExaltationGameActionHandler>(
        "m_pExaltationGameActionHandler", m_pExaltationProtocolMessageHandler, m_pExaltationStorage);
    m_pGatherAllGameActionHandler = make<input::TGatherAllGameActionHandler>(
        "m_pGatherAllGameActionHandler", m_pGatherAllProtocolMessageHandler);
    m_pSkillWheelGameActionHandler = make<::skillwheel::TSkillWheelGameActionHandler>(
        "m_pSkillWheelGameActionHandler", m_pSkillWheelProtocolMessageHandler, m_pPlayerData);

    // A player creature reported before this step reaches the handler now.
    m_pSkillWheelGameActionHandler->onPlayerCreatureAddedToCreatureStorage(m_pPlayerCreature);
    // Together with the direct call above this leaves no gap: a creature known before this step is
    // passed by the call, a later one by the signal. When there is no creature yet, the call
    // passes an empty weak pointer, which the handler has to accept.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
        m_pSkillWheelGameActionHandler.get(),
        &::skillwheel::TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
}

// Joins the queue to the handlers in both directions. Needs initialize() for the queue and
// createProtocolMessageHandlers() for the handlers, as both are used without a check. The order of
// the calls is part of the behaviour, because receivers of one message run in the order in which
// they were connected. It is meant to run once per session; a second run would connect the same
// pairs again and deliver messages twice.
void TGameSessionBase::connectProtocolMessageHandlers()
{
    // Connected before the player handler, so the session sees the first
    // player data before anyone else.
    connect(m_pProtocolMessageQueue.get(), &protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage,
        this, &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
    // First among the groups, so the creature and player handlers are ahead of the feature
    // handlers connected below. A resource balance message shows the effect: the player handler
    // gets it first, then the cyclopedia handler, then prey, forge and skill wheel from
    // connectStoreHandlers(), and the NPC trade handler after those.
    connectServerMessagesToHandlers();
    connectMovementMessagesToQueue();
    connectRewardsQuestsAndLocateOptions();
    connectNewsHandlers();
    connectReportsAndScreenshots();
    // The friends dialog answers invitations through the handler, not by a game action.
    connect(m_pFriendsProtocolMessageHandler.get(),
        &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction, m_pProtocolMessageQueue.get(),
        &protocol::TProtocolMessageQueue::sendFriendSystemAction);
    // The player-trade widget asks about an item of the trade through the handler.
    connect(m_pPlayerTradeProtocolMessageHandler.get(),
        &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade, m_pProtocolMessageQueue.get(),
        &protocol::TProtocolMessageQueue::sendLookTrade);
    // Stands before the store, imbuing and trade groups, which listen to some of the same
    // messages. On the message of the player's death the cyclopedia handler therefore runs before
    // the imbuing handler, and that one before the NPC trade handler.
    connectCyclopediaHandlers();
    connectStoreHandlers();
    connectImbuingHandlers();
    connectExaltationHandlers();
    connectMarketAndTradeHandlers();
    connectSkillWheelHandlers();
    connectHighscoresAndTeamFinderHandlers();
    // The container windows page and sort, and the action bars ask for the
    // names of their objects, through the handler.
    using Queue = protocol::TProtocolMessageQueue;
    using Containers = container::TContainerProtocolMessageHandler;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    Containers *pContainers = m_pContainerProtocolMessageHandler.get();
    // For the direct way to the queue, signal and slot are given as member pointers, so a mismatch
    // in their parameters is found when the code is compiled and not when a window is used. Qt
    // removes such a connection by itself when either object is destroyed.
    connect(pContainers, &Containers::sendCloseContainerMessage, pQueue, &Queue::sendCloseContainer);
    connect(pContainers, &Containers::sendUpContainerMessage, pQueue, &Queue::sendUpContainer);
    connect(pContainers, &Containers::sendSeekInContainerMessage, pQueue, &Queue::sendSeekInContainer);
    connect(pContainers, &Containers::sendGetObjectInfoMessage, pQueue, &Queue::sendGetObjectInfo);
    connect(pContainers, &Containers::sendContainerActionMessage, pQueue, &Queue::sendContainerActionMessage);
}

// The store's messages, and the requests its dialogs make through the handler.
void TGameSessionBase::connectStoreHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Store = store::TStoreProtocolMessageHandler;
    // The reference names the shared pointer itself, not the raw one.
    // connectServerMessageHandler() is given the shared pointer, while the plain connect() calls
    // further down need get().
    const auto &pStore = m_pStoreProtocolMessageHandler;
    // The store handler is the fourth receiver of this message, after the creature, player and
    // game handlers from connectServerMessagesToHandlers(). It can therefore rely on them having
    // dealt with the login already.
    connectServerMessageHandler(
        &Queue::receivedLoginSuccessMessage, pStore, &Store::handleLoginSuccessMessage);
    connectServerMessageHandler(
        &Queue::receivedStoreCategoriesMessage, pStore, &Store::handleStoreCategoriesMessage);
    connectServerMessageHandler(&Queue::receivedStoreOffersMessage, pStore, &Store::handleStoreOffersMessage);
    connectServerMessageHandler(
        &Queue::receivedRequestPurchaseDataMessage, pStore, &Store::handleRequestPurchaseDataMessage);
    connectServerMessageHandler(
        &Queue::receivedCreditBalanceMessage, pStore, &Store::handleCreditBalanceMessage);
    connectServerMessageHandler(
        &Queue::receivedUpdatingShopBalanceMessage, pStore, &Store::handleUpdatingShopBalanceMessage);
    connectServerMessageHandler(
        &Queue::receivedTransactionHistoryMessage, pStore, &Store::handleTransactionHistoryMessage);
    connectServerMessageHandler(
        &Queue::receivedStoreSuccessMessage, pStore, &Store::handleStoreSuccessMessage);
    connectServerMessageHandler(&Queue::receivedStoreErrorMessage, pStore, &Store::handleStoreErrorMessage);
    connectServerMessageHandler(
        &Queue::receivedSetStoreButtonDeeplinkMessage, pStore, &Store::handleSetStoreButtonDeeplinkMessage);
    connectServerMessageHandler(
        &Queue::receivedStoreButtonIndicatorsMessage, pStore, &Store::handleStoreButtonIndicatorsMessage);
    connectServerMessageHandler(
        &Queue::receivedOfferDescriptionMessage, pStore, &Store::handleOfferDescriptionMessage);
    connectServerMessageHandler(
        &Queue::receivedTransactionDetailsMessage, pStore, &Store::handleTransactionDetailsMessage);
    Queue *pQueue = m_pProtocolMessageQueue.get();
    // From here on the direction is reversed: the handler's signals lead to the queue's slots. A
    // new request of the store needs its line here, as a signal without a receiver is legal in Qt
    // and would simply be lost without any message.
    connect(pStore.get(), &Store::sendRequestStoreCategories, pQueue, &Queue::sendRequestStoreCategories);
    connect(pStore.get(), &Store::sendRequestStoreOffers, pQueue, &Queue::sendRequestStoreOffers);
    connect(pStore.get(), &Store::sendBuyStoreOffer, pQueue, &Queue::sendBuyStoreOffer);
    connect(pStore.get(), &Store::sendOpenTransactionHistory, pQueue, &Queue::sendOpenTransactionHistory);
    connect(pStore.get(), &Store::sendGetTransactionHistory, pQueue, &Queue::sendGetTransactionHistory);
    connect(pStore.get(), &Store::sendTransferCurrency, pQueue, &Queue::sendTransferCurrency);
    connect(pStore.get(), &Store::sendStoreEvent, pQueue, &Queue::sendStoreEvent);
    connect(pStore.get(), &Store::sendGetOfferDescription, pQueue, &Queue::sendGetOfferDescription);
    // The two sides use different names for this request: what the handler calls requesting the
    // details is the queue's opening of them.
    connect(pStore.get(), &Store::sendRequestTransactionDetails, pQueue, &Queue::sendOpenTransactionDetails);
    // The balances every dialog shows beside the coins and the gold.
    connectServerMessageHandler(&Queue::receivedResourceBalanceMessage, m_pPreyProtocolMessageHandler,
        &prey::TPreyProtocolMessageHandler::handleResourceBalanceMessage);
    // Several features show balances, and each of their handlers receives the whole message with
    // every kind of resource in it. A handler has to pick out its own kinds and pass over the
    // others.
    connectServerMessageHandler(&Queue::receivedResourceBalanceMessage, m_pExaltationProtocolMessageHandler,
        &exaltation::TExaltationProtocolMessageHandler::handleResourceBalanceMessage);
    connectServerMessageHandler(&Queue::receivedResourceBalanceMessage, m_pSkillWheelProtocolMessageHandler,
        &::skillwheel::TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage);
}

// The skill wheel's data, and the requests its dialog and gem atelier make
// through the handler.
void TGameSessionBase::connectSkillWheelHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using SkillWheel = ::skillwheel::TSkillWheelProtocolMessageHandler;
    // Takes care of two incoming messages and four requests. The balances of the skill wheel are
    // not among them, because connectStoreHandlers() connects those for several features together.
    const auto &pSkillWheel = m_pSkillWheelProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedSkillWheelMessage, pSkillWheel, &SkillWheel::handleSkillWheelMessage);
    connectServerMessageHandler(&Queue::receivedGemAtelierGemRevealedMessage, pSkillWheel,
        &SkillWheel::handleGemAtelierGemRevealedMessage);
    Queue *pQueue = m_pProtocolMessageQueue.get();
    connect(pSkillWheel.get(), &SkillWheel::sendRequestSkillWheel, pQueue, &Queue::sendRequestSkillWheel);
    connect(pSkillWheel.get(), &SkillWheel::sendApplySkillWheel, pQueue, &Queue::sendApplySkillWheel);
    // This request goes out as the cyclopedia's question for character information. Its answer
    // comes in as the cyclopedia's message and is connected to the cyclopedia handler, not to this
    // one. The skill wheel handler can still get at the result, since both were made with the same
    // character information storage.
    connect(pSkillWheel.get(), &SkillWheel::sendRequestSkillWheelViaCyclopedia, pQueue,
        &Queue::sendOpenCyclopediaCharacterInfo);
    connect(pSkillWheel.get(), &SkillWheel::sendGemAtelierAction, pQueue, &Queue::sendGemAtelier);
}

// The highscores dialog and the team-finder pages send their requests
// through the feature's handler.
void TGameSessionBase::connectHighscoresAndTeamFinderHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Highscores = highscores::THighscoresProtocolMessageHandler;
    // The highscores have a single answer and a single request, so the pair is connected without a
    // local name for the handler.
    connectServerMessageHandler(&Queue::receivedHighscoresMessage, m_pHighscoresProtocolMessageHandler,
        &Highscores::handleHighscoresMessage);
    connect(m_pHighscoresProtocolMessageHandler.get(), &Highscores::sendHighscoresMessage,
        m_pProtocolMessageQueue.get(), &Queue::sendHighscoresMessage);
    using TeamFinder = teamfinder::TTeamFinderProtocolMessageHandler;
    // Leader and member views arrive as two separate messages, and likewise assembling a team and
    // joining one are two separate requests. Each pair ends at the same handler, which can keep
    // the two views apart.
    const auto &pTeamFinder = m_pTeamFinderProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedTeamFinderTeamLeaderMessage, pTeamFinder,
        &TeamFinder::handleTeamFinderTeamLeaderMessage);
    connectServerMessageHandler(&Queue::receivedTeamFinderTeamMemberMessage, pTeamFinder,
        &TeamFinder::handleTeamFinderTeamMemberMessage);
    connect(pTeamFinder.get(), &TeamFinder::sendTeamFinderAssembleTeam, m_pProtocolMessageQueue.get(),
        &Queue::sendTeamFinderAssembleTeam);
    connect(pTeamFinder.get(), &TeamFinder::sendTeamFinderJoinTeam, m_pProtocolMessageQueue.get(),
        &Queue::sendTeamFinderJoinTeam);
}

// The imbuing dialog's messages, and what the dialog and the imbuement
// tracker send through the handler.
void TGameSessionBase::connectImbuingHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Imbuing = imbuing::TImbuingProtocolMessageHandler;
    const auto &pImbuing = m_pImbuingProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedImbuingDialogRefreshMessage, pImbuing, &Imbuing::handleImbuingDialogRefreshMessage);
    // Message dialogs are shared by several features. The boss, prey, container, imbuing and forge
    // handlers all listen to this message, so each of them also sees the dialogs of the others and
    // has to recognize its own.
    connectServerMessageHandler(
        &Queue::receivedShowMessageDialogMessage, pImbuing, &Imbuing::handleShowMessageDialogMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseImbuingDialogMessage, pImbuing, &Imbuing::handleCloseImbuingDialogMessage);
    // Ends the matter of imbuing when the player dies, whether or not the server also sends the
    // message that closes the dialog. The cyclopedia and NPC trade handlers listen to the same
    // message.
    connectServerMessageHandler(&Queue::receivedDeadMessage, pImbuing, &Imbuing::handleDeadMessage);
    connectServerMessageHandler(
        &Queue::receivedImbuementDurationsMessage, pImbuing, &Imbuing::handleImbuementDurationsMessage);
    Queue *pQueue = m_pProtocolMessageQueue.get();
    connect(pImbuing.get(), &Imbuing::sendApplyImbuement, pQueue, &Queue::sendApplyImbuement);
    connect(pImbuing.get(), &Imbuing::sendApplyClearingCharm, pQueue, &Queue::sendApplyClearingCharm);
    connect(pImbuing.get(), &Imbuing::sendCloseImbuingDialog, pQueue, &Queue::sendCloseImbuingDialog);
    connect(pImbuing.get(), &Imbuing::sendTrackImbuementsMessage, pQueue, &Queue::sendTrackImbuementsMessage);
}

// The forge's messages, and its requests through the handler.
void TGameSessionBase::connectExaltationHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Forge = exaltation::TExaltationProtocolMessageHandler;
    // Handles the forge in the same way as the imbuing above: answers first, requests second. Its
    // resource balance is connected in connectStoreHandlers(), and its share of the message
    // dialogs here.
    const auto &pForge = m_pExaltationProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedExaltationBaseDataMessage, pForge, &Forge::handleExaltationBaseDataMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseExaltationDialogMessage, pForge, &Forge::handleCloseExaltationDialogMessage);
    connectServerMessageHandler(
        &Queue::receivedExaltationDialogRefreshMessage, pForge, &Forge::handleExaltationDialogRefreshMessage);
    connectServerMessageHandler(
        &Queue::receivedExaltationHistoryMessage, pForge, &Forge::handleExaltationHistoryMessage);
    connectServerMessageHandler(
        &Queue::receivedExaltationResultMessage, pForge, &Forge::handleExaltationResultMessage);
    connectServerMessageHandler(
        &Queue::receivedShowMessageDialogMessage, pForge, &Forge::handleShowMessageDialogMessage);
    Queue *pQueue = m_pProtocolMessageQueue.get();
    connect(pForge.get(), &Forge::sendExaltationAction, pQueue, &Queue::sendExaltationAction);
    connect(pForge.get(), &Forge::sendOpenExaltationHistory, pQueue, &Queue::sendOpenExaltationHistory);
}

// The market dialog and the trade widgets ask the server through their handlers.
void TGameSessionBase::connectMarketAndTradeHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Market = market::TMarketProtocolMessageHandler;
    // One raw queue pointer serves all four parts of this method as the receiver of their
    // requests. It is valid for the whole method because m_pProtocolMessageQueue holds the queue.
    Queue *pQueue = m_pProtocolMessageQueue.get();
    const auto &pMarket = m_pMarketProtocolMessageHandler;
    connect(pMarket.get(), &Market::sendMarketBrowse, pQueue, &Queue::sendMarketBrowse);
    connect(pMarket.get(), &Market::sendMarketLeave, pQueue, &Queue::sendMarketLeave);
    connect(pMarket.get(), &Market::sendMarketCancel, pQueue, &Queue::sendMarketCancel);
    connect(pMarket.get(), &Market::sendMarketAccept, pQueue, &Queue::sendMarketAccept);
    connect(pMarket.get(), &Market::sendMarketCreate, pQueue, &Queue::sendMarketCreate);
    connectServerMessageHandler(
        &Queue::receivedMarketEnterMessage, pMarket, &Market::handleMarketEnterMessage);
    connectServerMessageHandler(
        &Queue::receivedMarketDetailMessage, pMarket, &Market::handleMarketDetailMessage);
    connectServerMessageHandler(
        &Queue::receivedMarketLeaveMessage, pMarket, &Market::handleMarketLeaveMessage);
    connectServerMessageHandler(
        &Queue::receivedMarketBrowseMessage, pMarket, &Market::handleMarketBrowseMessage);
    // The general text message goes to the chat handler first and then also to the market handler.
    // The market sees every such text, not just those about offers, so it must pass over the ones
    // that do not concern it.
    connectServerMessageHandler(&Queue::receivedMessageMessage, pMarket, &Market::handleMessageMessage);

    using NPCTrade = trade::TNPCTradeProtocolMessageHandler;
    const auto &pNPCTrade = m_pNPCTradeProtocolMessageHandler;
    connect(pNPCTrade.get(), &NPCTrade::sendCloseNPCTrade, pQueue, &Queue::sendCloseNPCTrade);
    connect(pNPCTrade.get(), &NPCTrade::sendLookNPCTrade, pQueue, &Queue::sendLookNPCTrade);
    // Inspecting an object is one message to the server but has three senders: this handler, the
    // player trade handler and the cyclopedia handler. They all end in the same slot of the queue.
    connect(pNPCTrade.get(), &NPCTrade::sendInspectObject, pQueue, &Queue::sendInspectObject);
    connect(pNPCTrade.get(), &NPCTrade::sendBuyObject, pQueue, &Queue::sendBuyObject);
    connect(pNPCTrade.get(), &NPCTrade::sendSellObject, pQueue, &Queue::sendSellObject);
    connectServerMessageHandler(&Queue::receivedNPCOfferMessage, pNPCTrade, &NPCTrade::handleNPCOfferMessage);
    connectServerMessageHandler(
        &Queue::receivedPlayerGoodsMessage, pNPCTrade, &NPCTrade::handlePlayerGoodsMessage);
    // The NPC trade handler comes late among the receivers of the balance, after the player
    // handler, so the player data that the trade storage was made with can already be up to date.
    connectServerMessageHandler(
        &Queue::receivedResourceBalanceMessage, pNPCTrade, &NPCTrade::handleResourceBalanceMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseNPCTradeMessage, pNPCTrade, &NPCTrade::handleCloseNPCTradeMessage);
    // The server's closing message and the death of the player are two separate ways in which a
    // trade can end, so both are connected.
    connectServerMessageHandler(&Queue::receivedDeadMessage, pNPCTrade, &NPCTrade::handleDeadMessage);

    using PlayerTrade = trade::TPlayerTradeProtocolMessageHandler;
    const auto &pPlayerTrade = m_pPlayerTradeProtocolMessageHandler;
    // Only three requests are connected here. The fourth, looking at an item of the trade, is
    // connected in connectProtocolMessageHandlers() already; a second connection here would send
    // it twice.
    connect(pPlayerTrade.get(), &PlayerTrade::sendInspectObject, pQueue, &Queue::sendInspectObject);
    connect(pPlayerTrade.get(), &PlayerTrade::sendAcceptTrade, pQueue, &Queue::sendAcceptTrade);
    connect(pPlayerTrade.get(), &PlayerTrade::sendRejectTrade, pQueue, &Queue::sendRejectTrade);
    connectServerMessageHandler(
        &Queue::receivedOwnOfferMessage, pPlayerTrade, &PlayerTrade::handleOwnOfferMessage);
    connectServerMessageHandler(
        &Queue::receivedCounterOfferMessage, pPlayerTrade, &PlayerTrade::handleCounterOfferMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseTradeMessage, pPlayerTrade, &PlayerTrade::handleCloseTradeMessage);

    using CharacterTrade = trade::TCharacterTradeProtocolMessageHandler;
    const auto &pCharacterTrade = m_pCharacterTradeProtocolMessageHandler;
    // The slot lacks the word Action that the signal carries; it is the same request.
    connect(pCharacterTrade.get(), &CharacterTrade::sendCharacterTradeConfigurationAction, pQueue,
        &Queue::sendCharacterTradeConfiguration);
    connectServerMessageHandler(&Queue::receivedCharacterTradeConfigurationMessage, pCharacterTrade,
        &CharacterTrade::handleCharacterTradeConfigurationMessage);
}

// The cyclopedia's tabs ask the server through the handlers, not by game actions.
void TGameSessionBase::connectCyclopediaHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Cyclopedia = cyclopedia::TCyclopediaProtocolMessageHandler;
    using Tracker = cyclopedia::TBestiaryTrackerProtocolMessageHandler;
    // Two names for one handler are used in this method: the raw pointer for the connect() calls
    // and, further down, the shared pointer for connectServerMessageHandler(). The compiler
    // deduces the types from them, so one cannot stand in for the other.
    Queue *pQueue = m_pProtocolMessageQueue.get();
    Cyclopedia *pCyclopedia = m_pCyclopediaProtocolMessageHandler.get();
    connect(pCyclopedia, &Cyclopedia::sendInspectObject, pQueue, &Queue::sendInspectObject);
    connect(pCyclopedia, &Cyclopedia::sendMarketStatistics, pQueue, &Queue::sendMarketStatistics);
    connect(pCyclopedia, &Cyclopedia::sendOpenMonsterCyclopedia, pQueue, &Queue::sendOpenMonsterCyclopedia);
    connect(pCyclopedia, &Cyclopedia::sendOpenMonsterCyclopediaMonsters, pQueue,
        &Queue::sendOpenMonsterCyclopediaMonsters);
    connect(pCyclopedia, &Cyclopedia::sendOpenMonsterCyclopediaRace, pQueue,
        &Queue::sendOpenMonsterCyclopediaRace);
    connect(
        pCyclopedia, &Cyclopedia::sendMonsterBonusEffectAction, pQueue, &Queue::sendMonsterBonusEffectAction);
    connect(pCyclopedia, &Cyclopedia::sendCyclopediaMapAction, pQueue, &Queue::sendCyclopediaMapAction);
    // The skill wheel handler uses this slot of the queue as well. An answer can therefore arrive
    // that no page of the cyclopedia has asked for.
    connect(pCyclopedia, &Cyclopedia::sendOpenCyclopediaCharacterInfo, pQueue,
        &Queue::sendOpenCyclopediaCharacterInfo);
    connect(pCyclopedia, &Cyclopedia::sendCyclopediaHouseAction, pQueue, &Queue::sendCyclopediaHouseAction);
    connect(pCyclopedia, &Cyclopedia::sendPartyHuntAnalyser, pQueue, &Queue::sendPartyHuntAnalyser);
    // The tracker has a handler of its own, so its request and its message are connected apart
    // from those of the other tabs.
    connect(m_pBestiaryTrackerProtocolMessageHandler.get(), &Tracker::sendTrackBestiaryRace, pQueue,
        &Queue::sendTrackBestiaryRace);

    const auto &pHandler = m_pCyclopediaProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedMarketStatisticsMessage, pHandler, &Cyclopedia::handleMarketStatisticsMessage);
    connectServerMessageHandler(
        &Queue::receivedMonsterCyclopediaMessage, pHandler, &Cyclopedia::handleMonsterCyclopediaMessage);
    connectServerMessageHandler(&Queue::receivedMonsterCyclopediaMonstersMessage, pHandler,
        &Cyclopedia::handleMonsterCyclopediaMonstersMessage);
    connectServerMessageHandler(&Queue::receivedMonsterCyclopediaRaceMessage, pHandler,
        &Cyclopedia::handleMonsterCyclopediaRaceMessage);
    connectServerMessageHandler(&Queue::receivedMonsterCyclopediaNewDetailsMessage, pHandler,
        &Cyclopedia::handleMonsterCyclopediaNewDetailsMessage);
    connectServerMessageHandler(&Queue::receivedMonsterCyclopediaBonusEffectsMessage, pHandler,
        &Cyclopedia::handleMonsterCyclopediaBonusEffectsMessage);
    connectServerMessageHandler(
        &Queue::receivedResourceBalanceMessage, pHandler, &Cyclopedia::handleResourceBalanceMessage);
    // The minimap handler may listen to this message too. setMinimapServices() makes and connects
    // it separately, since it depends on a marker storage that comes from outside.
    connectServerMessageHandler(
        &Queue::receivedCyclopediaMapDataMessage, pHandler, &Cyclopedia::handleCyclopediaMapMessage);
    connectServerMessageHandler(&Queue::receivedCyclopediaCharacterInfoMessage, pHandler,
        &Cyclopedia::handleCyclopediaCharacterInfoMessage);
    // First of the three handlers that hear of the player's death by way of the feature groups;
    // imbuing and NPC trade are connected after it.
    connectServerMessageHandler(&Queue::receivedDeadMessage, pHandler, &Cyclopedia::handleDeadMessage);
    connectServerMessageHandler(&Queue::receivedCyclopediaStaticHouseDataMessage, pHandler,
        &Cyclopedia::handleCyclopediaStaticHouseDataMessage);
    connectServerMessageHandler(&Queue::receivedCyclopediaCurrentHouseDataMessage, pHandler,
        &Cyclopedia::handleCyclopediaCurrentHouseDataMessage);
    connectServerMessageHandler(&Queue::receivedCyclopediaHouseActionResultMessage, pHandler,
        &Cyclopedia::handleCyclopediaHouseActionResulMessage);
    connectServerMessageHandler(&Queue::receivedBestiaryTrackerMessage,
        m_pBestiaryTrackerProtocolMessageHandler, &Tracker::handleBestiaryTrackerMessage);
    // Kept inside this group because the analytics have the same handler. It also needs the
    // container handler and the text storage, which exist by now.
    connectAnalytics();
}

// The kills, loot, supplies, damage, healing, experience and party figures of
// the hunt reach the analytics through the cyclopedia handler.
void TGameSessionBase::connectAnalytics()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Cyclopedia = cyclopedia::TCyclopediaProtocolMessageHandler;
    // The six messages below all pass through the cyclopedia handler, which was given the
    // analytics parts when it was made. The storages themselves do not listen to the queue.
    const auto &pHandler = m_pCyclopediaProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedKillTrackingMessage, pHandler, &Cyclopedia::handleKillTrackingMessage);
    connectServerMessageHandler(
        &Queue::receivedItemLootedMessage, pHandler, &Cyclopedia::handleItemLootedMessage);
    connectServerMessageHandler(
        &Queue::receivedItemWastedMessage, pHandler, &Cyclopedia::handleItemWastedMessage);
    connectServerMessageHandler(
        &Queue::receivedImpactTrackingMessage, pHandler, &Cyclopedia::handleImpactTrackingMessage);
    connectServerMessageHandler(
        &Queue::receivedXpChangedMessage, pHandler, &Cyclopedia::handleXpChangedMessage);
    connectServerMessageHandler(
        &Queue::receivedPartyHuntAnalyserMessage, pHandler, &Cyclopedia::handlePartyHuntAnalyserMessage);

    // Gathers the parts into a local object for the connections below. When it goes out of scope
    // at the end of the method the storages live on, because the configuration manager holds them;
    // the connections stay with them.
    const cyclopedia::TAnalyticsStorages analytics =
        cyclopedia::TAnalyticsStorages::of(*m_pCharacterConfigurationManager);
    // A missing part leaves its pointer null, and then its connections are left out while the
    // others are still made.
    if (analytics.pGainWaste) {
        cyclopedia::TGainWasteStorage *pGainWaste = analytics.pGainWaste.get();
        // This is the return path of a name request: whenever the object information changes, the
        // gain and waste figures are told and can fill in names they had to leave open.
        connect(m_pObjectAppearanceInstanceInfoStorage.get(),
            &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, pGainWaste,
            &cyclopedia::TGainWasteStorage::onObjectInfosChanged);
        container::TContainerProtocolMessageHandler *pContainers = m_pContainerProtocolMessageHandler.get();
        // A full round for an unknown name: the storage asks with its key, the container handler
        // sends the question through the queue, the server's object information comes back to that
        // handler, and the changed information storage then reports to the gain and waste storage
        // by the connection above. Without this line the first step would lead nowhere and the
        // name would stay open.
        connect(pGainWaste, &cyclopedia::TGainWasteStorage::requestGetObjectInfo, pContainers,
            [pContainers](const appearances::TObjectAppearanceInstanceTypeID &key) {
                // The handler takes a list of keys, so the single key is wrapped in one. Several
                // unknown names therefore lead to several calls with one key each.
                pContainers->requestGetObjectsInfo({ key });
            });
    }
    if (analytics.pItemTracking) {
        // The server log shows the notification once the chat keeps one.
        chat::TTextStorage *pTexts = m_pTextStorage.get();
        // The notification's time is not used, which is why that parameter has no name. The text
        // is shortened while it still contains its colour markup, and the markup is replaced
        // afterwards in the shortened text. With the text storage as the context object, Qt drops
        // the connection when that storage is destroyed, so the raw pointer in the lambda is not
        // used after that.
        connect(analytics.pItemTracking.get(), &cyclopedia::TItemTrackingStorage::lootDropNotification,
            pTexts, [pTexts](const QString &text, const QDateTime &, const QColor &color) {
                pTexts->setMessageInMiddleOfWorldMap(
                    dravo::shared::replaceColorMarkup(dravo::shared::shortenedText(text)), color, true);
            });
    }
}

// A message with several receivers reaches them in the order of these lines;
// several handlers rely on the creature and player handlers having run first.
void TGameSessionBase::connectServerMessagesToHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    // Effects need no handler to have run before them in this list, as no other receiver of this
    // message is connected here. For messages with a single receiver the place in the list makes
    // no difference.
    connectServerMessageHandler(&Queue::receivedGraphicalEffectsMessage, m_pEffectProtocolMessageHandler,
        &effects::TEffectProtocolMessageHandler::handleGraphicalEffectsMessage);
    // The handler is missing in a session without a sound controller. The sound message then has
    // no receiver from here and passes without effect.
    if (m_pSoundProtocolMessageHandler) {
        connectServerMessageHandler(&Queue::receivedSoundTriggerMessage, m_pSoundProtocolMessageHandler,
            &sound::TSoundProtocolMessageHandler::handleSoundTriggerMessage);
    }
    connectServerMessageHandler(&Queue::receivedRemoveGraphicalEffectMessage, m_pEffectProtocolMessageHandler,
        &effects::TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage);
    using Chat = chat::TChatProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedTalkMessage, m_pChatProtocolMessageHandler, &Chat::handleTalkMessage);
    // The chat handler gets a text before the market handler, which
    // connectMarketAndTradeHandlers() adds later.
    connectServerMessageHandler(
        &Queue::receivedMessageMessage, m_pChatProtocolMessageHandler, &Chat::handleMessageMessage);
    connectServerMessageHandler(
        &Queue::receivedOpenChannelMessage, m_pChatProtocolMessageHandler, &Chat::handleOpenChannelMessage);
    connectServerMessageHandler(&Queue::receivedOpenOwnChannelMessage, m_pChatProtocolMessageHandler,
        &Chat::handleOpenOwnChannelMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseChannelMessage, m_pChatProtocolMessageHandler, &Chat::handleCloseChannelMessage);
    connectServerMessageHandler(
        &Queue::receivedChannelsMessage, m_pChatProtocolMessageHandler, &Chat::handleChannelsMessage);
    connectServerMessageHandler(&Queue::receivedPrivateChannelMessage, m_pChatProtocolMessageHandler,
        &Chat::handlePrivateChannelMessage);
    connectServerMessageHandler(
        &Queue::receivedChannelEventMessage, m_pChatProtocolMessageHandler, &Chat::handleChannelEventMessage);
    // The messages that change fields, rows, columns and floors, as well as the two about light
    // and time, all go to one handler. That handler was made with the map, the viewport and the
    // creature handler, so creatures which arrive inside map data end up in the same storage as
    // those from creature messages.
    connectServerMessageHandler(&Queue::receivedCreateOnMapMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleCreateOnMapMessage);
    connectServerMessageHandler(&Queue::receivedChangeOnMapMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleChangeOnMapMessage);
    connectServerMessageHandler(&Queue::receivedDeleteOnMapMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage);
    connectServerMessageHandler(&Queue::receivedFullMapMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleFullMapMessage);
    connectServerMessageHandler(&Queue::receivedLeftColumnMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleLeftColumnMessage);
    connectServerMessageHandler(&Queue::receivedRightColumnMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleRightColumnMessage);
    connectServerMessageHandler(&Queue::receivedTopRowMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleTopRowMessage);
    connectServerMessageHandler(&Queue::receivedBottomRowMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleBottomRowMessage);
    connectServerMessageHandler(&Queue::receivedTopFloorMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleTopFloorMessage);
    connectServerMessageHandler(&Queue::receivedBottomFloorMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleBottomFloorMessage);
    connectServerMessageHandler(&Queue::receivedFieldDataMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleFieldDataMessage);
    connectServerMessageHandler(&Queue::receivedAmbientLightMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleAmbientLightMessage);
    connectServerMessageHandler(&Queue::receivedDravoTimeMessage, m_pWorldmapProtocolMessageHandler,
        &worldmap::TWorldmapProtocolMessageHandler::handleDravoTimeMessage);
    connectServerMessageHandler(&Queue::receivedMoveCreatureMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleMoveCreatureMessage);
    // The creature handler is the first of four receivers of the login message; the player and
    // game handlers follow further down and the store handler in its own group. Moving this line
    // below the others would let them run before the creature side has dealt with the login.
    connectServerMessageHandler(&Queue::receivedLoginSuccessMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleLoginSuccessMessage);
    connectServerMessageHandler(&Queue::receivedSessionDumpStartMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleSessionDumpStartMessage);
    connectServerMessageHandler(&Queue::receivedCreatureUpdateMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureUpdateMessage);
    connectServerMessageHandler(&Queue::receivedCreatureOutfitMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureOutfitMessage);
    connectServerMessageHandler(&Queue::receivedCreatureHealthMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureHealthMessage);
    // The player handler listens to the speed message as well, about forty lines below. By then
    // the creature itself already has its new speed.
    connectServerMessageHandler(&Queue::receivedCreatureSpeedMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureSpeedMessage);
    connectServerMessageHandler(&Queue::receivedCreatureSkullMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureSkullMessage);
    connectServerMessageHandler(&Queue::receivedCreaturePartyMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreaturePartyMessage);
    connectServerMessageHandler(&Queue::receivedInspectionStateMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleInspectionStateMessage);
    connectServerMessageHandler(&Queue::receivedCreatureUnpassMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureUnpassMessage);
    connectServerMessageHandler(&Queue::receivedCreatureMarksMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureMarksMessage);
    connectServerMessageHandler(&Queue::receivedCreatureDataMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureDataMessage);
    connectServerMessageHandler(&Queue::receivedCreatureLightMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleCreatureLightMessage);
    connectServerMessageHandler(&Queue::receivedClearTargetMessage, m_pCreatureProtocolMessageHandler,
        &creatures::TCreatureProtocolMessageHandler::handleClearTargetMessage);
    connectServerMessageHandler(&Queue::receivedFriendSystemDataMessage, m_pFriendsProtocolMessageHandler,
        &friends::TFriendsProtocolMessageHandler::handleFriendSystemDataMessage);
    connectServerMessageHandler(&Queue::receivedBuddyDataMessage, m_pVipProtocolMessageHandler,
        &creatures::TVipProtocolMessageHandler::handleBuddyData);
    connectServerMessageHandler(&Queue::receivedBuddyStatusChangeMessage, m_pVipProtocolMessageHandler,
        &creatures::TVipProtocolMessageHandler::handleBuddyStatusChange);
    connectServerMessageHandler(&Queue::receivedBuddyGroupDataMessage, m_pVipProtocolMessageHandler,
        &creatures::TVipProtocolMessageHandler::handleBuddyGroupData);
    connectServerMessageHandler(&Queue::receivedUnjustifiedPointsMessage,
        m_pUnjustifiedPointsProtocolMessageHandler,
        &creatures::TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints);
    connectServerMessageHandler(&Queue::receivedPvpSituationsMessage,
        m_pUnjustifiedPointsProtocolMessageHandler,
        &creatures::TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations);
    // The premium handler receives this message too and is connected later, so the player data is
    // up to date when premium time is worked out.
    connectServerMessageHandler(&Queue::receivedPlayerDataBasicMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage);
    // The session's own one-time slot was connected even earlier, in
    // connectProtocolMessageHandlers(). For the first of these messages the login ramp-up
    // therefore ends before the player handler has read the data.
    connectServerMessageHandler(&Queue::receivedPlayerDataCurrentMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage);
    connectServerMessageHandler(&Queue::receivedPlayerSkillsMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handlePlayerSkillsMessage);
    connectServerMessageHandler(&Queue::receivedPlayerStateMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handlePlayerStateMessage);
    connectServerMessageHandler(&Queue::receivedCreatureSpeedMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleCreatureSpeedMessage);
    connectServerMessageHandler(&Queue::receivedSnapBackMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleSnapBackMessage);
    connectServerMessageHandler(&Queue::receivedStopMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleStopMessage);
    connectServerMessageHandler(&Queue::receivedSetTacticsMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleSetTacticsMessage);
    connectServerMessageHandler(&Queue::receivedOutfitMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleOutfitMessage);
    connectServerMessageHandler(&Queue::receivedConfigureCreaturePodiumMessage,
        m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage);
    connectServerMessageHandler(&Queue::receivedSpellDelayMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleSpellDelayMessage);
    connectServerMessageHandler(&Queue::receivedSpellGroupDelayMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage);
    connectServerMessageHandler(&Queue::receivedMultiUseDelayMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleMultiUseDelayMessage);
    // There are two blessing messages. This one concerns the state of the player and goes to the
    // player handler; the contents of the dialog go to the blessings handler further down.
    connectServerMessageHandler(&Queue::receivedBlessingsMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleBlessingsMessage);
    connectServerMessageHandler(&Queue::receivedSwitchPresetMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleSwitchPresetMessage);
    connectServerMessageHandler(&Queue::receivedLoginSuccessMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleLoginSuccessMessage);
    // The first receiver of the resource balance. The feature handlers are connected afterwards
    // and can rely on the player data being current.
    connectServerMessageHandler(&Queue::receivedResourceBalanceMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleResourceBalanceMessage);
    connectServerMessageHandler(&Queue::receivedHirelingNameChangeMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage);
    connectServerMessageHandler(&Queue::receivedPassiveAbilityDataMessage, m_pPlayerProtocolMessageHandler,
        &TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage);
    // Third receiver of the login message. This handler sends the loginSuccess signal that the
    // session passes on as gameLoginSuccessful, so the client hears of the login after the
    // creature and player handlers have run.
    connectServerMessageHandler(&Queue::receivedLoginSuccessMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleLoginSuccessMessage);
    connectServerMessageHandler(&Queue::receivedSessionEndInformationMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleSessionEndInformationMessage);
    // A session dump start also goes to the creature handler, which comes first here as it does
    // for the login.
    connectServerMessageHandler(&Queue::receivedSessionDumpStartMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleSessionDumpStartMessage);
    connectServerMessageHandler(&Queue::receivedInspectionListMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleInspectionListMessage);
    connectServerMessageHandler(&Queue::receivedSpellDataModificationMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleSpellDataModificationMessage);
    connectServerMessageHandler(&Queue::receivedShowModalDialogMessage,
        m_pServerModalDialogProtocolMessageHandler,
        &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage);
    connectServerMessageHandler(&Queue::receivedEditTextMessage, m_pEditTextProtocolMessageHandler,
        &TEditTextProtocolMessageHandler::handleEditTextMessage);
    connectServerMessageHandler(&Queue::receivedEditListMessage, m_pEditTextProtocolMessageHandler,
        &TEditTextProtocolMessageHandler::handleEditListMessage);
    connectServerMessageHandler(&Queue::receivedEditGuildMessageMessage, m_pEditTextProtocolMessageHandler,
        &TEditTextProtocolMessageHandler::handleEditGuildMessageMessage);
    connectServerMessageHandler(&Queue::receivedPlayerDataBasicMessage, m_pPremiumProtocolMessageHandler,
        &TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage);
    connectServerMessageHandler(&Queue::receivedPremiumTriggerMessage, m_pPremiumProtocolMessageHandler,
        &TPremiumProtocolMessageHandler::handlePremiumTriggerMessage);
    connectServerMessageHandler(&Queue::receivedBlessingsDialogMessage, m_pBlessingsProtocolMessageHandler,
        &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage);
    connectServerMessageHandler(&Queue::receivedOutfitMemorialMessage, m_pGameProtocolMessageHandler,
        &TGameProtocolMessageHandler::handleOutfitMemorialMessage);
    connectServerMessageHandler(&Queue::receivedBosscodexHighlightMessage,
        m_pBossBestiaryProtocolMessageHandler,
        &bossbestiary::TBossBestiaryProtocolMessageHandler::handleBosscodexHighlightMessage);
    connectServerMessageHandler(&Queue::receivedBosscodexStaticDataMessage,
        m_pBossBestiaryProtocolMessageHandler,
        &bossbestiary::TBossBestiaryProtocolMessageHandler::handleBosscodexStaticDataMessage);
    connectServerMessageHandler(&Queue::receivedBosscodexMessage, m_pBossBestiaryProtocolMessageHandler,
        &bossbestiary::TBossBestiaryProtocolMessageHandler::handleBosscodexMessage);
    // The place of this call, the next one and the container group below decides who sees a
    // message dialog first: the boss handler, then prey, then the containers. Imbuing and forge
    // are connected after this whole method. Swapping the calls would change that order.
    connectBossListMessages();
    connectPreyMessages();
    connectServerMessageHandler(&Queue::receivedTutorialHintMessage, m_pTutorialProtocolMessageHandler,
        &tutorial::TTutorialProtocolMessageHandler::handleTutorialHintMessage);
    connectContainerMessagesToHandlers();
    connectServerMessageHandler(&Queue::receivedRestingAreaStateMessage, m_pDailyRewardProtocolMessageHandler,
        &dailyreward::TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage);
}

// The boss tracker and boss slots, and the boss tabs' requests.
void TGameSessionBase::connectBossListMessages()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Handler = bossbestiary::TBossBestiaryProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedBossTrackingMessage, m_pBossBestiaryProtocolMessageHandler,
        &Handler::handleBossTrackingMessage);
    connectServerMessageHandler(&Queue::receivedBossSlotsMessage, m_pBossBestiaryProtocolMessageHandler,
        &Handler::handleBossSlotsMessage);
    connectServerMessageHandler(&Queue::receivedShowMessageDialogMessage,
        m_pBossBestiaryProtocolMessageHandler, &Handler::handleShowMessageDialogMessage);
    // A pointer to const is enough for the sender, because connecting to an object's signals does
    // not change the object as far as connect() is concerned.
    const auto *pHandler = m_pBossBestiaryProtocolMessageHandler.get();
    auto *pQueue = m_pProtocolMessageQueue.get();
    connect(pHandler, &Handler::sendOpenBosscodex, pQueue, &Queue::sendOpenBosscodex);
    connect(pHandler, &Handler::sendOpenBossSlots, pQueue, &Queue::sendOpenBossSlots);
    connect(pHandler, &Handler::sendEditBossSlot, pQueue, &Queue::sendEditBossSlot);
}

// The prey slots and hunting tasks; the live session alone sends their requests.
void TGameSessionBase::connectPreyMessages()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Handler = prey::TPreyProtocolMessageHandler;
    // Wires the incoming half alone. Unlike the boss group, it connects no request of the handler
    // to the queue, so prey requests sent by the handler go nowhere until another step connects
    // them.
    const auto &pHandler = m_pPreyProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedPreyTimeLeftMessage, pHandler, &Handler::handlePreyTimeLeftMessage);
    connectServerMessageHandler(&Queue::receivedPreyDataMessage, pHandler, &Handler::handlePreyDataMessage);
    connectServerMessageHandler(
        &Queue::receivedPreyPricesMessage, pHandler, &Handler::handlePreyPricesMessage);
    connectServerMessageHandler(
        &Queue::receivedShowMessageDialogMessage, pHandler, &Handler::handleShowMessageDialogMessage);
    connectServerMessageHandler(
        &Queue::receivedPreyHuntingTaskDataMessage, pHandler, &Handler::handlePreyHuntingTaskDataMessage);
    connectServerMessageHandler(&Queue::receivedPreyHuntingTaskBaseDataMessage, pHandler,
        &Handler::handlePreyHuntingTaskBaseDataMessage);
}

// The containers' messages, in the order their handler expects them named;
// the container handler is the first to see a message dialog.
void TGameSessionBase::connectContainerMessagesToHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Handler = container::TContainerProtocolMessageHandler;
    // Covers the inventory, open containers, the stash and the depot search. These belong together
    // because one handler writes the container, stash, count and search storages, and its messages
    // build on each other: a change in a container makes sense only once the container itself has
    // arrived.
    const auto &pHandler = m_pContainerProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedSetInventoryMessage, pHandler, &Handler::handleSetInventoryMessage);
    connectServerMessageHandler(
        &Queue::receivedDeleteInventoryMessage, pHandler, &Handler::handleDeleteInventoryMessage);
    connectServerMessageHandler(
        &Queue::receivedPlayerInventoryMessage, pHandler, &Handler::handlePlayerInventoryMessage);
    connectServerMessageHandler(&Queue::receivedContainerMessage, pHandler, &Handler::handleContainerMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseContainerMessage, pHandler, &Handler::handleCloseContainerMessage);
    connectServerMessageHandler(
        &Queue::receivedChangeInContainerMessage, pHandler, &Handler::handleChangeInContainerMessage);
    connectServerMessageHandler(
        &Queue::receivedDeleteInContainerMessage, pHandler, &Handler::handleDeleteInContainerMessage);
    connectServerMessageHandler(
        &Queue::receivedCreateInContainerMessage, pHandler, &Handler::handleCreateInContainerMessage);
    // The answer to the name requests of the action bars and of the gain and waste figures. Every
    // request made through this handler comes back here, whoever asked.
    connectServerMessageHandler(
        &Queue::receivedObjectInfoMessage, pHandler, &Handler::handleObjectInfoMessage);
    connectServerMessageHandler(&Queue::receivedStashMessage, pHandler, &Handler::handleStashMessage);
    connectServerMessageHandler(
        &Queue::receivedShowMessageDialogMessage, pHandler, &Handler::handleShowMessageDialogMessage);
    connectServerMessageHandler(&Queue::receivedSpecialContainersAvailableMessage, pHandler,
        &Handler::handleSpecialContainersAvailableMessage);
    connectServerMessageHandler(
        &Queue::receivedDepotSearchResultMessage, pHandler, &Handler::handleDepotSearchResultMessage);
    connectServerMessageHandler(
        &Queue::receivedDepotSearchDetailListMessage, pHandler, &Handler::handleDepotSearchDetailListMessage);
    connectServerMessageHandler(
        &Queue::receivedCloseDepotSearchMessage, pHandler, &Handler::handleCloseDepotSearchMessage);
    // The exception in this group: the managed containers have a handler of their own, with their
    // own storage and access to the character's configuration.
    connectServerMessageHandler(&Queue::receivedUpdateManagedContainersMessage,
        m_pManagedContainersProtocolMessageHandler,
        &quickloot::TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage);
}

// Only the player's movement goes back to the queue from here; every other
// client message reaches it through the game actions.
void TGameSessionBase::connectMovementMessagesToQueue()
{
    using Queue = protocol::TProtocolMessageQueue;
    using Player = TPlayerProtocolMessageHandler;
    // The player handler decides about movement and the queue sends it. There are separate
    // messages for the eight directions of a step and for a whole path, but turning has just four,
    // so no diagonal turn appears in the list. Stop and cancel are two different requests and are
    // connected separately.
    Queue *pQueue = m_pProtocolMessageQueue.get();
    Player *pPlayer = m_pPlayerProtocolMessageHandler.get();
    connect(pPlayer, &Player::sendGoNorth, pQueue, &Queue::sendGoNorth);
    connect(pPlayer, &Player::sendGoEast, pQueue, &Queue::sendGoEast);
    connect(pPlayer, &Player::sendGoSouth, pQueue, &Queue::sendGoSouth);
    connect(pPlayer, &Player::sendGoWest, pQueue, &Queue::sendGoWest);
    connect(pPlayer, &Player::sendStop, pQueue, &Queue::sendStop);
    connect(pPlayer, &Player::sendCancel, pQueue, &Queue::sendCancel);
    connect(pPlayer, &Player::sendGoNorthEast, pQueue, &Queue::sendGoNorthEast);
    connect(pPlayer, &Player::sendGoSouthEast, pQueue, &Queue::sendGoSouthEast);
    connect(pPlayer, &Player::sendGoSouthWest, pQueue, &Queue::sendGoSouthWest);
    connect(pPlayer, &Player::sendGoNorthWest, pQueue, &Queue::sendGoNorthWest);
    connect(pPlayer, &Player::sendGoPath, pQueue, &Queue::sendGoPath);
    connect(pPlayer, &Player::sendRotateNorth, pQueue, &Queue::sendRotateNorth);
    connect(pPlayer, &Player::sendRotateEast, pQueue, &Queue::sendRotateEast);
    connect(pPlayer, &Player::sendRotateSouth, pQueue, &Queue::sendRotateSouth);
    connect(pPlayer, &Player::sendRotateWest, pQueue, &Queue::sendRotateWest);
}

// Every handler sees every action, in this order, whether or not an earlier
// one acted on it; the queue takes part as the last but one.
void TGameSessionBase::connectGameActionRouting()
{
    // Connects the receiving side first, then the publishers further down. Needs all handlers from
    // the create methods and the queue from initialize(). An action takes this way: an object
    // emits publishGameAction, the router passes it on, and the handlers below get it one after
    // another. As no handler can stop an action for those behind it, each has to recognize its own
    // kinds and leave the rest alone.
    connectGameActionHandler(
        m_pCreaturesGameActionHandler, &creatures::TCreaturesGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pPlayerGameActionHandler, &TPlayerGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pGenericGameActionHandler, &input::TGenericGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pContainerGameActionHandler, &container::TContainerGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pWorldMapGameActionHandler, &worldmap::TWorldMapGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pUseWithGameActionHandler, &input::TUseWithGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pChatGameActionHandler, &chat::TChatGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pVipGameActionHandler, &creatures::TVipGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pBattleListGameActionHandler, &gamewindow::TBattleListGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pPlayerTradeGameActionHandler, &trade::TPlayerTradeGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pStoreGameActionHandler, &store::TStoreGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pPreyGameActionHandler, &prey::TPreyGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pDailyRewardGameActionHandler, &dailyreward::TDailyRewardGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pQuestLogGameActionHandler, &questlog::TQuestLogGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pQuickLootGameActionHandler, &quickloot::TQuickLootGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pLocateOptionsGameActionHandler, &locateoptions::TLocateOptionsGameActionHandler::handleGameAction);
    connectGameActionHandler(m_pMarketGameActionHandler, &market::TMarketGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pExaltationGameActionHandler, &exaltation::TExaltationGameActionHandler::handleGameAction);
    connectGameActionHandler(
        m_pSkillWheelGameActionHandler, &::skillwheel::TSkillWheelGameActionHandler::handleGameAction);
    // The queue stands behind the feature handlers, so they have seen an action before its message
    // is made ready for the server. Only the gather-all handler comes after it and acts when the
    // queue has already had its turn.
    connectGameActionHandler(m_pProtocolMessageQueue, &protocol::TProtocolMessageQueue::handleGameAction);
    connectGameActionHandler(
        m_pGatherAllGameActionHandler, &input::TGatherAllGameActionHandler::handleGameAction);

    // The sending side. Several objects appear on both sides, such as the generic, player and
    // creature handlers, which can answer one action with another. Here the order has no meaning,
    // since each publisher sends its own signal. An object that gains a publishGameAction signal
    // needs a line in this list: without it the signal has no receiver, and Qt does not report
    // that.
    connectGameActionPublisher(m_pGenericGameActionHandler);
    connectGameActionPublisher(m_pUseWithGameActionHandler);
    connectGameActionPublisher(m_pPlayerGameActionHandler);
    connectGameActionPublisher(m_pCreaturesGameActionHandler);
    connectGameActionPublisher(m_pBattleListGameActionHandler);
    connectGameActionPublisher(m_pContainerProtocolMessageHandler);
    // Not just handlers publish. This storage, the effect storage, the player data and the
    // configuration manager do so as well when something in them calls for an action.
    connectGameActionPublisher(m_pVipStorage);
    connectGameActionPublisher(m_pPlayerTradeGameActionHandler);
    connectGameActionPublisher(m_pPlayerProtocolMessageHandler);
    connectGameActionPublisher(m_pTutorialProtocolMessageHandler);
    connectGameActionPublisher(m_pChatGameActionHandler);
    connectGameActionPublisher(m_pDailyRewardProtocolMessageHandler);
    connectGameActionPublisher(m_pDailyRewardGameActionHandler);
    connectGameActionPublisher(m_pCharacterConfigurationManager);
    connectGameActionPublisher(m_pQuickLootGameActionHandler);
    connectGameActionPublisher(m_pLocateOptionsProtocolMessageHandler);
    connectGameActionPublisher(m_pLocateOptionsGameActionHandler);
    // By this line a screenshot event of the server enters the router: the handler checks the
    // event and publishes it as an automatic screenshot action, and the handlers above then
    // receive it like an action of the player.
    connectGameActionPublisher(m_pScreenshotProtocolMessageHandler);
    connectGameActionPublisher(m_pPlayerData);
    connectGameActionPublisher(m_pContainerGameActionHandler);
    connectGameActionPublisher(m_pRuleViolationProtocolMessageHandler);
    connectGameActionPublisher(m_pExaltationProtocolMessageHandler);
    connectGameActionPublisher(m_pChatProtocolMessageHandler);
    connectGameActionPublisher(m_pBossBestiaryProtocolMessageHandler);
    connectGameActionPublisher(m_pWorldmapProtocolMessageHandler);
    connectGameActionPublisher(m_pEffectStorage);
    connectGameActionPublisher(m_pSkillWheelProtocolMessageHandler);
    connectGameActionPublisher(m_pSkillWheelGameActionHandler);
}

// Passes on services that belong to the client and not to the session. Objects that do not exist
// yet are skipped and are not supplied later by this method, so the call belongs after the create
// methods. Null services are handed on as they are, except for the marker storage, without which
// the session has no minimap handler at all. The method can be called again to exchange the
// services.
void TGameSessionBase::setMinimapServices(
    const std::shared_ptr<minimap::TMinimapTileStorage> &pMinimapTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage> &pMinimapMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &pCyclopediaMapStaticDataStorage)
{
    if (m_pWorldmapProtocolMessageHandler)
        m_pWorldmapProtocolMessageHandler->setMinimapTileStorage(pMinimapTileStorage);
    if (m_pCyclopediaMapStorage)
        m_pCyclopediaMapStorage->setStaticDataStorage(pCyclopediaMapStaticDataStorage);
    if (m_pCyclopediaProtocolMessageHandler)
        m_pCyclopediaProtocolMessageHandler->setStaticDataStorage(pCyclopediaMapStaticDataStorage);
    // Without a marker storage the handler would have nothing to write to, so an existing one is
    // dropped. When this was its last owner it is destroyed, and Qt ends its connection to the
    // queue with it.
    if (!pMinimapMarkerStorage) {
        m_pMinimapProtocolMessageHandler.reset();
        return;
    }
    // Every call makes a new handler and lets the old one go, so a repeated call does not leave
    // two handlers writing the same markers, provided nothing else holds the old one. It is made
    // without make(), so objectMade() does not hear of it.
    m_pMinimapProtocolMessageHandler =
        std::make_shared<minimap::TMinimapProtocolMessageHandler>(pMinimapMarkerStorage, getClockService());
    // Tested because this method, unlike the connect methods, may be called on a session without a
    // queue. The handler then exists but receives nothing.
    if (m_pProtocolMessageQueue) {
        // Connected at the time of this call. If the cyclopedia handler is already connected to
        // the same message, it keeps running first.
        connectServerMessageHandler(&protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
            m_pMinimapProtocolMessageHandler,
            &minimap::TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage);
    }
}

// Gives the same list to the four objects that filter or offer by it: incoming chat, chat actions,
// the team finder and the chat entries of menus. They share one object, so an ignored name counts
// in all of them at once. As with the minimap services, an object that does not exist yet is
// skipped, so the call belongs after the create methods.
void TGameSessionBase::setChatService(const std::shared_ptr<chat::TWhiteBlacklist> &pWhiteBlacklist)
{
    if (m_pChatProtocolMessageHandler)
        m_pChatProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pChatGameActionHandler)
        m_pChatGameActionHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pTeamFinderProtocolMessageHandler)
        m_pTeamFinderProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setWhiteBlacklist(pWhiteBlacklist);
}

// Distributes the client's premium time, which belongs to the account and not to this session. The
// first four receivers get the pointer even when it is null; the item tracking and the sale prices
// further down are set up only with a real one, since their lambdas use it without a check. Has to
// be called after the create methods, because skipped objects are not supplied later.
void TGameSessionBase::setCommonService(const std::shared_ptr<TPremiumTimeStorage> &pPremiumTimeStorage)
{
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setPremiumTimeStorage(pPremiumTimeStorage);
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->setPremiumStatusProvider(pPremiumTimeStorage);
    if (m_pSkillWheelGameActionHandler)
        m_pSkillWheelGameActionHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    // The tracked-item limit and the tracking by value follow premium time.
    if (m_pCharacterConfigurationManager && pPremiumTimeStorage) {
        // The part is fetched by type and tested before use. It receives a question and not an
        // answer: the lambda asks for the state each time it is called, so the tracking follows
        // when premium time begins or ends. The lambda holds its own share of the premium storage
        // and keeps it alive.
        if (const auto pTracking =
                m_pCharacterConfigurationManager->getPart<cyclopedia::TItemTrackingStorage>())
            pTracking->setPremiumStatusQuery(
                [pPremiumTimeStorage] { return pPremiumTimeStorage->isPremium(); });
    }
    // The player's own sale prices count while the character has premium time.
    if (m_pItemPriceStorage && pPremiumTimeStorage) {
        // Raw pointers are enough in this lambda. It runs only when the premium storage sends its
        // signal, so that object exists at that moment, and the session as context object ends the
        // connection when it goes; until then its member holds the price storage. A shared pointer
        // to the sender inside its own connection would keep the sender alive for as long as the
        // connection lasts.
        cyclopedia::TItemPriceStorage *pPrices = m_pItemPriceStorage.get();
        TPremiumTimeStorage *pPremium = pPremiumTimeStorage.get();
        connect(pPremium, &TPremiumTimeStorage::premiumTimeChanged, this,
            [pPrices, pPremium] { pPrices->setCustomSalePricesEnabled(pPremium->isPremium()); });
    }
}

::shared::TMilliseconds TGameSessionBase::getCurrentMilliseconds() const
{
    // Asks getClockService() and not the m_pClockService member, so that a replay answers with its
    // own time. Code that compares this value with times from the storages gets the same clock on
    // both sides.
    return getClockService()->getCurrentTimeMilliseconds();
}

// The entry point for each frame. A failure in the work of one frame is treated as passing: the
// mode ContinueSession keeps the session running, and the next frame gets a new try. The timestamp
// is copied into the lambda, so it does not depend on the caller's variable.
void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds &NextFramePredictedTimestamp)
{
    runGuarded("preparing a frame", EOnFailure::ContinueSession,
        [this, NextFramePredictedTimestamp] { prepareNextFrame(NextFramePredictedTimestamp); });
}

// The order of the steps carries the data: the player's new position moves the viewport, the
// viewport moves the camera and the render volume, and the world map provider then works with that
// volume. A step moved up would use the values of the frame before, seen as a lag of the picture
// behind the player. The frame counter may pass its largest value: after 2147483647 comes
// -2147483648, so compare counters for equality and not by size.
void TGameSessionBase::prepareNextFrame(::shared::TMilliseconds NextFramePredictedTimestamp)
{
    // Counted in unsigned arithmetic: the counter wraps instead of overflowing.
    m_FrameCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_FrameCounter) + 1U);
    // Held for the whole frame, so that the player cannot go in the middle of it.
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pPlayerCreature.lock();
    // Comes before the viewport is centred, because the draw position read there has to be the one
    // for the time of this frame. While the player walks, the position changes from frame to
    // frame.
    if (pPlayer)
        pPlayer->updateWithTimestamp(NextFramePredictedTimestamp);
    // Animations, effects, light changes, cooldowns and sounds run on the
    // time of the frame to be drawn, so that they end on the frame they should.
    if (m_pNextFrameUpdater)
        m_pNextFrameUpdater->updateForNextFrame(NextFramePredictedTimestamp);
    // Without a player creature, for instance before the login is complete, the viewport keeps its
    // last centre and the remaining steps still run.
    if (pPlayer)
        m_pWorldMapViewport->setCenterSubfield(pPlayer->getDrawPosition());
    // The camera rebuilds its transform only when the view really moved.
    m_pWorldMapCamera->setTopLeftSubfieldCoordinate(m_pWorldMapViewport->visibleTopLeftSubfield());
    // Must follow the centring of the viewport, from which the volume is taken. The picker uses
    // this same volume, so a click is matched with the fields of the frame on the screen.
    if (m_pRenderVolumeProvider)
        m_pRenderVolumeProvider->updateRenderVolume();
    // The last chance to change something for this frame: the view and the volume are settled, but
    // the world map provider has not been updated yet.
    updateBeforeRendering();
    if (m_pWorldMapRenderProvider)
        m_pWorldMapRenderProvider->update(NextFramePredictedTimestamp);
    // Reads the counts by distance that the world map provider holds after the update just above.
    // Placed earlier, the ambience would follow the objects of the frame before. The pointer is
    // null in a session without a sound controller.
    if (m_pObjectSoundController)
        m_pObjectSoundController->recountAmbienceObjectSounds();
}

// Keeps the player as a weak pointer, so the session does not prolong the creature's life;
// prepareNextFrame() takes a share for the length of one frame. The member is set before the
// signal goes out, so a receiver that asks the session finds the new creature. A later player
// creature simply takes the place of the earlier one.
void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    emit playerCreatureAddedToCreatureStorage(pPlayer);
}

// Just keeps the server's permission for later questions; no signal tells of the change, so
// whoever needs the value has to read it when it matters.
void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

// Runs once per session, at the first message with the player's current data, which serves as the
// sign that the login data is complete. It was connected before the player handler, so receivers
// of loginRampUpFinished() run before that handler has read this message and should not expect its
// values in the player data yet.
void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    // Only the first of these messages ends the ramp-up.
    disconnect(m_pProtocolMessageQueue.get(),
        &protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, this,
        &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
    // Set before the signal, so a receiver that asks for the state gets the finished one.
    m_LoginRampUpFinished = true;
    emit loginRampUpFinished();
}

// The signal carries no value, so its receivers have to read the world type from the session; it
// must therefore be stored first. The provider for the contact list is told directly afterwards.
// It is null until createGameActionHandlers() has run, and a world type that arrives before then
// is kept in the member alone.
void TGameSessionBase::onWorldTypeReceived(::shared::EWorldType WorldType)
{
    m_WorldType = WorldType;
    emit worldTypeSet();
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setWorldType(WorldType);
}

// Writes the failure to the log and, in the mode EndSession, ends the session with the same
// reason. A failure of "preparing a frame" with the reason "no map" is logged as "Error while
// preparing a frame: no map". Both texts are filled in by one call of arg(), so a percent sign
// with a number inside the first is not taken for a placeholder of the second.
void TGameSessionBase::reportFailure(const QString &what, const char *pReason, EOnFailure onFailure)
{
    qCritical().noquote() << QStringLiteral("Error while %1: %2").arg(what, QString::fromUtf8(pReason));
    // The client gets the reason alone, without the words about what was being done, which stay in
    // the log. After this call the session is stopped, so nothing that needs it running may
    // follow.
    if (onFailure == EOnFailure::EndSession)
        endSessionWithConnectionError(QString::fromUtf8(pReason));
}

// Stops the session first and reports afterwards, so whoever hears of the error finds it already
// stopped. The pointer held during both steps matters: if a receiver drops the last other share,
// the session would otherwise be destroyed while its own method is still running. If no shared
// pointer owns the session, lock() gives null and the method works without that protection.
void TGameSessionBase::endSessionWithConnectionError(const QString &ErrorDescription)
{
    // The client may let the session go when it hears of the error.
    const std::shared_ptr<IGameSession> pKeepAlive = weak_from_this().lock();
    stop();
    reportConnectionError(ErrorDescription);
}

// Lets one connection error through per session. When a lost connection causes several failures,
// say first a failed read and then a failed write, the client is told of the read alone; the later
// description is dropped.
void TGameSessionBase::reportConnectionError(const QString &ErrorDescription)
{
    if (m_ConnectionErrorReported)
        return;
    // Set before the signal goes out, not after it. A receiver that causes another failure while
    // it handles the error comes back into this method and is turned away, so the signal does not
    // repeat itself.
    m_ConnectionErrorReported = true;
    emit connectionError(ErrorDescription);
}

} // namespace dravo::game

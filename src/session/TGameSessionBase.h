/*
 * Holds one game session together: the objects it owns, the access other code gets to them, and
 * the wiring that brings server messages and game actions to their handlers. Server messages leave
 * the protocol message queue as Qt signals and reach a receiver's slot through
 * connectServerMessageHandler. Game actions go from publishers into the internal router, and
 * handlers listen on that same router. Both delivery paths catch what a handler throws and hand it
 * to reportFailure together with the choice between going on and ending. The connect templates
 * read the queue, the router and the receivers from shared fields, so those objects must exist
 * before any wiring starts.
 */
#pragma once

#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "session/TGameSessionDependencies.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/exception/TUntrustedServerDataError.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace dravo::config {
// Names alone are enough from here on, because a shared_ptr can be declared, copied and destroyed
// while its type is still incomplete. Code that creates such an object or calls into it has to
// include the type's own header, otherwise it does not compile.
class TClientOptions;
class TSettingsFilesHold;
} // namespace dravo::config

namespace dravo::creatures {
class TVipGameActionHandler;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
class TCreatureProtocolMessageHandler;
class TUnjustifiedPointsProtocolMessageHandler;
class TVipProtocolMessageHandler;
} // namespace dravo::creatures

namespace dravo::chat {
class TChatGameActionHandler;
}

namespace dravo::container {
class TContainerGameActionHandler;
}

namespace dravo::dailyreward {
class TDailyRewardGameActionHandler;
}

namespace dravo::effects {
class TEffectProtocolMessageHandler;
class TEffectStorage;
} // namespace dravo::effects

namespace dravo::exaltation {
class TExaltationGameActionHandler;
}

namespace dravo::gamewindow {
class TBattleListGameActionHandler;
}

namespace dravo::input {
class IGameAction;
class TGatherAllGameActionHandler;
class TGatherAllProtocolMessageHandler;
class TGenericChatGameActionProvider;
class TGenericObjectGameActionProvider;
class TUseWithGameActionHandler;
} // namespace dravo::input

namespace dravo::locateoptions {
class TLocateOptionsGameActionHandler;
class TLocateOptionsProtocolMessageHandler;
} // namespace dravo::locateoptions

namespace dravo::market {
class TMarketGameActionHandler;
}

namespace dravo::minimap {
class TMinimapProtocolMessageHandler;
}

namespace dravo::prey {
class TPreyGameActionHandler;
}

namespace dravo::protocol {
class TProtocolMessageQueue;
}

namespace dravo::questlog {
class TQuestLogGameActionHandler;
}

namespace dravo::quickloot {
class TQuickLootGameActionHandler;
}

namespace dravo::renderer {
class TNextFrameUpdater;
}

namespace dravo::shared {
class TDravoClipboardHelper;
class TDravoFileSystemHelper;
class TDravoUrlTools;
} // namespace dravo::shared

namespace dravo::sound {
class ISoundGameSession;
class TSoundController;
class TSoundProtocolMessageHandler;
class TSoundStorage;
} // namespace dravo::sound

namespace dravo::store {
class TStoreGameActionHandler;
}

namespace dravo::trade {
class TPlayerTradeGameActionHandler;
}

namespace dravo::worldmap {
class TWorldMapGameActionHandler;
class TWorldmapProtocolMessageHandler;
} // namespace dravo::worldmap

namespace dravo::game {

class TGameSessionSoundLink;
class TPassiveAbilityInfoStorage;
class TPlayerGameActionHandler;

// What a session does after something it called threw; the untrusted-server
// error ends it whatever the caller chose.
enum class EOnFailure {
    // A handler's own state may be off, but the data stream is intact.
    ContinueSession,
    // The session's incoming data can no longer be trusted.
    EndSession,
};

// The part every kind of session shares: it owns the session's storages,
// protocol message handlers, render providers and game-action handlers, makes
// them in a fixed sequence of build steps, answers the accessors and prepares
// every frame. A kind's initialize runs the build steps in its own order.
class TGameSessionBase : public IGameSession {
    Q_OBJECT

public:
    // Virtual calls made while the base is being constructed do not reach a kind's overrides, so
    // the build steps belong in initialize, when the whole object exists. A session therefore
    // comes to life in two stages, and between them the fields that a build step fills are still
    // empty.
    explicit TGameSessionBase(const TGameSessionDependencies &dependencies);
    // The override makes the compiler check that the interface's destructor is virtual, so
    // deleting a kind of session through an IGameSession pointer runs the destructors of the kind,
    // of this base and of the interface in turn.
    ~TGameSessionBase() override;

    ::shared::EWorldType getWorldType() const override { return m_WorldType; }
    // The description arrives as its base type, so a kind that needs more than the base offers has
    // to go through requireMetaInfo, which throws std::invalid_argument for an unsuitable one. A
    // kind does well to ask for it before its first build step, so that a refusal leaves nothing
    // half built.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo) override;
    // No field of this class has the type of any of these three storages, so a build step cannot
    // fetch them from the base later on. Code that needs one after this call must have been given
    // it by then.
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage> &pMinimapTileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage> &pMinimapMarkerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &pCyclopediaMapStaticDataStorage)
        override;
    // As with the minimap services, the class has no field for the list it is given here.
    void setChatService(const std::shared_ptr<chat::TWhiteBlacklist> &pWhiteBlacklist) override;
    void setCommonService(const std::shared_ptr<TPremiumTimeStorage> &pPremiumTimeStorage) override;
    // Stays false from construction until the field is set, so a caller who asks during login gets
    // a plain no and has to ask again later.
    bool isLoginRampUpFinished() const override { return m_LoginRampUpFinished; }
    bool canChangePvPFrameSetting() const override { return m_CanChangePvPFrameSetting; }
    // This accessor and the similar ones below return a new shared_ptr to the same object. The
    // caller becomes a co-owner and can keep the object alive after the session has let go of it.
    // The result is empty as long as the field behind it has not been filled, so code that may run
    // during the build has to check it.
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return m_pCharacterConfigurationManager;
    }
    // The base has no measurement to offer, and an empty optional says so without inventing a
    // number. Callers must test the result before reading it; a kind of session that does measure
    // its connection overrides this.
    std::optional<std::int64_t> getNetworkQualityValue() const override { return std::nullopt; }
    // A fixed answer that does not depend on any state of the session, so it stays the same
    // before, during and after the build unless a kind overrides it.
    std::uint32_t getConnectionStatus() const override { return 1; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override
    {
        return m_pWorldMapViewport;
    }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override
    {
        return m_pWorldMapCamera;
    }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override
    {
        return m_pWorldMapStorage;
    }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override
    {
        return m_pAmbientLightStorage;
    }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override
    {
        return m_pWorldMapPicker;
    }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<worldmap::TNumericalEffectRenderProvider>
    getNumericalEffectRenderProvider() const override
    {
        return m_pNumericalEffectRenderProvider;
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return m_pCreatureHUDRenderProvider;
    }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override
    {
        return m_pTextOverlayRenderProvider;
    }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return m_pTextStorage; }
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override
    {
        return m_pChatChannelStorage;
    }
    // The creature is handed out without ownership: it may not be known yet or may have gone
    // since. Callers have to lock the pointer for each use, check the result for null, and keep
    // the locked pointer only as long as they need the creature.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayerCreature; }
    std::shared_ptr<TPlayerData> getPlayerData() const override { return m_pPlayerData; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const override
    {
        return m_pCreatureMovementSpeedCalculator;
    }
    std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return m_pPlayerProtocolMessageHandler;
    }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override
    {
        return m_pContainerStorage;
    }
    std::shared_ptr<container::TStashStorage> getStashStorage() const override { return m_pStashStorage; }
    std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const override
    {
        return m_pObjectCountStorage;
    }
    std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override
    {
        return m_pDepotSearchDetailListStorage;
    }
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override
    {
        return m_pContainerRenderProvider;
    }
    // Only this game-action handler and the skill wheel's have an accessor here. The others are
    // reached through the router's signal alone, or directly by the kinds of session through the
    // protected fields.
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const override
    {
        return m_pGenericGameActionHandler;
    }
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return m_pContainerGameActionProvider;
    }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return m_pWorldMapGameActionProvider;
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return m_pContainerProtocolMessageHandler;
    }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return m_pChatProtocolMessageHandler;
    }
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override { return m_pMarketStorage; }
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override
    {
        return m_pMarketProtocolMessageHandler;
    }
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override
    {
        return m_pNPCTradeStorage;
    }
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return m_pNPCTradeProtocolMessageHandler;
    }
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override
    {
        return m_pPlayerTradeStorage;
    }
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const override
    {
        return m_pPlayerTradeProtocolMessageHandler;
    }
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override
    {
        return m_pCharacterTradeStorage;
    }
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override
    {
        return m_pCharacterTradeProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override
    {
        return m_pBattleListRenderProvider;
    }
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return m_pBattleListGameActionProvider;
    }
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override
    {
        return m_pChatGameActionProvider;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override
    {
        return m_pCreatureStorage;
    }
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return m_pVipStorage; }
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return m_pVipWidgetGameActionProvider;
    }
    ::shared::TMilliseconds getCurrentMilliseconds() const override;
    std::shared_ptr<TCooldownStorage> getCooldownStorage() const override { return m_pCooldownStorage; }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return m_pFriendsProtocolMessageHandler;
    }
    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override { return m_pFriendsStorage; }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override
    {
        return m_pQuestLogStorage;
    }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler>
    getQuestLogProtocolMessageHandler() const override
    {
        return m_pQuestLogProtocolMessageHandler;
    }
    std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return m_pServerModalDialogProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return m_pRuleViolationProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const override
    {
        return m_pBugReportProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TReportingStorage> getReportingStorage() const override
    {
        return m_pReportingStorage;
    }
    std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return m_pEditTextProtocolMessageHandler;
    }
    std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return m_pGameProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return m_pUnjustifiedPointsStorage;
    }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return m_pStoreStorage; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return m_pStoreProtocolMessageHandler;
    }
    std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override
    {
        return m_pNewsProtocolMessageHandler;
    }
    std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return m_pPremiumProtocolMessageHandler;
    }
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const override
    {
        return m_pTutorialProtocolMessageHandler;
    }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return m_pPreyStorage; }
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override
    {
        return m_pPreyHuntingTaskStorage;
    }
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return m_pPreyProtocolMessageHandler;
    }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return m_pImbuingProtocolMessageHandler;
    }
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return m_pImbuingStorage; }
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override
    {
        return m_pImbuementDurationsStorage;
    }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return m_pBlessingsProtocolMessageHandler;
    }
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override
    {
        return m_pDailyRewardProtocolMessageHandler;
    }
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override
    {
        return m_pDailyRewardStorage;
    }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const override
    {
        return m_pCyclopediaProtocolMessageHandler;
    }
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override
    {
        return m_pMonsterRaceStorage;
    }
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override
    {
        return m_pCharacterInfoStorage;
    }
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override
    {
        return m_pMonsterBonusEffectStorage;
    }
    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override { return m_pHousesStorage; }
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override
    {
        return m_pCreatureTrackerStorage;
    }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return m_pBestiaryTrackerProtocolMessageHandler;
    }
    // Returns the service itself rather than a time, so a caller can hold on to it and ask it
    // again later without going through the session.
    std::shared_ptr<::shared::IClockService> getClockService() const override { return m_pClockService; }
    std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const override
    {
        return m_pManagedContainerStorage;
    }
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const override
    {
        return m_pManagedContainersProtocolMessageHandler;
    }
    std::shared_ptr<locateoptions::TLocateOptionsStorage> getLocateOptionsStorage() const override
    {
        return m_pLocateOptionsStorage;
    }
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const override
    {
        return m_pScreenshotProtocolMessageHandler;
    }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override
    {
        return m_pCyclopediaMapStorage;
    }
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override
    {
        return m_pPartyHuntStorage;
    }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return m_pAppearancesManager;
    }
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override
    {
        return m_pItemPriceStorage;
    }
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler>
    getHighscoresProtocolMessageHandler() const override
    {
        return m_pHighscoresProtocolMessageHandler;
    }
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override
    {
        return m_pHighscoresStorage;
    }
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const override
    {
        return m_pTeamFinderProtocolMessageHandler;
    }
    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override
    {
        return m_pTeamFinderStorage;
    }
    std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const override
    {
        return m_pOutfitDialogStorage;
    }
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const override
    {
        return m_pExaltationProtocolMessageHandler;
    }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return m_pBossBestiaryProtocolMessageHandler;
    }
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override
    {
        return m_pBossTrackerStorage;
    }
    std::shared_ptr<bossbestiary::TBosscodexStorage> getBosscodexStorage() const override
    {
        return m_pBosscodexStorage;
    }
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override
    {
        return m_pExaltationStorage;
    }
    std::shared_ptr<::skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const override
    {
        return m_pSkillWheelProtocolMessageHandler;
    }
    // The second of the two action handlers that other code can get at directly, besides being an
    // ordinary field for the kinds of session.
    std::shared_ptr<::skillwheel::TSkillWheelGameActionHandler>
    getSkillWheelGameActionHandler() const override
    {
        return m_pSkillWheelGameActionHandler;
    }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override
    {
        return m_pKeyboardShortcutHandler;
    }
    // The field points to a storage that can be changed, and the conversion to a pointer to const
    // happens on return. Outside code can therefore only read through this pointer, while the
    // session and its kinds can still fill the storage through the field.
    std::shared_ptr<const TSpellInfoStorage> getSpellInfoStorage() const override
    {
        return m_pSpellInfoStorage;
    }
    std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override
    {
        return m_pGameSessionSoundProvider;
    }
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override
    {
        return m_pObjectSoundController;
    }
    // Empty without a sound controller.
    std::shared_ptr<sound::ISoundGameSession> getSoundGameSession() const;
    // Lets callers compare two readings. The number is signed and has 32 bits, so it is a counter
    // for telling frames apart and no measure of time.
    std::int32_t getFrameCounter() const override { return m_FrameCounter; }
    // This is the outer router. The connect templates further down attach to the internal router
    // it holds, so a receiver that should take part in the session's own delivery has to be
    // connected through them and not to this object.
    std::shared_ptr<TGameActionRouter> getGameActionRouter() const override { return m_pGameActionRouter; }
    // Deliberately does nothing here, so a kind that has no work just before rendering need not
    // write an override, and an override has no base work to call.
    void updateBeforeRendering() override { }
    // Not part of the interface, since it carries no override, so a caller needs a
    // TGameSessionBase to reach it. An override changes only what this call returns:
    // connectServerMessageHandler takes the queue from the field, so a kind that wants other
    // messages delivered must change the field before the handlers are connected.
    virtual std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const
    {
        return m_pProtocolMessageQueue;
    }

public slots:
    // The timestamp is a prediction for the frame about to be drawn and not the current time, so
    // whatever is positioned with it is placed where it should be when the frame appears. It is a
    // public slot because the signal for it comes from outside the session.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds &NextFramePredictedTimestamp) override;

protected slots:
    // Receives the creature as a weak pointer, so a notification does not prolong the creature's
    // life, and an override has to lock it and cope with an empty result. As for the other slots
    // here, a connection made to the base's slot still runs a kind's override, because a call
    // through a pointer to a virtual member is dispatched virtually. A kind should therefore not
    // connect its override a second time.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    // The flag is the new state itself and not a request to toggle, so receiving the same value
    // twice leaves the setting as it was.
    virtual void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    virtual void onMessageAtEndOfLoginRampUpReceived();
    virtual void onWorldTypeReceived(::shared::EWorldType WorldType);

protected:
    // The build steps, run by each kind's initialize in the kind's order.
    virtual void createStorages();
    // Has to come before connectProtocolMessageHandlers. A handler that has not been made yet is
    // an empty pointer, and Qt answers a connection to a null receiver with a warning and no
    // connection, so its messages would simply go unhandled while the session otherwise seems to
    // work.
    virtual void createProtocolMessageHandlers();
    // Being virtual, each step can be extended by a kind. An override that does not call the base
    // version leaves the base's fields for that step empty, and the accessors for them then return
    // empty pointers.
    virtual void createRenderProviders();
    virtual void createSoundProviders();
    // Has to come before connectGameActionRouting for the same reason as with the message
    // handlers: only a receiver that exists can be connected.
    virtual void createGameActionHandlers();
    // Meant to run once per session. The connect templates attach a fresh lambda on each call, and
    // Qt cannot recognise two lambdas as the same connection, so running this step twice would
    // deliver each message twice to the same handler.
    virtual void connectProtocolMessageHandlers();
    // Needs the router in its field, because the templates for publishers and handlers dereference
    // m_pGameActionRouter without testing it. Running it twice would double each delivery, just as
    // with the server messages.
    virtual void connectGameActionRouting();

    // Told of every object a build step has made, in the order they are made.
    virtual void objectMade(std::string_view name);

    // The description a kind needs; one of another kind is refused, not cast.
    template<typename TMetaInfo>
    std::shared_ptr<TMetaInfo> requireMetaInfo(const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo) const;

    // Runs work the session cannot let throw into the event loop: a failure
    // is logged with what was being done and, when the session's data can no
    // longer be trusted, ends the session with a connection error.
    template<typename TWork>
    void runGuarded(const char *pWhat, EOnFailure onFailure, TWork &&work);

    // Connects a handler of one server message; what it throws stays inside
    // the session and the next message is delivered as usual.
    template<typename TMessage, typename TReceiver>
    void connectServerMessageHandler(void (protocol::TProtocolMessageQueue::*pSignal)(const TMessage &),
        const std::shared_ptr<TReceiver> &pReceiver, void (TReceiver::*pSlot)(const TMessage &));

    // Connects a handler of the session's game actions; what it throws stays
    // inside the session and the handlers after it still see the action.
    template<typename TReceiver>
    void connectGameActionHandler(const std::shared_ptr<TReceiver> &pReceiver,
        void (TReceiver::*pSlot)(std::shared_ptr<dravo::input::IGameAction>));

    void endSessionWithConnectionError(const QString &ErrorDescription);
    // The first error that ends the session's connection is the one the
    // player hears of: what fails afterwards follows from it.
    void reportConnectionError(const QString &ErrorDescription);

private:
    // T cannot be deduced and has to be written out, as in make<T>(name, arguments). The arguments
    // are forwarding references, so a temporary can be moved into the new object while a named
    // variable is passed on as it is. It is private, so a kind that overrides a build step has to
    // make its own objects by other means.
    template<typename T, typename... TArguments>
    std::shared_ptr<T> make(std::string_view name, TArguments &&...arguments);
    // The reason is usually the text of a caught exception, which lives only as long as the catch
    // clause that calls this. It must be copied if it is to be used after this method returns, for
    // example in anything queued for the event loop. The description is a QString of its own and
    // has no such limit.
    void reportFailure(const QString &what, const char *pReason, EOnFailure onFailure);
    void prepareNextFrame(::shared::TMilliseconds NextFramePredictedTimestamp);
    // This and the connecting methods below it are private and not virtual, so a kind can neither
    // call nor replace a single group of connections. What a kind can change are the virtual build
    // steps.
    void connectServerMessagesToHandlers();
    void connectContainerMessagesToHandlers();
    void connectBossListMessages();
    void connectPreyMessages();
    void connectMovementMessagesToQueue();
    void connectCyclopediaHandlers();
    void connectStoreHandlers();
    void connectHighscoresAndTeamFinderHandlers();
    void connectImbuingHandlers();
    void connectExaltationHandlers();
    void connectMarketAndTradeHandlers();
    void connectSkillWheelHandlers();
    void connectAnalytics();
    // The quest log, the daily rewards and the locate-spell options, in
    // TGameSessionBaseRewards.cpp.
    void connectRewardsQuestsAndLocateOptions();
    // The news, in TGameSessionBaseNews.cpp.
    void connectNewsHandlers();
    // The screenshot events and the reports, in TGameSessionBaseReports.cpp.
    void connectReportsAndScreenshots();
    template<typename TPublisher>
    void connectGameActionPublisher(const std::shared_ptr<TPublisher> &pPublisher);

protected:
    // The kinds of session reach the objects of their base directly.
    std::shared_ptr<TGameSessionMetaInfo> m_pGameSessionMetaInfo;
    // Starts false because a new session has not been through its login yet; isLoginRampUpFinished
    // returns it unchanged.
    bool m_LoginRampUpFinished = false;
    ::shared::EWorldType m_WorldType = ::shared::WorldTypeNone;
    // Members are released in the reverse order of their declaration, so this one and its
    // neighbours are let go last and the router at the end of the class first. Moving a field
    // therefore changes the order of teardown. Releasing a field destroys its object only if no
    // caller of an accessor still shares it.
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TSettingsFilesHold> m_pSettingsFilesHold;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pPlayerFileWriter;
    std::shared_ptr<dravo::shared::TDravoUrlTools> m_pUrlTools;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // The sender behind each connection made by connectServerMessageHandler. Replacing the object
    // after the wiring would leave the handlers attached to the old queue, and the new one would
    // have no listeners. It is declared before the message handlers, so the session lets go of
    // them first.
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<TSpellInfoStorage> m_pSpellInfoStorage;
    // Starts out permissive, so the setting can be changed until a value says otherwise;
    // canChangePvPFrameSetting returns it unchanged.
    bool m_CanChangePvPFrameSetting = true;
    // Const already in the field, unlike the spell storage above, so neither the session nor its
    // kinds can change the contents through it.
    std::shared_ptr<const TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;

    // The handlers from here on receive actions through connectGameActionHandler. Each connected
    // handler is offered each action that the internal router publishes, so a handler has to
    // recognise its own types and let the rest pass.
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
    std::shared_ptr<store::TStoreGameActionHandler> m_pStoreGameActionHandler;
    std::shared_ptr<prey::TPreyGameActionHandler> m_pPreyGameActionHandler;
    std::shared_ptr<gamewindow::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    std::shared_ptr<dailyreward::TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
    std::shared_ptr<questlog::TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
    std::shared_ptr<quickloot::TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
    std::shared_ptr<locateoptions::TLocateOptionsGameActionHandler> m_pLocateOptionsGameActionHandler;
    std::shared_ptr<market::TMarketGameActionHandler> m_pMarketGameActionHandler;
    std::shared_ptr<exaltation::TExaltationGameActionHandler> m_pExaltationGameActionHandler;
    std::shared_ptr<input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;

    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    // May be empty, in which case the session runs without sound and getSoundGameSession returns
    // an empty pointer. Any use has to check it first.
    std::shared_ptr<sound::TSoundController> m_pSoundController;

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    // Has no accessor in this class, so apart from the kinds of session only objects that were
    // given it when they were built can reach it.
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<container::TStashStorage> m_pStashStorage;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<trade::TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<friends::TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<imbuing::TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> m_pCreatureTrackerStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    // Keeps the handle of one connection so that it can be cut on its own, without touching other
    // connections between the same objects. Destroying or overwriting the handle does not
    // disconnect anything, so QObject::disconnect has to be called before a new connection is
    // stored here. A handle that was never assigned tests as false.
    QMetaObject::Connection m_CyclopediaMapPlayerPositionConnection;
    std::shared_ptr<quickloot::TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<locateoptions::TLocateOptionsStorage> m_pLocateOptionsStorage;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<highscores::THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<exaltation::TExaltationStorage> m_pExaltationStorage;
    // Has no accessor here either; sound reaches other code through the sound provider, the object
    // sound controller and getSoundGameSession.
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<reporting::TReportingStorage> m_pReportingStorage;

    // Weak on purpose, so that the session does not keep the creature alive by itself. It is empty
    // until a player creature is known and expires when the last owner drops the creature.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;

    // The message handlers serve as context objects of their connections, so Qt ends a connection
    // when its handler is destroyed. Emptying a field does not stop delivery as long as someone
    // else still shares the handler.
    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler>
        m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
    std::shared_ptr<TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
        m_pBestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
        m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<locateoptions::TLocateOptionsProtocolMessageHandler>
        m_pLocateOptionsProtocolMessageHandler;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
    // A storage like those further up, and so is the next field, although both stand among the
    // message handlers. Their place matters only for the order of release.
    std::shared_ptr<bossbestiary::TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<bossbestiary::TBosscodexStorage> m_pBosscodexStorage;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
    std::shared_ptr<sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<::skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;

    std::shared_ptr<::skillwheel::TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;

    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<worldmap::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<sound::TGameSessionSoundProvider> m_pGameSessionSoundProvider;
    std::shared_ptr<TGameSessionSoundLink> m_pGameSessionSoundLink;
    std::shared_ptr<renderer::TNextFrameUpdater> m_pNextFrameUpdater;

    // Belongs to this session alone, so readings from two different sessions cannot be compared.
    std::int32_t m_FrameCounter = 0;
    // Starts false, so a new session has no reported error behind it. It belongs to the rule that
    // the player hears of the first connection error and not of those that follow from it.
    bool m_ConnectionErrorReported = false;

    // Of the action providers from here on, this one, the generic chat, party and inspect-player
    // providers have no accessor in this class, while the others do.
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<container::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;

    std::shared_ptr<dravo::shared::TDravoClipboardHelper> m_pClipboardHelper;
    // Declared last and therefore released first when the session is destroyed, before the
    // handlers and providers that are connected to its internal router.
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
};

// Used as requireMetaInfo<TMetaInfo>(pMetaInfo): the type has to be written out because the
// argument always has the base type. The returned pointer shares ownership with the argument, so
// no copy of the description is made and a change made through either is seen through both.
template<typename TMetaInfo>
std::shared_ptr<TMetaInfo> TGameSessionBase::requireMetaInfo(
    const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo) const
{
    // The cast checks the object's real type at run time, and a class derived from TMetaInfo
    // passes as well. A static cast would accept any description and let a kind read fields that
    // do not exist.
    auto pKindMetaInfo = std::dynamic_pointer_cast<TMetaInfo>(pMetaInfo);
    // Catches two cases with one test: a description of another kind and an empty pointer, since
    // casting an empty pointer gives an empty one. Both end in the same exception, so callers
    // never receive an empty result.
    if (!pKindMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    return pKindMetaInfo;
}

// Calls the work at once, on the caller's thread, and returns only when it has finished or failed.
// The caller learns nothing of a failure: there is no result, and the code after the call runs
// either way. Whatever the work had changed before it threw stays changed, so the caller must not
// rely on the work being complete.
template<typename TWork>
void TGameSessionBase::runGuarded(const char *pWhat, EOnFailure onFailure, TWork &&work)
{
    // Qt does not support exceptions that travel out of a slot through its event loop, so each
    // path out of the work has to end in one of the clauses below.
    try {
        // The forward keeps the value category of the callable, so a temporary lambda is called as
        // a temporary. It is called exactly once.
        std::forward<TWork>(work)();
    } catch (const shared::TUntrustedServerDataError &exception) {
        // Ignores the caller's choice on purpose: with EOnFailure::ContinueSession passed in, this
        // kind of error is still reported as EndSession. Clauses are tried from top to bottom, so
        // this one has to stay above the general one, which would otherwise take the error first
        // if its type derives from std::exception.
        reportFailure(QString::fromUtf8(pWhat), exception.what(), EOnFailure::EndSession);
    } catch (const std::exception &exception) {
        // Here the caller's choice holds. The description is turned into a QString only inside the
        // catch clauses, so work that succeeds pays nothing for it. A throw from reportFailure
        // itself would leave this method, because clauses of one try block do not guard each
        // other.
        reportFailure(QString::fromUtf8(pWhat), exception.what(), onFailure);
    } catch (...) {
        // Takes whatever is thrown that does not derive from std::exception, such as a thrown
        // number. There is no text to ask for, so a fixed one stands in.
        reportFailure(QString::fromUtf8(pWhat), "unknown exception", onFailure);
    }
}

// The message type is deduced from both the signal and the slot, so pairing a signal with a slot
// for another message does not compile. The slot must be a non-const member declared in TReceiver
// itself: a slot inherited from a base has the base in its pointer type, and the deduction then
// conflicts. The receiver has to be a QObject.
template<typename TMessage, typename TReceiver>
void TGameSessionBase::connectServerMessageHandler(
    void (protocol::TProtocolMessageQueue::*pSignal)(const TMessage &),
    const std::shared_ptr<TReceiver> &pReceiver, void (TReceiver::*pSlot)(const TMessage &))
{
    // The lambda gets a plain pointer instead of the shared_ptr, because a shared_ptr stored in
    // the connection would keep the receiver alive for as long as the connection exists, even
    // after every owner has let go of it.
    TReceiver *pRawReceiver = pReceiver.get();
    // The receiver is passed as the context object, which ties the connection to its life: once
    // the receiver is destroyed, Qt no longer calls the lambda, so the plain pointer is not used
    // after that. Several receivers of one message are called in the order in which they were
    // connected.
    connect(m_pProtocolMessageQueue.get(), pSignal, pRawReceiver,
        [this, pRawReceiver, pSlot](const TMessage &message) {
            // Named once per message type, so that delivering a message costs no text.
            static const std::string what = "handling " + TMessage::default_instance().GetTypeName();
            // With a message type named demo.Ping, a failure is reported as "handling demo.Ping".
            // The plain character pointer stays valid because the string behind it is static. The
            // inner lambda may hold the message by reference since runGuarded runs it before
            // returning. ContinueSession lets one failed message pass, but untrusted server data
            // still ends the session.
            runGuarded(what.c_str(), EOnFailure::ContinueSession,
                [pRawReceiver, pSlot, &message] { (pRawReceiver->*pSlot)(message); });
        });
}

// The publisher must have a signal called publishGameAction whose arguments fit the router's slot,
// which the compiler checks for each type used. No common base class for publishers is needed.
template<typename TPublisher>
void TGameSessionBase::connectGameActionPublisher(const std::shared_ptr<TPublisher> &pPublisher)
{
    // This is the entrance to the router: the slot handleGameActionInternal takes the action in,
    // while handlers listen to the signal publishGameActionInternal of the same object. The
    // connection goes straight from signal to slot, without the catching wrapper that the handlers
    // get.
    connect(pPublisher.get(), &TPublisher::publishGameAction, m_pGameActionRouter->getInternalRouter().get(),
        &TInternalGameActionRouter::handleGameActionInternal);
}

// Does the same job for game actions that connectServerMessageHandler does for messages, with its
// own try block because the description contains a number known only when the action arrives. The
// slot takes its shared_ptr by value, so a handler may keep the action beyond the call.
template<typename TReceiver>
void TGameSessionBase::connectGameActionHandler(const std::shared_ptr<TReceiver> &pReceiver,
    void (TReceiver::*pSlot)(std::shared_ptr<dravo::input::IGameAction>))
{
    // Again a plain pointer, so that the connection does not become an owner of the handler.
    TReceiver *pRawReceiver = pReceiver.get();
    // The handler is the context object, so the connection ends with it. The lambda takes the
    // action by value and so has a shared_ptr of its own for this one handler; moving from it
    // below does not empty the pointer that the next handler receives.
    connect(m_pGameActionRouter->getInternalRouter().get(),
        &TInternalGameActionRouter::publishGameActionInternal, pRawReceiver,
        [this, pRawReceiver, pSlot](std::shared_ptr<dravo::input::IGameAction> pGameAction) {
            // Read before the call because the call moves the pointer away, and afterwards there
            // is no action left to ask for its type. An empty action gives 0 and is still passed
            // on, so handlers have to expect a null pointer.
            const int actionType =
                pGameAction ? input::gameActionTypeNumber(pGameAction->getActionType()) : 0;
            // The exception is stopped here so that the router's signal goes on to the handlers
            // connected after this one. Without it, a single throwing handler would cut off the
            // delivery for the rest.
            try {
                (pRawReceiver->*pSlot)(std::move(pGameAction));
            } catch (const std::exception &exception) {
                // The text is put together only after a failure, so ordinary actions cost just the
                // reading of a number. For an action whose type number is 7 it reads "handling
                // game action 7".
                reportFailure(QStringLiteral("handling game action %1").arg(actionType), exception.what(),
                    EOnFailure::ContinueSession);
            } catch (...) {
                // Covers thrown objects that do not derive from std::exception, with the same
                // description and a fixed reason, so that these too end here instead of travelling
                // on through the signal.
                reportFailure(QStringLiteral("handling game action %1").arg(actionType), "unknown exception",
                    EOnFailure::ContinueSession);
            }
        });
}

} // namespace dravo::game

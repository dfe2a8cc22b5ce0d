/*
 * Declares the abstract face of a game session, through which client code reaches its subsystems
 * without pulling in their headers. Control enters by initialize, the service setters, start and
 * stop, and by the periodic and per-frame calls. Events leave as Qt signals, many of them without
 * arguments, so a listener comes back to an accessor for the details. The class declares no data
 * members of its own, so everything the accessors hand out is kept by the implementing class.
 */
#pragma once

#include "shared/valuetypes/EWorldType.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace shared {
// Lives in the global namespace shared, not in dravo::shared. Inside dravo::game a plain shared::
// finds dravo::shared as soon as some header has declared it, which is why the types of the global
// namespace are written with a leading :: below.
class IClockService;
}

namespace dravo::appearances {
// A forward declaration is enough here, because a shared or weak pointer can be named, returned
// and copied while its class is incomplete. Code that follows such a pointer must include the
// header of the class itself. In exchange, a change inside one of these classes doesn't force a
// rebuild of everything that includes this header.
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace dravo::appearances

namespace dravo::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBosscodexStorage;
class TBossTrackerStorage;
} // namespace dravo::bossbestiary

namespace dravo::chat {
class TChatChannelStorage;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextOverlayRenderProvider;
class TTextStorage;
class TWhiteBlacklist;
} // namespace dravo::chat

namespace dravo::config {
class TCharacterConfigurationManager;
}

namespace dravo::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
} // namespace dravo::container

namespace dravo::creatures {
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
// Handed out as a weak pointer, both by getPlayerCreature and by
// playerCreatureAddedToCreatureStorage, so this interface gives its users no share in the player's
// creature.
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
class TUnjustifiedPointsStorage;
class TVipStorage;
class TVipWidgetGameActionProvider;
} // namespace dravo::creatures

namespace dravo::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
class TCharacterInfoStorage;
class TCreatureTrackerStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
class TItemPriceStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
} // namespace dravo::cyclopedia

namespace dravo::dailyreward {
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;
} // namespace dravo::dailyreward

namespace dravo::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace dravo::exaltation

namespace dravo::friends {
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
} // namespace dravo::friends

namespace dravo::highscores {
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
} // namespace dravo::highscores

namespace dravo::imbuing {
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
} // namespace dravo::imbuing

namespace dravo::input {
class TGenericGameActionHandler;
class TKeyboardShortcutHandler;
} // namespace dravo::input

namespace dravo::locateoptions {
class TLocateOptionsStorage;
}

namespace dravo::market {
class TMarketProtocolMessageHandler;
class TMarketStorage;
} // namespace dravo::market

namespace dravo::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace dravo::minimap

namespace dravo::news {
class TNewsProtocolMessageHandler;
}

namespace dravo::prey {
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;
} // namespace dravo::prey

namespace dravo::questlog {
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
} // namespace dravo::questlog

namespace dravo::quickloot {
class TManagedContainerStorage;
class TManagedContainersProtocolMessageHandler;
} // namespace dravo::quickloot

namespace dravo::renderer {
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace dravo::renderer

namespace dravo::reporting {
class TBugReportProtocolMessageHandler;
class TReportingStorage;
class TRuleViolationProtocolMessageHandler;
} // namespace dravo::reporting

namespace dravo::screenshot {
class TScreenshotProtocolMessageHandler;
}

namespace dravo::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
} // namespace dravo::sound

namespace dravo::store {
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace dravo::store

namespace dravo::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
} // namespace dravo::teamfinder

namespace dravo::trade {
class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
} // namespace dravo::trade

namespace dravo::tutorial {
class TTutorialProtocolMessageHandler;
}

namespace dravo::worldmap {
class TAmbientLightStorage;
class TCreatureHUDRenderProvider;
class TNumericalEffectRenderProvider;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace dravo::worldmap

namespace skillwheel {
// This namespace stands beside dravo, not inside it, so the accessors below spell it ::skillwheel.
// The leading :: keeps the lookup at the global namespace even if a dravo::skillwheel is declared
// one day.
class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
} // namespace skillwheel

namespace dravo::game {

// These belong to dravo::game itself and need no qualifier below. The namespace around a forward
// declaration must match the one of the definition: in a wrong one it declares a second, unrelated
// class, which compiles here and fails only where the pointer is used.
class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameActionRouter;
class TGameProtocolMessageHandler;
class TGameSessionMetaInfo;
class TOutfitDialogStorage;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
class TSpellInfoStorage;

// The reasons the server gives for ending a session, defined with the game
// protocol handler that reads them.
enum ESessionEndInformation : std::int32_t;

// What the rest of the client sees of one game session (a live game server, a
// replayed recording or the tutorial): its signals about connection, login and
// world, and one accessor for every object it owns. An accessor returns an
// empty pointer until the step that makes its object has run.
class IGameSession : public QObject, public std::enable_shared_from_this<IGameSession> {
    Q_OBJECT

public:
    // Virtual through QObject, so deleting a session by an IGameSession pointer also runs the
    // destructor of the implementing class.
    ~IGameSession() override;

    // The plain return value can't say that the type is still unknown, as the optional of
    // getNetworkQualityValue can for the latency. The signal worldTypeSet carries no value, so a
    // listener reads the type here when it arrives.
    virtual ::shared::EWorldType getWorldType() const = 0;
    // A step apart from construction: while the base constructor runs, shared_from_this can't be
    // used and virtual calls don't reach the implementing class. Both work here once a shared
    // pointer owns the session. The argument is a reference to the caller's pointer, so an
    // implementation that needs the object after the call must copy the pointer.
    virtual void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo) = 0;
    // Services of the game client; each may be empty to detach.
    virtual void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage> &pMinimapTileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage> &pMinimapMarkerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>
            &pCyclopediaMapStaticDataStorage) = 0;
    // Since an empty pointer is a valid argument, an implementation has to test what it stored
    // before each use, and can't assume that a service once set stays there.
    virtual void setChatService(const std::shared_ptr<chat::TWhiteBlacklist> &pWhiteBlacklist) = 0;
    virtual void setCommonService(const std::shared_ptr<TPremiumTimeStorage> &pPremiumTimeStorage) = 0;
    // Returns nothing, so the outcome is learned from signals such as connected and
    // connectionError. Make those connections before the call: Qt doesn't deliver a signal to a
    // receiver that connects after it was emitted.
    virtual void start() = 0;
    // Objects taken from the accessors are shared, so a caller that still holds one keeps it alive
    // after the session has stopped. Holders must let go of their pointers themselves.
    virtual void stop() = 0;
    // The lasting state behind the signal loginRampUpFinished. Code that connects late has missed
    // the signal, so it should connect and also ask here once.
    virtual bool isLoginRampUpFinished() const = 0;
    // No signal below carries this answer, so ask at the moment it is needed instead of storing
    // it.
    virtual bool canChangePvPFrameSetting() const = 0;
    // The const of this and the following accessors covers the session only. The object behind the
    // pointer can be changed by the caller, except for the one from getSpellInfoStorage, whose
    // pointer is to a const type.
    virtual std::shared_ptr<config::TCharacterConfigurationManager>
    getCharacterConfigurationManager() const = 0;
    // The latency in milliseconds, once one has been measured.
    virtual std::optional<std::int64_t> getNetworkQualityValue() const = 0;
    // A bare number: this interface declares no enum for its values, so a caller that compares it
    // depends on the codes of the implementation.
    virtual std::uint32_t getConnectionStatus() const = 0;
    // Call an accessor once, test that copy for empty and go on with the same copy. The copy keeps
    // its object alive during use, while a second call may give a different answer from the one
    // that was tested.
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    virtual std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    virtual std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    virtual std::shared_ptr<worldmap::TNumericalEffectRenderProvider>
    getNumericalEffectRenderProvider() const = 0;
    virtual std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    virtual std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const = 0;
    virtual std::shared_ptr<chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    // Weak, unlike the other object accessors: the creature can vanish while the session goes on.
    // Lock it for each use and test the result, and don't keep the locked pointer longer than the
    // work needs, since it would hold the creature in memory.
    virtual std::weak_ptr<creatures::TCreature> getPlayerCreature() const = 0;
    virtual std::shared_ptr<TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const = 0;
    // The accessors for protocol message handlers give access to the message side of a subject,
    // those for storages to the data kept for it. Several subjects have both, and some, such as
    // blessings or news, have only a handler here.
    virtual std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<container::TStashStorage> getStashStorage() const = 0;
    virtual std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const = 0;
    virtual std::shared_ptr<container::TDepotSearchDetailListStorage>
    getDepotSearchDetailListStorage() const = 0;
    virtual std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    virtual std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const = 0;
    virtual std::shared_ptr<container::TContainerGameActionProvider>
    getContainerGameActionProvider() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    // The session's periodic step, every 50 ms from the game client.
    virtual void continueProcessing() = 0;
    virtual std::shared_ptr<container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<market::TMarketStorage> getMarketStorage() const = 0;
    virtual std::shared_ptr<market::TMarketProtocolMessageHandler>
    getMarketProtocolMessageHandler() const = 0;
    // Three trade storages with similar names follow, for NPC, player and character trade, each
    // with a handler accessor of its own. Take storage and handler from the same family.
    virtual std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TNPCTradeProtocolMessageHandler>
    getNPCTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    virtual std::shared_ptr<creatures::TBattleListGameActionProvider>
    getBattleListGameActionProvider() const = 0;
    virtual std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    virtual std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const = 0;
    virtual std::shared_ptr<creatures::TVipStorage> getVipStorage() const = 0;
    virtual std::shared_ptr<creatures::TVipWidgetGameActionProvider>
    getVipWidgetGameActionProvider() const = 0;
    // The current time of the session's own clock.
    virtual ::shared::TMilliseconds getCurrentMilliseconds() const = 0;
    virtual std::shared_ptr<TCooldownStorage> getCooldownStorage() const = 0;
    virtual std::shared_ptr<friends::TFriendsProtocolMessageHandler>
    getFriendsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const = 0;
    virtual std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const = 0;
    virtual std::shared_ptr<questlog::TQuestLogProtocolMessageHandler>
    getQuestLogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TReportingStorage> getReportingStorage() const = 0;
    virtual std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<store::TStoreStorage> getStoreStorage() const = 0;
    virtual std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<prey::TPreyStorage> getPreyStorage() const = 0;
    virtual std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const = 0;
    virtual std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<imbuing::TImbuingProtocolMessageHandler>
    getImbuingProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const = 0;
    virtual std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const = 0;
    virtual std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const = 0;
    virtual std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const = 0;
    // A caller uses this handler in two steps. It calls askServerForBlessingsDialog, which emits
    // the outgoing message, and later receives requestBlessingsDialog with the finished data once
    // the server's answer has been handled. The call itself returns no data, and there is no
    // blessings storage here to read it from, so a listener must keep what it wants.
    virtual std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const = 0;
    // For code that needs the time but not the whole session. Readings should be compared only
    // with readings of the same clock, because a session has its own and needn't agree with the
    // system's.
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
    virtual std::shared_ptr<quickloot::TManagedContainerStorage> getManagedContainerStorage() const = 0;
    virtual std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>
    getManagedContainersProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<locateoptions::TLocateOptionsStorage> getLocateOptionsStorage() const = 0;
    virtual std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const = 0;
    virtual std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const = 0;
    virtual std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const = 0;
    virtual std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const = 0;
    virtual std::shared_ptr<highscores::THighscoresProtocolMessageHandler>
    getHighscoresProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const = 0;
    virtual std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const = 0;
    virtual std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const = 0;
    virtual std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const = 0;
    virtual std::shared_ptr<bossbestiary::TBosscodexStorage> getBosscodexStorage() const = 0;
    virtual std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const = 0;
    virtual std::shared_ptr<::skillwheel::TSkillWheelProtocolMessageHandler>
    getSkillWheelProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<::skillwheel::TSkillWheelGameActionHandler>
    getSkillWheelGameActionHandler() const = 0;
    virtual std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const = 0;
    // The game client's storage, which outlives every session.
    virtual std::shared_ptr<const TSpellInfoStorage> getSpellInfoStorage() const = 0;
    virtual std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    virtual std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const = 0;
    // The frames prepared since the session was made.
    virtual std::int32_t getFrameCounter() const = 0;
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const = 0;
    // Per-frame work that must run before the frame is drawn.
    virtual void updateBeforeRendering() = 0;

public slots:
    // Being a slot of the interface, it can be connected through an IGameSession pointer and still
    // reaches the override. The argument is the time predicted for the coming frame, not the
    // present one that getCurrentMilliseconds gives, so the two must not be exchanged.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds &NextFramePredictedTimestamp) = 0;

signals:
    // With a queued connection the creature may be gone when the receiver runs, so it must test
    // the result of lock. The type is written with its full namespace because Qt's string-based
    // connections and its type registration go by the spelled name.
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    void loginRampUpFinished();
    // Tells of the connection alone. Login and entry into the world have signals of their own, so
    // code that needs the world should wait for worldEntered.
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    void deadMessage();
    // Can be passed by value although the enumerators aren't known here, because the declaration
    // above fixes the underlying type and with it the size. A receiver that compares against named
    // reasons must include the header that defines them.
    void sessionEndInformation(dravo::game::ESessionEndInformation Reason);
    void worldTypeSet();
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    // Beside the text it carries the length of the wait, in TSeconds, whereas the clock and frame
    // calls use TMilliseconds. Keep the units apart when working out when the wait ends.
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    // Not the same as disconnected: the session may come back, which pingTimeoutRecovered tells. A
    // receiver that shows a warning here should remove it on recovery and also on disconnected,
    // since recovery need not come.
    void pingTimeout();
    void pingTimeoutRecovered();
    void showCharacterSelectionDialog();
    void startTargetSelection();

protected:
    // Protected, so that only implementing classes can construct it. It takes no QObject parent,
    // which suits ownership by shared pointer: a parent would delete the session as well, and it
    // would be destroyed twice. An implementation must be held by a std::shared_ptr before
    // shared_from_this is called.
    IGameSession();
};

} // namespace dravo::game

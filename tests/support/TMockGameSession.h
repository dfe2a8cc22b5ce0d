/*
 * Stands in for a game session in tests, with gmock methods in place of the real wiring. No method
 * has a body or state here: a call goes to gmock, which looks for an expectation, then for an
 * ON_CALL default, and otherwise returns the default value of the return type. The answers are
 * therefore independent of one another, and what goes in through a setter does not come out of an
 * accessor. A helper at the end makes a session that stays silent about unexpected calls and has
 * two of its answers set.
 */
#pragma once

#include "game/IGameSession.h"

#include <gmock/gmock.h>
#include <memory>

namespace dravo::test {

// The test double of a game session. A NiceMock answers every accessor with
// an empty pointer or zero; tests set what they need with ON_CALL.
class TMockGameSession : public game::IGameSession {
public:
    // With nothing set, this gives the enum's zero value, whether or not that is the world type a
    // test has in mind. The leading :: matters here and below: inside dravo, a plain shared::
    // would find the namespace dravo::shared first. The override in each declaration makes the
    // compiler refuse a mock whose signature has drifted from the interface.
    MOCK_METHOD(::shared::EWorldType, getWorldType, (), (const, override));
    // Takes the meta info and drops it. A test that wants to look at the argument sets an
    // EXPECT_CALL with a matcher or a saving action, and does so before the code under test makes
    // the call.
    MOCK_METHOD(void, initialize, (const std::shared_ptr<game::TGameSessionMetaInfo> &), (override));
    // The parameter list stands in its own parentheses so that the preprocessor takes its commas
    // as part of one macro argument. The three storages are not kept: a test whose code reads one
    // back through an accessor has to set that accessor too.
    MOCK_METHOD(void, setMinimapServices,
        (const std::shared_ptr<minimap::TMinimapTileStorage> &,
            const std::shared_ptr<minimap::TMinimapMarkerStorage> &,
            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &),
        (override));
    MOCK_METHOD(void, setChatService, (const std::shared_ptr<chat::TWhiteBlacklist> &), (override));
    MOCK_METHOD(void, setCommonService, (const std::shared_ptr<game::TPremiumTimeStorage> &), (override));
    // Starting and stopping change nothing that the accessors answer. After start(),
    // isLoginRampUpFinished() still gives false unless the test has set it, and stop() does not
    // clear an answer that was set.
    MOCK_METHOD(void, start, (), (override));
    MOCK_METHOD(void, stop, (), (override));
    // False by default, so code that waits for the end of the login takes its waiting branch. A
    // test of what comes afterwards sets this to true itself.
    MOCK_METHOD(bool, isLoginRampUpFinished, (), (const, override));
    MOCK_METHOD(bool, canChangePvPFrameSetting, (), (const, override));
    MOCK_METHOD(std::shared_ptr<config::TCharacterConfigurationManager>, getCharacterConfigurationManager, (),
        (const, override));
    // The default is an empty optional, which is not the same as a measured value of 0. A test of
    // the zero case has to return 0 explicitly.
    MOCK_METHOD(std::optional<std::int64_t>, getNetworkQualityValue, (), (const, override));
    MOCK_METHOD(std::uint32_t, getConnectionStatus, (), (const, override));
    // The world map accessors from here on are answered one by one. Setting a viewport does not
    // supply a camera, storage or picker, so a test sets each part that its code dereferences, and
    // builds them over one another where they must agree.
    MOCK_METHOD(std::shared_ptr<worldmap::TWorldMapViewport>, getWorldMapViewport, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<renderer::TRenderVolumeProvider>, getRenderVolumeProvider, (), (const, override));
    MOCK_METHOD(std::shared_ptr<renderer::TWorldMapCamera>, getWorldMapCamera, (), (const, override));
    MOCK_METHOD(std::shared_ptr<worldmap::TWorldMapStorage>, getWorldMapStorage, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<worldmap::TAmbientLightStorage>, getAmbientLightStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<worldmap::TWorldMapPicker>, getWorldMapPicker, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<worldmap::TWorldMapRenderProvider>, getWorldMapRenderProvider, (), (const, override));
    MOCK_METHOD(std::shared_ptr<worldmap::TNumericalEffectRenderProvider>, getNumericalEffectRenderProvider,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<worldmap::TCreatureHUDRenderProvider>, getCreatureHUDRenderProvider, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<chat::TTextOverlayRenderProvider>, getTextOverlayRenderProvider, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<chat::TTextStorage>, getTextStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<chat::TChatChannelStorage>, getChatChannelStorage, (), (const, override));
    // The default is an empty weak pointer, whose lock() gives null. An answer set with Return
    // holds the creature weakly as well, so the test must keep a shared pointer of its own;
    // otherwise the creature is gone by the time the code asks for it.
    MOCK_METHOD(std::weak_ptr<creatures::TCreature>, getPlayerCreature, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TPlayerData>, getPlayerData, (), (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator>,
        getCreatureMovementSpeedCalculator, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TPlayerProtocolMessageHandler>, getPlayerProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<container::TContainerStorage>, getContainerStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<container::TStashStorage>, getStashStorage, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<container::TObjectCountStorage>, getObjectCountStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<container::TDepotSearchDetailListStorage>, getDepotSearchDetailListStorage,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<container::TContainerRenderProvider>, getContainerRenderProvider, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<input::TGenericGameActionHandler>, getGenericGameActionHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<container::TContainerGameActionProvider>, getContainerGameActionProvider, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<worldmap::TWorldMapGameActionProvider>, getWorldMapGameActionProvider, (),
        (const, override));
    // Does nothing by default, so work that the code under test expects to go on after this call
    // does not go on by itself. A test can give it an action with Invoke, or count the calls with
    // EXPECT_CALL.
    MOCK_METHOD(void, continueProcessing, (), (override));
    // Handlers and storages are not tied together by the mock. Returning a container handler here
    // leaves getContainerStorage() empty; a test that needs both sets both, and passes the same
    // storage wherever the two should see the same contents.
    MOCK_METHOD(std::shared_ptr<container::TContainerProtocolMessageHandler>,
        getContainerProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<chat::TChatProtocolMessageHandler>, getChatProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<market::TMarketStorage>, getMarketStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<market::TMarketProtocolMessageHandler>, getMarketProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<trade::TNPCTradeStorage>, getNPCTradeStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<trade::TNPCTradeProtocolMessageHandler>, getNPCTradeProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<trade::TPlayerTradeStorage>, getPlayerTradeStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler>,
        getPlayerTradeProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<trade::TCharacterTradeStorage>, getCharacterTradeStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>,
        getCharacterTradeProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TBattleListRenderProvider>, getBattleListRenderProvider, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TBattleListGameActionProvider>, getBattleListGameActionProvider,
        (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<chat::TChatGameActionProvider>, getChatGameActionProvider, (), (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TCreatureStorage>, getCreatureStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TVipStorage>, getVipStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TVipWidgetGameActionProvider>, getVipWidgetGameActionProvider, (),
        (const, override));
    // Not derived from getClockService(): a session given a clock still answers this with the
    // type's default value. Code that reads the time both ways sees two unrelated times until the
    // test sets this accessor as well.
    MOCK_METHOD(::shared::TMilliseconds, getCurrentMilliseconds, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TCooldownStorage>, getCooldownStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<friends::TFriendsProtocolMessageHandler>, getFriendsProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<friends::TFriendsStorage>, getFriendsStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<questlog::TQuestLogStorage>, getQuestLogStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<questlog::TQuestLogProtocolMessageHandler>, getQuestLogProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>,
        getServerModalDialogProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>,
        getRuleViolationProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<reporting::TBugReportProtocolMessageHandler>,
        getBugReportProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<reporting::TReportingStorage>, getReportingStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TEditTextProtocolMessageHandler>, getEditTextProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<game::TGameProtocolMessageHandler>, getGameProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<creatures::TUnjustifiedPointsStorage>, getUnjustifiedPointsStorage, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<store::TStoreStorage>, getStoreStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<store::TStoreProtocolMessageHandler>, getStoreProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<news::TNewsProtocolMessageHandler>, getNewsProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<game::TPremiumProtocolMessageHandler>, getPremiumProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<tutorial::TTutorialProtocolMessageHandler>, getTutorialProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<prey::TPreyStorage>, getPreyStorage, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<prey::TPreyHuntingTaskStorage>, getPreyHuntingTaskStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<prey::TPreyProtocolMessageHandler>, getPreyProtocolMessageHandler, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<imbuing::TImbuingProtocolMessageHandler>, getImbuingProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<imbuing::TImbuingStorage>, getImbuingStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<imbuing::TImbuementDurationsStorage>, getImbuementDurationsStorage, (),
        (const, override));
    // Best set together with getAppearancesManager(), from a single TGeneratedAppearances: its
    // pFactory and pManager belong together, while two separate calls of makeGeneratedAppearances
    // give a factory and a manager that do not know each other.
    MOCK_METHOD(std::shared_ptr<appearances::TAppearanceInstanceFactory>, getAppearanceInstanceFactory, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>,
        getObjectAppearanceInstanceInfoStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TBlessingsProtocolMessageHandler>, getBlessingsProtocolMessageHandler,
        (), (const, override));
    MOCK_METHOD(std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>,
        getDailyRewardProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<dailyreward::TDailyRewardStorage>, getDailyRewardStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>,
        getCyclopediaProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<cyclopedia::TMonsterRaceStorage>, getMonsterRaceStorage, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<cyclopedia::TCharacterInfoStorage>, getCharacterInfoStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage>, getMonsterBonusEffectStorage, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::THousesStorage>, getHousesStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TCreatureTrackerStorage>, getCreatureTrackerStorage, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>,
        getBestiaryTrackerProtocolMessageHandler, (), (const, override));
    // Null until set. Code that calls through the result without a check needs a clock, which
    // makeQuietGameSession takes as its first argument.
    MOCK_METHOD(std::shared_ptr<::shared::IClockService>, getClockService, (), (const, override));
    MOCK_METHOD(std::shared_ptr<quickloot::TManagedContainerStorage>, getManagedContainerStorage, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler>,
        getManagedContainersProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<locateoptions::TLocateOptionsStorage>, getLocateOptionsStorage, (),
        (const, override));
    MOCK_METHOD(std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler>,
        getScreenshotProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<cyclopedia::TCyclopediaMapStorage>, getCyclopediaMapStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TPartyHuntStorage>, getPartyHuntStorage, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<appearances::TAppearancesManager>, getAppearancesManager, (), (const, override));
    MOCK_METHOD(std::shared_ptr<cyclopedia::TItemPriceStorage>, getItemPriceStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<highscores::THighscoresProtocolMessageHandler>,
        getHighscoresProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<highscores::THighscoresStorage>, getHighscoresStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>,
        getTeamFinderProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<teamfinder::TTeamFinderStorage>, getTeamFinderStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TOutfitDialogStorage>, getOutfitDialogStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>,
        getExaltationProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>,
        getBossBestiaryProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<bossbestiary::TBossTrackerStorage>, getBossTrackerStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<bossbestiary::TBosscodexStorage>, getBosscodexStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<exaltation::TExaltationStorage>, getExaltationStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<::skillwheel::TSkillWheelProtocolMessageHandler>,
        getSkillWheelProtocolMessageHandler, (), (const, override));
    MOCK_METHOD(std::shared_ptr<::skillwheel::TSkillWheelGameActionHandler>, getSkillWheelGameActionHandler,
        (), (const, override));
    MOCK_METHOD(
        std::shared_ptr<input::TKeyboardShortcutHandler>, getKeyboardShortcutHandler, (), (const, override));
    // Points to a const storage, so code under test can read the spells but not change them
    // through the session. A test may keep a non-const pointer to the same storage and fill it;
    // Return converts it.
    MOCK_METHOD(std::shared_ptr<const game::TSpellInfoStorage>, getSpellInfoStorage, (), (const, override));
    MOCK_METHOD(std::shared_ptr<sound::TGameSessionSoundProvider>, getGameSessionSoundProvider, (),
        (const, override));
    MOCK_METHOD(
        std::shared_ptr<sound::TObjectSoundController>, getObjectSoundController, (), (const, override));
    // Stays at 0 however often the two frame methods below are called. A test of code that
    // compares frame numbers has to change the answer itself between frames, for instance from 0
    // to 1.
    MOCK_METHOD(std::int32_t, getFrameCounter, (), (const, override));
    MOCK_METHOD(std::shared_ptr<game::TGameActionRouter>, getGameActionRouter, (), (const, override));
    // The two frame methods have no effect and call nothing in turn, so objects that a real frame
    // would move on have to be updated by the test directly.
    MOCK_METHOD(void, updateBeforeRendering, (), (override));
    MOCK_METHOD(void, onPrepareNextFrameToRender, (const ::shared::TMilliseconds &), (override));
};

// A session that is there and does nothing but answer with the clock and the
// character configuration it is given.
inline std::shared_ptr<::testing::NiceMock<TMockGameSession>> makeQuietGameSession(
    std::shared_ptr<::shared::IClockService> pClock = nullptr,
    std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager = nullptr)
{
    // The pointer keeps the mock's own type instead of IGameSession, so that the caller can still
    // use ON_CALL and EXPECT_CALL on it. NiceMock only silences the warnings about calls without
    // an expectation; a call that breaks an EXPECT_CALL still fails the test.
    auto pSession = std::make_shared<::testing::NiceMock<TMockGameSession>>();
    // Return keeps a copy of the shared pointer, so the clock lives at least as long as the
    // session, and each call gives the same clock: when the test moves it on, the code under test
    // sees the new time. An object returned this way must not own the session in turn, or the two
    // keep each other alive and gmock reports a leaked mock at exit.
    ON_CALL(*pSession, getClockService()).WillByDefault(::testing::Return(pClock));
    // With the argument left out this returns null, as it would without the line. For example,
    // makeQuietGameSession(pClock) gives the clock, a null configuration manager, a frame counter
    // of 0 and an unfinished login.
    ON_CALL(*pSession, getCharacterConfigurationManager())
        .WillByDefault(::testing::Return(pCharacterConfigurationManager));
    // The defaults are set before anyone else holds the session. The caller can still replace
    // them, because gmock prefers the ON_CALL that was set last, and an EXPECT_CALL without an
    // action of its own falls back on them.
    return pSession;
}

} // namespace dravo::test

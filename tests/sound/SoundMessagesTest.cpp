/*
 * Feeds server messages written as hex through the translator and the protocol handlers, then
 * checks what the sound controller holds. receive() decodes one message and gives it to the sound
 * handler or the effect handler. The sound handler calls the controller directly, while the effect
 * handler shares only the session with it. The checks read the controller's tokens, ambience
 * stream and music. SetUp must deliver the sound files and connect the session before the first
 * message arrives.
 */
#include "SoundsWriter.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "effects/handlers/IFieldElevationProvider.h"
#include "effects/handlers/TEffectProtocolMessageHandler.h"
#include "effects/storage/TEffectStorage.h"
#include "network/ManualClock.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/TranslatorFixture.h"
#include "sound/controller/TSoundController.h"
#include "sound/controller/TSoundControllerAmbience.h"
#include "sound/controller/TSoundControllerMusic.h"
#include "sound/handlers/TSoundProtocolMessageHandler.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "support/Eventually.h"
#include "support/SoundTestStack.h"
#include "support/TFakeSoundSession.h"

#include <gtest/gtest.h>

// The server's messages as the connection reads them, through the real
// translator and handlers, to what the sound controller plays.
namespace {

using namespace dravo::sound;
using dravo::worldmap::TWorldMapCoordinate;
using soundtest::soundIdOf;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;
namespace pp = dravo::protobuf::protocol;

class TFlatGround : public dravo::effects::IFieldElevationProvider {
public:
    // Answers 0 for any coordinate, so terrain height has no part in the results.
    std::uint8_t elevationAt(const TWorldMapCoordinate &) const override { return 0; }
};

class SoundMessagesTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    void SetUp() override
    {
        GeneratedAppearancesFactoryFixture::SetUp();
        m_Stack.deliverRequestedFiles();
        m_pController = std::make_shared<TSoundController>(
            m_Stack.m_pMetadata, m_Stack.m_pSoundManager, m_Stack.m_pPlayers, m_Stack.m_pConfiguration);
        // The player is placed before the controller connects, so the controller meets a session
        // that already has a position to measure distances from.
        m_pSession->moveTo({ 100, 100, 7 });
        m_pController->connectToGameSession(m_pSession);
        m_pSoundHandler = std::make_shared<TSoundProtocolMessageHandler>(m_pController);
        // This handler gets no pointer to the controller. The link is the session: the handler
        // works on its storage, and the controller was connected to it above. The factory pointer
        // uses shared_ptr's aliasing constructor: it shares ownership of m_pFactoryOwner but
        // points at the fixture's m_Factory, so dropping the last reference does not delete
        // m_Factory.
        m_pEffectHandler = std::make_shared<dravo::effects::TEffectProtocolMessageHandler>(
            std::make_shared<dravo::effects::TEffectStorage>(400), std::make_shared<TFlatGround>(),
            m_pSession->m_pStorage,
            std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory>(m_pFactoryOwner, &m_Factory),
            std::make_shared<TManualClock>());
    }

    void receive(const char *hex)
    {
        TranslatorFixture translator(hexBytes(hex));
        const auto pMessage = translator.pTranslator->readGameserverMessage();
        // Whatever lacks the sound trigger extension goes to the effect handler. GetExtension on
        // an absent extension yields an empty default message, so a mistyped hex string can show
        // up as an effect message without effects instead of a failure here.
        if (pMessage->HasExtension(pp::gameserver_sound_trigger))
            m_pSoundHandler->handleSoundTriggerMessage(pMessage->GetExtension(pp::gameserver_sound_trigger));
        else
            m_pEffectHandler->handleGraphicalEffectsMessage(
                pMessage->GetExtension(pp::gameserver_graphical_effects));
    }

    std::vector<std::pair<TSoundEffectID, std::uint8_t>> worldSounds()
    {
        std::vector<std::pair<TSoundEffectID, std::uint8_t>> sounds;
        // Lists the shots the combat sound still holds, in token order. getSound() is dereferenced
        // unchecked, so each listed player must still have its sound.
        for (TSoundPlayerToken &token : m_pController->combatSound().singleShotTokens()) {
            sounds.emplace_back(
                token.player().getSound()->metadata.soundID, token.player().getVolumeModifiers().distance);
        }
        return sounds;
    }

    soundtest::TSoundTestStack m_Stack;
    std::shared_ptr<soundtest::TFakeSoundSession> m_pSession =
        std::make_shared<soundtest::TFakeSoundSession>();
    std::shared_ptr<TSoundController> m_pController;
    std::shared_ptr<TSoundProtocolMessageHandler> m_pSoundHandler;
    // A dummy that exists only to be counted. Its int is not read; it gives the aliased factory
    // pointer a real owner.
    std::shared_ptr<void> m_pFactoryOwner = std::make_shared<int>(0);
    std::shared_ptr<dravo::effects::TEffectProtocolMessageHandler> m_pEffectHandler;
};

// A sword sound of a creature on the player's field plays once, at full
// volume; the same effect four fields away in the next message is quieter.
TEST_F(SoundMessagesTest, AWorldEffectNearThePlayerPlaysOnce)
{
    receive("83 6400 6400 07 06 03 6500 00");
    EXPECT_EVENTUALLY_EQ(worldSounds().size(), 1u);
    EXPECT_EQ(worldSounds().front(), std::make_pair(soundIdOf(generatedsounds::Sword), std::uint8_t { 100 }));
    EXPECT_TRUE(m_pController->combatSound().singleShotTokens().front().player().isPlaying());

    receive("83 6400 6400 07 01 04 06 03 6500 00");
    EXPECT_EVENTUALLY_EQ(worldSounds().size(), 2u);
    // The first shot is still held at index 0, so back() is the one from the second message: 60
    // against the 100 heard on the player's own field.
    EXPECT_EQ(worldSounds().back().second, 60);
}

TEST_F(SoundMessagesTest, TheServersTriggersStartMusicAmbienceAndEffects)
{
    receive("85 02 6500");
    ASSERT_EQ(m_pController->singleShotTokens().size(), 1u);
    // A triggered effect lands in the controller's own single shot list, not in the one of
    // combatSound() that worldSounds() reads.
    EXPECT_EQ(m_pController->singleShotTokens().front().player().getSound()->metadata.soundID,
        soundIdOf(generatedsounds::Sword));

    receive("85 00 c800");
    ASSERT_NE(m_pController->ambienceStream().loopingPlayer(), nullptr);
    EXPECT_EQ(
        m_pController->ambienceStream().loopingPlayer()->currentSoundId(), soundIdOf(generatedsounds::Rain));

    receive("85 01 2c01");
    // The check is on the template asked for, not on a player, so it does not depend on the music
    // having started.
    ASSERT_TRUE(m_pController->music().requestedTemplate());
    EXPECT_EQ(
        m_pController->music().requestedTemplate()->musicTemplateID, generatedsounds::TitleMusicTemplate);

    // An id the catalogue does not know plays nothing.
    receive("85 02 3930");
    EXPECT_EQ(m_pController->singleShotTokens().size(), 1u);
}

} // namespace

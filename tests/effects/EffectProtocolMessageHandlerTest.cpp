/*
 * Checks how messages about graphical effects become stored effects, missiles and sounds. receive
 * parses hex into a message and passes it to the handler, which works with the elevation provider,
 * the clock and the appearance factory and puts its results into the effect and the sound storage.
 * Tests then advance the effect storage with explicit times, counted from the 5000 ms at which the
 * manual clock stands, and look at sprites, positions and counts.
 */
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "effects/handlers/IFieldElevationProvider.h"
#include "effects/handlers/TEffectProtocolMessageHandler.h"
#include "effects/storage/TEffectStorage.h"
#include "network/ManualClock.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "protocol/TranslatorFixture.h"
#include "sound/storage/TSoundStorage.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace dravo::appearances;
using dravo::effects::TEffectProtocolMessageHandler;
using dravo::effects::TEffectStorage;
using dravo::sound::TSoundEffectID;
using dravo::sound::TSoundEffectToPlay;
using dravo::sound::TSoundStorage;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapSubfieldCoordinate;
namespace pp = dravo::protobuf::protocol;

// Effect 13 of the generated appearances runs four phases of 100 ms once,
// drawing sprites 104 to 107.
constexpr std::uint16_t CountedEffect = 13;
// The sprite of a later phase is this plus the phase's index, so the second phase shows 105.
constexpr std::uint32_t FirstPhaseSprite = 104;

// Stands in for the map: a test writes a field's elevation into the map below and the handler
// reads it through the interface.
class TFieldElevations : public dravo::effects::IFieldElevationProvider {
public:
    std::uint8_t elevationAt(const TWorldMapCoordinate &coordinate) const override
    {
        const auto found = elevations.find(coordinate);
        // A field without an entry is flat, so tests name only the raised ones.
        return found == elevations.end() ? 0 : found->second;
    }

    // Public, and may be changed between two messages to move the ground under effects already
    // made.
    std::map<TWorldMapCoordinate, std::uint8_t> elevations;
};

class EffectProtocolMessageHandlerTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    void SetUp() override
    {
        // The base sets up first; the clock then gets the start time on which the expected times
        // below rest.
        GeneratedAppearancesFactoryFixture::SetUp();
        m_pClock->now = 5000;
    }

    // Builds a handler around another effect storage while elevations, sounds, factory and clock
    // stay the shared ones, so its sounds can still be read from m_pSounds.
    std::shared_ptr<TEffectProtocolMessageHandler> handlerFor(std::shared_ptr<TEffectStorage> pStorage)
    {
        return std::make_shared<TEffectProtocolMessageHandler>(std::move(pStorage), m_pElevations, m_pSounds,
            std::shared_ptr<TAppearanceInstanceFactory>(m_pFactoryOwner, &m_Factory), m_pClock);
    }

    // Reads the bytes of one server message as the connection does and hands
    // the result to the handler.
    void receive(const char *hex, TEffectProtocolMessageHandler &handler)
    {
        TranslatorFixture translator(hexBytes(hex));
        const auto pMessage = translator.pTranslator->readGameserverMessage();
        // A message without the effects extension is taken for a removal, so the hex passed in has
        // to be one of these two kinds.
        if (pMessage->HasExtension(pp::gameserver_graphical_effects))
            handler.handleGraphicalEffectsMessage(pMessage->GetExtension(pp::gameserver_graphical_effects));
        else
            handler.handleRemoveGraphicalEffectMessage(
                pMessage->GetExtension(pp::gameserver_remove_graphical_effect));
    }

    void receive(const char *hex) { receive(hex, *m_pHandler); }

    // Gives 0 when the instance has no sprite to draw, as during a delay. The cast is unchecked
    // and relies on the instance drawing from a spritesheet, so pass only such effects.
    static std::uint32_t shownSprite(const TAppearanceInstance &instance)
    {
        const auto &pInfo = instance.getCurrentSpriteInfo();
        return pInfo ? static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(*pInfo).getSpriteID()
                     : 0;
    }

    // Keeps the order of the storage, so a comparison also checks the sequence of the sounds.
    static std::vector<TSoundEffectID> idsOf(const std::vector<TSoundEffectToPlay> &sounds)
    {
        std::vector<TSoundEffectID> ids;
        for (const TSoundEffectToPlay &sound : sounds)
            ids.push_back(sound.soundEffectID);
        return ids;
    }

    // The factory is a member of the fixture; the handler shares it without owning it.
    std::shared_ptr<void> m_pFactoryOwner = std::make_shared<int>(0);
    std::shared_ptr<TFieldElevations> m_pElevations = std::make_shared<TFieldElevations>();
    // The 250 shows up again as the wait of a follow-up sound: one arriving at 5000 is due at
    // 5250.
    std::shared_ptr<TSoundStorage> m_pSounds = std::make_shared<TSoundStorage>(250);
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TEffectStorage> m_pStorage = std::make_shared<TEffectStorage>(400);
    // Has to stay the last member: handlerFor reads the ones above, which must already be
    // initialised.
    std::shared_ptr<TEffectProtocolMessageHandler> m_pHandler = handlerFor(m_pStorage);
};

TEST_F(
    EffectProtocolMessageHandlerTest, DelayedEffectShowsNothingUntilItsDelayHasPassedThenAnimatesFromItsStart)
{
    // At (100, 100, 7): effect 13 at once, then effect 13 after 300 ms.
    receive("83 6400 6400 07"
            "03 0d00"
            "02 2c01 03 0d00"
            "00");
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 2U);
    // Holding the pointers keeps both instances alive, so their sprites can be read whatever the
    // storage drops.
    const auto pAtOnce = m_pStorage->graphicalEffectAt(0);
    const auto pDelayed = m_pStorage->graphicalEffectAt(1);

    // 16 ms after the start: the first effect is in its first phase, the delayed one still has 284
    // ms to wait.
    m_pStorage->update(5016);
    EXPECT_EQ(shownSprite(*pAtOnce), FirstPhaseSprite);
    EXPECT_EQ(shownSprite(*pDelayed), 0U);
    // While it waits the server can already name it.
    EXPECT_EQ(pDelayed->getAppearanceType().m_ID, CountedEffect);
    // Exactly at 5000 + 300 nothing shows yet; the first sprite appears one millisecond later.
    m_pStorage->update(5300);
    EXPECT_EQ(shownSprite(*pDelayed), 0U);
    m_pStorage->update(5301);
    EXPECT_EQ(shownSprite(*pDelayed), FirstPhaseSprite);
    // Phases count from 5300 and not from the first drawn moment, so 100 ms on the second phase is
    // reached. The undelayed effect has run its 4 * 100 ms by now and is gone, which leaves a
    // count of 1.
    m_pStorage->update(5400);
    EXPECT_EQ(shownSprite(*pDelayed), FirstPhaseSprite + 1);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    // 5300 + 400 ends the delayed effect too.
    m_pStorage->update(5700);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 0U);
}

TEST_F(EffectProtocolMessageHandlerTest, EffectsStandOnTheElevationOfTheirFieldAndAreRemovedThere)
{
    const TWorldMapCoordinate field(100, 100, 7);
    // The elevation is subtracted from both axes: 100 * 32 - 8 = 3192.
    m_pElevations->elevations[field] = 8;
    receive("83 6400 6400 07 03 0d00 03 0d00 03 0100 00");
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 3U);
    EXPECT_EQ(
        m_pStorage->graphicalEffectAt(0)->getSubfieldPosition(), TWorldMapSubfieldCoordinate(3192, 3192, 7));

    // Another type, and the same type on the field beside it, change nothing.
    receive("84 6400 6400 07 0e00");
    receive("84 6500 6400 07 0d00");
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 3U);

    // One removal takes both effects of type 13 from the field, 3 - 2 = 1, and leaves the one of
    // type 1.
    receive("84 6400 6400 07 0d00");
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    EXPECT_EQ(m_pStorage->graphicalEffectAt(0)->getAppearanceType().m_ID, 1);

    // After the field's elevation changed the effect made before is not found.
    m_pElevations->elevations[field] = 16;
    receive("84 6400 6400 07 0100");
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 1U);
}

TEST_F(EffectProtocolMessageHandlerTest, MissileFliesFromItsElevatedStartToItsTarget)
{
    m_pElevations->elevations[TWorldMapCoordinate(100, 100, 7)] = 8;
    // Arrow (missile 1) three fields east and four south; the pending delay does not hold it back.
    receive("83 6400 6400 07 02 2c01 04 0100 03 04 00");
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    const auto pMissile = m_pStorage->graphicalEffectAt(0);
    // At the start time itself the missile stands on the raised start, 3200 - 8 on both axes.
    m_pStorage->update(5000);
    EXPECT_EQ(pMissile->getSubfieldPosition(), TWorldMapSubfieldCoordinate(3192, 3192, 7));
    // A distance of 5 fields flies twice the configured 150 ms.
    m_pStorage->update(5299);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    m_pStorage->update(5300);
    // The target field has no elevation entry, so the end is the plain 103 * 32 = 3296 and 104 *
    // 32 = 3328. The same update has dropped the missile from the storage, and the pointer held
    // here still gives its last position.
    EXPECT_EQ(pMissile->getSubfieldPosition(), TWorldMapSubfieldCoordinate(103 * 32, 104 * 32, 7));
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 0U);
}

// One message and what it must leave behind in the two storages.
struct SoundCase {
    const char *name;
    // Only the middle of the message, in hex; the test adds the position before it and the closing
    // byte after it.
    const char *records;
    // Sounds handed over for playing at once, apart from the follow-ups that wait for their time.
    std::vector<TSoundEffectID> soundsToPlay;
    std::vector<TSoundEffectID> pendingSounds;
    // Shows that records around a skipped sound still took effect.
    std::size_t effectCount;
};

class EffectSoundTest : public EffectProtocolMessageHandlerTest,
                        public ::testing::WithParamInterface<SoundCase> { };

TEST_P(EffectSoundTest, SoundsOfTheEffectsReachTheSoundStorage)
{
    const SoundCase &c = GetParam();
    // The string is a local because receive takes a bare pointer, which has to stay valid during
    // the call.
    const std::string hex = std::string("83 6400 6400 07") + c.records + "00";
    receive(hex.c_str());
    EXPECT_EQ(idsOf(m_pSounds->soundsToPlay()), c.soundsToPlay);
    EXPECT_EQ(idsOf(m_pSounds->pendingSounds()), c.pendingSounds);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), c.effectCount);
}

// Follow-ups count only beside a main sound: with 10 present, 11 becomes pending, while two
// follow-ups alone leave both lists empty. The names become part of the test names, where gtest
// allows no spaces and no duplicates.
INSTANTIATE_TEST_SUITE_P(Sounds, EffectSoundTest,
    ::testing::Values(SoundCase { "SoundAndFollowUp", "06 01 0a00 07 01 02 0b00", { 10 }, { 11 }, 0 },
        SoundCase { "FollowUpsAloneAreNotHandedOver", "07 01 01 0b00 07 02 03 0c00", {}, {}, 0 },
        // An unknown kind costs its own sound only: what follows still applies.
        SoundCase { "UnknownSourceSkipsThatSound", "06 09 0a00 06 02 0c00 03 0d00", { 12 }, {}, 1 },
        SoundCase { "UnknownFollowUpKindSkipsThatSound", "07 03 01 0b00 06 01 0a00", { 10 }, {}, 0 }),
    [](const ::testing::TestParamInfo<SoundCase> &info) { return std::string(info.param.name); });

TEST_F(EffectProtocolMessageHandlerTest, SoundsOfAMessageKeepWhereAndWhenTheyHappen)
{
    receive("83 6400 6400 07 01 14 06 03 0a00 07 01 02 0b00 00");
    // Asserted before front() is used, which has no meaning on an empty list.
    ASSERT_EQ(m_pSounds->soundsToPlay().size(), 1U);
    const TSoundEffectToPlay &sound = m_pSounds->soundsToPlay().front();
    // The message starts at (100, 100, 7) and moves on before the sound, so the sound belongs two
    // fields east and one south of it.
    EXPECT_EQ(sound.position, TWorldMapCoordinate(102, 101, 7));
    EXPECT_EQ(sound.source, dravo::sound::SOUND_EFFECT_SOURCE_CREATURE);
    // The time is that of the handler's clock, still at 5000.
    EXPECT_EQ(m_pSounds->lastChangeTime(), 5000);
    ASSERT_EQ(m_pSounds->pendingSounds().size(), 1U);
    // The follow-up keeps a source of its own and does not take over that of the main sound.
    EXPECT_EQ(m_pSounds->pendingSounds().front().source, dravo::sound::SOUND_EFFECT_SOURCE_OTHER_PLAYER);
    EXPECT_EQ(m_pSounds->pendingSounds().front().dueTime, 5250);
}

TEST_F(EffectProtocolMessageHandlerTest, FullStorageStillHandsTheSoundsOver)
{
    // Room for no effect at all, so the effects of the message are dropped while the sound between
    // them and the end still arrives.
    const auto pFull = std::make_shared<TEffectStorage>(0);
    const auto pHandler = handlerFor(pFull);
    receive("83 6400 6400 07 03 0d00 04 0100 01 01 06 01 0a00 00", *pHandler);
    EXPECT_EQ(pFull->graphicalEffectCount(), 0U);
    EXPECT_EQ(idsOf(m_pSounds->soundsToPlay()), std::vector<TSoundEffectID> { 10 });
}

TEST_F(EffectProtocolMessageHandlerTest, PositionsPastTheWorldFromADamagedRecordingStayInsideIt)
{
    // Filled in by hand and given straight to the handler, without the parsing that receive does.
    pp::GameserverMessageGraphicalEffects message;
    pp::AppearanceInstance *pEffect = message.add_effects();
    // The low 16 bits of 0x1000d are 13, and that is the type the stored effect ends up with.
    pEffect->set_type_id(0x1000d);
    pp::Coordinate *pField = pEffect->MutableExtension(pp::graphical_effect)->mutable_coordinate();
    pField->set_x(0xFFFFFFFF);
    // 70000 is held at 65535; cutting it to 16 bits would give 4464, a valid but wrong field.
    pField->set_y(70000);
    pField->set_z(200);
    m_pHandler->handleGraphicalEffectsMessage(message);
    ASSERT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    const auto pStored = m_pStorage->graphicalEffectAt(0);
    EXPECT_EQ(pStored->getAppearanceType().m_ID, CountedEffect);
    // Both axes end at the highest 16-bit field and the floor 200 at 15. Multiplied by 32 the
    // position reaches 2097120, so subfield positions need more than 16 bits.
    EXPECT_EQ(pStored->getSubfieldPosition(), TWorldMapSubfieldCoordinate(0xFFFF * 32, 0xFFFF * 32, 15));
}

TEST_F(EffectProtocolMessageHandlerTest, WithoutSoundStorageTheEffectsStillShow)
{
    // Built without handlerFor, which would pass the sound storage. The sound storage may be null:
    // its record is passed over and the effect behind it is still added.
    const auto pHandler = std::make_shared<TEffectProtocolMessageHandler>(m_pStorage, m_pElevations, nullptr,
        std::shared_ptr<TAppearanceInstanceFactory>(m_pFactoryOwner, &m_Factory), m_pClock);
    receive("83 6400 6400 07 06 01 0a00 03 0d00 00", *pHandler);
    EXPECT_EQ(m_pStorage->graphicalEffectCount(), 1U);
    // The effect storage, by contrast, is required, and the constructor refuses null before any
    // message can arrive.
    EXPECT_THROW(TEffectProtocolMessageHandler(nullptr, m_pElevations, m_pSounds,
                     std::shared_ptr<TAppearanceInstanceFactory>(m_pFactoryOwner, &m_Factory), m_pClock),
        std::invalid_argument);
}

} // namespace

/*
 * Feeds hand-built server messages to the creature message handler and checks what becomes of them
 * in a real creature storage and a real map. The tests compare creature state, the storage's
 * signals, written as text to m_Events in the order they fire, and Qt warnings, caught in a global
 * list. Descriptions go through creature() and send(); login, target, mark and move messages are
 * passed to the handler directly. SetUp has to run before a message is sent, because it connects
 * the signals and empties the warnings, and TearDown gives Qt its earlier message handler back.
 */
#include "GeneratedAppearancesFactoryFixture.h"
#include "TestAppearances.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creaturehandlers/TCreatureProtocolMessageHandler.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "creatures/storage/TCreatureStorage.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "network/ManualClock.h"
#include "proto/CreatureMessages.pb.h"
#include "proto/MapMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreature;
using dravo::creatures::TCreatureStorage;
using dravo::worldmap::TWorldMapCoordinate;
namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;

// Global because Qt takes a plain function as its message handler, and such a function can't reach
// the fixture. The list outlives a single test, so SetUp empties it.
QStringList warnings;

// Replaces Qt's own output while a test runs. Messages of other levels are dropped here, so a
// qDebug or qCritical appears neither in the list nor on the console.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The real storages, factory and map, driven with the server's messages.
class CreatureProtocolMessageHandlerTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    void SetUp() override
    {
        GeneratedAppearancesFactoryFixture::SetUp();
        // The step duration checked in the move tests follows from this formula and the 50 ms
        // beat. With other numbers the expected 650 ms has to be worked out again.
        m_pSpeedCalculator->setSpeedFormula(100, 10, -300);
        m_pSpeedCalculator->setBeatDuration(50);
        // Centred on the field where the move tests put their creature with placed().
        m_pMap->setStoredVolume(dravo::worldmap::streamedMapVolumeAround(TWorldMapCoordinate(100, 100, 7)));
        // Qt returns the handler that was active until now. TearDown needs it, so this call
        // belongs once in each set-up; a second one would return collectWarning itself.
        m_pPreviousHandler = qInstallMessageHandler(collectWarning);
        warnings.clear();
        // m_Events knows just the three signals connected here. An empty list means that none of
        // these fired, not that the storage emitted nothing at all.
        QObject::connect(m_pCreatures.get(), &TCreatureStorage::creatureUpdated,
            [this](const std::weak_ptr<TCreature> &pCreature) { record("updated", pCreature); });
        QObject::connect(m_pCreatures.get(), &TCreatureStorage::playerAdded,
            [this](const std::weak_ptr<TCreature> &pCreature) { record("player", pCreature); });
        QObject::connect(m_pCreatures.get(), &TCreatureStorage::creatureAppearanceUpdated,
            [this](const std::weak_ptr<TCreature> &pCreature,
                dravo::creatures::ECreatureUpdateAppearanceType type) {
                // Anything that isn't OUTFIT is written down as "mount", so a further kind of
                // appearance update would show up under that name too.
                record(type == dravo::creatures::OUTFIT ? "outfit" : "mount", pCreature);
            });
    }

    void TearDown() override { qInstallMessageHandler(m_pPreviousHandler); }

    // The signals carry weak pointers. A creature that is already gone is recorded with id 0, as
    // in "updated 0", instead of crashing the test.
    void record(const std::string &what, const std::weak_ptr<TCreature> &pCreature)
    {
        const auto pLocked = pCreature.lock();
        m_Events.push_back(what + " " + std::to_string(pLocked ? pLocked->getID() : 0));
    }

    // The pair of ids decides what the handler does. Equal ids (42, 42) address a creature that is
    // already known, while (17, 42) drops creature 17 and makes 42 anew. The tests pass 0 first
    // when there is nothing to drop.
    static pp::CreatureData creature(std::uint32_t forgetID, std::uint32_t id)
    {
        pp::CreatureData data;
        data.set_known_creature_id(forgetID);
        data.set_creature_id(id);
        return data;
    }

    // The data is copied into the message, so a test may go on changing its own object and send it
    // again.
    void send(const pp::CreatureData &data)
    {
        pp::GameserverMessageCreatureData message;
        *message.mutable_creature() = data;
        m_Handler.handleCreatureDataMessage(message);
    }

    // A creature on a field of ground at the position.
    std::shared_ptr<TCreature> placed(std::uint32_t id, const TWorldMapCoordinate &position)
    {
        // Ground is laid on the position and on its eastern neighbour, so a step to x + 1 has a
        // field to arrive on; other neighbours get none. The ground goes in before the creature,
        // which gives the creature stack position 1 above ground at 0.
        for (const TWorldMapCoordinate &field :
            { position, TWorldMapCoordinate(position.x + 1, position.y, position.z) })
            m_pMap->fieldOrCreate(field)->addAppearanceInstance(m_Appearances.object(flags::ground));
        const auto pCreature = m_pCreatures->createCreature(id);
        // The speed enters into the duration of a step, and 220 is the value behind the 650 ms
        // expected below.
        pCreature->setSpeed(220);
        m_pMap->placeCreature(pCreature->getPlaceholderAppearanceInstance(), position);
        return pCreature;
    }

    TManualClock m_Clock;
    // The clock is a member of the fixture, so the shared pointer must not delete it and gets an
    // empty deleter. Tests read m_Clock.now directly and see the same time as the map and the
    // handler.
    std::shared_ptr<TManualClock> m_pClock = std::shared_ptr<TManualClock>(&m_Clock, [](TManualClock *) {});
    std::shared_ptr<dravo::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator =
        std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<dravo::worldmap::TWorldMapStorage> m_pMap =
        std::make_shared<dravo::worldmap::TWorldMapStorage>(m_pSpeedCalculator, m_pClock);
    std::shared_ptr<TCreatureStorage> m_pCreatures = std::make_shared<TCreatureStorage>();
    // Another pointer that owns nothing: m_Factory belongs to the base fixture. Base classes are
    // constructed before members, so its address is valid here.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory>(
            &m_Factory, [](dravo::appearances::TAppearanceInstanceFactory *) {});
    // Takes the map, storage, factory and clock pointers, so it has to be declared after them:
    // members are initialised in the order of their declaration.
    dravo::creatures::TCreatureProtocolMessageHandler m_Handler { m_pMap, m_pCreatures, m_pFactory,
        m_pClock };
    TTestAppearances m_Appearances;
    std::vector<std::string> m_Events;
    QtMessageHandler m_pPreviousHandler = nullptr;
};

TEST_F(CreatureProtocolMessageHandlerTest, AnUpdateOfAnUnknownCreatureIsLoggedAndMakesNothing)
{
    // Equal ids claim that the creature is known, but the storage is empty. The handler doesn't
    // make up for this by creating one, even though a name is supplied.
    auto data = creature(42, 42);
    data.set_name("rat");
    send(data);
    EXPECT_FALSE(m_pCreatures->getCreature(42));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(warnings,
        QStringList { QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id 42 found") });
}

TEST_F(CreatureProtocolMessageHandlerTest, ANewDescriptionForgetsOneCreatureAndMakesAnotherAfresh)
{
    m_pCreatures->createCreature(17);
    // Holding the old creature keeps its memory in use, so the new one can't get the same address
    // and the comparison of the pointers below means something.
    const auto pOld = m_pCreatures->createCreature(42);
    const std::uint32_t oldSerial = pOld->getSerial();
    send(creature(17, 42));
    EXPECT_FALSE(m_pCreatures->getCreature(17));
    const auto pNew = m_pCreatures->getCreature(42);
    ASSERT_TRUE(pNew);
    EXPECT_NE(pNew, pOld);
    // Both creatures have the id 42; the growing serial still tells them apart.
    EXPECT_GT(pNew->getSerial(), oldSerial);
    EXPECT_EQ(m_Events, (std::vector<std::string> { "updated 42" }));
}

TEST_F(CreatureProtocolMessageHandlerTest, ThePlayerIsAnnouncedOnceWhenItIsMadeAfterTheLogin)
{
    pp::GameserverMessageLoginSuccess login;
    // The login brings just the id, with no creature to go with it yet. The announcement waits
    // until a description with this id arrives.
    login.set_first_value(42);
    m_Handler.handleLoginSuccessMessage(login);

    auto data = creature(0, 42);
    data.mutable_outfit()->set_look_type(ids::Citizen);
    send(data);
    // The outfit signal comes while the description is being applied, and the general update comes
    // last. A listener to creatureUpdated therefore finds the player already announced.
    EXPECT_EQ(m_Events, (std::vector<std::string> { "outfit 42", "player 42", "updated 42" }));
    EXPECT_TRUE(m_pCreatures->getCreature(42)->isPlayerCreature());
    EXPECT_TRUE(m_pCreatures->getCreature(42)->getOutfitAppearanceInstance());

    m_Events.clear();
    // With equal ids the existing player is updated in place, so it isn't announced a second time.
    send(creature(42, 42));
    EXPECT_EQ(m_Events, (std::vector<std::string> { "updated 42" }));
}

TEST_F(CreatureProtocolMessageHandlerTest, ARecordedSessionNamesThePlayerToo)
{
    pp::GameserverMessageSessionDumpStart start;
    // The start value becomes the player's id at once, without a login message and before a
    // creature with that id exists.
    start.set_start_value(7);
    m_Handler.handleSessionDumpStartMessage(start);
    EXPECT_EQ(m_pCreatures->getPlayerCreatureID(), 7U);
}

TEST_F(CreatureProtocolMessageHandlerTest, EveryFieldOfTheDescriptionReachesTheCreature)
{
    auto data = creature(0, 5);
    data.set_creature_type(dravo::creatures::CREATURE_TYPE_SUMMON);
    data.set_owner_creature_id(9);
    data.set_vocation(3);
    data.set_name("fire devil");
    // Just the low byte counts as the health percentage: 296 - 256 leaves 40.
    data.set_health(256 + 40);
    data.set_direction(3);
    data.set_speed(220);
    data.set_skull(4);
    data.set_party(5);
    data.set_new_creature_marker(2);
    data.set_creature_sub_kind(7);
    data.set_creature_value_a(180);
    data.set_unpassable(true);
    data.set_creature_value_b(9);
    // Arrives as a percentage and is kept as a ratio: 30 / 100 = 0.3.
    data.set_update_value(30);
    data.set_update_flag(false);
    send(data);

    const auto pCreature = m_pCreatures->getCreature(5);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->getType(), dravo::creatures::CREATURE_TYPE_SUMMON);
    EXPECT_EQ(pCreature->getSummonerID(), 9U);
    EXPECT_EQ(pCreature->getVocation(), 3);
    // Each word gets a capital for this summon. The names "rat" and "sam" further down, sent
    // without a creature type, stay as they were sent.
    EXPECT_EQ(pCreature->getName(), QStringLiteral("Fire Devil"));
    EXPECT_EQ(pCreature->getHealthPercent(), 40);
    EXPECT_EQ(pCreature->getLookDirection(), 3);
    EXPECT_EQ(pCreature->getSpeed(), 220);
    EXPECT_EQ(pCreature->getPlayerKillerMark(), 4);
    EXPECT_EQ(pCreature->getPartyFlag(), 5);
    EXPECT_EQ(pCreature->getGuildFlag(), 2);
    EXPECT_EQ(pCreature->getNpcCategory(), 7);
    EXPECT_TRUE(pCreature->isUnpassable());
    EXPECT_EQ(pCreature->getInspectionState(), 9);
    EXPECT_FLOAT_EQ(pCreature->getManaRatio(), 0.3F);
    EXPECT_FALSE(pCreature->isInSharedExperienceDistance());
    EXPECT_EQ(pCreature->getVisibleMarkColors(),
        std::vector<QColor> { dravo::shared::colorFromEightBitIndex(180) });
}

TEST_F(CreatureProtocolMessageHandlerTest, TheCreaturesOwnSignalsFireInTheOrderOfItsFields)
{
    // The creature is made first and then addressed with equal ids, because the connections below
    // hang on this very object. Differing ids would replace it, and the signals of the new one
    // would go unheard.
    const auto pCreature = m_pCreatures->createCreature(5);
    std::vector<std::string> changes;
    QObject::connect(
        pCreature.get(), &TCreature::playerKillerMarkChanged, [&] { changes.push_back("skull"); });
    QObject::connect(
        pCreature.get(), &TCreature::playerPartyFlagChanged, [&] { changes.push_back("party"); });
    QObject::connect(
        pCreature.get(), &TCreature::inspectionStateChanged, [&] { changes.push_back("inspection"); });
    QObject::connect(
        pCreature.get(), &TCreature::playerGuildFlagChanged, [&] { changes.push_back("guild"); });
    // The order of these setters has no effect, since a protobuf message doesn't remember it. The
    // handler's own sequence produces skull, party, inspection, guild.
    auto data = creature(5, 5);
    data.set_new_creature_marker(1);
    data.set_creature_value_b(2);
    data.set_party(3);
    data.set_skull(4);
    send(data);
    EXPECT_EQ(changes, (std::vector<std::string> { "skull", "party", "inspection", "guild" }));
}

TEST_F(CreatureProtocolMessageHandlerTest, LightWithoutAColourIsBlack)
{
    auto data = creature(0, 5);
    // An intensity alone is enough to give the creature a light; the colour field is left unset.
    data.set_light_intensity(3);
    send(data);
    EXPECT_EQ(m_pCreatures->getCreature(5)->getLight().intensity, 3);
    EXPECT_EQ(m_pCreatures->getCreature(5)->getLight().color, QColor(0, 0, 0));
}

// The type is the input, group and icon are the expected result. The name becomes the suffix of
// the test, so it has to be unique and made of letters, digits or underscores.
struct IconCase {
    const char *name;
    std::uint8_t type;
    std::int32_t group;
    std::uint8_t icon;
};

class CreatureIconTest : public CreatureProtocolMessageHandlerTest,
                         public testing::WithParamInterface<IconCase> { };

TEST_P(CreatureIconTest, AnElementWithBothIconsGivesTheIconOfTheCreaturesSet)
{
    auto data = creature(0, 5);
    data.set_creature_type(GetParam().type);
    data.set_icons_set(true);
    // One element carries both an ordinary icon, 12, and a special one, 5. A monster takes the
    // special icon in group 1, a player the ordinary one in group 0.
    auto *pIcon = data.add_icons();
    pIcon->set_icon(12);
    pIcon->set_special_icon(5);
    // Too large for the 16 bits of the stored value, so it wraps: 70000 - 65536 = 4464.
    pIcon->set_value(70000);
    send(data);
    EXPECT_EQ(m_pCreatures->getCreature(5)->getIcons(),
        (std::vector<dravo::creatures::TCreatureIcon> {
            { GetParam().group, GetParam().icon, static_cast<std::uint16_t>(70000) } }));
}

INSTANTIATE_TEST_SUITE_P(Types, CreatureIconTest,
    testing::Values(IconCase { "Monster", dravo::creatures::CREATURE_TYPE_MONSTER, 1, 5 },
        IconCase { "Player", dravo::creatures::CREATURE_TYPE_PLAYER, 0, 12 }),
    [](const testing::TestParamInfo<IconCase> &info) { return info.param.name; });

TEST_F(CreatureProtocolMessageHandlerTest, AnUnknownValueEndsTheMessageAndKeepsWhatWasApplied)
{
    m_pCreatures->createCreature(17);
    auto data = creature(17, 42);
    data.set_name("rat");
    // The handler applies the name before the vocation and the outfit after it, and rolls nothing
    // back. Vocation 5 therefore leaves creature 42 made and named but without an outfit, and
    // creature 17 is already forgotten.
    data.set_vocation(5);
    data.mutable_outfit()->set_look_type(ids::Citizen);
    send(data);
    EXPECT_FALSE(m_pCreatures->getCreature(17));
    const auto pFresh = m_pCreatures->getCreature(42);
    ASSERT_TRUE(pFresh);
    EXPECT_EQ(pFresh->getName(), QStringLiteral("rat"));
    EXPECT_FALSE(pFresh->getOutfitAppearanceInstance());

    auto update = creature(42, 42);
    update.set_name("sam");
    update.set_icons_set(true);
    update.add_icons()->set_icon(3);
    // Icon 3 is stored, 23 is unknown and ends the message, and so icon 4 is not reached.
    update.add_icons()->set_icon(23);
    update.add_icons()->set_icon(4);
    send(update);
    EXPECT_EQ(pFresh->getName(), QStringLiteral("sam"));
    EXPECT_EQ(pFresh->getIcons(), (std::vector<dravo::creatures::TCreatureIcon> { { 0, 3, 0 } }));
    // Neither message got as far as its closing signal, so listeners hear nothing of the changes
    // that were applied.
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(warnings.size(), 2);

    // The next message is handled as usual.
    send(creature(0, 43));
    EXPECT_EQ(m_Events, (std::vector<std::string> { "updated 43" }));
}

TEST_F(CreatureProtocolMessageHandlerTest, AMountOfTypeZeroDismountsAndKeepsTheMount)
{
    auto data = creature(0, 5);
    data.mutable_mount()->set_look_type(ids::Citizen);
    send(data);
    const auto pCreature = m_pCreatures->getCreature(5);
    const auto pMount = pCreature->getMountAppearanceInstance();
    ASSERT_TRUE(pMount);
    EXPECT_TRUE(pCreature->isMounted());

    m_Events.clear();
    auto dismount = creature(5, 5);
    // Type 0 just ends the riding. The mount signal fires for this although the appearance remains
    // the same object.
    dismount.mutable_mount()->set_look_type(0);
    send(dismount);
    EXPECT_FALSE(pCreature->isMounted());
    EXPECT_EQ(pCreature->getMountAppearanceInstance(), pMount);
    EXPECT_EQ(m_Events, (std::vector<std::string> { "mount 5", "updated 5" }));
}

TEST_F(CreatureProtocolMessageHandlerTest, ClearTargetDropsOnlyTheTargetItNames)
{
    for (std::uint32_t id : { 1U, 2U })
        m_pCreatures->createCreature(id);
    m_pCreatures->setFollowTarget(1);
    pp::GameserverMessageClearTarget clear;
    // Names creature 2 while creature 1 is followed, so the follow target stays. A clear that
    // arrives late for an earlier target can't wipe out a newer one.
    clear.set_creature_id(2);
    m_Handler.handleClearTargetMessage(clear);
    EXPECT_EQ(m_pCreatures->getFollowTarget(), 1U);
    clear.set_creature_id(1);
    m_Handler.handleClearTargetMessage(clear);
    EXPECT_EQ(m_pCreatures->getFollowTarget(), 0U);

    // The same message also ends an attack; it has no field that says which of the two targets is
    // meant.
    m_pCreatures->setAttackTarget(2);
    clear.set_creature_id(2);
    m_Handler.handleClearTargetMessage(clear);
    EXPECT_EQ(m_pCreatures->getAttackTarget(), 0U);
}

TEST_F(CreatureProtocolMessageHandlerTest, MarksOfTheServer)
{
    const auto pCreature = m_pCreatures->createCreature(5);
    pCreature->setPermanentMarkColor(Qt::yellow);
    pp::GameserverMessageCreatureMarks marks;
    marks.set_creature_id(5);
    // Kind 2 with the value 255 takes the permanent mark away. Kind 1 below reads the same 255 as
    // a colour, which is black.
    marks.set_mark_kind(2);
    marks.set_mark_value(255);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_FALSE(pCreature->hasVisibleMark());

    marks.set_mark_kind(1);
    m_Handler.handleCreatureMarksMessage(marks);
    // A mark of kind 1 lasts 1000 ms: it is still visible at 999 and gone at 1000. The clock
    // itself stands still, and the test hands in the later times.
    pCreature->updateWithTimestamp(m_Clock.now + 999);
    EXPECT_EQ(pCreature->getVisibleMarkColors(), std::vector<QColor> { QColor(0, 0, 0) });
    pCreature->updateWithTimestamp(m_Clock.now + 1000);
    EXPECT_FALSE(pCreature->hasVisibleMark());

    marks.set_creature_id(6);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(
        warnings, QStringList { QStringLiteral("handleCreatureMarksMessage: no creature with id 6 found") });
}

TEST_F(CreatureProtocolMessageHandlerTest, AMoveByIdStepsTheCreatureToItsNeighbour)
{
    const auto pCreature = placed(5, { 100, 100, 7 });
    pp::GameserverMessageMoveCreature move;
    // No from position is given: the id alone is enough to find the creature on the map.
    move.set_creature_id(5);
    move.mutable_to_position()->set_x(101);
    move.mutable_to_position()->set_y(100);
    move.mutable_to_position()->set_z(7);
    m_Handler.handleMoveCreatureMessage(move);

    // The position changes at once, while the movement is still running. The old field has already
    // lost the creature by then.
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(pCreature->isMoving());
    // Ground speed 150 at speed 220: 13 beats of 50 ms.
    EXPECT_EQ(pCreature->getMovementEndTime(), m_Clock.now + 650);
    EXPECT_TRUE(m_pMap->field({ 100, 100, 7 })->creatures().empty());
}

TEST_F(CreatureProtocolMessageHandlerTest, AMoveByPlaceStepsWhatStandsThere)
{
    const auto pCreature = placed(5, { 100, 100, 7 });
    pp::GameserverMessageMoveCreature move;
    move.mutable_from_position()->set_x(100);
    move.mutable_from_position()->set_y(100);
    move.mutable_from_position()->set_z(7);
    // Without a creature id the handler looks at the from field. Position 0 there is the ground
    // and position 1 the creature.
    move.set_stack_position(1);
    move.mutable_to_position()->set_x(101);
    move.mutable_to_position()->set_y(100);
    move.mutable_to_position()->set_z(7);
    m_Handler.handleMoveCreatureMessage(move);
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(pCreature->isMoving());
}

TEST_F(CreatureProtocolMessageHandlerTest, AMoveOfAnUnknownCreatureMovesNothing)
{
    // Creature 5 is a bystander. It shows that a failed search for creature 6 doesn't move whoever
    // happens to stand on the map.
    const auto pCreature = placed(5, { 100, 100, 7 });
    pp::GameserverMessageMoveCreature move;
    move.set_creature_id(6);
    move.mutable_to_position()->set_x(101);
    move.mutable_to_position()->set_y(100);
    move.mutable_to_position()->set_z(7);
    m_Handler.handleMoveCreatureMessage(move);
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    // Stops the test here if the list is empty, since front() needs an element.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("no creature with id 6 found")));
}

} // namespace

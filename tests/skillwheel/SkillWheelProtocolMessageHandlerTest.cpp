/*
 * Checks the translation between server messages and the wheel storage, in both directions. An
 * incoming wheel message is converted, written to the storage and followed by an action that shows
 * the wheel; a message without a usable wheel gives a different action, and a malformed one throws
 * before anything is stored. Outgoing calls emit signals whose messages the tests record and
 * inspect. The fixture and the handler share the same storages, so tests can prepare the names
 * beforehand and read the results afterwards.
 */
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "support/LogCapture.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::test::errorOf;

constexpr std::uint32_t WheelOwnerID = 0x10000001;

class SkillWheelProtocolMessageHandler : public ::testing::Test {
protected:
    // Keeps the actions themselves and not just their types, because one test also reads the value
    // an action carries.
    SkillWheelProtocolMessageHandler()
    {
        QObject::connect(&m_Handler, &TSkillWheelProtocolMessageHandler::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    }

    // A knight's wheel: the centre slot 14 full, the given gems, two of
    // them socketed.
    static pp::GameserverMessageSkillWheel knightsWheel()
    {
        // The baseline that the tests alter: each call builds a new message, so changes do not
        // leak from one case into the next. Gem 11 belongs to domain 0 and has one basic mod; gem
        // 12 belongs to domain 1 and has all three mods. Both ids are repeated in values_8, the
        // list of socketed gems.
        pp::GameserverMessageSkillWheel message;
        message.set_value_1(WheelOwnerID);
        message.set_value_2(1);
        message.set_vocation(1);
        message.set_value_4(400);
        message.set_value_5(12);
        for (int slot = 0; slot < 36; ++slot)
            message.add_grid_tile_values(slot == 14 ? 50 : 0);
        message.add_values_7(3031);
        message.add_values_7(70001);
        addGem(message, 11, 0, 3);
        addGem(message, 12, 1, 4, 5, 70);
        message.add_values_8(11);
        message.add_values_8(12);
        addGrade(*message.add_mods_10(), 3, 2);
        addGrade(*message.add_mods_11(), 70, 1);
        return message;
    }

    static pp::Gem &addGem(pp::GameserverMessageSkillWheel &message, std::uint32_t id, int domain,
        std::uint32_t basicMod1, std::optional<std::uint32_t> basicMod2 = {},
        std::optional<std::uint32_t> supremeMod = {})
    {
        // The gem lives inside the message, and the returned reference is valid only as long as
        // the message. Fields 6 and 7 are set only when a mod is given, so that an absent mod
        // differs from mod 0.
        pp::Gem &gem = *message.add_gems();
        gem.set_gem_id(id);
        gem.set_value_3(domain);
        gem.set_value_5(basicMod1);
        if (basicMod2)
            gem.set_value_6(*basicMod2);
        if (supremeMod)
            gem.set_value_7(*supremeMod);
        return gem;
    }

    static void addGrade(pp::ModWithGrade &mod, std::uint32_t id, int grade)
    {
        mod.set_mod_id(id);
        mod.set_grade(grade);
    }

    // The messages a send signal of the handler emits, as they come.
    template<typename TMessage>
    std::shared_ptr<std::vector<TMessage>> sent(
        void (TSkillWheelProtocolMessageHandler::*pSignal)(const TMessage &))
    {
        // The vector is shared between the caller and the connection, so it outlives this
        // function. Call sent() before the action under test, since earlier messages are not
        // recorded.
        auto pSent = std::make_shared<std::vector<TMessage>>();
        QObject::connect(
            &m_Handler, pSignal, [pSent](const TMessage &message) { pSent->push_back(message); });
        return pSent;
    }

    // Keeps the order of publishing, so comparing with a list checks order and number as well.
    dravo::input::TGameActionTypes actionTypes() const
    {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : m_Actions)
            types.push_back(pAction->getActionType());
        return types;
    }

    // The storages are declared before the handler because its initializer takes them.
    std::shared_ptr<TSkillWheelStorage> m_pStorage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> m_pCharacterInfo =
        std::make_shared<dravo::cyclopedia::TCharacterInfoStorage>();
    TSkillWheelProtocolMessageHandler m_Handler { m_pStorage, m_pCreatures, m_pCharacterInfo };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

TEST_F(SkillWheelProtocolMessageHandler, TheWheelOfAKnownCreatureReachesTheStorage)
{
    // The creature must be in the storage, with its name and player mark, before the message
    // arrives: the handler looks it up by the owner's id while handling the message.
    const auto pPlayer = m_pCreatures->createCreature(WheelOwnerID);
    pPlayer->setName(QStringLiteral("Mira"));
    pPlayer->setPlayerCreature();
    // A signal spy counts from its creation, so it has to exist before the message is handled.
    QSignalSpy modList(m_pStorage.get(), &TSkillWheelStorage::modListChanged);

    m_Handler.handleSkillWheelMessage(knightsWheel());

    const auto wheel = m_pStorage->getServerSkillWheel();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->vocation, WheelKnight);
    EXPECT_EQ(wheel->slotPoints[14], 50);
    // The sockets follow the domain of each gem: 11 goes to socket 0 and 12 to socket 1.
    ASSERT_TRUE(wheel->socketedGems[0] && wheel->socketedGems[1]);
    EXPECT_EQ(wheel->socketedGems[1]->supremeMod, 70);
    EXPECT_FALSE(wheel->socketedGems[2]);
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("Mira"));
    EXPECT_TRUE(m_pStorage->isLocalPlayer());
    EXPECT_EQ(m_pStorage->getChangeMode(), PointsAddedAndRemoved);
    EXPECT_EQ(m_pStorage->getRegularSkillPoints(), 400);
    EXPECT_EQ(m_pStorage->getSpecialSkillPoints(), 12);
    // Item types are cut to 16 bits: 70001 - 65536 = 4465.
    EXPECT_EQ(m_pStorage->getBonusPointItemTypes(), (std::vector<std::uint16_t> { 3031, 70001 & 0xFFFF }));
    EXPECT_EQ(m_pStorage->getGemInventory().size(), 2U);
    EXPECT_EQ(m_pStorage->getModGrades().basicModGrades, (std::map<std::int32_t, std::int32_t> { { 3, 2 } }));
    EXPECT_EQ(modList.count(), 1);
    EXPECT_FALSE(m_pStorage->getCurrentSkillWheel()) << "the dialog sets the edited wheel";
    EXPECT_EQ(
        actionTypes(), dravo::input::TGameActionTypes { dravo::input::EGameActionType::ShowSkillWheel });
}

TEST_F(SkillWheelProtocolMessageHandler, AnUnknownCharacterIsNamedByTheCyclopediaOrNotAtAll)
{
    // Neither storage knows the owner yet, so a placeholder text stands in for the name. The
    // message is still accepted.
    m_Handler.handleSkillWheelMessage(knightsWheel());
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("skill_wheel_dialog_name_dummy"));
    EXPECT_FALSE(m_pStorage->isLocalPlayer());

    dravo::cyclopedia::TCharacterInfoBaseData information;
    information.name = QStringLiteral("Tomas");
    information.isOwnCharacter = true;
    m_pCharacterInfo->setBaseInformation(information);
    // The name is looked up anew for each message. Here the character information supplies both
    // the name and the mark of an own character.
    m_Handler.handleSkillWheelMessage(knightsWheel());
    EXPECT_EQ(m_pStorage->getPlayerName(), QStringLiteral("Tomas"));
    EXPECT_TRUE(m_pStorage->isLocalPlayer());
}

TEST_F(SkillWheelProtocolMessageHandler, NoWheelMeansAction303AndAnUntouchedStorage)
{
    // The board needs exactly 36 values; none, one too few and one too many are all treated as no
    // wheel.
    for (const int slotCount : { 0, 35, 37 }) {
        pp::GameserverMessageSkillWheel message = knightsWheel();
        // The baseline holds 36 values already. Without this, the loop would append to them, and
        // 35 would end up as 71.
        message.clear_grid_tile_values();
        for (int slot = 0; slot < slotCount; ++slot)
            message.add_grid_tile_values(0);
        m_Handler.handleSkillWheelMessage(message);
    }
    pp::GameserverMessageSkillWheel noVocation = knightsWheel();
    // Vocation 0 is a regular answer and leads to the action. Values outside the known range, such
    // as 5 or -1, throw instead.
    noVocation.set_vocation(0);
    m_Handler.handleSkillWheelMessage(noVocation);
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::NoSkillWheel,
            dravo::input::EGameActionType::NoSkillWheel, dravo::input::EGameActionType::NoSkillWheel,
            dravo::input::EGameActionType::NoSkillWheel }));
    EXPECT_FALSE(m_pStorage->getServerSkillWheel());
}

TEST_F(SkillWheelProtocolMessageHandler, MalformedMessagesThrowBeforeTheStorageChanges)
{
    QSignalSpy server(m_pStorage.get(), &TSkillWheelStorage::serverSkillWheelChanged);
    QSignalSpy inventory(m_pStorage.get(), &TSkillWheelStorage::gemInventoryChanged);
    // Each entry spoils one field of a new baseline message. The last one gives the second gem the
    // unknown domain 4 while the first gem is still good, so it shows that no part of the
    // inventory is stored before all gems are converted.
    const std::function<void(pp::GameserverMessageSkillWheel &)> breaks[] {
        [](auto &message) { message.set_vocation(5); },
        [](auto &message) { message.set_vocation(-1); },
        [](auto &message) { message.set_value_2(3); },
        [](auto &message) { message.mutable_gems(1)->set_value_3(4); },
    };
    const std::string expected[] { "unhandled enum value", "unhandled enum value", "unhandled enum value",
        "unhandled enum value" };
    for (std::size_t i = 0; i < std::size(breaks); ++i) {
        pp::GameserverMessageSkillWheel message = knightsWheel();
        breaks[i](message);
        EXPECT_EQ(errorOf([&] { m_Handler.handleSkillWheelMessage(message); }), expected[i]) << i;
    }
    // The signals reveal a partial write: a storage touched before the exception would have been
    // counted here.
    EXPECT_EQ(server.count(), 0);
    EXPECT_EQ(inventory.count(), 0);
    EXPECT_TRUE(m_Actions.empty());
}

TEST_F(SkillWheelProtocolMessageHandler, SocketsTakeKnownGemsOnlyAndTheLastOfADomain)
{
    pp::GameserverMessageSkillWheel message = knightsWheel();
    // The socket list becomes 11, 12, 13, 14, 15, 99. Gem 13 shares domain 0 with 11 and replaces
    // it because it comes later. Gems 14 and 15 carry unknown mods, and id 99 is not in the
    // inventory, so these three get no socket.
    addGem(message, 13, 0, 6);
    addGem(message, 14, 2, 49);
    addGem(message, 15, 3, 1, 2, 76);
    message.add_values_8(13);
    message.add_values_8(14);
    message.add_values_8(15);
    message.add_values_8(99);
    TLogCapture log;
    m_Handler.handleSkillWheelMessage(message);
    const auto wheel = m_pStorage->getServerSkillWheel();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->socketedGems[0]->gemId, 13) << "the later gem of domain 0";
    EXPECT_FALSE(wheel->socketedGems[2]) << "basic mod 49 is unknown";
    EXPECT_FALSE(wheel->socketedGems[3]) << "supreme mod 76 is unknown";
    // Three ids are refused, but just two warnings are logged.
    EXPECT_EQ(log.warnings().size(), 2);
    EXPECT_EQ(m_pStorage->getGemInventory().size(), 5U) << "the inventory keeps every gem";
}

TEST_F(SkillWheelProtocolMessageHandler, GradesOfZeroRemoveAModAndGradesAboveThreeAreIgnored)
{
    pp::GameserverMessageSkillWheel message = knightsWheel();
    // Entries are applied in order. The baseline has given mod 3 grade 2, and grade 0 now removes
    // it again. Grade 4 and grade -1 lie outside 0 to 3 and leave the maps unchanged, while grade
    // 3 for mod 10 is stored. Two warnings are logged in all.
    addGrade(*message.add_mods_10(), 3, 0);
    addGrade(*message.add_mods_10(), 9, 4);
    addGrade(*message.add_mods_10(), 10, 3);
    addGrade(*message.add_mods_11(), 71, -1);
    TLogCapture log;
    m_Handler.handleSkillWheelMessage(message);
    const TModGrades &grades = m_pStorage->getModGrades();
    EXPECT_EQ(grades.basicModGrades, (std::map<std::int32_t, std::int32_t> { { 10, 3 } }));
    EXPECT_EQ(grades.supremeModGrades, (std::map<std::int32_t, std::int32_t> { { 70, 1 } }));
    EXPECT_EQ(log.warnings().size(), 2);
}

TEST_F(SkillWheelProtocolMessageHandler, BalancesOfTheSkillWheelKinds)
{
    QSignalSpy lesser(m_pStorage.get(), &TSkillWheelStorage::lesserFragmentsChanged);
    // The message holds two amounts, and which one counts depends on the kind, so the helper can
    // set both.
    const auto balance = [this](int kind, std::uint64_t amount, std::int32_t second = 0) {
        pp::GameserverMessageResourceBalance message;
        message.set_resource_type(kind);
        message.set_balance(amount);
        message.set_signed_balance(second);
        m_Handler.handleResourceBalanceMessage(message);
    };
    // Kind 80 takes the second amount: 7 is stored and 999 is ignored. Kinds 81 to 83 go to the
    // unrevealed gem counts 0 to 2, and 84 and 85 to the lesser and greater fragments.
    balance(80, 999, 7);
    balance(81, 1);
    balance(82, 2);
    balance(83, 3);
    balance(84, 0x100000005ULL);
    // The low 32 bits of 0x100000005 were already 5, so this repeat changes nothing and must not
    // signal again.
    balance(84, 5);
    balance(85, 6);
    // A kind that does not concern the wheel is passed over without an exception.
    balance(0, 1000);
    EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 7) << "the second amount";
    EXPECT_EQ(m_pStorage->getUnrevealedGemCount(0), 1);
    EXPECT_EQ(m_pStorage->getUnrevealedGemCount(2), 3);
    EXPECT_EQ(m_pStorage->getLesserFragments(), 5) << "the low 32 bits";
    EXPECT_EQ(lesser.count(), 1);
    EXPECT_EQ(m_pStorage->getGreaterFragments(), 6);
}

TEST_F(SkillWheelProtocolMessageHandler, ClientMessagesCarryTheirFields)
{
    // The recorders must be connected before the calls below, since signals are not kept for later
    // listeners.
    const auto apply = sent(&TSkillWheelProtocolMessageHandler::sendApplySkillWheel);
    const auto atelier = sent(&TSkillWheelProtocolMessageHandler::sendGemAtelierAction);
    const auto cyclopedia = sent(&TSkillWheelProtocolMessageHandler::sendRequestSkillWheelViaCyclopedia);

    TSkillWheelData wheel;
    wheel.slotPoints[14] = 50;
    // All 36 slot values are sent, including zeros. The gem fields stay unset for empty sockets,
    // which the has_ checks tell apart from a gem id of 0.
    m_Handler.applySkillWheel(wheel);
    gems::TInventoryGem gem;
    gem.gemId = 77;
    // Fields value_2 to value_5 stand for sockets 0 to 3, so the gem in socket 2 must appear in
    // value_4.
    gem.domainAffinity = 2;
    wheel.socketedGems[2] = gem;
    m_Handler.applySkillWheel(wheel);
    ASSERT_EQ(apply->size(), 2U);
    const auto &plain = apply->at(0);
    EXPECT_EQ(plain.values_1_size(), 36);
    EXPECT_EQ(plain.values_1(14), 50U);
    EXPECT_FALSE(plain.has_value_2() || plain.has_value_3() || plain.has_value_4() || plain.has_value_5());
    const auto &withGem = apply->at(1);
    EXPECT_TRUE(withGem.has_value_4());
    EXPECT_EQ(withGem.value_4(), 77U);

    // Each action fills its own alternative of the message: dismantling value_2, revealing
    // value_3, enhancing the mod_enhance part. The action number is present even when it is 0,
    // hence the has_action check below.
    m_Handler.sendGemAtelierDismantle(0);
    m_Handler.sendGemAtelierReveal(2);
    m_Handler.sendGemAtelierEnhanceMod(true, 33);
    // Valid reveal values run from 0 to 2, like the three unrevealed gem counts. The exception
    // comes before the signal, so three messages are recorded and not four.
    EXPECT_EQ(errorOf([this] { m_Handler.sendGemAtelierReveal(3); }), "unhandled enum value");
    ASSERT_EQ(atelier->size(), 3U);
    const auto &dismantle = atelier->at(0);
    EXPECT_TRUE(dismantle.has_action());
    EXPECT_EQ(dismantle.action(), 0);
    EXPECT_EQ(dismantle.data_case(), pp::GameclientMessageGemAtelier::kValue2);
    EXPECT_EQ(atelier->at(1).value_3(), 2);
    const auto &enhance = atelier->at(2);
    EXPECT_EQ(enhance.action(), 4);
    EXPECT_TRUE(enhance.mod_enhance().flag_1());
    EXPECT_EQ(enhance.mod_enhance().value_2(), 33U);

    m_Handler.requestSkillWheelViaCyclopedia(WheelOwnerID);
    ASSERT_EQ(cyclopedia->size(), 1U);
    const auto &request = cyclopedia->at(0);
    EXPECT_EQ(request.character_id(), WheelOwnerID);
    EXPECT_EQ(request.type(), 11);
    // The last two fields must be left out altogether, not sent as zero.
    EXPECT_FALSE(request.has_value_3() || request.has_value_4());
}

TEST_F(SkillWheelProtocolMessageHandler, ARevealedGemIsSelectedInTheAtelier)
{
    pp::GameserverMessageGemAtelierGemRevealed message;
    // The id has a bit above the low 16: 0x10017 & 0xFFFF = 0x17, the value the action must carry.
    message.set_gem_id(0x10017);
    m_Handler.handleGemAtelierGemRevealedMessage(message);
    ASSERT_EQ(m_Actions.size(), 1U);
    // The cast yields null if another kind of action was published; the assertion below stops the
    // test before the pointer is used.
    const auto pSelect =
        std::dynamic_pointer_cast<dravo::input::gameactions::TSelectAtelierGemGameAction>(m_Actions[0]);
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getValue(), 0x17);
}

} // namespace
} // namespace skillwheel

/*
 * Translates between the skill wheel's values and the protocol messages. Outgoing calls fill a
 * message and emit it as a signal. The main incoming message carries a whole wheel:
 * handleSkillWheelMessage turns it into wheel, gem inventory and mod grades, passes them to the
 * storage and then publishes the action that shows the wheel. Resource balances update single
 * counters in the storage, and a revealed gem is passed on as a select action. Numbers off the
 * wire are narrowed or checked on the way in, as later code uses many of them as indices.
 */
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"
#include "shared/valuetypes/EVocation.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/values/SkillWheelAccess.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace skillwheel {

namespace pp = dravo::protobuf::protocol;

namespace {

// The kind of character information that names a skill wheel.
constexpr int CyclopediaSkillWheelInformation = 11;

// These numbers go into the message's action field as they are, so they must not be renumbered.
enum EGemAtelierAction : std::int32_t {
    Dismantle = 0,
    Reveal = 1,
    SwitchDomain = 2,
    ToggleLock = 3,
    EnhanceMod = 4,
};

// Ids and mods arrive as 32 bits; a value beyond 31 bits stays an unknown one.
std::int32_t narrowedFromWire(std::uint32_t value)
{
    // 4294967295 becomes 2147483647; a plain cast would give -1, which would pass the upper-bound
    // tests in hasKnownMods.
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(value, std::numeric_limits<std::int32_t>::max()));
}

gems::TInventoryGem inventoryGemOf(const pp::Gem &message)
{
    gems::TInventoryGem gem;
    gem.gemId = static_cast<std::uint16_t>(message.gem_id());
    gem.isLocked = message.flag_2();
    gem.domainAffinity = dravo::shared::checkedEnum(message.value_3(), 0, DomainCount - 1);
    gem.basicMod1 = narrowedFromWire(message.value_5());
    // 0 is a mod id too, so the flag and not the value tells whether the gem has a second basic
    // mod. The same holds for the supreme mod below.
    gem.hasBasicMod2 = message.has_value_6();
    gem.basicMod2 = gem.hasBasicMod2 ? narrowedFromWire(message.value_6()) : 0;
    gem.hasSupremeMod = message.has_value_7();
    gem.supremeMod = gem.hasSupremeMod ? narrowedFromWire(message.value_7()) : 0;
    return gem;
}

// Whether every mod of the gem is one the wheel can evaluate and describe.
bool hasKnownMods(const gems::TInventoryGem &gem)
{
    // Upper bounds are enough here, as narrowedFromWire gives no negative ids. The value of an
    // absent mod is not looked at.
    return gem.basicMod1 < BasicModCount && (!gem.hasBasicMod2 || gem.basicMod2 < BasicModCount) &&
        (!gem.hasSupremeMod || gem.supremeMod < SupremeModCount);
}

// Builds the grades by mod id, leaving out mods at grade 0. For an id that comes twice, the later
// valid entry wins.
template<typename Mods>
std::map<std::int32_t, std::int32_t> gradesOf(const Mods &mods, const char *kind)
{
    std::map<std::int32_t, std::int32_t> grades;
    for (const pp::ModWithGrade &mod : mods) {
        const std::int32_t id = narrowedFromWire(mod.mod_id());
        // Grade 0 is stored as no entry: an id sent with 2 and then with 0 ends up absent.
        if (mod.grade() == 0) {
            grades.erase(id);
        } else if (mod.grade() < 0 || mod.grade() >= ModGradeCount) {
            // The bad entry is skipped and an earlier valid grade of the same mod stays.
            qWarning().nospace() << "Skill wheel: ignored grade " << mod.grade() << " of " << kind << " mod "
                                 << id;
        } else {
            grades[id] = mod.grade();
        }
    }
    return grades;
}

} // namespace

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
    std::shared_ptr<dravo::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> pCharacterInfoStorage)
    : m_pSkillWheelStorage(std::move(pSkillWheelStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
{
}

// Sends only; the wheel comes back later through handleSkillWheelMessage.
void TSkillWheelProtocolMessageHandler::requestSkillWheel(std::uint32_t creatureId)
{
    pp::GameclientMessageRequestSkillWheel message;
    message.set_value_1(creatureId);
    emit sendRequestSkillWheel(message);
}

void TSkillWheelProtocolMessageHandler::applySkillWheel(const TSkillWheelData &wheel)
{
    pp::GameclientMessageApplySkillWheel message;
    // The points go out by position, so all 36 are added in slot order, zeros included.
    for (const std::int32_t points : wheel.slotPoints)
        message.add_values_1(static_cast<std::uint32_t>(points));
    using TSetter = void (pp::GameclientMessageApplySkillWheel::*)(std::uint32_t);
    // Each vessel has its own field, domain 0 value_2 up to domain 3 value_5; the table lets the
    // loop choose the setter by domain.
    static constexpr TSetter socketSetters[DomainCount] { &pp::GameclientMessageApplySkillWheel::set_value_2,
        &pp::GameclientMessageApplySkillWheel::set_value_3,
        &pp::GameclientMessageApplySkillWheel::set_value_4,
        &pp::GameclientMessageApplySkillWheel::set_value_5 };
    for (std::size_t domain = 0; domain < DomainCount; ++domain) {
        // An empty vessel leaves its field unset. Only the gem's id travels, not its mods; a gem
        // read from an export code has its domain's number there instead of an inventory id.
        if (const auto &gem = wheel.socketedGems[domain])
            (message.*socketSetters[domain])(gem->gemId);
    }
    emit sendApplySkillWheel(message);
}

// Asks for the same kind of wheel as one page of the cyclopedia's character information, using a
// different message.
void TSkillWheelProtocolMessageHandler::requestSkillWheelViaCyclopedia(std::uint32_t creatureId)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(creatureId);
    message.set_type(CyclopediaSkillWheelInformation);
    emit sendRequestSkillWheelViaCyclopedia(message);
}

void TSkillWheelProtocolMessageHandler::sendGemAtelierDismantle(std::uint16_t gemId)
{
    sendGemAtelierGemAction(Dismantle, gemId);
}

void TSkillWheelProtocolMessageHandler::sendGemAtelierReveal(std::int32_t gemQuality)
{
    // 0 lesser, 1 regular, 2 greater.
    const std::int32_t quality = dravo::shared::checkedEnum(gemQuality, 0, 2);
    pp::GameclientMessageGemAtelier message;
    message.set_action(Reveal);
    // The quality has a field of its own; value_2, which holds the gem id for the other gem
    // actions, stays unset.
    message.set_value_3(quality);
    emit sendGemAtelierAction(message);
}

void TSkillWheelProtocolMessageHandler::sendGemAtelierSwitchDomain(std::uint16_t gemId)
{
    sendGemAtelierGemAction(SwitchDomain, gemId);
}

void TSkillWheelProtocolMessageHandler::sendGemAtelierToggleLock(std::uint16_t gemId)
{
    sendGemAtelierGemAction(ToggleLock, gemId);
}

void TSkillWheelProtocolMessageHandler::sendGemAtelierEnhanceMod(bool isBasicMod, std::uint32_t modId)
{
    pp::GameclientMessageGemAtelier message;
    message.set_action(EnhanceMod);
    // Basic and supreme mods are numbered separately, so the id needs this flag to be unambiguous.
    message.mutable_mod_enhance()->set_flag_1(isBasicMod);
    message.mutable_mod_enhance()->set_value_2(modId);
    emit sendGemAtelierAction(message);
}

void TSkillWheelProtocolMessageHandler::handleSkillWheelMessage(
    const pp::GameserverMessageSkillWheel &message)
{
    // A character without a wheel gets no slots, or no vocation.
    if (message.grid_tile_values_size() != SlotCount ||
        message.vocation() == ::shared::vocationByte(::shared::EVocation::None)) {
        // Leaves before the storage is touched, so it keeps what it held.
        publishSimpleGameAction(dravo::input::EGameActionType::NoSkillWheel);
        return;
    }
    const auto vocation =
        dravo::shared::checkedEnum(message.vocation(), ::shared::EVocation::None, ::shared::EVocation::Druid);
    const std::int32_t changeMode =
        dravo::shared::checkedEnum(message.value_2(), NothingChangeable, PointsAddedOnly);

    TSkillWheelData wheel;
    // The wheel counts its vocations from 0 to 3, as the grid tables expect, and not as the
    // message does.
    wheel.vocation = TransformCreatureToSkillWheelVocation(::shared::vocationByte(vocation));
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        wheel.slotPoints[slot] = narrowedFromWire(message.grid_tile_values(static_cast<int>(slot)));

    std::vector<std::uint16_t> bonusPointItemTypes;
    for (const std::uint32_t typeId : message.values_7())
        bonusPointItemTypes.push_back(static_cast<std::uint16_t>(typeId));

    // The name is looked for in order: the creature, if it is known, then the character
    // information if that has a name. Otherwise this placeholder stays and the wheel is not taken
    // for the player's own.
    QString playerName = qtTrId("skill_wheel_dialog_name_dummy");
    bool isLocalPlayer = false;
    if (const auto pCreature =
            m_pCreatureStorage ? m_pCreatureStorage->getCreature(message.value_1()) : nullptr) {
        playerName = pCreature->getName();
        isLocalPlayer = pCreature->isPlayerCreature();
    } else if (m_pCharacterInfoStorage) {
        const auto information = m_pCharacterInfoStorage->getBaseInformation();
        if (!information.name.isEmpty()) {
            playerName = information.name;
            isLocalPlayer = information.isOwnCharacter;
        }
    }

    std::vector<gems::TInventoryGem> inventory;
    inventory.reserve(static_cast<std::size_t>(message.gems_size()));
    // The inventory takes every gem, even those with unknown mods; these are kept out of the
    // vessels only.
    for (const pp::Gem &gem : message.gems())
        inventory.push_back(inventoryGemOf(gem));

    for (const std::uint32_t socketedId : message.values_8()) {
        // Cut to 16 bits just like the ids in inventoryGemOf, so that the two can be compared.
        const auto gemId = static_cast<std::uint16_t>(socketedId);
        const auto found = std::find_if(inventory.begin(), inventory.end(),
            [gemId](const gems::TInventoryGem &gem) { return gem.gemId == gemId; });
        // An id without a gem in the inventory is passed over and its vessel stays empty.
        if (found == inventory.end())
            continue;
        // A socketed gem takes part in the evaluation, where for example getSupremeModKind throws
        // for an id outside 0 to 75.
        if (!hasKnownMods(*found)) {
            qWarning().nospace() << "Skill wheel: gem " << gemId << " with unknown mods " << found->basicMod1
                                 << ", " << found->basicMod2 << ", " << found->supremeMod
                                 << " left out of its vessel";
            continue;
        }
        // The vessel follows from the gem's own domain, not from the position of its id in the
        // message.
        socketGem(wheel.socketedGems, *found);
    }

    TModGrades grades { gradesOf(message.mods_10(), "basic"), gradesOf(message.mods_11(), "supreme") };

    m_pSkillWheelStorage->setServerSkillWheel(changeMode, playerName, isLocalPlayer,
        narrowedFromWire(message.value_4()), narrowedFromWire(message.value_5()),
        std::move(bonusPointItemTypes), wheel);
    // Moved away only now, as the loop above still searches the inventory.
    m_pSkillWheelStorage->setGemInventory(std::move(inventory));
    m_pSkillWheelStorage->setModGrades(std::move(grades));
    // Runs once the new inventory and grades are both in the storage.
    m_pSkillWheelStorage->rebuildModList();
    // Published last, so that whoever reacts by reading the storage finds the new wheel complete.
    publishSimpleGameAction(dravo::input::EGameActionType::ShowSkillWheel);
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &message)
{
    // The balance is kept in its low 32 bits.
    const auto amount = static_cast<std::int32_t>(static_cast<std::uint32_t>(message.balance()));
    const int kind = message.resource_type();
    // Skill points are taken from the signed field and do not use the amount above. For gems,
    // subtracting the lesser kind gives the quality, so lesser gems count as 0. Kinds not named
    // here are ignored.
    if (kind == dravo::shared::ResourceUnspentSkillPoints)
        m_pSkillWheelStorage->setUnspentSkillPoints(message.signed_balance());
    else if (kind >= dravo::shared::ResourceLesserGems && kind <= dravo::shared::ResourceGreaterGems)
        m_pSkillWheelStorage->setUnrevealedGemCount(kind - dravo::shared::ResourceLesserGems, amount);
    else if (kind == dravo::shared::ResourceLesserFragments)
        m_pSkillWheelStorage->setLesserFragments(amount);
    else if (kind == dravo::shared::ResourceGreaterFragments)
        m_pSkillWheelStorage->setGreaterFragments(amount);
}

void TSkillWheelProtocolMessageHandler::handleGemAtelierGemRevealedMessage(
    const pp::GameserverMessageGemAtelierGemRevealed &message)
{
    // Only asks for the gem to be selected; the inventory is not changed here.
    emit publishGameAction(std::make_shared<dravo::input::gameactions::TSelectAtelierGemGameAction>(
        static_cast<std::uint16_t>(message.gem_id())));
}

// Common to dismantling, switching the domain and toggling the lock, which differ only in the
// action number.
void TSkillWheelProtocolMessageHandler::sendGemAtelierGemAction(std::int32_t action, std::uint16_t gemId)
{
    pp::GameclientMessageGemAtelier message;
    message.set_action(action);
    message.set_value_2(gemId);
    emit sendGemAtelierAction(message);
}

void TSkillWheelProtocolMessageHandler::publishSimpleGameAction(dravo::input::EGameActionType actionType)
{
    emit publishGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(actionType));
}

} // namespace skillwheel

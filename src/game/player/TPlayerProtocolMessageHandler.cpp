/*
 * Applies server messages to the client's state of the own character and sends the character's
 * movement requests. Incoming values are converted first: modes and types are checked against
 * their range, counts and amounts are held to what the target can store. They then go into the
 * player data, the cooldown storage or the outfit dialog storage, and where a dialog or another
 * component has to react, a signal or a game action follows after the data is in place. Movement
 * runs the other way: the functions only emit requests, and the outcome comes back as messages
 * such as snap back or stop. An optional movement intent handler, when set, takes over those two.
 */
#include "game/player/TPlayerProtocolMessageHandler.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/blessings/TBlessingDialogData.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/IPlayerMovementIntentHandler.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/CreatureMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/MapMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"
#include "shared/valuetypes/EVocation.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace pp = dravo::protobuf::protocol;

namespace {

// The highest element accepted, so together with 0 there are twelve.
constexpr std::int32_t HighestMagicBoostElement = 11;
// The highest index a podium colour may have; paletteIndex lowers greater ones to it.
constexpr std::uint32_t HighestColorIndex = 133;

// Selects which fields of the passive ability message are meaningful: the cooldown times or the
// counter values.
enum EPassiveAbilityDataKind : std::uint8_t {
    PassiveAbilityCooldown = 0,
    PassiveAbilityCounter = 1,
};

// Counts and amounts from the wire are held within what their member takes;
// a value beyond it stays the largest one, never wraps.
template<typename TTarget, typename TSource>
TTarget bounded(TSource value)
{
    // The comparison is made in 64 bits, before the narrowing cast: 300 for a std::uint8_t gives
    // 255, 70000 for a std::uint16_t gives 65535. The source has to be unsigned, since a negative
    // number would turn into a huge one and end as the maximum.
    return static_cast<TTarget>(std::min<std::uint64_t>(value, std::numeric_limits<TTarget>::max()));
}

std::int32_t checkedCombatMode(std::int32_t mode)
{
    return shared::checkedEnum(mode, 1, 3);
}

std::int32_t checkedPvPMode(std::int32_t mode)
{
    return shared::checkedEnum(mode, 0, 3);
}

std::int32_t checkedOutfitType(std::int32_t type)
{
    // The range check rests on the order of the outfit types: owned has to stay the lowest and the
    // unavailable token outfit the highest, with no unused number between them.
    return shared::checkedEnum<std::int32_t>(type, OutfitTypeOwned, OutfitTypeUnavailableTokenOutfit);
}

// The message's dialog modes 0 to 4 are the dialog's; its 5 opens the
// show-off socket configuration.
std::int32_t dialogModeOf(std::int32_t messageMode)
{
    // Called for the check alone; the translation has to work on the message's number, because the
    // dialog has its own number for the socket mode.
    shared::checkedEnum(messageMode, 0, 5);
    return messageMode == 5 ? TSelectOutfitDialogData::ConfigureShowOffSocket : messageMode;
}

// The values are placed by position, so the order head, body, legs, feet has to follow the members
// of TOutfitColors.
TOutfitColors colorsOf(const pp::OutfitColor &colors)
{
    return { static_cast<std::uint8_t>(colors.head()), static_cast<std::uint8_t>(colors.body()),
        static_cast<std::uint8_t>(colors.legs()), static_cast<std::uint8_t>(colors.feet()) };
}

// Holds an index to the palette: 200 becomes 133, while 40 stays 40.
std::uint8_t paletteIndex(std::uint32_t index)
{
    return static_cast<std::uint8_t>(std::min(index, HighestColorIndex));
}

// Takes over only the fields the message really contains; the others keep the defaults of
// TPodiumOutfit. A field that is present with 0 is therefore different from one that is absent.
TPodiumOutfit podiumOutfitOf(const pp::Outfit &outfit)
{
    TPodiumOutfit result;
    if (outfit.has_look_type())
        result.outfitId = static_cast<std::uint16_t>(outfit.look_type());
    // Without a colour part protobuf returns its default instance, in which no field is set, so
    // the four tests below simply fail.
    const pp::OutfitColor &colors = outfit.colors();
    if (colors.has_head())
        result.colors.head = paletteIndex(colors.head());
    if (colors.has_body())
        result.colors.torso = paletteIndex(colors.body());
    if (colors.has_legs())
        result.colors.legs = paletteIndex(colors.legs());
    if (colors.has_feet())
        result.colors.detail = paletteIndex(colors.feet());
    // Bit 1 is the first add-on and bit 2 the second; 3 switches both on.
    if (outfit.has_addons()) {
        result.firstAddOn = (outfit.addons() & 1) != 0;
        result.secondAddOn = (outfit.addons() & 2) != 0;
    }
    // Has to come after the look type, since both write outfitId and the object wins: look type
    // 100 with object 2000 gives an object outfit with id 2000.
    if (outfit.has_object_look_type()) {
        result.isObjectOutfit = true;
        result.outfitId = static_cast<std::uint16_t>(outfit.object_look_type());
    }
    return result;
}

// The standard look of a race from the static monster data: its object when
// it has one, else its outfit.
TPodiumOutfit standardLookOf(std::uint16_t race)
{
    const cyclopedia::TStaticMonster monster = cyclopedia::findMonsterRaceById(race);
    TPodiumOutfit look;
    // An object type of 0 means that the race has none and is shown by its outfit.
    look.isObjectOutfit = monster.m_ObjectTypeID != 0;
    look.outfitId = look.isObjectOutfit ? monster.m_ObjectTypeID : monster.m_LookType;
    const appearances::TOutfitConfiguration &configuration = monster.m_OutfitConfiguration;
    // The static data and the podium use the same order here: head, torso, legs, detail.
    look.colors = { configuration.m_HeadColor, configuration.m_TorsoColor, configuration.m_LegsColor,
        configuration.m_DetailColor };
    look.firstAddOn = configuration.m_HasFirstAddOn != 0;
    look.secondAddOn = configuration.m_HasSecondAddOn != 0;
    return look;
}

// The socket fields in the form both dialogs need. For a show-off socket the flags concern the
// socket and the outfit, for a creature podium the podium and the boss.
struct TSocketFields {
    worldmap::TWorldMapCoordinate position;
    std::uint8_t stackPosition;
    std::uint16_t objectTypeId;
    bool showSocket;
    bool showOutfit;
    std::uint8_t lookDirection;
};

// Counterpart of setTarget in the action handler: value_2 is the stack position and value_3 the
// object type. The mode is the look direction.
TSocketFields socketFieldsOf(const pp::ShowOffSocketConfiguration &configuration)
{
    const pp::ShowOffSocketTarget &target = configuration.target();
    return { worldmap::TWorldMapCoordinate(static_cast<std::int32_t>(target.position().x()),
                 static_cast<std::int32_t>(target.position().y()),
                 static_cast<std::int32_t>(target.position().z())),
        static_cast<std::uint8_t>(target.value_2()), static_cast<std::uint16_t>(target.value_3()),
        configuration.flag_2(), configuration.flag_3(), static_cast<std::uint8_t>(configuration.mode()) };
}

// These skills have neither loyalty nor progress. The base value stands in for the loyalty value
// and the progress is 0: 12.5 with a base of 10 becomes 12.5, 10, 10, 0.
TPlayerSkillValue percentSkillOf(const pp::PercentSkillInfo &skill)
{
    return { skill.value(), skill.base_value(), skill.base_value(), 0.0 };
}

// The step codes of the path message: 1 east, then counter-clockwise.
std::int32_t pathStepCode(creatures::ECreatureMoveDirection direction)
{
    using namespace creatures;
    // Mapped one by one, so the protocol's codes do not depend on how the direction enumeration is
    // numbered.
    switch (direction) {
    case MOVE_NORTH:
        return 3;
    case MOVE_NORTH_EAST:
        return 2;
    case MOVE_EAST:
        return 1;
    case MOVE_SOUTH_EAST:
        return 8;
    case MOVE_SOUTH:
        return 7;
    case MOVE_SOUTH_WEST:
        return 6;
    case MOVE_WEST:
        return 5;
    case MOVE_NORTH_WEST:
        return 4;
    default:
        // Leaves goPath before its emit, so a path with an invalid direction is not sent, not even
        // in part.
        throw std::invalid_argument("Invalid direction");
    }
}

// The built-in hotkey set of a vocation by its number; empty for none.
QString vocationHotkeySetName(std::int64_t vocation)
{
    // Ordered by vocation number less one: vocation 3 reads index 2, Sorcerer. The strings are
    // built once and shared by later calls.
    static const QString HotkeySetNames[] = { QStringLiteral("Knight"), QStringLiteral("Paladin"),
        QStringLiteral("Sorcerer"), QStringLiteral("Druid") };
    // Tested before the array is touched. The wide parameter takes a vocation as well as a preset
    // number, so a large preset is refused here and does not wrap into the valid range.
    if (vocation < 1 || vocation > 4)
        return QString();
    return HotkeySetNames[vocation - 1];
}

} // namespace

TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage,
    std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService, bool inspectPlayerAllowAll)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClockService(std::move(pClockService))
    , m_InspectPlayerAllowAll(inspectPlayerAllowAll)
{
    // Queued connections can only pass types the meta-object system knows by name, and the name
    // has to be spelled as in the signal's signature.
    qRegisterMetaType<std::uint32_t>("std::uint32_t");
    qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>(
        "std::shared_ptr<dravo::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(
    const pp::GameserverMessagePlayerDataBasic &message)
{
    // The range is checked on the message's number before it is turned into the byte the player
    // data stores.
    const std::uint8_t vocation = ::shared::vocationByte(
        shared::checkedEnum(message.vocation(), ::shared::EVocation::None, ::shared::EVocation::Druid));
    // Has to be found out before setVocation overwrites the old value.
    const bool vocationIsNew = m_pPlayerData->getVocation() != vocation;
    m_pPlayerData->setVocation(vocation);
    m_pPlayerData->setPromoted(message.vocation_above_9());
    m_pPlayerData->setRewardWallAndPreyAccessible(message.flag_4());
    m_pPlayerData->setShowManaShield(message.flag_7());
    // The message brings the full list, so the old one goes first; otherwise spells no longer
    // known would remain. Clearing always notifies, which also announces the vocation that
    // setVocation stored silently.
    m_pPlayerData->clearKnownSpells();
    for (const std::uint32_t spellId : message.id_list())
        m_pPlayerData->addKnownSpell(static_cast<std::uint16_t>(spellId));
    // Each character keeps its action bars in a hotkey set of its own name;
    // one entering for the first time gets one filled as its vocation's.
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    const QString startingSetName = vocationHotkeySetName(vocation);
    // A repeated message with the same vocation must not switch again, as it would undo a set the
    // player chose meanwhile. Nothing is published without a creature to take the name from or for
    // a vocation that has no built-in set.
    if (vocationIsNew && pPlayer && !startingSetName.isEmpty())
        emit publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(
            pPlayer->getName(), false, startingSetName));
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const pp::GameserverMessagePlayerDataCurrent &message)
{
    TPlayerData &data = *m_pPlayerData;
    // The current value goes before the maximum, because setCurrentHitpoints remembers the
    // percentage from before the call. With the maximum first, going from 100 of 100 to 150 of 200
    // would be remembered as 50 percent instead of 100.
    data.setCurrentHitpoints(bounded<std::int32_t>(message.hitpoints()));
    data.setMaxHitpoints(bounded<std::int32_t>(message.max_hitpoints()));
    data.setCapacity(bounded<std::int32_t>(message.capacity()));
    data.setExperience(message.experience());
    data.setLevel(bounded<std::uint16_t>(message.level()));
    // Held to 100 rather than to the range of the byte, since it is a percentage.
    data.setLevelPercent(static_cast<std::uint8_t>(std::min<std::uint32_t>(message.value_6(), 100)));
    // The server sends the factors in hundredths. Dividing by 100.0 keeps the fraction: 150
    // becomes 1.5, where an integer division would give 1.
    data.setExperienceGainFactors(message.value_7() / 100.0, message.value_8() / 100.0,
        message.value_9() / 100.0, message.value_10() / 100.0);
    data.setCurrentMana(bounded<std::int32_t>(message.mana()));
    data.setMaxMana(bounded<std::int32_t>(message.max_mana()));
    data.setSoulpoints(bounded<std::uint8_t>(message.soulpoints()));
    // Only the base speed is part of this message; the current speed comes with the creature speed
    // message.
    data.setBaseSpeed(bounded<std::uint16_t>(message.value_15()));
    data.setStamina(message.value_14());
    data.setRegenerationTime(message.value_16());
    data.setOfflineTrainingTime(message.value_17());
    data.setStoreExperienceBoostTime(message.value_18());
    data.setStoreExperienceBoostPurchasable(message.flag_19());
    data.setCurrentManaShield(bounded<std::int32_t>(message.value_20()));
    data.setMaxManaShield(bounded<std::int32_t>(message.value_21()));
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const pp::GameserverMessagePlayerState &message)
{
    // The message holds all states in force, so the new list replaces the old one and an empty
    // message ends every state.
    m_pPlayerData->setPlayerStates(
        std::vector<std::int32_t>(message.states().begin(), message.states().end()));
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(
    const pp::GameserverMessageCreatureSpeed &message)
{
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    // The message can concern any creature, and only the own one matters for the player data. The
    // null test has to stand first, as the id is read from the creature.
    if (!pPlayer || pPlayer->getID() != message.creature().creature_id())
        return;
    // Stored in one call, so current and base speed change together.
    m_pPlayerData->setSpeedAndBaseSpeed(
        bounded<std::uint16_t>(message.creature().speed()), bounded<std::uint16_t>(message.first_speed()));
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const pp::GameserverMessageSnapBack &message)
{
    const auto lookDirection = static_cast<std::uint8_t>(message.direction());
    // With a movement handler set, the whole reaction is left to it, direction included. Resetting
    // the creature here as well would have two places act on one message, hence the return.
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->onSnapBack(lookDirection);
        return;
    }
    // Without a movement handler the creature is corrected directly: the movement in progress is
    // dropped and it is turned to the server's direction. Before it exists there is nothing to
    // correct.
    if (const auto pPlayer = m_pCreatureStorage->getPlayerCreature()) {
        pPlayer->resetMovement();
        pPlayer->setLookDirection(lookDirection);
    }
}

void TPlayerProtocolMessageHandler::handleStopMessage(const pp::GameserverMessageStop &)
{
    // The same choice as for a snap back, but a stop carries no direction, so the character keeps
    // the one it has.
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->clearTarget();
        return;
    }
    if (const auto pPlayer = m_pCreatureStorage->getPlayerCreature())
        pPlayer->resetMovement();
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const pp::GameserverMessageSetTactics &message)
{
    // Both modes are checked before the first setter runs, so that the four tactics are written as
    // one group from checked values.
    const std::int32_t combatMode = checkedCombatMode(message.combat_mode());
    const std::int32_t pvpMode = checkedPvPMode(message.pvp_mode());
    m_pPlayerData->setCombatMode(combatMode);
    m_pPlayerData->setChaseMode(message.chase_mode() ? 1 : 0);
    m_pPlayerData->setSecureMode(message.secure_mode() ? 1 : 0);
    m_pPlayerData->setPvPMode(pvpMode);
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const pp::GameserverMessageWorldEntered &)
{
    // Tells the server the inspection setting given to the constructor each time a world is
    // entered. The action handler turns the action into an inspect message. It is published before
    // worldEntered, so it precedes whatever that signal sets off.
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(m_InspectPlayerAllowAll
            ? input::EGameActionType::AllowEveryoneToInspect
            : input::EGameActionType::DisallowEveryoneToInspect));
    emit worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const pp::GameserverMessageOutfit &message)
{
    // Stored before the signal, which carries no data: whoever opens the dialog fetches it from
    // the storage. Each message creates a new object, so a dialog that still holds the previous
    // one does not see it change.
    m_pOutfitDialogStorage->m_pSelectOutfitDialogData = makeSelectOutfitDialogData(message);
    emit showSelectOutfitDialog();
}

void TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage(
    const pp::GameserverMessageConfigureCreaturePodium &message)
{
    // The same order as for the outfit dialog: the data has to be in the storage when the signal
    // arrives.
    m_pOutfitDialogStorage->m_pConfigureCreaturePodiumData = makeConfigureCreaturePodiumData(message);
    emit showConfigureCreaturePodiumDialog();
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(
    const pp::GameserverMessagePlayerSkills &message)
{
    applyPlayerSkills(message);
}

// Writes the skills in three groups: those with progress, those that are percentages, and the
// augment values with the setters only this class may call. The capacities and magic boosts of the
// same message follow.
void TPlayerProtocolMessageHandler::applyPlayerSkills(const pp::GameserverMessagePlayerSkills &message)
{
    TPlayerData &data = *m_pPlayerData;
    // The pairs hold references into the message and copy nothing; they are used up before this
    // call returns. The table is what ties each wire field to its skill id.
    const std::pair<const pp::SkillInfo &, std::int32_t> skills[] = {
        { message.skill_1(), SKILL_MAGIC_LEVEL }, { message.skill_2(), SKILL_FIST_FIGHTING },
        { message.skill_3(), SKILL_CLUB_FIGHTING }, { message.skill_4(), SKILL_SWORD_FIGHTING },
        { message.skill_5(), SKILL_AXE_FIGHTING }, { message.skill_6(), SKILL_DISTANCE_FIGHTING },
        { message.skill_7(), SKILL_SHIELDING }, { message.skill_8(), SKILL_FISHING }
    };
    for (const auto &[skill, id] : skills) {
        // The progress is shown as a bar; the server's percentage is held to it.
        data.setSkill(id, skill.value(), skill.base_value(), skill.loyalty_value(),
            std::clamp<double>(skill.percent(), 0.0, 100.0));
    }
    // The wire numbers are not consecutive, jumping from 10 to 12 and 14, so a new entry has to
    // name its field and cannot be counted on from the last.
    const std::pair<const pp::PercentSkillInfo &, std::int32_t> percentSkills[] = {
        { message.percent_skill_9(), SKILL_CRITICAL_HIT_CHANCE },
        { message.percent_skill_10(), SKILL_CRITICAL_EXTRA_DAMAGE },
        { message.percent_skill_12(), SKILL_LIFE_LEECH }, { message.percent_skill_14(), SKILL_MANA_LEECH }
    };
    for (const auto &[skill, id] : percentSkills) {
        const TPlayerSkillValue value = percentSkillOf(skill);
        data.setSkill(id, value.value, value.baseValue, value.loyaltyValue, value.progressPercent);
    }
    // Not part of the skill map, hence a setter each in place of setSkill.
    data.setOnslaught(percentSkillOf(message.percent_skill_16()));
    data.setRuse(percentSkillOf(message.percent_skill_17()));
    data.setMomentum(percentSkillOf(message.percent_skill_18()));
    data.setTranscendence(percentSkillOf(message.percent_skill_19()));
    // The field pair_15 holds the total capacity as its value and the base capacity as its base
    // value.
    data.setTotalCapacity(bounded<std::int32_t>(message.pair_15().value()));
    data.setBaseCapacity(bounded<std::int32_t>(message.pair_15().base_value()));

    // Built completely before it is stored, so readers never see a half-filled list. It starts
    // empty, which means that a message without boosts removes the old ones.
    std::vector<TMagicSkillBoost> boosts;
    for (const pp::CharacterInfoMagicSkillBoost &boost : message.magic_skill_boosts()) {
        boosts.push_back(
            { shared::checkedEnum(boost.damage_type(), 0, HighestMagicBoostElement), boost.value() });
    }
    data.setSpecialMagicSkillBoosts(std::move(boosts));
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const pp::GameserverMessageSpellDelay &message)
{
    // The server sends durations, the storage takes points in time; the clock is read once so that
    // both branches start from the same moment.
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    const auto spellId = static_cast<std::uint16_t>(message.spell_id());
    // With the clock at 10000, a delay of 2000 sets the end to 12000. A delay of 0 means that the
    // spell is ready, and its entry is overwritten with the present time.
    if (message.delay() != 0)
        m_pCooldownStorage->setSpellCooldown(spellId, now + message.delay());
    else
        m_pCooldownStorage->overwriteSpellCooldown(spellId, now);
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(
    const pp::GameserverMessageSpellGroupDelay &message)
{
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    // The group gets start and end. Both come from one clock reading, so the span between them is
    // exactly the delay.
    m_pCooldownStorage->setSpellGroupCooldown(
        static_cast<std::uint8_t>(message.spell_group()), now, now + message.delay());
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(
    const pp::GameserverMessageMultiUseDelay &message)
{
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    // There is a single cooldown for all multi-use objects, hence no id, unlike with spells and
    // groups.
    m_pCooldownStorage->setMultiUseCooldown(now, now + message.delay());
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    const pp::GameserverMessagePassiveAbilityData &message)
{
    const auto ability = static_cast<std::uint8_t>(message.ability());
    switch (static_cast<std::uint8_t>(message.data_kind())) {
    // The message counts in seconds and the storage in milliseconds: 5000000 seconds become
    // 5000000000, which no longer fits into 32 bits.
    case PassiveAbilityCooldown:
        // In 64 bits, so that no number of seconds wraps.
        m_pCooldownStorage->setPassiveAbilityCooldown(ability, std::uint64_t { message.value_3() } * 1000,
            std::uint64_t { message.value_4() } * 1000, message.flag_5());
        break;
    case PassiveAbilityCounter:
        // Counters are amounts, not times, so they are held to the member's range and not
        // multiplied.
        m_pCooldownStorage->setPassiveAbilityCounter(
            ability, bounded<std::int32_t>(message.value_6()), bounded<std::int32_t>(message.value_7()));
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const pp::GameserverMessageBlessings &message)
{
    // A set, so a blessing listed twice counts once and the order in the message has no meaning.
    // An empty list leaves the character without blessings.
    std::set<std::int32_t> blessings;
    for (const std::int32_t blessing : message.blessings())
        blessings.insert(toBlessing(blessing));
    m_pPlayerData->setBlessings(std::move(blessings));
    // The message counts its states from 1 and the player data from 0: 1 to 3 become 0 to 2, and a
    // 0 would give -1, outside the range checked next.
    const std::int32_t status = message.blessing_state() - 1;
    shared::checkedEnum(status, 0, 2, "blessing status");
    m_pPlayerData->setBlessingStatus(status);
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(
    const pp::GameserverMessageSwitchPreset &message)
{
    // The presets are numbered like the vocations. Here the built-in set itself is asked for, not
    // one that bears the character's name; a number without a set is ignored.
    const QString setName = vocationHotkeySetName(message.preset());
    if (!setName.isEmpty())
        emit publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(setName, true));
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(
    const pp::GameserverMessageLoginSuccess &message)
{
    // Stored as a byte that is 0 or 1, not as a boolean.
    m_pPlayerData->setExportModeButtonEnable(message.second_flag() ? 1 : 0);
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &message)
{
    // Balances are unsigned on the wire and signed in the player data; one above
    // 9223372036854775807 is held there and does not turn negative.
    const auto balance = bounded<std::int64_t>(message.balance());
    // Each message brings the balance of one resource. The three kinds of gold belong to the
    // player data, and other resources are left alone here.
    switch (message.resource_type()) {
    case shared::ResourceBankGold:
        m_pPlayerData->setBankGoldBalance(balance);
        break;
    case shared::ResourceInventoryGold:
        m_pPlayerData->setInventoryGoldBalance(balance);
        break;
    case shared::ResourceGuildBankGold:
        m_pPlayerData->setGuildBankGoldBalance(balance);
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    const pp::GameserverMessageHirelingNameChange &message)
{
    // Nothing is stored; both numbers go straight to whoever shows the dialog.
    emit showHirelingNameChangeConfiguration(message.value_1(), message.value_2());
}

void TPlayerProtocolMessageHandler::setMovementIntentHandler(
    std::shared_ptr<IPlayerMovementIntentHandler> pMovementIntentHandler)
{
    // May be set to null, after which snap back and stop act directly on the creature again.
    m_pMovementIntentHandler = std::move(pMovementIntentHandler);
}

// Sends an empty message whose type is the whole content. That type is deduced from the signal
// passed in, so signal and message cannot be mismatched. The message is a temporary that lives
// until the emit has returned.
template<typename TMessage>
void TPlayerProtocolMessageHandler::relay(void (TPlayerProtocolMessageHandler::*send)(const TMessage &))
{
    emit(this->*send)(TMessage());
}

// Like the functions after it, this only asks the server. The creature is not moved here, so
// nothing has to be undone when the server refuses.
void TPlayerProtocolMessageHandler::goNorth()
{
    relay(&TPlayerProtocolMessageHandler::sendGoNorth);
}
void TPlayerProtocolMessageHandler::goEast()
{
    relay(&TPlayerProtocolMessageHandler::sendGoEast);
}
void TPlayerProtocolMessageHandler::goSouth()
{
    relay(&TPlayerProtocolMessageHandler::sendGoSouth);
}
void TPlayerProtocolMessageHandler::goWest()
{
    relay(&TPlayerProtocolMessageHandler::sendGoWest);
}
void TPlayerProtocolMessageHandler::stop()
{
    relay(&TPlayerProtocolMessageHandler::sendStop);
}
void TPlayerProtocolMessageHandler::cancel()
{
    relay(&TPlayerProtocolMessageHandler::sendCancel);
}
void TPlayerProtocolMessageHandler::goNorthEast()
{
    relay(&TPlayerProtocolMessageHandler::sendGoNorthEast);
}
void TPlayerProtocolMessageHandler::goSouthEast()
{
    relay(&TPlayerProtocolMessageHandler::sendGoSouthEast);
}
void TPlayerProtocolMessageHandler::goSouthWest()
{
    relay(&TPlayerProtocolMessageHandler::sendGoSouthWest);
}
void TPlayerProtocolMessageHandler::goNorthWest()
{
    relay(&TPlayerProtocolMessageHandler::sendGoNorthWest);
}
// Turning exists for the four main directions only, while walking also has the diagonals.
void TPlayerProtocolMessageHandler::rotateNorth()
{
    relay(&TPlayerProtocolMessageHandler::sendRotateNorth);
}
void TPlayerProtocolMessageHandler::rotateEast()
{
    relay(&TPlayerProtocolMessageHandler::sendRotateEast);
}
void TPlayerProtocolMessageHandler::rotateSouth()
{
    relay(&TPlayerProtocolMessageHandler::sendRotateSouth);
}
void TPlayerProtocolMessageHandler::rotateWest()
{
    relay(&TPlayerProtocolMessageHandler::sendRotateWest);
}

// The codes are added in the order they are to be walked: north, then east gives 3, 1. An empty
// path still sends a message, one without directions.
void TPlayerProtocolMessageHandler::goPath(const std::vector<creatures::ECreatureMoveDirection> &Path)
{
    pp::GameclientMessageGoPath message;
    for (const creatures::ECreatureMoveDirection direction : Path)
        message.add_directions(pathStepCode(direction));
    emit sendGoPath(message);
}

// Translates the message for the dialog. The current look is read first, because the lists below
// are compared with it and may replace it. The mode comes after the lists and decides which of the
// remaining fields are taken over.
std::shared_ptr<TSelectOutfitDialogData> TPlayerProtocolMessageHandler::makeSelectOutfitDialogData(
    const pp::GameserverMessageOutfit &message) const
{
    auto pData = std::make_shared<TSelectOutfitDialogData>();
    TSelectOutfitDialogData &data = *pData;
    // The first outfit of the message is the character's look; the second describes the mount,
    // with its type and colours.
    data.outfitId = static_cast<std::uint16_t>(message.outfit_1().look_type());
    data.outfitColors = colorsOf(message.outfit_1().colors());
    data.addOns = static_cast<std::uint8_t>(message.outfit_1().addons());
    data.mountId = static_cast<std::uint16_t>(message.outfit_2().look_type());
    data.mountColors = colorsOf(message.outfit_2().colors());
    data.summonId = static_cast<std::uint16_t>(message.value_3());

    for (const pp::OutfitForBothGenders &pair : message.both_genders_outfits()) {
        const std::pair<std::uint16_t, std::uint16_t> genders { static_cast<std::uint16_t>(pair.first()),
            static_cast<std::uint16_t>(pair.second()) };
        // Keeps each pair once, at the place where the message first names it.
        if (std::find(data.genderPairs.begin(), data.genderPairs.end(), genders) == data.genderPairs.end())
            data.genderPairs.push_back(genders);
    }
    // The id the current outfit has for the other gender. With outfit 136 and the pair 128, 136 it
    // is 128; without a pair it stays the outfit itself, and the test below then compares with the
    // same id twice.
    std::uint16_t partner = data.outfitId;
    for (const auto &[male, female] : data.genderPairs) {
        if (male == data.outfitId || female == data.outfitId) {
            partner = male == data.outfitId ? female : male;
            break;
        }
    }

    bool currentOutfitListed = false;
    for (const pp::AvailableOutfitData &outfit : message.outfits_4()) {
        const std::int32_t type = checkedOutfitType(outfit.availability());
        const auto id = static_cast<std::uint16_t>(outfit.outfit_id());
        // The availability value is passed on only for outfits sold in the store; for the other
        // types the entry gets 0.
        data.outfits.push_back({ id, QString::fromStdString(outfit.name()),
            type == OutfitTypeStoreSold ? outfit.availability_value() : 0,
            static_cast<std::uint8_t>(outfit.addons()), type });
        // Finding the partner is enough, so an outfit listed under its other id is not mistaken
        // for one that is no longer offered.
        currentOutfitListed |= id == data.outfitId || id == partner;
    }
    // The dialog needs a selection from its list, so the first entry steps in, or 0 when there is
    // none. The add-ons belonged to the old outfit and are dropped with it; the colours stay.
    if (!currentOutfitListed) {
        data.outfitId = data.outfits.empty() ? 0 : data.outfits.front().id;
        data.addOns = 0;
    }

    // Mounts and summons: the current one falls back to the first offered.
    const auto fillList = [](const auto &entries, std::vector<TSelectOutfitListEntry> &list,
                              std::uint16_t &current) {
        bool listed = false;
        for (const pp::AvailableOutfitData &entry : entries) {
            const std::int32_t type = checkedOutfitType(entry.availability());
            const auto id = static_cast<std::uint16_t>(entry.outfit_id());
            list.push_back({ id, QString::fromStdString(entry.name()),
                type == OutfitTypeStoreSold ? entry.availability_value() : 0, type });
            listed |= id == current;
        }
        // The parameter refers to the id in the dialog data, so this changes the selection itself.
        // Mounts and summons have no partner to look for: with entries 5 and 9, a current id of 7
        // becomes 5.
        if (!listed)
            current = list.empty() ? 0 : list.front().id;
    };
    fillList(message.outfits_5(), data.mounts, data.mountId);
    fillList(message.outfits_6(), data.summons, data.summonId);

    // Set before the two tests below, which depend on it.
    data.dialogMode = dialogModeOf(message.mode_7());
    data.isMounted = message.flag_8();
    data.hirelingId = static_cast<std::int32_t>(message.value_9());
    // Only the choice of the own outfit has a random mount; in the other modes the member keeps
    // its default.
    if (data.dialogMode == TSelectOutfitDialogData::SelectOutfit)
        data.randomMount = message.flag_12();
    // The socket part is read only when a socket is being configured, so in other modes its
    // members keep their defaults.
    if (data.dialogMode == TSelectOutfitDialogData::ConfigureShowOffSocket) {
        const TSocketFields socket = socketFieldsOf(message.show_off_socket());
        data.socketPosition = socket.position;
        data.socketStackPosition = socket.stackPosition;
        data.socketObjectTypeId = socket.objectTypeId;
        data.showSocket = socket.showSocket;
        data.showOutfit = socket.showOutfit;
        data.lookDirection = socket.lookDirection;
    }
    return pData;
}

// Collects the look now on the podium, the looks to choose from and the podium's own settings. No
// current entry is picked here, as bossOutfit and race already describe it.
std::shared_ptr<TConfigureCreaturePodiumData> TPlayerProtocolMessageHandler::makeConfigureCreaturePodiumData(
    const pp::GameserverMessageConfigureCreaturePodium &message) const
{
    auto pData = std::make_shared<TConfigureCreaturePodiumData>();
    TConfigureCreaturePodiumData &data = *pData;
    data.bossOutfit = podiumOutfitOf(message.outfit());
    data.race = static_cast<std::uint16_t>(message.value_2());
    for (const pp::CreaturePodiumSkin &skin : message.skins()) {
        const auto race = static_cast<std::uint16_t>(skin.value_1());
        // The message's own name and look are used only when both are there. If one is missing,
        // both come from the static monster data of the race, so a name is never combined with a
        // look from the other source.
        if (skin.has_text() && skin.has_outfit())
            data.skins.push_back(
                { QString::fromStdString(skin.text()), skin.value_1(), podiumOutfitOf(skin.outfit()) });
        else
            data.skins.push_back({ cyclopedia::getRaceName(race), skin.value_1(), standardLookOf(race) });
    }
    const TSocketFields socket = socketFieldsOf(message.show_off_socket());
    data.podiumPosition = socket.position;
    data.podiumStackPosition = socket.stackPosition;
    data.podiumObjectTypeId = socket.objectTypeId;
    // The shared socket fields take their podium meaning here: the socket is the podium and the
    // outfit on it the boss.
    data.showPodium = socket.showSocket;
    data.showBoss = socket.showOutfit;
    data.lookDirection = socket.lookDirection;
    return pData;
}

} // namespace dravo::game

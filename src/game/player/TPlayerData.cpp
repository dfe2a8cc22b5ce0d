/*
 * Holds the live values of the own character and tells listeners about changes in batches. Setters
 * write a value at once and, for most values, start a zero-interval timer; when the event loop
 * runs it, a single playerDataChanged covers the changes made since. Getters therefore return new
 * values before the signal arrives. The same timer handler compares the hitpoints percentage with
 * the one recorded by setCurrentHitpoints and may request an automatic screenshot. Without a
 * running event loop the values are still stored, but no signal is sent.
 */
#include "game/player/TPlayerData.h"

#include "input/gameactions/TGameActionValue.h"

#include <algorithm>
#include <utility>

namespace dravo::game {

namespace {

constexpr std::int32_t PlayerStateFighting = 7;
constexpr std::int32_t PlayerStatePowerless = 28;
constexpr std::int32_t FirstBlessing = 1;
constexpr std::int32_t LowHitpointsScreenshotEvent = 53;
// A fall below this percentage is worth an automatic screenshot.
constexpr std::uint8_t LowHitpointsPercent = 4;

// Percent of current against maximum, 0..100 whatever the server sent: a
// negative value reads as 0 and a current value above the maximum as 100.
std::uint8_t percentOf(std::int32_t current, std::int32_t maximum)
{
    // A maximum of 0 must leave here, before the division below.
    if (maximum <= 0 || current <= 0)
        return 0;
    // Widened before multiplying, since 30000000 * 100 does not fit into 32 bits. The division
    // rounds down: 999 of 1000 gives 99, and 1 of 200 gives 0.
    const std::int64_t percent = static_cast<std::int64_t>(current) * 100 / maximum;
    // The limit is applied before narrowing; 300 percent cast directly to 8 bits would turn into
    // 44.
    return static_cast<std::uint8_t>(std::min<std::int64_t>(percent, 100));
}

} // namespace

// The skill map gets its complete set of keys here, one for each ESkillId. getSkill and setSkill
// use at() and never add a key, so a new skill id needs an entry in this list before it can be
// read or set.
TPlayerData::TPlayerData()
    : m_Skills { { SKILL_MAGIC_LEVEL, {} }, { SKILL_SHIELDING, {} }, { SKILL_DISTANCE_FIGHTING, {} },
        { SKILL_CLUB_FIGHTING, {} }, { SKILL_SWORD_FIGHTING, {} }, { SKILL_AXE_FIGHTING, {} },
        { SKILL_FIST_FIGHTING, {} }, { SKILL_FISHING, {} }, { SKILL_CRITICAL_HIT_CHANCE, {} },
        { SKILL_CRITICAL_EXTRA_DAMAGE, {} }, { SKILL_LIFE_LEECH, {} }, { SKILL_MANA_LEECH, {} } }
{
    // Single shot with interval 0 means one timeout per batch, delivered once control is back in
    // the event loop and not inside the setter.
    m_ChangeTimer.setSingleShot(true);
    m_ChangeTimer.setInterval(0);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TPlayerData::onChangeTimerExpired);
}

TPlayerData::~TPlayerData() = default;

// The common path of the simple setters: compare, store, schedule. Both arguments must have the
// same type T, which needs operator== and assignment. An equal value leaves the timer alone, so
// repeated server messages with the same content cause no signal.
template<typename T>
void TPlayerData::storeAndNotify(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    scheduleChangeNotification();
}

void TPlayerData::scheduleChangeNotification()
{
    // A pending timeout will cover this change as well. A single-shot QTimer is already inactive
    // while its timeout is handled, so a setter called from a playerDataChanged slot starts a new
    // round instead of getting lost.
    if (!m_ChangeTimer.isActive())
        m_ChangeTimer.start();
}

void TPlayerData::onChangeTimerExpired()
{
    emit playerDataChanged();
    // Read after the signal, so that changes made by directly connected slots count too.
    const std::uint8_t percent = getHitpointsPercent();
    // With 100 maximum hitpoints, a fall from 50 to 3 passes (3 < 50 and 3 < 4), while a fall from
    // 50 to 4 does not. Zero is tested on the hitpoints and not on the percentage, because 1 of
    // 200 hitpoints also rounds down to 0 percent but is still a living character.
    if (percent < m_PreviousHitpointsPercent && percent < LowHitpointsPercent && getCurrentHitpoints() != 0)
        emit publishGameAction(
            std::make_shared<input::TGameActionTakeAutomaticScreenshot>(LowHitpointsScreenshotEvent));
}

std::int32_t TPlayerData::getCurrentHitpoints() const
{
    return m_CurrentHitpoints;
}

void TPlayerData::setCurrentHitpoints(std::int32_t hitpoints)
{
    // Has to come before the store: the percentage is computed from the members, and the old one
    // could not be recovered afterwards. onChangeTimerExpired uses it to recognise a fall.
    m_PreviousHitpointsPercent = getHitpointsPercent();
    storeAndNotify(m_CurrentHitpoints, hitpoints);
}

std::int32_t TPlayerData::getMaxHitpoints() const
{
    return m_MaxHitpoints;
}
void TPlayerData::setMaxHitpoints(std::int32_t hitpoints)
{
    storeAndNotify(m_MaxHitpoints, hitpoints);
}
std::int32_t TPlayerData::getCapacity() const
{
    return m_Capacity;
}
void TPlayerData::setCapacity(std::int32_t capacity)
{
    storeAndNotify(m_Capacity, capacity);
}
std::int32_t TPlayerData::getTotalCapacity() const
{
    return m_TotalCapacity;
}
void TPlayerData::setTotalCapacity(std::int32_t capacity)
{
    storeAndNotify(m_TotalCapacity, capacity);
}
std::int32_t TPlayerData::getBaseCapacity() const
{
    return m_BaseCapacity;
}
void TPlayerData::setBaseCapacity(std::int32_t capacity)
{
    storeAndNotify(m_BaseCapacity, capacity);
}
TExperiencePoints TPlayerData::getExperience() const
{
    return m_Experience;
}
void TPlayerData::setExperience(TExperiencePoints experience)
{
    storeAndNotify(m_Experience, experience);
}
std::uint16_t TPlayerData::getLevel() const
{
    return m_Level;
}
void TPlayerData::setLevel(std::uint16_t level)
{
    storeAndNotify(m_Level, level);
}
std::uint8_t TPlayerData::getLevelPercent() const
{
    return m_LevelPercent;
}
void TPlayerData::setLevelPercent(std::uint8_t percent)
{
    storeAndNotify(m_LevelPercent, percent);
}

// Refers to the live member, so a held reference shows the values of later setter calls.
const TExperienceGainFactors &TPlayerData::getExperienceGainFactors() const
{
    return m_ExperienceGainFactors;
}

void TPlayerData::setExperienceGainFactors(
    double baseFactor, double lowLevelBonus, double storeBoostBonus, double huntingFactor)
{
    // The four rates are compared and replaced as one value, so listeners never see a mix of old
    // and new factors.
    storeAndNotify(m_ExperienceGainFactors,
        TExperienceGainFactors { baseFactor, lowLevelBonus, storeBoostBonus, huntingFactor });
}

std::int32_t TPlayerData::getCurrentMana() const
{
    return m_CurrentMana;
}
void TPlayerData::setCurrentMana(std::int32_t mana)
{
    storeAndNotify(m_CurrentMana, mana);
}
std::int32_t TPlayerData::getMaxMana() const
{
    return m_MaxMana;
}
void TPlayerData::setMaxMana(std::int32_t mana)
{
    storeAndNotify(m_MaxMana, mana);
}
std::uint8_t TPlayerData::getSoulpoints() const
{
    return m_Soulpoints;
}
void TPlayerData::setSoulpoints(std::uint8_t soulpoints)
{
    storeAndNotify(m_Soulpoints, soulpoints);
}
TPlayerSpeed TPlayerData::getSpeed() const
{
    return m_Speed;
}
void TPlayerData::setSpeed(std::uint16_t speed)
{
    // Passes the stored base speed along, so that the shared method below stays the one place that
    // builds the record.
    setSpeedAndBaseSpeed(speed, m_Speed.baseSpeed);
}
void TPlayerData::setBaseSpeed(std::uint16_t baseSpeed)
{
    setSpeedAndBaseSpeed(m_Speed.speed, baseSpeed);
}

void TPlayerData::setSpeedAndBaseSpeed(std::uint16_t speed, std::uint16_t baseSpeed)
{
    // TPlayerSpeed has no comparison operator, so storeAndNotify cannot be used and the members
    // are compared here.
    if (m_Speed.speed == speed && m_Speed.baseSpeed == baseSpeed && m_Speed.thirdValue == baseSpeed &&
        m_Speed.fourthValue == 0.0)
        return;
    // A speed of 250 over a base of 220 is kept as { 250, 220, 220, 0.0 }.
    m_Speed = TPlayerSpeed { speed, baseSpeed, baseSpeed, 0.0 };
    scheduleChangeNotification();
}

std::int64_t TPlayerData::getStamina() const
{
    return m_Stamina;
}
void TPlayerData::setStamina(std::int64_t minutes)
{
    storeAndNotify(m_Stamina, minutes);
}
std::int64_t TPlayerData::getRegenerationTime() const
{
    return m_RegenerationTime;
}
void TPlayerData::setRegenerationTime(std::int64_t seconds)
{
    storeAndNotify(m_RegenerationTime, seconds);
}
std::int64_t TPlayerData::getOfflineTrainingTime() const
{
    return m_OfflineTrainingTime;
}

void TPlayerData::setOfflineTrainingTime(std::int64_t minutes)
{
    storeAndNotify(m_OfflineTrainingTime, minutes);
}

// Returns a copy, which stays unchanged when the states are replaced later.
std::vector<std::int32_t> TPlayerData::getPlayerStates() const
{
    return m_PlayerStates;
}

void TPlayerData::setPlayerStates(std::vector<std::int32_t> &&states)
{
    // Vectors compare in order, so { 7, 28 } followed by { 28, 7 } counts as a change. If the
    // lists are equal, nothing is moved out of the argument.
    if (m_PlayerStates == states)
        return;
    m_PlayerStates = std::move(states);
    scheduleChangeNotification();
}

bool TPlayerData::isFighting() const
{
    // Searches the current list on each call, so there is no separate flag that could disagree
    // with the states.
    return std::find(m_PlayerStates.begin(), m_PlayerStates.end(), PlayerStateFighting) !=
        m_PlayerStates.end();
}

bool TPlayerData::isPowerless() const
{
    return std::find(m_PlayerStates.begin(), m_PlayerStates.end(), PlayerStatePowerless) !=
        m_PlayerStates.end();
}

std::int32_t TPlayerData::getCombatMode() const
{
    return m_CombatMode;
}
void TPlayerData::setCombatMode(std::int32_t mode)
{
    storeAndNotify(m_CombatMode, mode);
}
std::uint8_t TPlayerData::getChaseMode() const
{
    return m_ChaseMode;
}
void TPlayerData::setChaseMode(std::uint8_t mode)
{
    storeAndNotify(m_ChaseMode, mode);
}
std::uint8_t TPlayerData::getSecureMode() const
{
    return m_SecureMode;
}
void TPlayerData::setSecureMode(std::uint8_t mode)
{
    storeAndNotify(m_SecureMode, mode);
}
std::uint8_t TPlayerData::getExportModeButtonEnable() const
{
    return m_ExportModeButtonEnable;
}

void TPlayerData::setExportModeButtonEnable(std::uint8_t enable)
{
    storeAndNotify(m_ExportModeButtonEnable, enable);
}

void TPlayerData::setPvPMode(std::int32_t mode)
{
    storeAndNotify(m_PvPMode, mode);
}
std::int32_t TPlayerData::getPvPMode() const
{
    return m_PvPMode;
}
std::uint8_t TPlayerData::getVocation() const
{
    return m_Vocation;
}
void TPlayerData::setVocation(std::uint8_t vocation)
{
    // Stored without scheduling a notification, as is the promotion below; a listener reads the
    // new value at the next signal that another change causes.
    m_Vocation = vocation;
}
bool TPlayerData::isPromoted() const
{
    return m_Promoted;
}
void TPlayerData::setPromoted(bool promoted)
{
    m_Promoted = promoted;
}
std::set<std::int32_t> TPlayerData::getBlessings() const
{
    return m_Blessings;
}

void TPlayerData::setBlessings(std::set<std::int32_t> &&blessings)
{
    // A set is sorted and free of duplicates, so the order in which the blessings were collected
    // does not matter here.
    if (m_Blessings == blessings)
        return;
    m_Blessings = std::move(blessings);
    scheduleChangeNotification();
}

bool TPlayerData::hasFirstBlessing() const
{
    return m_Blessings.count(FirstBlessing) != 0;
}
std::int32_t TPlayerData::getBlessingStatus() const
{
    return m_BlessingStatus;
}
void TPlayerData::setBlessingStatus(std::int32_t status)
{
    storeAndNotify(m_BlessingStatus, status);
}
std::int64_t TPlayerData::getStoreExperienceBoostTime() const
{
    return m_StoreExperienceBoostTime;
}

void TPlayerData::setStoreExperienceBoostTime(std::int64_t seconds)
{
    storeAndNotify(m_StoreExperienceBoostTime, seconds);
}

bool TPlayerData::isStoreExperienceBoostPurchasable() const
{
    return m_StoreExperienceBoostPurchasable;
}

void TPlayerData::setStoreExperienceBoostPurchasable(bool purchasable)
{
    storeAndNotify(m_StoreExperienceBoostPurchasable, purchasable);
}

void TPlayerData::setBankGoldBalance(std::int64_t balance)
{
    storeAndNotify(m_BankGoldBalance, balance);
}
std::int64_t TPlayerData::getBankGoldBalance() const
{
    return m_BankGoldBalance;
}

void TPlayerData::setInventoryGoldBalance(std::int64_t balance)
{
    storeAndNotify(m_InventoryGoldBalance, balance);
}

std::int64_t TPlayerData::getInventoryGoldBalance() const
{
    return m_InventoryGoldBalance;
}

std::int64_t TPlayerData::getTotalGoldBalance() const
{
    // Derived on demand from the two balances and therefore never stale: 1000 in the bank and 250
    // carried give 1250. The guild bank is not included.
    return m_BankGoldBalance + m_InventoryGoldBalance;
}

void TPlayerData::setGuildBankGoldBalance(std::int64_t balance)
{
    storeAndNotify(m_GuildBankGoldBalance, balance);
    // Set outside the comparison, so that a reported balance equal to the stored one still counts
    // as known. hasGuildBankGoldBalance thus tells a reported zero from no report at all.
    m_HasGuildBankGoldBalance = true;
}

std::int64_t TPlayerData::getGuildBankGoldBalance() const
{
    return m_GuildBankGoldBalance;
}
bool TPlayerData::hasGuildBankGoldBalance() const
{
    return m_HasGuildBankGoldBalance;
}
bool TPlayerData::isRewardWallAndPreyAccessible() const
{
    return m_RewardWallAndPreyAccessible;
}

void TPlayerData::setRewardWallAndPreyAccessible(bool accessible)
{
    storeAndNotify(m_RewardWallAndPreyAccessible, accessible);
}

bool TPlayerData::suppressesCapacityWarning() const
{
    return m_SuppressesCapacityWarning;
}

void TPlayerData::setSuppressesCapacityWarning(bool suppresses)
{
    storeAndNotify(m_SuppressesCapacityWarning, suppresses);
}

// A reference to the live set: clearing or adding spells changes it and can invalidate iterators,
// so do not modify the spells while looping over it.
const std::unordered_set<std::uint16_t> &TPlayerData::getKnownSpells() const
{
    return m_KnownSpells;
}

void TPlayerData::clearKnownSpells()
{
    m_KnownSpells.clear();
    // Scheduled even if the set was already empty. Clearing and refilling in one go leads to one
    // signal, after the last spell is in, because the timer cannot fire in between.
    scheduleChangeNotification();
}

void TPlayerData::addKnownSpell(std::uint16_t spellId)
{
    // Inserting a known id again leaves the set as it is, but a notification is still scheduled.
    m_KnownSpells.insert(spellId);
    scheduleChangeNotification();
}

std::uint8_t TPlayerData::getHitpointsPercent() const
{
    // Computed from the two members at each call, so it follows a change of the maximum as well as
    // of the current value.
    return percentOf(getCurrentHitpoints(), getMaxHitpoints());
}

std::uint8_t TPlayerData::getManaPercent() const
{
    return percentOf(getCurrentMana(), getMaxMana());
}

std::uint8_t TPlayerData::getManaShieldPercent() const
{
    // Reads 0 while the maximum is 0, so a character without a shield needs no special case.
    return percentOf(getCurrentManaShield(), getMaxManaShield());
}

TPlayerSkillValue TPlayerData::getSkill(std::int32_t skillId) const
{
    // Throws std::out_of_range for an id that the constructor did not enter, where the statistics
    // providers return zeros.
    return m_Skills.at(skillId);
}

void TPlayerData::setSkill(
    std::int32_t skillId, double value, double baseValue, double loyaltyValue, double progressPercent)
{
    // The lookup yields a reference to the map entry, so the comparison and the store act on the
    // entry itself. An unknown id throws before anything is stored or scheduled.
    storeAndNotify(
        m_Skills.at(skillId), TPlayerSkillValue { value, baseValue, loyaltyValue, progressPercent });
}

TPlayerSkillValue TPlayerData::getOnslaught() const
{
    return m_Onslaught;
}
TPlayerSkillValue TPlayerData::getRuse() const
{
    return m_Ruse;
}
TPlayerSkillValue TPlayerData::getMomentum() const
{
    return m_Momentum;
}
TPlayerSkillValue TPlayerData::getTranscendence() const
{
    return m_Transcendence;
}

const std::vector<TMagicSkillBoost> &TPlayerData::getSpecialMagicSkillBoosts() const
{
    return m_SpecialMagicSkillBoosts;
}

void TPlayerData::setCurrentManaShield(std::int32_t manaShield)
{
    // Kept as given, even above the maximum; the limit to 100 is applied in getManaShieldPercent.
    storeAndNotify(m_CurrentManaShield, manaShield);
}

std::int32_t TPlayerData::getCurrentManaShield() const
{
    return m_CurrentManaShield;
}
void TPlayerData::setMaxManaShield(std::int32_t manaShield)
{
    storeAndNotify(m_MaxManaShield, manaShield);
}
std::int32_t TPlayerData::getMaxManaShield() const
{
    return m_MaxManaShield;
}
void TPlayerData::setShowManaShield(bool show)
{
    // An independent flag: it is neither derived from the two shield amounts nor does it change
    // them.
    storeAndNotify(m_ShowManaShield, show);
}
bool TPlayerData::getShowManaShield() const
{
    return m_ShowManaShield;
}
void TPlayerData::setOnslaught(const TPlayerSkillValue &value)
{
    storeAndNotify(m_Onslaught, value);
}
void TPlayerData::setRuse(const TPlayerSkillValue &value)
{
    storeAndNotify(m_Ruse, value);
}
void TPlayerData::setMomentum(const TPlayerSkillValue &value)
{
    storeAndNotify(m_Momentum, value);
}
void TPlayerData::setTranscendence(const TPlayerSkillValue &value)
{
    storeAndNotify(m_Transcendence, value);
}

void TPlayerData::setSpecialMagicSkillBoosts(std::vector<TMagicSkillBoost> &&boosts)
{
    // As with the player states, order matters: the same boosts in another sequence replace the
    // list and notify.
    if (m_SpecialMagicSkillBoosts == boosts)
        return;
    // Takes over the argument's storage instead of copying it, so this has to follow the
    // comparison, which still needs the argument's content.
    m_SpecialMagicSkillBoosts = std::move(boosts);
    scheduleChangeNotification();
}

} // namespace dravo::game

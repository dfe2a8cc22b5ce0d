/*
 * Keeps the own character's current values in memory between the messages that deliver them and
 * the code that shows them. The message handler writes what the server reports, and the action
 * handler writes the tactics the player picks, so the tactics have two writers. Readers take
 * values from the getters, in part through IPlayerDataProvider, and playerDataChanged tells them
 * when to read again. Most values are plain members of their own; the ordinary skills share one
 * map keyed by skill id, beside the four augment values and the magic boosts.
 */
#pragma once

#include "game/player/IPlayerDataProvider.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace dravo::game {

// Needed only by the friend declaration in the class; no member uses the type, so its header stays
// out of here.
class TPlayerProtocolMessageHandler;

// The session's model of the own character. Every change made during one turn
// of the event loop ends in a single playerDataChanged, so readers always see
// a consistent set of values; a setter that stores what is already there
// changes and announces nothing.
class TPlayerData : public QObject, public IPlayerDataProvider {
    Q_OBJECT

public:
    TPlayerData();
    ~TPlayerData() override;

    std::int32_t getCurrentHitpoints() const override;
    // Also remembers the hit-point percentage before the call, for the
    // low-hit-points screenshot.
    virtual void setCurrentHitpoints(std::int32_t hitpoints);
    std::int32_t getMaxHitpoints() const override;
    virtual void setMaxHitpoints(std::int32_t hitpoints);
    // The three capacities do not arrive together: this one comes with the current player data,
    // the total and base capacity with the skills message.
    std::int32_t getCapacity() const override;
    virtual void setCapacity(std::int32_t capacity);
    std::int32_t getTotalCapacity() const override;
    virtual void setTotalCapacity(std::int32_t capacity);
    std::int32_t getBaseCapacity() const override;
    virtual void setBaseCapacity(std::int32_t capacity);
    TExperiencePoints getExperience() const override;
    virtual void setExperience(TExperiencePoints experience);
    std::uint16_t getLevel() const override;
    virtual void setLevel(std::uint16_t level);
    std::uint8_t getLevelPercent() const override;
    virtual void setLevelPercent(std::uint8_t percent);
    // Hands out a reference, not a copy; a caller that needs the factors of this moment has to
    // copy them.
    const TExperienceGainFactors &getExperienceGainFactors() const override;
    // Factors, not percentages: the message handler divides the server's numbers by 100 first, so
    // 150 arrives here as 1.5.
    virtual void setExperienceGainFactors(
        double baseFactor, double lowLevelBonus, double storeBoostBonus, double huntingFactor);
    std::int32_t getCurrentMana() const override;
    virtual void setCurrentMana(std::int32_t mana);
    std::int32_t getMaxMana() const override;
    virtual void setMaxMana(std::int32_t mana);
    std::uint8_t getSoulpoints() const override;
    virtual void setSoulpoints(std::uint8_t soulpoints);
    TPlayerSpeed getSpeed() const override;
    virtual void setSpeed(std::uint16_t speed);
    // For the message that brings the base speed alone; the creature speed message brings both and
    // uses setSpeedAndBaseSpeed.
    virtual void setBaseSpeed(std::uint16_t baseSpeed);
    virtual void setSpeedAndBaseSpeed(std::uint16_t speed, std::uint16_t baseSpeed);
    std::int64_t getStamina() const override;
    // Mind the units of the times: stamina and offline training count in minutes, regeneration and
    // the store boost in seconds.
    virtual void setStamina(std::int64_t minutes);
    std::int64_t getRegenerationTime() const override;
    virtual void setRegenerationTime(std::int64_t seconds);
    std::int64_t getOfflineTrainingTime() const override;
    virtual void setOfflineTrainingTime(std::int64_t minutes);
    virtual std::vector<std::int32_t> getPlayerStates() const;
    // Takes the complete list, not a change to it; the caller gives its vector away and must not
    // rely on its contents afterwards.
    virtual void setPlayerStates(std::vector<std::int32_t> &&states);
    virtual bool isFighting() const;
    virtual bool isPowerless() const;
    virtual std::int32_t getCombatMode() const;
    // Modes run from 1 to 3; 0 is not one of them, unlike with the PvP mode, which runs from 0 to
    // 3.
    virtual void setCombatMode(std::int32_t mode);
    virtual std::uint8_t getChaseMode() const;
    virtual void setChaseMode(std::uint8_t mode);
    virtual std::uint8_t getSecureMode() const;
    virtual void setSecureMode(std::uint8_t mode);
    virtual std::uint8_t getExportModeButtonEnable() const;
    virtual void setExportModeButtonEnable(std::uint8_t enable);
    virtual void setPvPMode(std::int32_t mode);
    virtual std::int32_t getPvPMode() const;
    virtual std::uint8_t getVocation() const;
    // Stored without a notification: the same message always changes a
    // notifying value too.
    virtual void setVocation(std::uint8_t vocation);
    virtual bool isPromoted() const;
    virtual void setPromoted(bool promoted);
    virtual std::set<std::int32_t> getBlessings() const;
    virtual void setBlessings(std::set<std::int32_t> &&blessings);
    virtual bool hasFirstBlessing() const;
    virtual std::int32_t getBlessingStatus() const;
    // Runs from 0 to 2, one lower than the state in the blessings message.
    virtual void setBlessingStatus(std::int32_t status);
    std::int64_t getStoreExperienceBoostTime() const override;
    virtual void setStoreExperienceBoostTime(std::int64_t seconds);
    bool isStoreExperienceBoostPurchasable() const override;
    virtual void setStoreExperienceBoostPurchasable(bool purchasable);
    virtual void setBankGoldBalance(std::int64_t balance);
    virtual std::int64_t getBankGoldBalance() const;
    virtual void setInventoryGoldBalance(std::int64_t balance);
    virtual std::int64_t getInventoryGoldBalance() const;
    virtual std::int64_t getTotalGoldBalance() const;
    // Marks the guild bank balance as known on every call.
    virtual void setGuildBankGoldBalance(std::int64_t balance);
    virtual std::int64_t getGuildBankGoldBalance() const;
    // Tells a guild bank balance of 0 from one that was never set, since the member starts at 0
    // too.
    virtual bool hasGuildBankGoldBalance() const;
    virtual bool isRewardWallAndPreyAccessible() const;
    virtual void setRewardWallAndPreyAccessible(bool accessible);
    // While set, the inventory panel keeps the server's capacity warning to itself.
    virtual bool suppressesCapacityWarning() const;
    virtual void setSuppressesCapacityWarning(bool suppresses);
    // A reference to a set that clearKnownSpells and addKnownSpell change; do not hold an iterator
    // into it across those calls.
    virtual const std::unordered_set<std::uint16_t> &getKnownSpells() const;
    // Both always notify, also when the set does not change.
    virtual void clearKnownSpells();
    // Adds one id to the set. The message handler replaces the whole list by clearing first and
    // then adding id by id.
    virtual void addKnownSpell(std::uint16_t spellId);
    virtual std::uint8_t getHitpointsPercent() const;
    virtual std::uint8_t getManaPercent() const;
    virtual std::uint8_t getManaShieldPercent() const;
    // Only the twelve skill ids seeded at construction exist; any other id
    // throws std::out_of_range.
    TPlayerSkillValue getSkill(std::int32_t skillId) const override;
    // The progress is a percentage from 0 to 100. Skills without progress pass 0 for it and their
    // base value again as the loyalty value.
    virtual void setSkill(
        std::int32_t skillId, double value, double baseValue, double loyaltyValue, double progressPercent);
    TPlayerSkillValue getOnslaught() const override;
    TPlayerSkillValue getRuse() const override;
    TPlayerSkillValue getMomentum() const override;
    TPlayerSkillValue getTranscendence() const override;
    const std::vector<TMagicSkillBoost> &getSpecialMagicSkillBoosts() const override;
    virtual void setCurrentManaShield(std::int32_t manaShield);
    virtual std::int32_t getCurrentManaShield() const;
    virtual void setMaxManaShield(std::int32_t manaShield);
    virtual std::int32_t getMaxManaShield() const;
    virtual void setShowManaShield(bool show);
    virtual bool getShowManaShield() const;

signals:
    // Carries no value and does not say what changed; a receiver reads the getters it cares about
    // again.
    void playerDataChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    // The augment values and the magic boosts arrive only inside the skills
    // message, whose handler writes them.
    friend class TPlayerProtocolMessageHandler;
    void setOnslaught(const TPlayerSkillValue &value);
    void setRuse(const TPlayerSkillValue &value);
    void setMomentum(const TPlayerSkillValue &value);
    void setTranscendence(const TPlayerSkillValue &value);
    // Replaces the whole list, so an empty one removes the earlier boosts.
    void setSpecialMagicSkillBoosts(std::vector<TMagicSkillBoost> &&boosts);

    // T is deduced from both arguments, so the member and the value must have exactly the same
    // type: a std::uint16_t member does not accept a plain int.
    template<typename T>
    void storeAndNotify(T &member, const T &value);
    void scheduleChangeNotification();
    void onChangeTimerExpired();

    std::int32_t m_CurrentHitpoints = 0;
    std::int32_t m_MaxHitpoints = 0;
    std::int32_t m_Capacity = 0;
    std::int32_t m_TotalCapacity = 0;
    std::int32_t m_BaseCapacity = 0;
    TExperiencePoints m_Experience = 0;
    std::uint16_t m_Level = 0;
    std::uint8_t m_LevelPercent = 0;
    TExperienceGainFactors m_ExperienceGainFactors;
    std::int32_t m_CurrentMana = 0;
    std::int32_t m_MaxMana = 0;
    std::uint8_t m_Soulpoints = 0;
    TPlayerSpeed m_Speed;
    std::int64_t m_Stamina = 0;
    std::int64_t m_RegenerationTime = 0;
    std::int64_t m_OfflineTrainingTime = 0;
    std::vector<std::int32_t> m_PlayerStates;
    // The tactics start on valid modes, so a reader that comes before the first tactics message or
    // choice of the player finds something it can show.
    std::int32_t m_CombatMode = 2;
    std::uint8_t m_ChaseMode = 1;
    std::uint8_t m_SecureMode = 1;
    std::uint8_t m_ExportModeButtonEnable = 0;
    std::int32_t m_PvPMode = 0;
    // The message handler compares a new vocation with this one. As it starts at 0, the first
    // message with a real vocation counts as a change and can bring up the character's hotkey set.
    std::uint8_t m_Vocation = 0;
    bool m_Promoted = false;
    std::set<std::int32_t> m_Blessings;
    std::int32_t m_BlessingStatus = 0;
    std::int64_t m_StoreExperienceBoostTime = 0;
    bool m_StoreExperienceBoostPurchasable = false;
    std::int64_t m_BankGoldBalance = 0;
    std::int64_t m_InventoryGoldBalance = 0;
    std::int64_t m_GuildBankGoldBalance = 0;
    // Kept apart from the amount because no value of the amount itself could mean unknown.
    bool m_HasGuildBankGoldBalance = false;
    bool m_RewardWallAndPreyAccessible = false;
    bool m_SuppressesCapacityWarning = false;
    std::uint8_t m_PreviousHitpointsPercent = 0;
    std::int32_t m_CurrentManaShield = 0;
    std::int32_t m_MaxManaShield = 0;
    bool m_ShowManaShield = false;
    std::unordered_set<std::uint16_t> m_KnownSpells;
    // Eight skills with progress and four percentage skills, the twelve ids the message handler
    // writes.
    std::map<std::int32_t, TPlayerSkillValue> m_Skills;
    // The four augment values have no skill id and therefore stay outside the map.
    TPlayerSkillValue m_Onslaught;
    TPlayerSkillValue m_Ruse;
    TPlayerSkillValue m_Momentum;
    TPlayerSkillValue m_Transcendence;
    std::vector<TMagicSkillBoost> m_SpecialMagicSkillBoosts;
    // A QTimer fires from the event loop of its thread, so a notification that waits for it needs
    // that loop to run.
    QTimer m_ChangeTimer;
};

} // namespace dravo::game

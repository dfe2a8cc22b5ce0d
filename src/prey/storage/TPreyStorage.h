#pragma once

#include "prey/storage/PreyTypes.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::prey {

// One prey slot as the server last described it. Views keep the object and
// follow its signals: the storage changes it in place and never replaces it.
class TPreyData : public QObject {
    Q_OBJECT

public:
    explicit TPreyData(TPreyId slotId)
        : id(slotId)
    {
    }

    const TPreyId id;
    EPreyState state = EPreyState::Inactive;
    EPreyUnlockOption unlockOption = EPreyUnlockOption::None;
    // Seconds of an active prey.
    std::int64_t timeLeft = 0;
    EPreyBonusType bonusType = EPreyBonusType::None;
    // A percentage.
    std::uint16_t bonusValue = 0;
    std::uint8_t bonusGrade = 0;
    TPreyMonsterInformation monsterInformation;
    // The Unix time of the next free list reroll; 0 when it is free.
    std::uint32_t timeUntilFreeListReroll = 0;
    // Offered in the selection states.
    std::vector<TPreyMonsterInformation> monsterList;
    // Offered in the list selection states.
    std::vector<TMonsterRaceID> monsterRaceList;
    EPreyAutomaticExtendType automaticExtendType = EPreyAutomaticExtendType::None;
    // The races of the running hunting tasks, alike in every slot.
    std::unordered_set<TMonsterRaceID> huntingTaskRaces;

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    // Type, value or grade.
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();
};

// The player's three prey slots, the prices of the paid prey operations and
// the prey wildcards. Only the prey protocol handler writes it. Every
// operation given a slot of 3 or more does nothing.
class TPreyStorage : public QObject {
    Q_OBJECT

public:
    // On a clock service of its own, as the client's reads the time.
    TPreyStorage();
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~TPreyStorage() override;

    // Seconds from now; 0 or less means the reroll is free.
    virtual void setTimeUntilFreeListReroll(TPreyId slot, std::int64_t seconds);
    virtual void setTimeLeft(TPreyId slot, std::int64_t seconds);
    virtual void setAutomaticExtendType(TPreyId slot, EPreyAutomaticExtendType type);

    // The state setters empty the slot first and mark it as described. A
    // slot without anything to show falls back to inactive: locked without
    // an unlock option, active without bonus, offered an empty list.
    virtual void setLocked(TPreyId slot, EPreyUnlockOption unlockOption);
    virtual void setInactive(TPreyId slot);
    virtual void setActive(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
        std::uint8_t bonusGrade, const TPreyMonsterInformation &monster);
    virtual void setSelection(TPreyId slot, const std::vector<TPreyMonsterInformation> &monsters);
    virtual void setSelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
        std::uint8_t bonusGrade, const std::vector<TPreyMonsterInformation> &monsters);
    virtual void setListSelection(TPreyId slot, const std::vector<TMonsterRaceID> &races);
    virtual void setListSelectionWithBonus(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
        std::uint8_t bonusGrade, const std::vector<TMonsterRaceID> &races);

    virtual void markSlotDataReceived(TPreyId slot);
    // The dialog opens only once the server has described every slot.
    virtual bool hasDataForAllSlots() const;
    virtual std::vector<std::shared_ptr<TPreyData>> getPreyData() const;

    virtual void setListRerollPrice(std::uint32_t price);
    virtual std::uint32_t getListRerollPrice() const;
    virtual void setBonusRerollPrice(std::uint32_t price);
    virtual std::uint32_t getBonusRerollPrice() const;
    virtual bool isBonusRerollPossible() const;
    virtual void setChoosePreyPrice(std::uint32_t price);
    virtual std::uint32_t getChoosePreyPrice() const;
    virtual bool isChoosePreyPossible() const;
    virtual void setPreyWildcardAmount(std::uint32_t amount);
    virtual std::uint32_t getPreyWildcardAmount() const;

    // The races of the active slots, found by their monsters' names; a
    // name the race table does not know counts as race 0.
    virtual std::unordered_set<TMonsterRaceID> getActivePreyRaces() const;
    virtual void setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID> &races);

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClock; }

signals:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    struct TSlotContent;

    TPreyData *slotData(TPreyId slot) const;
    void applySlotContent(TPreyId slot, const TSlotContent &content);
    static void storeSlotContent(TPreyData &data, const TSlotContent &content);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyData>> m_Slots;
    std::set<TPreyId> m_SlotsWaitingForData;
    std::uint32_t m_ListRerollPrice = 0;
    std::uint32_t m_BonusRerollPrice = 0;
    std::uint32_t m_ChoosePreyPrice = 0;
    std::uint32_t m_PreyWildcardAmount = 0;
};

} // namespace dravo::prey

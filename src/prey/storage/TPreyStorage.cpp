/*
 * Holds the prey slots and announces their changes member by member, so a view can refresh just
 * what differs. A state setter collects its arguments in a TSlotContent, applySlotContent carries
 * it over to the live slot object, and takeChanged decides whether a signal is due. That path also
 * resets the remaining time, so setTimeLeft has to follow setActive, not precede it. Slots start
 * out in m_SlotsWaitingForData and leave it once described, which hasDataForAllSlots reports.
 * Wildcards and prices are shared by the slots and decide which paid operations are possible.
 */
#include "prey/storage/TPreyStorage.h"

#include "cyclopedia/staticdata/StaticDataTables.h"
#include "prey/storage/PreyClock.h"
#include "shared/clock/TClockService.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::prey {

// What a state setter leaves in a slot besides the emptied rest.
struct TPreyStorage::TSlotContent {
    // The defaults describe an empty inactive slot, so a setter names only what its state needs
    // and a default-constructed value clears a slot.
    EPreyState state = EPreyState::Inactive;
    EPreyUnlockOption unlockOption = EPreyUnlockOption::None;
    EPreyBonusType bonusType = EPreyBonusType::None;
    std::uint16_t bonusValue = 0;
    std::uint8_t bonusGrade = 0;
    TPreyMonsterInformation monster;
    std::vector<TPreyMonsterInformation> monsterList;
    std::vector<TMonsterRaceID> raceList;
};

namespace {

// Stores the value if it differs and returns true as the caller's cue to emit. Storing first means
// that listeners already read the new value.
template<typename T>
bool takeChanged(T &stored, const T &value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

TPreyStorage::TPreyStorage()
    : TPreyStorage(std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch()))
{
}

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    m_Slots.reserve(PreySlotCount);
    for (TPreyId slot = 0; slot < PreySlotCount; ++slot) {
        m_Slots.push_back(std::make_shared<TPreyData>(slot));
        m_SlotsWaitingForData.insert(slot);
    }
}

TPreyStorage::~TPreyStorage() = default;

// Gives nullptr for a slot out of range, which the callers test before use. The pointer is
// borrowed; m_Slots shares ownership of the object.
TPreyData *TPreyStorage::slotData(TPreyId slot) const
{
    return slot < m_Slots.size() ? m_Slots[slot].get() : nullptr;
}

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId slot, std::int64_t seconds)
{
    if (TPreyData *pData = slotData(slot);
        pData && takeChanged(pData->timeUntilFreeListReroll, unixTimeAfter(*m_pClock, seconds)))
        emit pData->timeUntilFreeListRerollChanged();
}

void TPreyStorage::setTimeLeft(TPreyId slot, std::int64_t seconds)
{
    if (TPreyData *pData = slotData(slot); pData && takeChanged(pData->timeLeft, seconds))
        emit pData->timeLeftChanged();
}

void TPreyStorage::setAutomaticExtendType(TPreyId slot, EPreyAutomaticExtendType type)
{
    // The extend type is not part of TSlotContent, so it survives a change of state, as do the
    // free reroll time and the hunting task races.
    if (TPreyData *pData = slotData(slot); pData && takeChanged(pData->automaticExtendType, type))
        emit pData->automaticExtendTypeChanged();
}

void TPreyStorage::setLocked(TPreyId slot, EPreyUnlockOption unlockOption)
{
    TSlotContent content;
    content.state = unlockOption == EPreyUnlockOption::None ? EPreyState::Inactive : EPreyState::Locked;
    content.unlockOption = unlockOption;
    applySlotContent(slot, content);
}

void TPreyStorage::setInactive(TPreyId slot)
{
    applySlotContent(slot, TSlotContent());
}

void TPreyStorage::setActive(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
    std::uint8_t bonusGrade, const TPreyMonsterInformation &monster)
{
    TSlotContent content;
    // Falling back to Inactive drops the other arguments as well: bonusType None with bonusValue
    // 10 leaves the slot with value 0 and an empty monster.
    content.state = bonusType == EPreyBonusType::None ? EPreyState::Inactive : EPreyState::Active;
    content.bonusType = bonusType;
    content.bonusValue = bonusValue;
    content.bonusGrade = bonusGrade;
    content.monster = monster;
    applySlotContent(slot, content);
}

void TPreyStorage::setSelection(TPreyId slot, const std::vector<TPreyMonsterInformation> &monsters)
{
    TSlotContent content;
    content.state = monsters.empty() ? EPreyState::Inactive : EPreyState::Selection;
    content.monsterList = monsters;
    applySlotContent(slot, content);
}

void TPreyStorage::setSelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
    std::uint8_t bonusGrade, const std::vector<TPreyMonsterInformation> &monsters)
{
    TSlotContent content;
    // This state shows a bonus together with a choice of monsters, so it needs both; a full list
    // without a bonus is dropped too.
    content.state = monsters.empty() || bonusType == EPreyBonusType::None
        ? EPreyState::Inactive
        : EPreyState::SelectionChangeMonster;
    content.bonusType = bonusType;
    content.bonusValue = bonusValue;
    content.bonusGrade = bonusGrade;
    content.monsterList = monsters;
    applySlotContent(slot, content);
}

void TPreyStorage::setListSelection(TPreyId slot, const std::vector<TMonsterRaceID> &races)
{
    TSlotContent content;
    content.state = races.empty() ? EPreyState::Inactive : EPreyState::ListSelection;
    content.raceList = races;
    applySlotContent(slot, content);
}

void TPreyStorage::setListSelectionWithBonus(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
    std::uint8_t bonusGrade, const std::vector<TMonsterRaceID> &races)
{
    TSlotContent content;
    content.state = races.empty() || bonusType == EPreyBonusType::None ? EPreyState::Inactive
                                                                       : EPreyState::ListSelectionWithBonus;
    content.bonusType = bonusType;
    content.bonusValue = bonusValue;
    content.bonusGrade = bonusGrade;
    content.raceList = races;
    applySlotContent(slot, content);
}

// A state setter empties what it does not describe, yet each member is
// compared once, with its new value: a member that changes is announced once
// and one that stays is not announced at all. Emptying the slot first and
// filling it then would announce a new offer of monsters twice, the first
// time empty.
void TPreyStorage::applySlotContent(TPreyId slot, const TSlotContent &content)
{
    TPreyData *pData = slotData(slot);
    if (!pData)
        return;
    // Setters may pass arguments along with Inactive. Swapping in an empty TSlotContent keeps them
    // from showing in an inactive slot.
    storeSlotContent(*pData, content.state == EPreyState::Inactive ? TSlotContent() : content);
    if (takeChanged(pData->timeLeft, std::int64_t(0)))
        emit pData->timeLeftChanged();
    // Announced after the content, so a listener that rebuilds on stateChanged finds the bonus,
    // monsters and lists in place. Listeners to the earlier signals still read the old state.
    if (takeChanged(pData->state, content.state))
        emit pData->stateChanged();
    // Runs even when nothing changed: setInactive on a fresh slot sends no signal, yet the slot
    // counts as described.
    markSlotDataReceived(slot);
}

void TPreyStorage::storeSlotContent(TPreyData &data, const TSlotContent &content)
{
    if (takeChanged(data.unlockOption, content.unlockOption))
        emit data.unlockOptionChanged();
    bool bonusChanged = takeChanged(data.bonusType, content.bonusType);
    // takeChanged stands left of || so that it runs even when bonusChanged is already true;
    // otherwise the new value would not be stored. Going from value 10, grade 1 to value 20, grade
    // 2 stores both and signals once.
    bonusChanged = takeChanged(data.bonusValue, content.bonusValue) || bonusChanged;
    bonusChanged = takeChanged(data.bonusGrade, content.bonusGrade) || bonusChanged;
    if (bonusChanged)
        emit data.bonusChanged();
    if (takeChanged(data.monsterInformation, content.monster))
        emit data.monsterInformationChanged();
    // Vectors compare in order, so the same monsters in a different order count as a new list.
    if (takeChanged(data.monsterList, content.monsterList))
        emit data.monsterListChanged();
    if (takeChanged(data.monsterRaceList, content.raceList))
        emit data.monsterRaceListChanged();
}

void TPreyStorage::markSlotDataReceived(TPreyId slot)
{
    // Erasing a slot that no longer waits, or an unknown one, has no effect, so repeated calls are
    // harmless.
    m_SlotsWaitingForData.erase(slot);
}

bool TPreyStorage::hasDataForAllSlots() const
{
    return m_SlotsWaitingForData.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyData() const
{
    return m_Slots;
}

void TPreyStorage::setListRerollPrice(std::uint32_t price)
{
    if (takeChanged(m_ListRerollPrice, price))
        emit listRerollPriceChanged();
}

std::uint32_t TPreyStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(std::uint32_t price)
{
    if (!takeChanged(m_BonusRerollPrice, price))
        return;
    emit bonusRerollPriceChanged();
    // isBonusRerollPossible depends on this price, so views must ask again. The answer need not
    // differ: with 10 wildcards, a change from 3 to 5 signals although it stays true.
    emit bonusRerollPossibleChanged();
}

std::uint32_t TPreyStorage::getBonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    // Owning exactly the price is enough: 5 wildcards cover a price of 5, 4 do not. Before any
    // value is set, 0 >= 0 makes this true.
    return m_PreyWildcardAmount >= m_BonusRerollPrice;
}

void TPreyStorage::setChoosePreyPrice(std::uint32_t price)
{
    if (!takeChanged(m_ChoosePreyPrice, price))
        return;
    emit choosePreyPriceChanged();
    emit choosePreyPossibleChanged();
}

std::uint32_t TPreyStorage::getChoosePreyPrice() const
{
    return m_ChoosePreyPrice;
}

bool TPreyStorage::isChoosePreyPossible() const
{
    return m_PreyWildcardAmount >= m_ChoosePreyPrice;
}

void TPreyStorage::setPreyWildcardAmount(std::uint32_t amount)
{
    if (!takeChanged(m_PreyWildcardAmount, amount))
        return;
    emit preyWildcardAmountChanged();
    // Both answers compare against the wildcards, so a new amount has to announce each of them
    // too.
    emit bonusRerollPossibleChanged();
    emit choosePreyPossibleChanged();
}

std::uint32_t TPreyStorage::getPreyWildcardAmount() const
{
    return m_PreyWildcardAmount;
}

std::unordered_set<TMonsterRaceID> TPreyStorage::getActivePreyRaces() const
{
    std::unordered_set<TMonsterRaceID> races;
    const auto &table = cyclopedia::getMonsterRaces();
    for (const auto &pData : m_Slots) {
        if (pData->state != EPreyState::Active)
            continue;
        const QString &name = pData->monsterInformation.name;
        // The slot keeps the monster's name and no race id, so the table is searched by name,
        // ignoring case.
        const auto found = std::find_if(table.begin(), table.end(),
            [&name](const auto &race) { return race.m_Name.compare(name, Qt::CaseInsensitive) == 0; });
        // The set merges equal ids, so two unknown names leave a single 0.
        races.insert(found == table.end() ? TMonsterRaceID(0) : found->m_RaceID);
    }
    return races;
}

void TPreyStorage::setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID> &races)
{
    for (const auto &pData : m_Slots) {
        // Each slot compares and stores its own copy, and sets compare regardless of order, so the
        // same races again stay silent.
        if (takeChanged(pData->huntingTaskRaces, races))
            emit pData->huntingTaskRacesChanged();
    }
}

} // namespace dravo::prey

/*
 * Turns character records and a combat statistics message into values that QML can bind to:
 * formatted strings, colours, icon URLs and filled models. The constructors do the work that needs
 * an order or can fail, such as replacing a null record, checking damage types, picking the
 * current title and sorting rows. The getters mostly just read and format, relying on what their
 * constructor settled. Combat values are fetched from the shared statistics object on each call,
 * whereas the damage reduction rows are built once and owned here.
 */
#include "cyclopedia/view/characterinfo/CharacterInfoQmlData.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/view/ControllerSortOrders.h"
#include "game/player/TCombatPlayerStatisticsProvider.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <algorithm>
#include <array>

namespace dravo::cyclopedia {

namespace {

// The damage types the combat page names: physical to the last element.
constexpr int HighestDamageType = 11;
// The message gives hundredths of a percent.
constexpr double ReductionPercentPerUnit = 0.01;

// Expects a number that is already formatted and appends the sign, so "12" becomes "12%". The last
// % of the pattern has no digit after it, so arg() leaves it as text.
QString percentText(const QString &number)
{
    return QStringLiteral("%1%").arg(number);
}

} // namespace

TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(TCharacterInfoBaseData data)
    : m_Data(std::move(data))
{
}

QColor TCharacterBaseQmlInfo::headColor() const
{
    return qmlcomponents::outfitColorIndexToQColor(m_Data.headColor);
}

QColor TCharacterBaseQmlInfo::torsoColor() const
{
    return qmlcomponents::outfitColorIndexToQColor(m_Data.torsoColor);
}

QColor TCharacterBaseQmlInfo::legsColor() const
{
    return qmlcomponents::outfitColorIndexToQColor(m_Data.legsColor);
}

QColor TCharacterBaseQmlInfo::detailColor() const
{
    return qmlcomponents::outfitColorIndexToQColor(m_Data.detailColor);
}

// A null record is replaced by a default-constructed one, which lets the getters dereference
// m_pRecord without a check. The body must read m_pRecord, because pRecord has been moved from by
// then.
TStorePurchasesQmlData::TStorePurchasesQmlData(std::shared_ptr<const TStorePurchasesStorage> pRecord)
    : m_pRecord(pRecord ? std::move(pRecord) : std::make_shared<const TStorePurchasesStorage>())
{
    m_StoreBlessings.setElements(m_pRecord->storeBlessings);
    m_HirelingOutfits.setElements(m_pRecord->hirelingOutfits);
    m_HouseItems.setElements(m_pRecord->houseItems);
}

QString TStorePurchasesQmlData::remainingStoreXpBoost() const
{
    return shared::formatHoursMinutesClock(m_pRecord->remainingStoreExperienceBoost);
}

QString TStorePurchasesQmlData::remainingDailyRewardXpBoost() const
{
    return shared::formatHoursMinutesClock(m_pRecord->remainingDailyRewardExperienceBoost);
}

// The title text starts as the translated "no title" and is replaced only when the record's
// current id is not 0 and is found in its list. In the other cases the defaults of the header
// stay: active, with id 0.
TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(
    std::shared_ptr<const TCharacterTitlesInfoStorage> pRecord)
    : m_pRecord(std::move(pRecord))
    , m_CurrentTitle(qtTrId("charinfo_character_title_no_title"))
{
    // Stands before the early return, so the sort order is set even without a record.
    m_Titles.sort(0, Qt::AscendingOrder);
    if (!m_pRecord)
        return;
    for (const TCharacterTitle &title : m_pRecord->titles) {
        if (title.id != m_pRecord->currentTitleId)
            continue;
        // Id 0 stands for no title, so an entry with that id does not replace the translated text.
        if (title.id != 0) {
            m_CurrentTitle = title.name;
            m_IsCurrentTitleActive = title.unlocked;
            m_CurrentTitleId = title.id;
        }
        break;
    }
    m_Titles.model().setElements(m_pRecord->titles);
}

// pStatistics must not be null, since its message is read at once. Everything that can be rejected
// is checked before the first row is allocated.
TCombatStatsQmlData::TCombatStatsQmlData(
    std::shared_ptr<const game::TCombatPlayerStatisticsProvider> pStatistics)
    : m_pStatistics(std::move(pStatistics))
{
    const auto &message = m_pStatistics->getMessage();
    // The results of these two checks are dropped; they are made for the exception alone. The
    // getters below pass the same fields on without checking them again.
    shared::checkedEnum<int>(message.attack_damage_type(), 0, HighestDamageType);
    shared::checkedEnum<int>(message.special_attack_damage_type(), 0, HighestDamageType);
    // Types are checked into plain pairs first. The destructor does not run when a constructor
    // throws, so rows already created with new would leak if a later type were rejected. A raw
    // value of 1250 is kept as 12.5 percent.
    std::vector<std::pair<int, double>> reductions;
    for (const auto &reduction : message.damage_reductions())
        reductions.emplace_back(shared::checkedEnum<int>(reduction.damage_type(), 0, HighestDamageType),
            reduction.reduction_percent() * ReductionPercentPerUnit);
    std::vector<TDamageReductionQmlData *> sorted;
    for (const auto &[type, percent] : reductions)
        sorted.push_back(new TDamageReductionQmlData(type, percent));
    // Pointers are sorted because QObjects cannot be copied or moved; the lambda dereferences them
    // for the comparison by name.
    std::sort(sorted.begin(), sorted.end(),
        [](const auto *pA, const auto *pB) { return compareDamageReductionsByName(*pA, *pB); });
    for (TDamageReductionQmlData *pReduction : sorted)
        m_DamageReductions.append(pReduction);
}

// The rows were created without a parent, so this is where they are freed.
TCombatStatsQmlData::~TCombatStatsQmlData()
{
    qDeleteAll(m_DamageReductions);
}

QString TCombatStatsQmlData::attackValueString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_pStatistics->getMessage().attack_value()));
}

QUrl TCombatStatsQmlData::attackTypeImageSource() const
{
    return QUrl(appearances::getMonsterResistIconUrl(m_pStatistics->getMessage().attack_damage_type()));
}

QString TCombatStatsQmlData::attackTypeName() const
{
    return appearances::getDamageTypeName(m_pStatistics->getMessage().attack_damage_type());
}

// A conversion of 0 counts as none.
bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    return m_pStatistics->getMessage().special_attack_conversion() > 0;
}

QString TCombatStatsQmlData::specialAttackConversionString() const
{
    return percentText(QString::number(m_pStatistics->getMessage().special_attack_conversion()));
}

QString TCombatStatsQmlData::specialAttackTypeName() const
{
    return appearances::getDamageTypeName(m_pStatistics->getMessage().special_attack_damage_type());
}

QUrl TCombatStatsQmlData::specialAttackTypeImageSource() const
{
    return QUrl(
        appearances::getMonsterResistIconUrl(m_pStatistics->getMessage().special_attack_damage_type()));
}

QString TCombatStatsQmlData::defenseValueString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_pStatistics->getMessage().defense_value()));
}

QString TCombatStatsQmlData::armorValueString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_pStatistics->getMessage().armor_value()));
}

// Exactly 0 is shown as "0%" without decimals; every other value is formatted with 2 as the number
// of decimals.
QString TCombatStatsQmlData::mitigationPercentString() const
{
    const double mitigation = m_pStatistics->getMessage().mitigation_percent();
    return percentText(mitigation == 0.0 ? QStringLiteral("0") : shared::formatFixed(mitigation, 2));
}

int TCombatStatsQmlData::currentBlessings() const
{
    return static_cast<int>(m_pStatistics->getMessage().current_blessings());
}

int TCombatStatsQmlData::maxBlessings() const
{
    return static_cast<int>(m_pStatistics->getMessage().max_blessings());
}

// Equality is tested first, so the full count wins over the test for more than 0. With a maximum
// of 8, a count of 8 gives green, 3 gives gold and 0 gives grey; 0 of 0 gives green.
QString TCombatStatsQmlData::blessingButtonColor() const
{
    if (currentBlessings() == maxBlessings())
        return QStringLiteral("green");
    return currentBlessings() > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

TConcoctionQmlData::TConcoctionQmlData(std::uint16_t appearanceTypeId, qint64 secondsRemaining, QString name)
    : m_AppearanceTypeId(appearanceTypeId)
    , m_SecondsRemaining(secondsRemaining)
    , m_Name(std::move(name))
{
}

TDeathQmlData::TDeathQmlData(std::uint32_t time, QString description)
    : m_Time(time)
    , m_Description(std::move(description))
{
}

// The raw time is kept and formatted at each read.
QString TDeathQmlData::timestamp() const
{
    return shared::formatTimestampWithSeconds(m_Time);
}

TKillQmlData::TKillQmlData(std::uint32_t time, QString description, std::int32_t kind)
    : m_Time(time)
    , m_Description(std::move(description))
    , m_Kind(kind)
{
}

QString TKillQmlData::timestamp() const
{
    return shared::formatTimestampWithSeconds(m_Time);
}

// The kind is the index into the table, so the order of the entries must follow the codes: 0 is
// justified, 2 is guild war, 4 is arena. The test for negative values comes before the cast to an
// unsigned index; -1 or 5 gives the "dummy_unknown" text.
QString TKillQmlData::unjustified() const
{
    static const std::array<const char *, 5> Kinds { "charinfo_kill_justified", "charinfo_kill_unjustified",
        "charinfo_kill_guildwar", "charinfo_kill_assisted", "charinfo_kill_arena" };
    return m_Kind >= 0 && m_Kind < static_cast<int>(Kinds.size())
        ? qtTrId(Kinds[static_cast<std::size_t>(m_Kind)])
        : qtTrId("dummy_unknown");
}

} // namespace dravo::cyclopedia

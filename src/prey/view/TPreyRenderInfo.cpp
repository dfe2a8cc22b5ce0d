/*
 * Turns the state of one prey slot into texts, icon paths, colours and list models for QML. The
 * getters read the shared TPreyData on each call, and its change signals are forwarded so that
 * bindings know when to read again. Two lists are held as models of their own and refilled when
 * their data changes: the monsters offered in the grid and the sortable, filterable races. Clicks
 * change nothing here: they leave as signals, either a request carrying the slot id or a finished
 * game action.
 */
#include "prey/view/TPreyRenderInfo.h"

#include "cyclopedia/staticdata/StaticDataTables.h"
#include "input/gameactions/FeatureGameActions.h"
#include "prey/storage/PreyClock.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/PreyConfirmationTexts.h"
#include "prey/view/PreyStoreOffers.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"

#include <stdexcept>

namespace dravo::prey {

namespace {

using Outfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// Qt reads U+009C in a text as a separator between variants of different length, so that an
// eliding text item can show the first one that fits.
constexpr QChar LengthVariantSeparator(0x9c);
// A prey lasts two hours.
constexpr double FullPreyTime = 7200.0;

const char *bonusIconName(EPreyBonusType type)
{
    switch (type) {
    case EPreyBonusType::DamageBoost:
        return "damage-boost";
    case EPreyBonusType::DamageReduction:
        return "damage-reduction";
    case EPreyBonusType::BonusExperience:
        return "improved-xp";
    case EPreyBonusType::ImprovedLoot:
        return "improved-loot";
    case EPreyBonusType::None:
        return "none";
    }
    // Reached only by a value outside the enumeration; the icon getters turn the null into an
    // empty path.
    return nullptr;
}

// The translation ids of a bonus type: its name and its description.
std::pair<const char *, const char *> bonusTextIds(EPreyBonusType type)
{
    switch (type) {
    case EPreyBonusType::DamageBoost:
        return { "prey_bonus_type_damage_boost", "prey_bonus_description_damage_boost" };
    case EPreyBonusType::DamageReduction:
        return { "prey_bonus_type_damage_reduction", "prey_bonus_description_damage_reduction" };
    case EPreyBonusType::BonusExperience:
        return { "prey_bonus_type_bonus_xp", "prey_bonus_description_bonus_xp" };
    case EPreyBonusType::ImprovedLoot:
        return { "prey_bonus_type_improved_loot", "prey_bonus_description_improved_loot" };
    default:
        return { "prey_bonus_type_name_none", "prey_bonus_description_name_none" };
    }
}

// The long text must come first, because Qt tries the variants in the order in which they stand.
QString lengthVariants(const char *longId, const char *shortId)
{
    return qtTrId(longId) + LengthVariantSeparator + qtTrId(shortId);
}

} // namespace

TPreyMonsterListModel::TPreyMonsterListModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

// With an unchanged row count only the rows that differ are replaced and reported, so a view keeps
// its other delegates: if one monster of nine differs, one dataChanged is sent. A different count
// hands the whole vector to setElements instead.
void TPreyMonsterListModel::setMonsters(std::vector<TPreyMonsterInformation> monsters)
{
    if (monsters.size() != elements().size()) {
        setElements(std::move(monsters));
        return;
    }
    // Writing through this plain reference notifies nobody, so each replaced row has to be
    // announced below.
    std::vector<TPreyMonsterInformation> &rows = mutableElements();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == monsters[row])
            continue;
        rows[row] = std::move(monsters[row]);
        const QModelIndex changed = index(static_cast<int>(row));
        // No roles are named, which tells views that every role of the row may have changed.
        emit dataChanged(changed, changed);
    }
}

QHash<int, QByteArray> TPreyMonsterListModel::roleNames() const
{
    // QML delegates look the values up by these names, so renaming one here needs the same change
    // there.
    return {
        { MonsterNameRole, "monsterName" },
        { MonsterOutfitIdRole, "monsterOutfitId" },
        { MonsterHeadColorRole, "monsterHeadColor" },
        { MonsterTorsoColorRole, "monsterTorsoColor" },
        { MonsterLegsColorRole, "monsterLegsColor" },
        { MonsterDetailColorRole, "monsterDetailColor" },
        { MonsterFirstAddOnRole, "monsterFirstAddOn" },
        { MonsterSecondAddOnRole, "monsterSecondAddOn" },
    };
}

QVariant TPreyMonsterListModel::elementData(const TPreyMonsterInformation &element, int role) const
{
    switch (role) {
    case MonsterNameRole:
        return element.name;
    case MonsterOutfitIdRole:
        return static_cast<uint>(Outfit::getQmlTypeID(element.instance));
    case MonsterHeadColorRole:
        return Outfit::getQmlHeadColor(element.instance);
    case MonsterTorsoColorRole:
        return Outfit::getQmlTorsoColor(element.instance);
    case MonsterLegsColorRole:
        return Outfit::getQmlLegsColor(element.instance);
    case MonsterDetailColorRole:
        return Outfit::getQmlDetailColor(element.instance);
    case MonsterFirstAddOnRole:
        return Outfit::getQmlFirstAddOn(element.instance);
    case MonsterSecondAddOnRole:
        return Outfit::getQmlSecondAddOn(element.instance);
    default:
        return {};
    }
}

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyBestiarySelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyBestiarySelectionModel::rowCountChanged);
}

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { IsHuntingTaskSelectedRole, "isHuntingTaskSelected" } };
}

QVariant TPreyBestiarySelectionModel::elementData(const TBestiarySelectionInfo &element, int role) const
{
    switch (role) {
    case IdRole:
        return static_cast<uint>(element.raceId);
    case NameRole:
        return element.name;
    case IsHuntingTaskSelectedRole:
        return element.isHuntingTaskSelected;
    default:
        return {};
    }
}

// Needs prey data and throws std::invalid_argument without it. Most signals are passed straight on
// as signals of this object; only the monster list and the races go through slots, because their
// models must be refilled first.
TPreyRenderInfo::TPreyRenderInfo(
    std::shared_ptr<TPreyData> pPreyData, std::shared_ptr<::shared::IClockService> pClock)
    : m_pPreyData(std::move(pPreyData))
    , m_pClock(std::move(pClock))
    , m_pListRerollData(std::make_unique<TPreyMonsterListModel>())
    , m_pBestiarySelection(std::make_unique<TPreyBestiarySelectionSortProxyModel>())
{
    // The member is tested, not the parameter, which is empty after the move in the initializer
    // list.
    if (!m_pPreyData)
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    TPreyData *pData = m_pPreyData.get();
    m_Connections.add(connect(pData, &TPreyData::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_Connections.add(
        connect(pData, &TPreyData::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_Connections.add(connect(pData, &TPreyData::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_Connections.add(connect(pData, &TPreyData::timeUntilFreeListRerollChanged, this,
        &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_Connections.add(connect(
        pData, &TPreyData::automaticExtendTypeChanged, this, &TPreyRenderInfo::automaticExtendTypeChanged));
    m_Connections.add(connect(pData, &TPreyData::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_Connections.add(
        connect(pData, &TPreyData::monsterInformationChanged, this, &TPreyRenderInfo::monsterChanged));
    m_Connections.add(
        connect(pData, &TPreyData::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_Connections.add(
        connect(pData, &TPreyData::monsterRaceListChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // Hunting task races share the slot of the race list because each race entry also stores
    // whether it is selected for a hunting task.
    m_Connections.add(connect(
        pData, &TPreyData::huntingTaskRacesChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The signals report later changes only, so both models are filled once from what the data
    // holds now.
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    // The prey data is shared and may outlive this object. Disconnecting here, while the members
    // still exist, keeps a late signal from reaching slots whose models are already destroyed.
    m_Connections.disconnectAll();
}

// Takes a remaining duration, not a point in time. Thus 0 or a negative value reads as free, 30 as
// less than one minute, and 3600 goes to the hours and minutes clock. Only the first two texts
// carry a short variant.
QString TPreyRenderInfo::formatTimeUntilFreeListReroll(std::int64_t seconds)
{
    if (seconds <= 0)
        return lengthVariants("prey_list_reroll_is_free", "prey_list_reroll_is_free_short");
    if (seconds <= 60)
        return lengthVariants("time_less_than_one_minute", "time_less_than_one_minute_short");
    return shared::formatHoursMinutesClock(seconds);
}

uint TPreyRenderInfo::preyId() const
{
    return m_pPreyData->id;
}

bool TPreyRenderInfo::isLocked() const
{
    return m_pPreyData->state == EPreyState::Locked;
}

// Overlaps with isSelecting: Selection and ListSelection count as both inactive and selecting.
// SelectionChangeMonster and ListSelectionWithBonus are selecting without being inactive, so the
// two must not be treated as opposites.
bool TPreyRenderInfo::isInactive() const
{
    const EPreyState state = m_pPreyData->state;
    return state == EPreyState::Inactive || state == EPreyState::Selection ||
        state == EPreyState::ListSelection;
}

bool TPreyRenderInfo::isActive() const
{
    return m_pPreyData->state == EPreyState::Active;
}

bool TPreyRenderInfo::isSelecting() const
{
    return isGridSelecting() || isBestiarySelecting();
}

// In these two states the player picks from the short monster list, confirmed by index; in the
// states of isBestiarySelecting the pick comes from the race list and is confirmed by race id.
bool TPreyRenderInfo::isGridSelecting() const
{
    const EPreyState state = m_pPreyData->state;
    return state == EPreyState::Selection || state == EPreyState::SelectionChangeMonster;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    const EPreyState state = m_pPreyData->state;
    return state == EPreyState::ListSelection || state == EPreyState::ListSelectionWithBonus;
}

EPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    return knownUnlockOption(m_pPreyData->unlockOption);
}

// Empty when no whole second is left, so 0 gives no text, 59 gives less than one minute and 7200
// goes to the clock format.
QString TPreyRenderInfo::timeLeft() const
{
    const std::int64_t seconds = m_pPreyData->timeLeft;
    if (seconds < 1)
        return {};
    if (seconds < 60)
        return qtTrId("time_less_than_one_minute");
    return shared::formatHoursMinutesClock(seconds);
}

double TPreyRenderInfo::timeLeftProgress() const
{
    // The share still left, not the share used up: 7200 seconds give 1.0 and 3600 give 0.5, so it
    // falls as the prey runs down.
    return static_cast<double>(m_pPreyData->timeLeft) / FullPreyTime;
}

QString TPreyRenderInfo::bonusIcon() const
{
    const char *pName = bonusIconName(m_pPreyData->bonusType);
    // The type None has an icon of its own, "/images/prey-bonus-none.png"; only an unlisted type
    // yields an empty path.
    return pName ? QStringLiteral("/images/prey-bonus-%1.png").arg(QLatin1String(pName)) : QString();
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    const char *pName = bonusIconName(m_pPreyData->bonusType);
    return pName ? QStringLiteral("/images/prey-bonus-%1-small.png").arg(QLatin1String(pName)) : QString();
}

QString TPreyRenderInfo::bonusValueText() const
{
    if (m_pPreyData->bonusType == EPreyBonusType::None)
        return QStringLiteral("+??%");
    // The last percent sign has no digit after it, so arg leaves it alone: a value of 25 becomes
    // "+25%".
    return QStringLiteral("+%1%").arg(m_pPreyData->bonusValue);
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_pPreyData->bonusGrade;
}

// The text has MaximumBonusGrade characters whatever the grade, filled stars first and hollow ones
// after. Grade 3 fills the positions 0, 1 and 2, and grade 0 leaves all of them hollow.
QString TPreyRenderInfo::bonusGradeText() const
{
    QString stars;
    for (int grade = 0; grade < MaximumBonusGrade; ++grade)
        stars += grade < m_pPreyData->bonusGrade ? QChar(0x2605) : QChar(0x2606);
    return stars;
}

QString TPreyRenderInfo::bonusTypeText() const
{
    return qtTrId(bonusTextIds(m_pPreyData->bonusType).first);
}

QString TPreyRenderInfo::preyDescription() const
{
    const char *pDescription = bonusTextIds(m_pPreyData->bonusType).second;
    // The text for None is returned as it is, since there is no bonus value to put into it.
    if (m_pPreyData->bonusType == EPreyBonusType::None)
        return qtTrId(pDescription);
    return qtTrId(pDescription).arg(m_pPreyData->bonusValue);
}

QString TPreyRenderInfo::monsterName() const
{
    return m_pPreyData->monsterInformation.name;
}

uint TPreyRenderInfo::monsterOutfitId() const
{
    return Outfit::getQmlTypeID(m_pPreyData->monsterInformation.instance);
}

QColor TPreyRenderInfo::monsterHeadColor() const
{
    return Outfit::getQmlHeadColor(m_pPreyData->monsterInformation.instance);
}

QColor TPreyRenderInfo::monsterTorsoColor() const
{
    return Outfit::getQmlTorsoColor(m_pPreyData->monsterInformation.instance);
}

QColor TPreyRenderInfo::monsterLegsColor() const
{
    return Outfit::getQmlLegsColor(m_pPreyData->monsterInformation.instance);
}

QColor TPreyRenderInfo::monsterDetailColor() const
{
    return Outfit::getQmlDetailColor(m_pPreyData->monsterInformation.instance);
}

bool TPreyRenderInfo::monsterFirstAddOn() const
{
    return Outfit::getQmlFirstAddOn(m_pPreyData->monsterInformation.instance);
}

bool TPreyRenderInfo::monsterSecondAddOn() const
{
    return Outfit::getQmlSecondAddOn(m_pPreyData->monsterInformation.instance);
}

// Despite its name, timeUntilFreeListReroll is a point in time and not a duration: it is compared
// with the current time, and the reroll is free from that very second on. With 1000 stored, the
// clock at 999 gives false and at 1000 gives true.
bool TPreyRenderInfo::hasFreeListReroll() const
{
    return unixTime32(*m_pClock) >= m_pPreyData->timeUntilFreeListReroll;
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    return formatTimeUntilFreeListReroll(secondsUntil(*m_pClock, m_pPreyData->timeUntilFreeListReroll));
}

// The part of the waiting time still ahead, so it shrinks as the free reroll comes nearer; half of
// FullFreeRerollWait left gives 0.5.
double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return static_cast<double>(secondsUntil(*m_pClock, m_pPreyData->timeUntilFreeListReroll)) /
        FullFreeRerollWait;
}

EPreyAutomaticExtendType TPreyRenderInfo::automaticPreyExtendType() const
{
    return knownAutomaticExtendType(m_pPreyData->automaticExtendType);
}

QString TPreyRenderInfo::automaticExtendTypeText() const
{
    switch (automaticPreyExtendType()) {
    case EPreyAutomaticExtendType::BonusReroll:
        // The two-argument form of arg fills both places in one pass, so a percent sign with a
        // digit in the first translation would not be taken for a place.
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case EPreyAutomaticExtendType::LockPrey:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    // Without an automatic extension the general label is shown as disabled, rather than one of
    // the two options above.
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

QObject *TPreyRenderInfo::bestiarySelectionModel() const
{
    // The model stays owned by this object and is the same one for its whole life; new races and
    // filters change its contents, not the pointer.
    return m_pBestiarySelection.get();
}

// Sends no game action itself. Like the list reroll, the free choice of a prey and the change of
// the automatic extension, it only emits a request with the slot id, so that the confirmation can
// act on the same slot.
void TPreyRenderInfo::rerollPreyBonusClicked()
{
    emit requestBonusReroll(m_pPreyData->id);
}

void TPreyRenderInfo::listRerollClicked()
{
    emit requestListReroll(m_pPreyData->id);
}

void TPreyRenderInfo::choosePreyClicked()
{
    emit requestChoosePrey(m_pPreyData->id);
}

// Index is the row in the order of monsterList, which the grid model keeps unsorted. It is
// narrowed to eight bits, so it must lie between 0 and 255.
void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    emit publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromList>(
        m_pPreyData->id, static_cast<std::uint8_t>(Index)));
}

// Passes the race id rather than a row, because the sorting and filtering of the race model make
// its rows differ from the order of monsterRaceList.
void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    emit publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromBestiary>(
        m_pPreyData->id, static_cast<TMonsterRaceID>(MonsterRaceID)));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(permanentPreySlotOffers()));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(premiumOffers()));
}

void TPreyRenderInfo::autoExtendPreydClicked(EPreyAutomaticExtendType AutoExtendType)
{
    // The value from QML goes through knownAutomaticExtendType, as the stored one does in the
    // getter, before it is sent on.
    emit requestChangeAutoExtendType(m_pPreyData->id, knownAutomaticExtendType(AutoExtendType));
}

void TPreyRenderInfo::setMonsterRacesFilter(const QString &NameFilter)
{
    if (NameFilter == m_RaceNameFilter)
        return;
    m_RaceNameFilter = NameFilter;
    onMonsterRaceListChanged();
    m_pBestiarySelection->setFilterText(NameFilter);
}

void TPreyRenderInfo::onMonsterListChanged()
{
    // The model takes a copy and compares it with its rows, so an unchanged monster causes no
    // update of its delegate.
    m_pListRerollData->setMonsters(m_pPreyData->monsterList);
    emit listRerollDataChanged();
}

// Builds the race entries anew from the ids, taking each name from the static data and
// capitalizing its words. The order of monsterRaceList does not matter for display, since the
// proxy sorts by the hunting task flag and then by name.
void TPreyRenderInfo::onMonsterRaceListChanged()
{
    std::vector<TBestiarySelectionInfo> races;
    races.reserve(m_pPreyData->monsterRaceList.size());
    for (const TMonsterRaceID race : m_pPreyData->monsterRaceList)
        races.push_back({ race, shared::capitalizeWords(cyclopedia::getMonsterRaceInfo(race).m_Name),
            m_pPreyData->huntingTaskRaces.count(race) != 0 });
    m_pBestiarySelection->races().setElements(std::move(races));
    // Makes the proxy sort and filter again, and therefore has to come after the new elements are
    // in place.
    m_pBestiarySelection->invalidate();
    emit bestiarySelectionDataChanged();
}

// The countdowns are not among the signals handed to the base class; they have their own signals
// on the render info, timeLeftChanged and timeUntilFreeListRerollChanged.
TPreySlotModel::TPreySlotModel(QObject *pParent)
    : TOwningObjectListModel(QByteArrayLiteral("prey"),
          { &TPreyRenderInfo::stateChanged, &TPreyRenderInfo::bonusChanged,
              &TPreyRenderInfo::monsterChanged },
          pParent)
{
}

} // namespace dravo::prey

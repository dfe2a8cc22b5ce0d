/*
 * Turns monster records into the texts, bar lengths and child objects that QML shows for the
 * bestiary. TQmlMonsterRace builds its loot rows and element bars once, in its constructor, from
 * its own copy of the record, and deletes them in its destructor; each row in turn owns its cells.
 * Texts are put together when a getter is called. Parts of a record may be missing, and then the
 * getters fall back to an unknown text, an empty string or a default number. The id tables are
 * indexed by the numbers in the record, so their order matters.
 */
#include "cyclopedia/view/bestiary/BestiaryQmlObjects.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QQuickWindow>

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

using TOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;
using TObjectQml = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Rarities run from 0 to 4, one for each id in the tables below. A loot entry with any other
// rarity gets no row.
constexpr int BestiaryLootRarityCount = 5;
// The point of the bar where healing ends and resistance begins; 0 percent lands exactly here.
constexpr double BestiaryBarThird = 0.33333;
// The point where resistance ends and weakness begins; 100 percent lands here. Both points are
// rounded down, which is why the last stretch in fillPercentage() is 0.33334 long: 200 percent
// then comes out at 1.0.
constexpr double BestiaryBarTwoThirds = 0.66666;

// The translation id at `index` of the table, or the unknown-data text.
template<std::size_t Size>
QString bestiaryTextOf(const char *const (&ids)[Size], int index)
{
    // The index comes from a record, so a number the table doesn't have must not reach the array.
    if (index < 0 || index >= static_cast<int>(Size))
        return qtTrId("monsters_unknown_data");
    return qtTrId(ids[index]);
}

// The position is the rarity number: 0 is common, 4 is very rare.
constexpr const char *BestiaryRarityIds[] = { "monsters_object_rarity_common",
    "monsters_object_rarity_uncommon", "monsters_object_rarity_semirare", "monsters_object_rarity_rare",
    "monsters_object_rarity_veryrare" };
// Runs parallel to BestiaryRarityIds; a rarity added to one has to be added to the other and to
// BestiaryLootRarityCount.
constexpr const char *BestiaryRarityTooltipIds[] = { "monsters_object_rarity_common_tooltip",
    "monsters_object_rarity_uncommon_tooltip", "monsters_object_rarity_semirare_tooltip",
    "monsters_object_rarity_rare_tooltip", "monsters_object_rarity_veryrare_tooltip" };
// The position is the damage type number used in the records' sensitivities and in
// BestiarySensitivityOrder, so ice is 4 and healing is 7.
constexpr const char *BestiaryDamageTypeIds[] = { "damagetype_physical", "damagetype_fire",
    "damagetype_earth", "damagetype_energy", "damagetype_ice", "damagetype_holy", "damagetype_death",
    "damagetype_healing" };
// The position is the difficulty number. Trivial is 1, the number monsterDifficulty() gives when
// there are no base details.
constexpr const char *BestiaryDifficultyIds[] = { "monsters_difficulty_harmless",
    "monsters_difficulty_trivial", "monsters_difficulty_easy", "monsters_difficulty_medium",
    "monsters_difficulty_hard", "monsters_difficulty_challenging" };
// The position is the occurrence number. isVeryRare() compares with 3, so the last entry has to
// stay there.
constexpr const char *BestiaryOccurrenceIds[] = { "monsters_rarity_common", "monsters_rarity_uncommon",
    "monsters_rarity_rare", "monsters_rarity_veryrare" };
// The order of the element bars: physical, earth, fire, death, energy, holy, ice, healing.
constexpr int BestiarySensitivityOrder[] = { 0, 2, 1, 6, 3, 5, 4, 7 };

// For lists that own their objects: nothing else may delete them, and pointers handed out earlier
// are dead afterwards.
template<typename Objects>
void deleteBestiaryObjects(Objects &objects)
{
    qDeleteAll(objects);
    objects.clear();
}

} // namespace

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(
    const TMonsterClassificationSummary &summary)
    : m_summary(summary)
{
}

// The icon is looked up by the class name itself, so there is no separate image id to keep in
// step.
QString TQmlMonsterClassificationSummary::imageSource() const
{
    return appearances::getMonsterClassificationIconUrl(m_summary.name);
}

// A filler only sets the empty flag; the entry and the look keep their default values.
TQmlLoot::TQmlLoot()
    : m_isEmpty(true)
{
}

TQmlLoot::TQmlLoot(const TMonsterLootEntry &entry)
    : m_entry(entry)
{
    // An entry without an appearance keeps the plain look from the member defaults.
    if (m_entry.pAppearanceInstance) {
        const std::shared_ptr<appearances::TAppearanceInstance> pInstance = m_entry.pAppearanceInstance;
        try {
            m_liquidType = TObjectQml::getQmlLiquidType(pInstance);
            m_hookDirection = TObjectQml::getQmlHookDirection(pInstance);
        } catch (const std::invalid_argument &) {
            // A look beyond the known liquids and hooks is drawn plain.
            m_liquidType = ELiquidType::EMPTY;
            // Both are reset, because the liquid may already have been stored when the hook
            // look-up throws.
            m_hookDirection = EHookDirection::NONE;
        }
    }
}

QString TQmlLoot::dropCountString() const
{
    // The record holds only a kind, not an amount: 1 is a single item, 2 is several, and other
    // values read as unknown.
    switch (m_entry.amountKind) {
    case 1:
        return qtTrId("monsters_dropcount_one");
    case 2:
        return qtTrId("monsters_dropcount_several");
    default:
        return qtTrId("monsters_unknown_data");
    }
}

// The two properties are CONSTANT and there is no change signal, so a call made after QML has read
// them would not show.
void TQmlLoot::setLootvalueImageSources(const QString &underItem, const QString &overItem)
{
    m_lootvalueImageSourceUnderItem = underItem;
    m_lootvalueImageSourceOverItem = overItem;
}

TQmlLootOfRarity::TQmlLootOfRarity(int rarity)
    : m_rarity(rarity)
{
}

TQmlLootOfRarity::~TQmlLootOfRarity()
{
    // Takes the filler cells along with the real ones, since both kinds are made with new and
    // appended to this list.
    deleteBestiaryObjects(m_lootItems);
}

void TQmlLootOfRarity::appendLoot(TQmlLoot *pLoot)
{
    m_lootItems.append(pLoot);
}

QString TQmlLootOfRarity::rarityString() const
{
    return bestiaryTextOf(BestiaryRarityIds, m_rarity);
}

QString TQmlLootOfRarity::rarityTooltip() const
{
    return bestiaryTextOf(BestiaryRarityTooltipIds, m_rarity);
}

TQmlMonsterSensitivity::TQmlMonsterSensitivity(int element, std::int16_t percent, bool known)
    : m_element(element)
    , m_percent(percent)
    , m_known(known)
{
}

QString TQmlMonsterSensitivity::elementName() const
{
    return bestiaryTextOf(BestiaryDamageTypeIds, m_element);
}

// Maps the percent to a bar length from 0.0 to 1.0. Below 0 the monster is healed by the element,
// from 0 to 100 it resists, above 100 it is weak.
double TQmlMonsterSensitivity::fillPercentage() const
{
    // The bar's first third is healing, its second resistance, its last weakness.
    const double x = m_percent;
    // An unknown element must be told apart from immune, which also has percent 0 but fills a
    // third.
    if (!m_known)
        return 0.0;
    // Healing beyond -200 is capped, or the bar would run on into the resistance third.
    if (x < -200.0)
        return BestiaryBarThird;
    if (x > 200.0)
        return 1.0;
    if (m_percent == 100)
        return BestiaryBarTwoThirds;
    if (m_percent == 0)
        return BestiaryBarThird;
    // Healing grows with the distance from 0: -100 gives 0.5 * 0.33333, about 0.167, and -200
    // fills the whole third.
    if (x < 0.0)
        return -x / 200.0 * BestiaryBarThird;
    // Resistance runs on from the first third: 50 gives 0.5 * 0.33333 + 0.33333, about 0.5.
    if (x < 100.0)
        return x / 100.0 * BestiaryBarThird + BestiaryBarThird;
    // From 101 to 200 the last third fills: 150 gives 0.66666 + 0.5 * 0.33334, about 0.833.
    return BestiaryBarTwoThirds + (x - 100.0) / 100.0 * 0.33334;
}

QString TQmlMonsterSensitivity::readableSensitivity() const
{
    if (!m_known)
        return qtTrId("monsters_unknown_data");
    // Immune stays in place for exactly 0, the one value that none of the branches below takes.
    const char *categoryId = "monsters_sensitivity_immune";
    if (m_percent > 100)
        categoryId = "monsters_sensitivity_weak";
    else if (m_percent == 100)
        categoryId = "monsters_sensitivity_neutral";
    else if (m_percent > 0)
        categoryId = "monsters_sensitivity_strong";
    else if (m_percent < 0)
        categoryId = "monsters_sensitivity_healing";
    // Each arg() fills the lowest numbered marker still left, so the order here is element,
    // percent, category.
    return qtTrId("monsters_sensitivity").arg(elementName().toLower()).arg(m_percent).arg(qtTrId(categoryId));
}

TQmlMonsterRace::TQmlMonsterRace(TMonsterRace race, std::vector<TMonsterBonusEffect> assignableBonusEffects)
    : m_race(std::move(race))
    , m_assignableBonusEffects(std::move(assignableBonusEffects))
{
    // Both builders read m_race and therefore run in the body, after the record has been moved
    // into the member.
    buildLootRows();
    buildSensitivities();
}

TQmlMonsterRace::~TQmlMonsterRace()
{
    // Deleting a row also deletes its cells, so the cells must not be deleted here as well.
    deleteBestiaryObjects(m_monsterLoot);
    deleteBestiaryObjects(m_monsterSensitivities);
}

void TQmlMonsterRace::buildLootRows()
{
    if (!m_race.baseDetails)
        return;
    // Going through the rarities outside and the entries inside sorts the rows by rarity, while
    // entries of one rarity keep the record's order.
    for (int rarity = 0; rarity < BestiaryLootRarityCount; ++rarity) {
        TQmlLootOfRarity *pRow = nullptr;
        int cells = 0;
        for (const TMonsterLootEntry &entry : m_race.baseDetails->loot) {
            if (entry.rarity != rarity)
                continue;
            // The row is made on its first entry, so a rarity without loot leaves no empty row
            // behind.
            if (!pRow)
                pRow = new TQmlLootOfRarity(rarity);
            pRow->appendLoot(new TQmlLoot(entry));
            ++cells;
        }
        if (!pRow)
            continue;
        // Fills the last row of cells: 17 entries get 13 fillers and make 30, while 15 entries get
        // none. lootRows() divides without rounding up and depends on this.
        for (; cells % TQmlLootOfRarity::LootColumns != 0; ++cells)
            pRow->appendLoot(new TQmlLoot());
        m_monsterLoot.append(pRow);
    }
}

void TQmlMonsterRace::buildSensitivities()
{
    // Makes a bar for each of the eight elements, whatever the record holds, so the bars keep
    // their places from race to race.
    for (const int element : BestiarySensitivityOrder) {
        std::int16_t percent = 0;
        bool known = false;
        if (m_race.locationDetails) {
            const auto &sensitivities = m_race.locationDetails->sensitivities;
            // If an element were listed twice, the first one would win.
            const auto it = std::find_if(sensitivities.begin(), sensitivities.end(),
                [element](
                    const TMonsterSensitivity &sensitivity) { return sensitivity.damageType == element; });
            if (it != sensitivities.end()) {
                percent = it->percent;
                known = true;
            }
        }
        m_monsterSensitivities.append(new TQmlMonsterSensitivity(element, percent, known));
    }
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford)
{
    // An unchanged value sends no signal, which spares QML a needless update.
    if (canAfford == m_canAffordUnassignment)
        return;
    m_canAffordUnassignment = canAfford;
    emit canAffordCurrentlySelectedEffectUnassignmentChanged();
}

bool TQmlMonsterRace::graphicEffectsSupported() const
{
    // Qt Quick's software renderer does not run shader effects, so QML can ask here before using
    // them.
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

QString TQmlMonsterRace::unlockState() const
{
    if (isUnknown())
        return qtTrId("monsters_unknown_data");
    // State 1 is known with no stage finished, so it shows as 0 of 3, and state 4 as 3 of 3. State
    // 0 has returned above and can't give -1.
    return qtTrId("monsters_unlock_state").arg(m_race.unlockState - 1).arg(3).arg(QString());
}

QString TQmlMonsterRace::animusMasteryTooltip() const
{
    if (!isAnimusMasteryUnlocked())
        return QString();
    // The bonus is stored as a fraction: 0.025 becomes 2.5. Passing both texts in one arg() call
    // fills both markers in a single pass.
    return qtTrId("monsters_animus_mastery_unlocked_tooltip")
        .arg(shared::formatFixedTrimmed(m_race.animusMasteryBonus * 100.0, 2, 3),
            shared::formatNumberWithThousandSeparators(qint64 { m_race.animusMasteryPoints }));
}

QString TQmlMonsterRace::monsterDifficultyString() const
{
    const int difficulty = monsterDifficulty();
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(BestiaryDifficultyIds)))
        return qtTrId("dummy_unknown");
    return qtTrId("monsters_difficulty_tooltip").arg(qtTrId(BestiaryDifficultyIds[difficulty]));
}

QString TQmlMonsterRace::monsterRarityString() const
{
    const int occurrence = monsterRarity();
    if (occurrence < 0 || occurrence >= static_cast<int>(std::size(BestiaryOccurrenceIds)))
        return qtTrId("dummy_unknown");
    return qtTrId("monsters_rarity_tooltip").arg(qtTrId(BestiaryOccurrenceIds[occurrence]));
}

namespace {

// Works for integer members of different types. The braces around the qint64 make the compiler
// refuse a member whose type might not fit.
template<typename Member>
QString bestiaryCombatNumber(const std::optional<TMonsterRaceCombatDetails> &details, Member member)
{
    if (!details)
        return qtTrId("monsters_unknown_data");
    return shared::formatNumberWithThousandSeparators(qint64 { (*details).*member });
}

} // namespace

QString TQmlMonsterRace::hitpointsString() const
{
    return bestiaryCombatNumber(m_race.combatDetails, &TMonsterRaceCombatDetails::hitpoints);
}

QString TQmlMonsterRace::experienceString() const
{
    return bestiaryCombatNumber(m_race.combatDetails, &TMonsterRaceCombatDetails::experience);
}

QString TQmlMonsterRace::speedString() const
{
    return bestiaryCombatNumber(m_race.combatDetails, &TMonsterRaceCombatDetails::speed);
}

QString TQmlMonsterRace::armorString() const
{
    return bestiaryCombatNumber(m_race.combatDetails, &TMonsterRaceCombatDetails::armor);
}

QString TQmlMonsterRace::bonusPointsOnUnlockString() const
{
    return bestiaryCombatNumber(m_race.combatDetails, &TMonsterRaceCombatDetails::bonusPointsOnUnlock);
}

QString TQmlMonsterRace::mitigationString() const
{
    if (!m_race.combatDetails)
        return qtTrId("monsters_unknown_data");
    // This value is already in percent and is not multiplied by 100, unlike the animus mastery
    // bonus.
    return QStringLiteral("%1%").arg(shared::formatFixed(m_race.combatDetails->mitigation, 2));
}

QString TQmlMonsterRace::monsterLocations() const
{
    if (!m_race.locationDetails || m_race.locationDetails->locations.empty())
        return qtTrId("monsters_unknown_data");
    const auto &locations = m_race.locationDetails->locations;
    return QStringList(locations.begin(), locations.end()).join(QStringLiteral(", "));
}

bool TQmlMonsterRace::bonusEffectAssigned() const
{
    // The getters below rely on this check before they reach into the optional details.
    return m_race.bonusEffectDetails && m_race.bonusEffectDetails->assigned;
}

QString TQmlMonsterRace::bonusEffectName() const
{
    return bonusEffectAssigned() ? m_race.bonusEffectDetails->bonusEffect.name : QString();
}

QString TQmlMonsterRace::bonusEffectDescription() const
{
    return bonusEffectAssigned() ? m_race.bonusEffectDetails->bonusEffect.description : QString();
}

QString TQmlMonsterRace::bonusEffectIcon() const
{
    return bonusEffectAssigned()
        ? appearances::getMonsterBonusEffectIconUrl(m_race.bonusEffectDetails->bonusEffect.id)
        : QString();
}

// Gives the choices in order of precedence: unknown without details, the assigned effect alone, a
// note when nothing can be assigned, else the names. The names keep the order of
// m_assignableBonusEffects, because the index picked in QML is sent back to the controller.
QStringList TQmlMonsterRace::availableBonusEffects() const
{
    if (!m_race.bonusEffectDetails)
        return { qtTrId("monsters_unknown_data") };
    if (bonusEffectAssigned())
        return { m_race.bonusEffectDetails->bonusEffect.name };
    if (m_assignableBonusEffects.empty())
        return { qtTrId("monsters_no_unlocked_effects") };
    QStringList names;
    for (const TMonsterBonusEffect &effect : m_assignableBonusEffects)
        names.append(effect.name);
    return names;
}

bool TQmlMonsterRace::bonusEffectSelectionEnabled() const
{
    // True just when availableBonusEffects() lists real choices; in its other cases the list holds
    // a single text with nothing to pick.
    return m_race.bonusEffectDetails && !bonusEffectAssigned() && !m_assignableBonusEffects.empty();
}

QString TQmlMonsterRace::unassignCostString() const
{
    if (!bonusEffectAssigned())
        return qtTrId("monsters_unknown_data");
    return shared::formatNumberWithThousandSeparators(
        qint32 { m_race.bonusEffectDetails->bonusEffect.unassignCost });
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    return m_race.bonusEffectDetails && !bonusEffectAssigned() && m_race.bonusEffectDetails->canAssignAnother;
}

uint TQmlMonsterRace::creatureOutfitId() const
{
    // 0 stands for a race without an appearance.
    return m_race.pAppearanceInstance ? m_race.pAppearanceInstance->getAppearanceType().m_ID : 0U;
}

QColor TQmlMonsterRace::creatureHeadColor() const
{
    // The instance is passed on as it is, null included; the other colours and the add-ons are
    // read the same way.
    return TOutfitQml::getQmlHeadColor(m_race.pAppearanceInstance);
}

QColor TQmlMonsterRace::creatureTorsoColor() const
{
    return TOutfitQml::getQmlTorsoColor(m_race.pAppearanceInstance);
}

QColor TQmlMonsterRace::creatureLegsColor() const
{
    return TOutfitQml::getQmlLegsColor(m_race.pAppearanceInstance);
}

QColor TQmlMonsterRace::creatureDetailColor() const
{
    return TOutfitQml::getQmlDetailColor(m_race.pAppearanceInstance);
}

bool TQmlMonsterRace::creatureFirstAddOn() const
{
    return TOutfitQml::getQmlFirstAddOn(m_race.pAppearanceInstance);
}

bool TQmlMonsterRace::creatureSecondAddOn() const
{
    return TOutfitQml::getQmlSecondAddOn(m_race.pAppearanceInstance);
}

} // namespace dravo::cyclopedia

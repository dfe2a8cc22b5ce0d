/*
 * Turns the spell table into rows of display values and decides which rows a list shows. The
 * source model keeps spell ids and has spellRole format one value per request, so modified spells
 * show their new values without a copy to refresh. The proxy adds the character: known spells,
 * vocation and level arrive through the session's player data, and together with the filter
 * choices they decide filterAcceptsRow. Whether a spell can be cast is worked out apart from the
 * filters, so a listed spell may still be one the character cannot cast.
 */
#include "inputhandling/spelllists/TSpellListDataModel.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TSpellInfoStorage.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QStringList>

#include <utility>

namespace dravo::input {
namespace {

// Takes milliseconds and drops the part below a second: 2500 becomes 2 seconds, and 999 becomes 0.
QString cooldownText(std::int64_t milliseconds)
{
    return dravo::shared::formatMinutesAndSecondsShort(milliseconds / 1000);
}

QString allowedVocationsText(const std::set<std::uint8_t> &vocations)
{
    // Compares only the size: four entries are taken to be all the vocations 1 to 4.
    if (vocations.size() == 4)
        return qtTrId("all");
    if (vocations.empty())
        return qtTrId("none");
    QStringList names;
    // This order decides the order of the names. By the numbers that filterAcceptsRow uses it is
    // druid, knight, paladin, sorcerer, so the set {1, 4} lists the druid before the knight.
    for (std::uint8_t vocation : { 4, 1, 2, 3 }) {
        if (vocations.count(vocation) != 0)
            names.append(
                dravo::shared::vocationDisplayName(static_cast<::shared::EVocation>(vocation), false));
    }
    return names.join(QStringLiteral(", "));
}

// Group 0 means that the slot is unused. A spell with primary group 1 and secondary group 0 gives
// one name, and one with both at 0 gives the "none" text.
QString groupsText(const game::TSpellInfo &spell)
{
    QStringList names;
    for (std::uint8_t group : { spell.groupPrimary, spell.groupSecondary }) {
        if (group != 0)
            names.append(spellGroupDisplayName(group));
    }
    return names.isEmpty() ? qtTrId("none") : names.join(QStringLiteral(", "));
}

QString cooldownsText(const game::TSpellInfo &spell)
{
    // The spell's own cooldown always comes first, and a group's cooldown follows only if that
    // group is set. With a primary group and no secondary one, cooldowns of 4000 and 2000 ms give
    // two parts, for 4 and 2 seconds, joined by a slash.
    QStringList parts { cooldownText(spell.cooldown) };
    if (spell.groupPrimary != 0)
        parts.append(cooldownText(spell.cooldownPrimaryGroup));
    if (spell.groupSecondary != 0)
        parts.append(cooldownText(spell.cooldownSecondaryGroup));
    return parts.join(QStringLiteral(" / "));
}

// Formats one value of a spell for a role. Cooldowns, vocations, groups and yes/no values come
// back as finished text, while ids, prices and costs stay numbers.
QVariant spellRole(const game::TSpellInfo &spell, int role)
{
    using Model = TSpellListDataModel;
    switch (role) {
    case Model::EnumIdRole:
        return static_cast<uint>(spell.enumId);
    case Model::NameRole:
        return spell.name;
    case Model::FormulaRawRole:
        return spell.formulaRaw;
    case Model::ParameterHintsRole:
        return spell.parameterHints;
    case Model::GroupsRole:
        return groupsText(spell);
    case Model::GroupPrimaryRole:
        return spellGroupDisplayName(spell.groupPrimary);
    case Model::GroupSecondaryRole:
        return spellGroupDisplayName(spell.groupSecondary);
    case Model::IconUrlRole:
        return appearances::getSpellIconUrl(spell.iconIndex);
    case Model::IconIndexRole:
        return static_cast<int>(spell.iconIndex);
    case Model::GoldPriceRole:
        return static_cast<uint>(spell.goldPrice);
    case Model::TypeRole:
        if (spell.type == game::TSpellInfo::INSTANT)
            return qtTrId("spelllist_spell_type_instant");
        if (spell.type == game::TSpellInfo::RUNE)
            return qtTrId("spelllist_spell_type_rune");
        // A type that is neither instant nor rune gets an empty text.
        return QString();
    case Model::DamageTypeRole:
        // The damage type is optional and is read only when present; otherwise a "none" label is
        // shown.
        return spell.damageType ? appearances::getDamageTypeName(*spell.damageType)
                                : qtTrId("spelllist_label_damage_type_none");
    case Model::MinimumCasterLevelRole:
        return static_cast<int>(spell.minimumCasterLevel);
    case Model::PremiumOnlyRole:
        return qtTrId(spell.premiumOnly ? "yes" : "no");
    case Model::AllowedVocationsRole:
        return allowedVocationsText(spell.allowedVocations);
    case Model::ManaCostRole:
        return static_cast<uint>(spell.manaCost);
    case Model::SoulPointsCostRole:
        return static_cast<int>(spell.soulPointsCost);
    case Model::CooldownsRole:
        return cooldownsText(spell);
    case Model::CooldownRole:
        return cooldownText(spell.cooldown);
    case Model::CooldownPrimaryGroupRole:
        return cooldownText(spell.cooldownPrimaryGroup);
    case Model::CooldownSecondaryGroupRole:
        return cooldownText(spell.cooldownSecondaryGroup);
    case Model::CastPossibleRole:
        // A placeholder, as this model knows no character. The proxy's data replaces it with the
        // real answer, but getDataWithRoleName asks this model and so gets true.
        return true;
    default:
        return QVariant();
    }
}

} // namespace

TSpellListDataModel::TSpellListDataModel(std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage)
    : m_pSpellInfoStorage(pSpellInfoStorage)
{
    // Only the ids are kept; all other values are looked up again in data.
    for (const auto &entry : game::getSpellInfoTable())
        m_spellIds.push_back(entry.first);
}

TSpellListDataModel::~TSpellListDataModel() = default;

int TSpellListDataModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_spellIds.size());
}

QVariant TSpellListDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const auto pSpell = m_pSpellInfoStorage->findSpellInfo(m_spellIds[static_cast<std::size_t>(index.row())]);
    // An id that the storage does not find gives empty values, and its row still counts in
    // rowCount.
    return pSpell ? spellRole(*pSpell, role) : QVariant();
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // The names must stand in the exact order of ERole, because the loop below numbers them from
    // EnumIdRole upwards. For example "groups" is the fifth name and gets EnumIdRole + 4, which is
    // GroupsRole. A role added in the middle of one list but not the other would shift every name
    // after it. Note that "damagetype" is all lower case, and views must spell it that way.
    const char *const ownNames[] = { "enumId", "name", "formulaRaw", "parameterHints", "groups",
        "groupPrimary", "groupSecondary", "iconUrl", "iconIndex", "goldPrice", "type", "damagetype",
        "minimumCasterLevel", "premiumOnly", "allowedVocations", "manaCost", "soulPointsCost", "cooldowns",
        "cooldown", "cooldownPrimaryGroup", "cooldownSecondaryGroup", "castPossible" };
    int role = EnumIdRole;
    for (const char *name : ownNames)
        names.insert(role++, name);
    return names;
}

void TSpellListDataModel::onSpellDataModificationsApplied()
{
    // Without rows the last index below would be row -1, which is not valid.
    if (m_spellIds.empty())
        return;
    // The slot is not told which spells changed, so it reports the whole range of rows.
    emit dataChanged(index(0), index(rowCount() - 1), { CooldownRole, ManaCostRole });
}

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage)
    : TAbilityListProxyBase(std::make_shared<TSpellListDataModel>(pSpellInfoStorage),
          TSpellListDataModel::EnumIdRole, TSpellListDataModel::NameRole)
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
    // Must come before the connect, since sourceModel() is null until the model is attached. The
    // cast below holds because the attached model is the one made in the initializer list.
    attachModel();
    connect(m_pSpellInfoStorage.get(), &game::TSpellInfoStorage::spellModificationsApplied,
        static_cast<TSpellListDataModel *>(sourceModel()),
        &TSpellListDataModel::onSpellDataModificationsApplied);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy() = default;

// This setter and those after it hand their field to setFilter by reference, so setting the value
// it already has causes no refilter and no signal.
void TSpellListDataModelSortFilterProxy::setOnlyCurrentVocation(bool value)
{
    setFilter(m_filters.onlyCurrentVocation, value);
}
void TSpellListDataModelSortFilterProxy::setOnlyCurrentLevel(bool value)
{
    setFilter(m_filters.onlyCurrentLevel, value);
}
void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool value)
{
    setFilter(m_filters.showUnknownSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowDruidSpells(bool value)
{
    setFilter(m_filters.showDruidSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowKnightSpells(bool value)
{
    setFilter(m_filters.showKnightSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowPaladinSpells(bool value)
{
    setFilter(m_filters.showPaladinSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowSorcererSpells(bool value)
{
    setFilter(m_filters.showSorcererSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowAttackSpells(bool value)
{
    setFilter(m_filters.showAttackSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowHealingSpells(bool value)
{
    setFilter(m_filters.showHealingSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowSupportSpells(bool value)
{
    setFilter(m_filters.showSupportSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowPremiumSpells(bool value)
{
    setFilter(m_filters.showPremiumSpells, value);
}
void TSpellListDataModelSortFilterProxy::setShowFreeAccountSpells(bool value)
{
    setFilter(m_filters.showFreeAccountSpells, value);
}

void TSpellListDataModelSortFilterProxy::setFilters(const TSpellListFilters &filters)
{
    if (filters == m_filters)
        return;
    // Stored before invalidate, because refiltering reads m_filters. Calling the single setters
    // instead would refilter once for each changed field.
    m_filters = filters;
    invalidate();
    emit configChanged();
}

// Every field must be compared here: setFilters returns early on equality, so a change in a field
// left out would be lost.
bool TSpellListFilters::operator==(const TSpellListFilters &other) const
{
    return onlyCurrentVocation == other.onlyCurrentVocation && onlyCurrentLevel == other.onlyCurrentLevel &&
        showUnknownSpells == other.showUnknownSpells && showDruidSpells == other.showDruidSpells &&
        showKnightSpells == other.showKnightSpells && showPaladinSpells == other.showPaladinSpells &&
        showSorcererSpells == other.showSorcererSpells && showAttackSpells == other.showAttackSpells &&
        showHealingSpells == other.showHealingSpells && showSupportSpells == other.showSupportSpells &&
        showPremiumSpells == other.showPremiumSpells && showFreeAccountSpells == other.showFreeAccountSpells;
}

// A row must pass two stages. First the current vocation, current level and known-spell conditions
// can each reject it; then it needs at least one enabled vocation, one enabled group and the
// switch for its account type.
bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const auto pSpell = m_pSpellInfoStorage->findSpellInfo(static_cast<std::uint16_t>(enumIdOf(index)));
    if (!pSpell)
        return false;
    const auto allows = [&pSpell](
                            std::uint8_t vocation) { return pSpell->allowedVocations.count(vocation) != 0; };
    const auto inGroup = [&pSpell](std::uint8_t group) {
        return pSpell->groupPrimary == group || pSpell->groupSecondary == group;
    };
    // The level bound is inclusive: a spell with minimum level 25 is hidden at level 24 and shown
    // at 25. Without player data no spell is known, so all rows fail here unless unknown spells
    // are shown.
    if ((m_filters.onlyCurrentVocation && !allows(currentVocation())) ||
        (m_filters.onlyCurrentLevel && currentLevel() < pSpell->minimumCasterLevel) ||
        (!m_filters.showUnknownSpells && m_knownSpells.count(pSpell->enumId) == 0))
        return false;
    // One match is enough: a spell allowed for 3 and 4 stays while either the sorcerer or the
    // druid switch is on. A spell with no allowed vocation never passes, even with all four
    // switches on.
    const bool vocationChosen = (m_filters.showDruidSpells && allows(4)) ||
        (m_filters.showKnightSpells && allows(1)) || (m_filters.showPaladinSpells && allows(2)) ||
        (m_filters.showSorcererSpells && allows(3));
    // Primary and secondary group count alike, so a spell with groups 1 and 3 shows under attack
    // and under support. A spell in none of the groups 1 to 3 is never shown.
    const bool groupChosen = (m_filters.showAttackSpells && inGroup(1)) ||
        (m_filters.showHealingSpells && inGroup(2)) || (m_filters.showSupportSpells && inGroup(3));
    // Only one of the two switches matters for a given spell; with both off the list is empty.
    const bool accountChosen =
        pSpell->premiumOnly ? m_filters.showPremiumSpells : m_filters.showFreeAccountSpells;
    return vocationChosen && groupChosen && accountChosen;
}

QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role != TSpellListDataModel::CastPossibleRole)
        return QSortFilterProxyModel::data(index, role);
    const auto spellId = static_cast<std::uint16_t>(enumIdOf(index));
    const auto pSpell = m_pSpellInfoStorage->findSpellInfo(spellId);
    // All conditions must hold: the spell is found, known, allowed for the vocation and within the
    // level. Mana, soul points and running cooldowns play no part.
    return pSpell && m_knownSpells.count(spellId) != 0 &&
        pSpell->allowedVocations.count(currentVocation()) != 0 &&
        currentLevel() >= pSpell->minimumCasterLevel;
}

bool TSpellListDataModelSortFilterProxy::readPlayerData(const game::TPlayerData *pPlayerData)
{
    // Reports a change even if no spell was known before; the caller refilters without player data
    // anyway.
    if (pPlayerData == nullptr) {
        m_knownSpells.clear();
        return true;
    }
    // Compared first so that player data changes which leave the known spells alone do not cause a
    // refilter on their own.
    if (m_knownSpells == pPlayerData->getKnownSpells())
        return false;
    m_knownSpells = pPlayerData->getKnownSpells();
    return true;
}

void TSpellListDataModelSortFilterProxy::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // A null session also goes through here: it drops the old connection, clears the known spells
    // and sets vocation and level back to 0.
    followPlayerData(m_pGameSession ? m_pGameSession->getPlayerData() : nullptr);
}

} // namespace dravo::input

/*
 * Keeps the wheel received from the server apart from the wheel being edited, next to the named
 * presets, the gem inventory, the mod grades and several counts. Setters store before they emit,
 * so a receiver reads the new state; server wheel and gem inventory updates signal on each call,
 * the other setters only on a real change. The mod list is derived from inventory, edited wheel
 * and grades: the setters do not call rebuildModList, so it has to run after those inputs change.
 * Presets go to and from the configuration as export codes.
 */
#include "skillwheel/storage/TSkillWheelStorage.h"

#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace skillwheel {

namespace {

// Answers whether the value was replaced, which callers use to decide on their signal; storing an
// equal value stays silent.
template<typename Value>
bool storeIfChanged(Value &stored, const Value &value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

bool carriesBasicMod(const gems::TInventoryGem &gem, std::int32_t basicMod)
{
    return gem.basicMod1 == basicMod || (gem.hasBasicMod2 && gem.basicMod2 == basicMod);
}

bool carriesSupremeMod(const gems::TInventoryGem &gem, std::int32_t supremeMod)
{
    return gem.hasSupremeMod && gem.supremeMod == supremeMod;
}

} // namespace

QString TSkillWheelStorage::getConfigurationName() const
{
    return QStringLiteral("wheelOfDestiny");
}

QJsonObject TSkillWheelStorage::saveConfiguration() const
{
    QJsonArray presets;
    for (const auto &[name, wheel] : m_Presets) {
        presets.append(QJsonObject { { PresetNameConfigurationKey, name },
            { PresetExportStringConfigurationKey, QString::fromStdString(writeExportCode(wheel)) } });
    }
    return QJsonObject { { PresetsConfigurationKey, presets } };
}

// Merges into the presets already held: a loaded name replaces the one in memory, the others stay,
// and of two valid entries with one name the later wins. A missing or non-array value reads as an
// empty array and changes nothing. Unlike setPresets, this emits no signal.
void TSkillWheelStorage::loadConfiguration(const QJsonObject &configuration)
{
    for (const QJsonValue &element : configuration.value(PresetsConfigurationKey).toArray()) {
        const QJsonObject preset = element.toObject();
        const QString name = preset.value(PresetNameConfigurationKey).toString();
        const QString exportString = preset.value(PresetExportStringConfigurationKey).toString();
        if (name.isEmpty() || exportString.isEmpty()) {
            qDebug() << "Skipped Preset with insufficient data";
            continue;
        }
        const auto wheel = readExportCode(exportString.toUtf8().toStdString());
        // The decoded result is tested first because the rule check dereferences it; a code that
        // decodes can still break the point or gem rules.
        if (wheel && isSkillWheelDataValid(*wheel))
            m_Presets[name] = *wheel;
        else
            qDebug() << "Skipped invalid Preset" << name;
    }
}

std::int32_t TSkillWheelStorage::getUnspentSkillPoints() const
{
    return m_UnspentSkillPoints;
}

void TSkillWheelStorage::setUnspentSkillPoints(std::int32_t points)
{
    if (storeIfChanged(m_UnspentSkillPoints, points))
        emit unspentSkillPointsChanged();
}

void TSkillWheelStorage::setPresets(const TSkillWheelPresets &presets)
{
    if (storeIfChanged(m_Presets, presets))
        emit configurationChangedFromUserInput();
}

TSkillWheelPresets TSkillWheelStorage::getPresets() const
{
    return m_Presets;
}

void TSkillWheelStorage::savePreset(const QString &name, const TSkillWheelData &wheel)
{
    if (name.isEmpty())
        return;
    // Edits a copy, because setPresets compares against m_Presets: a change made in place would
    // look equal there and emit nothing.
    TSkillWheelPresets presets = m_Presets;
    presets[name] = wheel;
    setPresets(presets);
}

std::optional<TSkillWheelData> TSkillWheelStorage::getPreset(const QString &name) const
{
    const auto found = m_Presets.find(name);
    return found == m_Presets.end() ? std::nullopt : std::optional(found->second);
}

void TSkillWheelStorage::deletePreset(const QString &name)
{
    TSkillWheelPresets presets = m_Presets;
    presets.erase(name);
    setPresets(presets);
}

bool TSkillWheelStorage::hasPreset(const QString &name) const
{
    return m_Presets.count(name) != 0;
}

bool TSkillWheelStorage::renamePreset(const QString &oldName, const QString &newName)
{
    const auto wheel = getPreset(oldName);
    if (!wheel)
        return false;
    // getPreset returned a copy, so the wheel survives the deletion. Deleting first matters when
    // both names are equal: with the save first, the deletion would drop the preset. Each step
    // goes through setPresets, so receivers can see the state in between, with the old name
    // already gone.
    deletePreset(oldName);
    savePreset(newName, *wheel);
    return true;
}

void TSkillWheelStorage::setCurrentSkillWheel(const TSkillWheelData &wheel)
{
    if (m_CurrentSkillWheel && *m_CurrentSkillWheel == wheel)
        return;
    m_CurrentSkillWheel = wheel;
    emit currentSkillWheelChanged();
}

void TSkillWheelStorage::clearCurrentSkillWheel()
{
    if (!m_CurrentSkillWheel)
        return;
    m_CurrentSkillWheel.reset();
    emit currentSkillWheelChanged();
}

std::optional<TSkillWheelData> TSkillWheelStorage::getCurrentSkillWheel() const
{
    return m_CurrentSkillWheel;
}

// Compares optionals: two absent wheels count as unmodified, one present and one absent as
// modified.
bool TSkillWheelStorage::isCurrentSkillWheelModified() const
{
    return m_CurrentSkillWheel != m_ServerSkillWheel;
}

std::int32_t TSkillWheelStorage::getChangeMode() const
{
    return m_ChangeMode;
}

QString TSkillWheelStorage::getPlayerName() const
{
    return m_PlayerName;
}

bool TSkillWheelStorage::isLocalPlayer() const
{
    return m_IsLocalPlayer;
}

std::int32_t TSkillWheelStorage::getRegularSkillPoints() const
{
    return m_RegularSkillPoints;
}

std::int32_t TSkillWheelStorage::getSpecialSkillPoints() const
{
    return m_SpecialSkillPoints;
}

std::vector<std::uint16_t> TSkillWheelStorage::getBonusPointItemTypes() const
{
    return m_BonusPointItemTypes;
}

std::optional<TSkillWheelData> TSkillWheelStorage::getServerSkillWheel() const
{
    return m_ServerSkillWheel;
}

void TSkillWheelStorage::setServerSkillWheel(std::int32_t changeMode, const QString &playerName,
    bool isLocalPlayer, std::int32_t regularSkillPoints, std::int32_t specialSkillPoints,
    std::vector<std::uint16_t> bonusPointItemTypes, const TSkillWheelData &wheel)
{
    // All members are set before the one signal, so receivers do not see a new wheel with old
    // points or an old player name. Nothing is compared, so identical data signals again. The
    // edited wheel is left as it is.
    m_ChangeMode = changeMode;
    m_PlayerName = playerName;
    m_IsLocalPlayer = isLocalPlayer;
    m_RegularSkillPoints = regularSkillPoints;
    m_SpecialSkillPoints = specialSkillPoints;
    m_BonusPointItemTypes = std::move(bonusPointItemTypes);
    m_ServerSkillWheel = wheel;
    emit serverSkillWheelChanged();
}

// Leaves a wheel present that carries the vocation, for the local player and with no points to
// spend; after clearServerSkillWheel, in contrast, getServerSkillWheel returns an empty optional.
void TSkillWheelStorage::resetServerSkillWheel(const QString &playerName, std::int32_t vocation)
{
    TSkillWheelData empty;
    empty.vocation = vocation;
    setServerSkillWheel(NothingChangeable, playerName, true, 0, 0, {}, empty);
}

void TSkillWheelStorage::clearServerSkillWheel()
{
    m_ChangeMode = NothingChangeable;
    m_PlayerName.clear();
    m_IsLocalPlayer = false;
    m_RegularSkillPoints = 0;
    m_SpecialSkillPoints = 0;
    m_BonusPointItemTypes.clear();
    m_ServerSkillWheel.reset();
    emit serverSkillWheelChanged();
}

// Returns a reference into the storage; setGemInventory replaces the contents, so do not keep
// iterators or element references across it.
const std::vector<gems::TInventoryGem> &TSkillWheelStorage::getGemInventory() const
{
    return m_GemInventory;
}

void TSkillWheelStorage::setGemInventory(std::vector<gems::TInventoryGem> &&gems)
{
    m_GemInventory = std::move(gems);
    // The edited wheel's vessels hold records of the inventory's gems: what
    // the server changed of a gem there (a lock) is no edit of the wheel's.
    if (m_CurrentSkillWheel) {
        // Works on a copy so that setCurrentSkillWheel can compare, and signals only when a
        // socketed gem's record differs.
        TSkillWheelData wheel = *m_CurrentSkillWheel;
        for (std::optional<gems::TInventoryGem> &socket : wheel.socketedGems) {
            if (socket) {
                // Searches the inventory stored above, so that assignment has to come first. A gem
                // no longer listed keeps its old record in the vessel.
                if (const auto current = findGemById(socket->gemId))
                    socket = *current;
            }
        }
        setCurrentSkillWheel(wheel);
    }
    emit gemInventoryChanged();
}

std::optional<gems::TInventoryGem> TSkillWheelStorage::findGemById(std::uint16_t gemId) const
{
    const auto found = std::find_if(m_GemInventory.begin(), m_GemInventory.end(),
        [gemId](const gems::TInventoryGem &gem) { return gem.gemId == gemId; });
    return found == m_GemInventory.end() ? std::nullopt : std::optional(*found);
}

// The mods must match even for the same id. Looking for gem 7 among gems 3 and 7 with equal mods
// gives 7; if 7 has other mods or is absent, it gives 3. No match gives an empty result.
std::optional<gems::TInventoryGem> TSkillWheelStorage::findMatchingGem(const gems::TInventoryGem &gem) const
{
    std::optional<gems::TInventoryGem> first;
    for (const auto &candidate : m_GemInventory) {
        if (!candidate.hasSameModsAs(gem))
            continue;
        if (candidate.gemId == gem.gemId)
            return candidate;
        if (!first)
            first = candidate;
    }
    return first;
}

void TSkillWheelStorage::setModGrades(TModGrades &&grades)
{
    if (m_ModGrades == grades)
        return;
    m_ModGrades = std::move(grades);
    emit modGradesChanged();
}

const TModGrades &TSkillWheelStorage::getModGrades() const
{
    return m_ModGrades;
}

void TSkillWheelStorage::setUnrevealedGemCount(std::int32_t quality, std::int32_t count)
{
    // Compares through the getter, where an unknown quality reads as 0: setting 0 for it adds no
    // entry and emits nothing.
    if (getUnrevealedGemCount(quality) == count)
        return;
    m_UnrevealedGems[quality] = count;
    emit unrevealedGemsChanged();
}

std::int32_t TSkillWheelStorage::getUnrevealedGemCount(std::int32_t quality) const
{
    const auto found = m_UnrevealedGems.find(quality);
    return found == m_UnrevealedGems.end() ? 0 : found->second;
}

const std::vector<TMod> &TSkillWheelStorage::getModList() const
{
    return m_ModList;
}

void TSkillWheelStorage::setModList(const std::vector<TMod> &modList)
{
    if (storeIfChanged(m_ModList, modList))
        emit modListChanged();
}

void TSkillWheelStorage::setLesserFragments(std::int32_t count)
{
    if (storeIfChanged(m_LesserFragments, count))
        emit lesserFragmentsChanged();
}

void TSkillWheelStorage::setGreaterFragments(std::int32_t count)
{
    if (storeIfChanged(m_GreaterFragments, count))
        emit greaterFragmentsChanged();
}

void TSkillWheelStorage::rebuildModList()
{
    // Without an edited wheel, or with one that breaks the rules, the supreme mods of all
    // vocations are listed.
    const bool filterByVocation = m_CurrentSkillWheel && isSkillWheelDataValid(*m_CurrentSkillWheel);
    // A mod is socketed when an inventory gem carrying it shares its id with a gem in a vessel.
    // The mods come from the inventory record, so a socketed gem missing there marks nothing.
    const auto isSocketed = [this](const auto &carries) {
        if (!m_CurrentSkillWheel)
            return false;
        return std::any_of(m_GemInventory.begin(), m_GemInventory.end(), [&](const gems::TInventoryGem &gem) {
            return carries(gem) &&
                std::any_of(m_CurrentSkillWheel->socketedGems.begin(),
                    m_CurrentSkillWheel->socketedGems.end(),
                    [&gem](const auto &socket) { return socket && socket->gemId == gem.gemId; });
        });
    };

    std::vector<TMod> modList;
    modList.reserve(SupremeModCount + AllBasicMods.size());
    // Supreme mods come first, then basic mods in the order of AllBasicMods. setModList compares
    // element by element, so a changed order alone would signal.
    for (std::int32_t mod = 0; mod < SupremeModCount; ++mod) {
        if (filterByVocation && !isSupremeModOfVocation(mod, m_CurrentSkillWheel->vocation))
            continue;
        const auto carries = [mod](const gems::TInventoryGem &gem) { return carriesSupremeMod(gem, mod); };
        const auto gemCount = std::count_if(m_GemInventory.begin(), m_GemInventory.end(), carries);
        modList.push_back({ false, isSocketed(carries), mod, static_cast<std::int32_t>(gemCount),
            getSupremeModGrade(m_ModGrades, mod) });
    }
    for (const std::int32_t mod : AllBasicMods) {
        const auto carries = [mod](const gems::TInventoryGem &gem) { return carriesBasicMod(gem, mod); };
        std::int32_t gemCount = 0;
        // Counts occurrences, not gems: a gem with the same basic mod in both places adds 2,
        // whereas counting with carriesBasicMod would add 1.
        for (const auto &gem : m_GemInventory)
            gemCount += (gem.basicMod1 == mod) + (gem.hasBasicMod2 && gem.basicMod2 == mod);
        modList.push_back({ true, isSocketed(carries), mod, gemCount, getBasicModGrade(m_ModGrades, mod) });
    }
    setModList(modList);
}

} // namespace skillwheel

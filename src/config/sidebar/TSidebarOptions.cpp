/*
 * Keeps one character's sidebar setup in memory, turns it into a JSON object and back, and signals
 * when it changes. Saving and loading use the same section keys; the plain widget records go
 * through a shared table, the others are handled one by one. Setters outside the battle lists go
 * through setRecord, which compares, stores and signals, while the battle-list methods edit a map
 * and have to leave a primary list behind. A load writes the members directly without change
 * signals, then repairs the battle-list marks and publishes the tactics.
 */
#include "config/sidebar/TSidebarOptions.h"

#include "config/sidebar/SidebarNameTable.h"
#include "config/sidebar/SidebarWidgetOptionsJson.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "shared/json/JsonReaders.h"
#include "shared/json/TJsonObjectValidator.h"

#include <QJsonArray>
#include <QtGlobal>

#include <optional>

namespace dravo::config {
namespace {

using creatures::TBattleListID;

// Gives the section only when the key is there and holds a JSON object. With "vipWidgetOptions": 5
// the result is empty, so the load skips the section and the record keeps the value it had.
std::optional<QJsonObject> sectionOf(const QJsonObject &configuration, const char *key)
{
    auto value = ::shared::TJsonObjectValidator(configuration).getValue(QString::fromLatin1(key));
    if (!value.isObject().isValid())
        return std::nullopt;
    return value.value().toObject();
}

// Map keys are the decimal id; ids are bytes, so larger numbers wrap and text
// that is no number gives 0.
std::uint8_t idFromKey(const QString &key)
{
    // The cast keeps the low eight bits: "7" stays 7, "300" becomes 300 - 256 = 44 and "-1"
    // becomes 255. Different keys can therefore land on the same id.
    return static_cast<std::uint8_t>(key.toInt(nullptr, 10));
}

// Several battle lists and containers can be open at once, so a layout entry of these kinds needs
// an instance number to say which one it is. Saving and loading of the layout both ask here, which
// keeps the two in step.
bool isMultiInstanceKind(std::int32_t kind)
{
    return kind == static_cast<std::int32_t>(EWidgetType::battleList) ||
        kind == static_cast<std::int32_t>(EWidgetType::container);
}

// After a load: the first list with the mark keeps it, later ones lose it;
// without any, the list under `fallbackId` becomes a fresh list with the mark.
void keepOneMarkedBattleList(
    TBattleListWidgetOptionsMap &battleLists, bool TBattleListWidgetOptions::*mark, TBattleListID fallbackId)
{
    bool found = false;
    // The map is sorted by id, so the marked list with the lowest id wins: with marks on 2 and 5,
    // list 2 keeps its mark, and 5 loses the mark but keeps its other options.
    for (auto &entry : battleLists) {
        if (!(entry.second.*mark))
            continue;
        if (found)
            entry.second.*mark = false;
        found = true;
    }
    if (!found) {
        // A whole record is assigned, so a list that already stood under the fallback id loses its
        // options and its other mark as well. This makes the order of the two passes matter to the
        // callers.
        TBattleListWidgetOptions fresh;
        fresh.*mark = true;
        battleLists[fallbackId] = fresh;
    }
}

// One mark is enough: several marked lists also give true, and an empty map gives false.
bool hasPrimaryBattleList(const TBattleListWidgetOptionsMap &battleLists)
{
    return std::any_of(
        battleLists.begin(), battleLists.end(), [](const auto &entry) { return entry.second.isPrimary; });
}

// The game window always needs a primary battle list. When a change would leave
// none, the list under the primary id takes the mark, or a fresh one is made
// there. Returns whether the map changed.
bool keepPrimaryBattleList(TBattleListWidgetOptionsMap &battleLists)
{
    if (hasPrimaryBattleList(battleLists))
        return false;
    // The index operator adds a default list when the id is free. A list already there only gains
    // the mark and keeps its other options, unlike the fallback in keepOneMarkedBattleList.
    battleLists[PrimaryBattleListID].isPrimary = true;
    return true;
}

} // namespace

// The widget sections that hold nothing but the base record.
struct TSidebarOptions::TBaseWidgetSection {
    // Section name in the saved object, used for both writing and reading.
    const char *key;
    // A pointer to member rather than to a record, so one static table serves whichever instance
    // is being saved or loaded.
    TSidebarWidgetBaseOptions TSidebarOptions::*member;
};

const std::vector<TSidebarOptions::TBaseWidgetSection> &TSidebarOptions::baseWidgetSections()
{
    // Built once, on the first call. The keys are what saved configurations contain and need not
    // match the members: m_wasteAnalyser is stored as supplyAnalyserWidgetOptions and
    // m_progressAnalyser as xpAnalyserWidgetOptions. Changing a key would leave sections saved
    // under the old one unread. A row here is enough to have a base record both saved and loaded.
    static const std::vector<TBaseWidgetSection> sections {
        { "preyWidgetOptions", &TSidebarOptions::m_preyWidget },
        { "huntingSessionAnalyserWidgetOptions", &TSidebarOptions::m_huntingSessionAnalyser },
        { "impactAnalyserWidgetOptions", &TSidebarOptions::m_impactAnalyser },
        { "damageInputAnalyserWidgetOptions", &TSidebarOptions::m_damageInputAnalyser },
        { "lootAnalyserWidgetOptions", &TSidebarOptions::m_lootAnalyser },
        { "supplyAnalyserWidgetOptions", &TSidebarOptions::m_wasteAnalyser },
        { "lootTrackerWidgetOptions", &TSidebarOptions::m_lootTracker },
        { "xpAnalyserWidgetOptions", &TSidebarOptions::m_progressAnalyser },
        { "questTrackerWidgetOptions", &TSidebarOptions::m_questTracker },
        { "unjustifiedPointsOptions", &TSidebarOptions::m_unjustifiedPointsWidget },
        { "analyticsSelectorOptions", &TSidebarOptions::m_analyticsSelectorWidget },
        { "partyHuntAnalyserOptions", &TSidebarOptions::m_partyHuntAnalyser },
    };
    return sections;
}

TSidebarOptions::TSidebarOptions()
    : m_widgetsLayout(makeDefaultSidebarLayout())
{
    // Registers the id type under its qualified name, the one the battle-list signal uses for its
    // parameter, so that Qt can copy the id for queued connections.
    qRegisterMetaType<creatures::TBattleListID>("dravo::creatures::TBattleListID");
    // The map is still empty here, so these passes create the first party-view and primary lists.
    // Without them the primary getter would throw until a load had run.
    keepOneMarkedBattleList(m_battleLists, &TBattleListWidgetOptions::isPartyView, PartyViewBattleListID);
    keepOneMarkedBattleList(m_battleLists, &TBattleListWidgetOptions::isPrimary, PrimaryBattleListID);
}

QString TSidebarOptions::getConfigurationName() const
{
    return QStringLiteral("sidebars");
}

// Reads the members and changes none of them. Each key has to be spelled exactly as in
// loadConfiguration, otherwise the load would not find the section.
QJsonObject TSidebarOptions::saveConfiguration() const
{
    QJsonObject configuration;
    QJsonArray panelsOrder;
    // A panel number without a name in the table is left out and the rest close up: of three
    // panels with the middle one unnamed, the names of the first and third are stored.
    for (const std::int32_t panel : m_panelsOrder) {
        if (const auto name = sidebarPanelTypeNames().nameOf(panel))
            panelsOrder.append(*name);
    }
    configuration.insert(
        QStringLiteral("sidebarPanelsMangerOptions"), QJsonObject { { "panelsOrder", panelsOrder } });
    configuration.insert(QStringLiteral("sidebarPanelsOptions"), savePanelsOptions());
    configuration.insert(QStringLiteral("sidebarWidgetsMangerOptions"), saveWidgetsLayout());
    for (const auto &section : baseWidgetSections())
        configuration.insert(
            QString::fromLatin1(section.key), writeSidebarWidgetBaseOptions(this->*section.member));

    // JSON keys are text, so the byte id is written in decimal, list 3 under "3", and idFromKey
    // turns it back on load.
    QJsonObject battleLists;
    for (const auto &[battleListId, options] : m_battleLists)
        battleLists.insert(QString::number(battleListId), writeBattleListWidgetOptions(options));
    configuration.insert(QStringLiteral("battleListsOptions"), battleLists);
    configuration.insert(QStringLiteral("skillsWidgetOptions"), writeSkillsWidgetOptions(m_skillsWidget));
    configuration.insert(
        QStringLiteral("spellListWidgetOptions"), writeSpellListWidgetOptions(m_spellListWidget));
    configuration.insert(QStringLiteral("vipWidgetOptions"), writeVipWidgetOptions(m_vipWidget));
    configuration.insert(
        QStringLiteral("bestiaryTrackerWidgetOptions"), writeTrackerWidgetOptions(m_bestiaryTracker));
    configuration.insert(
        QStringLiteral("bosscodexTrackerWidgetOptions"), writeTrackerWidgetOptions(m_bosscodexTracker));
    configuration.insert(
        QStringLiteral("bossTrackerWidgetOptions"), writeBossTrackerWidgetOptions(m_bossTracker));
    configuration.insert(QStringLiteral("npcTradeOptions"), writeNpcTradeOptions(m_npcTrade));
    QJsonObject containers;
    for (const auto &[containerId, options] : m_containers)
        containers.insert(QString::number(containerId), writeSidebarWidgetBaseOptions(options));
    configuration.insert(QStringLiteral("containersOptions"), containers);
    configuration.insert(
        QStringLiteral("deoptSearchWidgetOptions"), writeDepotSearchWidgetOptions(m_depotSearchWidget));
    configuration.insert(QStringLiteral("imbuementTrackerWidgetOptions"),
        writeImbuementTrackerWidgetOptions(m_imbuementTracker));
    return configuration;
}

QJsonObject TSidebarOptions::savePanelsOptions() const
{
    // The zoom is stored as whole hundredths. Rounding matters because a float such as 0.7 is
    // slightly below its decimal value and would be cut to 69 instead of 70. Secure mode and PvP
    // mode are not written; loadPanelsOptions sets both to fixed values.
    return QJsonObject {
        { "minimapZoomLevel", qRound(static_cast<double>(m_panelsOptions.minimapZoomLevel) * 100.0) },
        { "controlButtonsVisible", m_panelsOptions.controlButtonsVisible },
        { "minimizeInventory", m_panelsOptions.minimizeInventory },
        { "combatMode", m_panelsOptions.combatMode },
        { "chaseModeEnabled", m_panelsOptions.chaseModeEnabled },
    };
}

QJsonObject TSidebarOptions::saveWidgetsLayout() const
{
    QJsonArray sidebars;
    for (const auto &sidebar : m_widgetsLayout.sidebars) {
        QJsonArray entries;
        for (const TSidebarWidgetEntry &entry : sidebar) {
            const auto kindName = widgetTypeNames().nameOf(entry.kind);
            // Without a name the entry could not be recognised on load, so it is dropped and the
            // entries after it move up.
            if (!kindName)
                continue;
            QJsonObject entryObject { { "type", *kindName } };
            // Other kinds are stored by type alone and get instance 0 when they are read back.
            if (isMultiInstanceKind(entry.kind))
                entryObject.insert(QStringLiteral("instance"), entry.instance);
            entries.append(entryObject);
        }
        // Appended even when it is empty, because a sidebar is known only by its position. Leaving
        // out an empty first sidebar would move the second one into its place.
        sidebars.append(entries);
    }
    return QJsonObject {
        { "openWidgetsOrderPerSidebar", sidebars },
        { "leftSidebarCount", m_widgetsLayout.leftSidebarCount },
    };
}

// Works section by section, and an absent section leaves its record as it was, so a partial object
// loaded into a used instance keeps earlier values. The battle lists are the exception. Nothing
// here marks the configuration as changed by the user.
void TSidebarOptions::loadConfiguration(const QJsonObject &configuration)
{
    if (const auto section = sectionOf(configuration, "sidebarPanelsMangerOptions")) {
        // Cleared only once the section is known to exist. Names the table does not know are
        // skipped, so the order can end up shorter than the saved one.
        m_panelsOrder.clear();
        for (const QJsonValue &name : ::shared::getJsonArray(*section, QStringLiteral("panelsOrder"))) {
            if (const auto panel = sidebarPanelTypeNames().valueOf(name.toString()))
                m_panelsOrder.push_back(*panel);
        }
    }
    if (const auto section = sectionOf(configuration, "sidebarPanelsOptions"))
        loadPanelsOptions(*section);
    if (const auto section = sectionOf(configuration, "sidebarWidgetsMangerOptions"))
        loadWidgetsLayout(*section);
    // A section that is present replaces its record as a whole. Members missing from it take the
    // reader's defaults and not the values held before.
    for (const auto &baseSection : baseWidgetSections()) {
        if (const auto section = sectionOf(configuration, baseSection.key))
            this->*baseSection.member = readSidebarWidgetBaseOptions(*section);
    }
    // Cleared outside the section check, unlike the containers. When the section is absent the map
    // stays empty until the mark passes below fill it with fresh lists, so no list from an earlier
    // load survives.
    m_battleLists.clear();
    if (const auto section = sectionOf(configuration, "battleListsOptions"))
        loadBattleLists(*section);
    if (const auto section = sectionOf(configuration, "skillsWidgetOptions"))
        m_skillsWidget = readSkillsWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "spellListWidgetOptions"))
        m_spellListWidget = readSpellListWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "vipWidgetOptions"))
        m_vipWidget = readVipWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "bestiaryTrackerWidgetOptions"))
        m_bestiaryTracker = readTrackerWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "bosscodexTrackerWidgetOptions"))
        m_bosscodexTracker = readTrackerWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "bossTrackerWidgetOptions"))
        m_bossTracker = readBossTrackerWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "npcTradeOptions"))
        m_npcTrade = readNpcTradeOptions(*section);
    if (const auto section = sectionOf(configuration, "containersOptions"))
        loadContainers(*section);
    if (const auto section = sectionOf(configuration, "deoptSearchWidgetOptions"))
        m_depotSearchWidget = readDepotSearchWidgetOptions(*section);
    if (const auto section = sectionOf(configuration, "imbuementTrackerWidgetOptions"))
        m_imbuementTracker = readImbuementTrackerWidgetOptions(*section);

    // The primary pass has to come last. The party-view pass may replace the list under its
    // fallback id, and if that list was the primary one, the second pass notices the loss and
    // supplies a new primary list.
    keepOneMarkedBattleList(m_battleLists, &TBattleListWidgetOptions::isPartyView, PartyViewBattleListID);
    keepOneMarkedBattleList(m_battleLists, &TBattleListWidgetOptions::isPrimary, PrimaryBattleListID);

    // The server learns the character's stored tactics after every load.
    emit publishGameAction(std::make_shared<input::TGameActionSetTactics>(m_panelsOptions.combatMode,
        m_panelsOptions.chaseModeEnabled, m_panelsOptions.secureModeEnabled, m_panelsOptions.pvpMode));
}

void TSidebarOptions::loadPanelsOptions(const QJsonObject &section)
{
    // The limits are in hundredths like the stored number, so the level stays between -1.0 and
    // 2.0: a stored 150 gives 1.5, and 500 is held to 200 and gives 2.0.
    m_panelsOptions.minimapZoomLevel = static_cast<float>(::shared::getJsonIntClamped(
                                           section, QStringLiteral("minimapZoomLevel"), -100, 200, 0)) /
        100.0f;
    m_panelsOptions.controlButtonsVisible =
        ::shared::getJsonBoolOrFalse(section, QStringLiteral("controlButtonsVisible"));
    m_panelsOptions.minimizeInventory =
        ::shared::getJsonBoolOrFalse(section, QStringLiteral("minimizeInventory"));
    // The range matters beyond the sidebar, because this value also goes out in the tactics action
    // at the end of the load.
    m_panelsOptions.combatMode = ::shared::getJsonIntClamped(section, QStringLiteral("combatMode"), 1, 3, 1);
    m_panelsOptions.chaseModeEnabled =
        ::shared::getJsonBool(section, QStringLiteral("chaseModeEnabled"), true);
    // These two are not read from the section, so a change made during a session does not outlast
    // the next load of this section. They are set here so that the tactics published afterwards
    // carry known values.
    m_panelsOptions.secureModeEnabled = true;
    m_panelsOptions.pvpMode = 0;
}

void TSidebarOptions::loadWidgetsLayout(const QJsonObject &section)
{
    // Starting from the default layout gives a default to whatever is not set below. The default
    // sidebars are removed first, since the loaded ones would otherwise be added behind them.
    TSidebarWidgetsManagerOptions layout = makeDefaultSidebarLayout();
    layout.sidebars.clear();
    for (const QJsonValue &sidebarValue :
        ::shared::getJsonArray(section, QStringLiteral("openWidgetsOrderPerSidebar"))) {
        std::vector<TSidebarWidgetEntry> sidebar;
        for (const QJsonValue &entryValue : sidebarValue.toArray()) {
            if (!entryValue.isObject())
                continue;
            const QJsonObject entryObject = entryValue.toObject();
            // A bad entry costs only itself: one that is no object, has an unknown type or lacks a
            // needed instance is skipped, and the rest of the sidebar still loads.
            const auto kind = widgetTypeNames().valueOf(entryObject.value(QStringLiteral("type")).toString());
            if (!kind)
                continue;
            TSidebarWidgetEntry entry { *kind, 0 };
            if (isMultiInstanceKind(*kind)) {
                const QJsonValue instance = entryObject.value(QStringLiteral("instance"));
                // A battle list or container without an integer instance cannot be matched to a
                // particular widget. Falling back to 0 could point at a different one, so the
                // entry is dropped.
                if (!::shared::TJsonValueValidator(instance).isInt().isValid())
                    continue;
                entry.instance = instance.toInt();
            }
            sidebar.push_back(entry);
        }
        // Sidebars whose entries were all skipped, or whose value was not an array, are still
        // added as empty ones, so later sidebars keep their position.
        layout.sidebars.push_back(std::move(sidebar));
    }
    layout.leftSidebarCount = static_cast<std::uint8_t>(
        ::shared::getClampedJsonInt(section, QStringLiteral("leftSidebarCount"), 253, 0));
    // The layout is built aside and moved in at the end, so the old one is replaced in a single
    // step.
    m_widgetsLayout = std::move(layout);
}

// Expects the map to be cleared by the caller. A value that is no object is read as an empty one,
// so its id still gets a list with defaults. When two keys give the same id the later in key order
// wins: of "300" and "44", both id 44, the second is kept.
void TSidebarOptions::loadBattleLists(const QJsonObject &section)
{
    for (auto it = section.begin(); it != section.end(); ++it)
        m_battleLists[idFromKey(it.key())] = readBattleListWidgetOptions(it.value().toObject());
}

void TSidebarOptions::loadContainers(const QJsonObject &section)
{
    // Cleared here and not by the caller, so a missing section leaves the known containers alone,
    // while a present one forgets those it does not list.
    m_containers.clear();
    for (auto it = section.begin(); it != section.end(); ++it)
        m_containers[idFromKey(it.key())] = readSidebarWidgetBaseOptions(it.value().toObject());
}

// Shared path of the setters for single records, the panel order and the container map. The record
// type needs an equality operator, and an equal value ends the call without any signal, which
// keeps a view that writes back unchanged options from causing a save.
template<typename Record>
void TSidebarOptions::setRecord(Record &stored, const Record &value, void (TSidebarOptions::*changed)())
{
    if (stored == value)
        return;
    // Stored before the signals go out, so a listener that calls the getter sees the new value.
    // The record's own signal comes before the general one.
    stored = value;
    emit(this->*changed)();
    emit configurationChangedFromUserInput();
}

const TBattleListWidgetOptionsMap &TSidebarOptions::battleListWidgetOptions() const
{
    return m_battleLists;
}

const TBattleListWidgetOptions &TSidebarOptions::primaryBattleListWidgetOptions() const
{
    // Finds the marked list with the lowest id. The constructor, the load and the battle-list
    // setters each see to a primary list, so the throw below guards a state they do not leave
    // behind.
    const auto primary = std::find_if(
        m_battleLists.begin(), m_battleLists.end(), [](const auto &entry) { return entry.second.isPrimary; });
    if (primary == m_battleLists.end())
        throw std::runtime_error("there are no options for the primary battle list");
    // The reference points into the map and ends with that entry, which is why
    // makeBattleListPrimary takes a copy before it rearranges the lists.
    return primary->second;
}

void TSidebarOptions::setBattleListWidgetOptions(const TBattleListWidgetOptionsMap &options)
{
    TBattleListWidgetOptionsMap battleLists = options;
    // Repaired before the comparison, on a copy. If the caller passes the stored lists with just
    // the mark missing from the list under the primary id, the repair makes the maps equal again
    // and nothing is signalled.
    keepPrimaryBattleList(battleLists);
    if (battleLists == m_battleLists)
        return;
    m_battleLists = std::move(battleLists);
    // Once anything differs, each list now stored is signalled, including unchanged ones. Ids that
    // dropped out of the map get no signal.
    for (const auto &entry : m_battleLists)
        emit battleListWidgetOptionsChanged(entry.first);
    emit configurationChangedFromUserInput();
}

// Stores without comparing first, so passing equal options still sends both signals. A new id adds
// a list.
void TSidebarOptions::setBattleListWidgetOptions(
    TBattleListID battleListId, const TBattleListWidgetOptions &options)
{
    m_battleLists[battleListId] = options;
    const bool primaryRestored = keepPrimaryBattleList(m_battleLists);
    emit battleListWidgetOptionsChanged(battleListId);
    // The repair may have changed a second list, which needs its own signal. If the edited list is
    // itself under the primary id, the signal above already covers it.
    if (primaryRestored && battleListId != PrimaryBattleListID)
        emit battleListWidgetOptionsChanged(PrimaryBattleListID);
    emit configurationChangedFromUserInput();
}

// Removing the primary list puts the mark on the list under the primary id, creating it if needed,
// and that id is signalled, not the removed one. An unknown id removes nothing but still marks the
// configuration as changed.
void TSidebarOptions::removeBattleListWidgetOptions(TBattleListID battleListId)
{
    m_battleLists.erase(battleListId);
    if (keepPrimaryBattleList(m_battleLists))
        emit battleListWidgetOptionsChanged(PrimaryBattleListID);
    emit configurationChangedFromUserInput();
}

// Moves the primary list's options to the given id instead of just moving the mark. With list 4
// primary and list 7 plain, a call with 7 leaves list 7 holding the options of 4; entry 4 and the
// former options of 7 are gone. A call with 4 changes nothing and signals nothing.
void TSidebarOptions::makeBattleListPrimary(TBattleListID battleListId)
{
    const TBattleListWidgetOptions primary = primaryBattleListWidgetOptions();
    TBattleListWidgetOptionsMap battleLists = m_battleLists;
    // Erasing returns the following entry, so the loop header has no step of its own. Every list
    // with the mark is removed, which leaves just one primary list after the insertion below.
    for (auto it = battleLists.begin(); it != battleLists.end();)
        it = it->second.isPrimary ? battleLists.erase(it) : std::next(it);
    battleLists[battleListId] = primary;
    setBattleListWidgetOptions(battleLists);
}

// Moves the party-view options to the given id, much as makeBattleListPrimary does for the primary
// list, but starts from defaults when there is no party view yet and takes care not to lose a
// primary list that stands under the id.
void TSidebarOptions::makeBattleListPartyView(TBattleListID battleListId)
{
    TBattleListWidgetOptions partyView;
    const auto current = std::find_if(m_battleLists.begin(), m_battleLists.end(),
        [](const auto &entry) { return entry.second.isPartyView; });
    if (current != m_battleLists.end())
        partyView = current->second;
    // Needed for the list made from defaults; a copied one has the mark already. If the old party
    // view was also primary, that mark travels along in the copy.
    partyView.isPartyView = true;

    TBattleListWidgetOptionsMap battleLists = m_battleLists;
    for (auto it = battleLists.begin(); it != battleLists.end();)
        it = it->second.isPartyView ? battleLists.erase(it) : std::next(it);
    // Looked up after the removal, so a target that was the party view itself is already gone and
    // is not moved as a primary list.
    const auto target = battleLists.find(battleListId);
    // Has to happen before the party view is stored under the id, which would overwrite the
    // primary options. With list 4 primary, a call with 4 puts its options under the primary id
    // and the party view under 4.
    if (target != battleLists.end() && target->second.isPrimary)
        battleLists[PrimaryBattleListID] = target->second;
    // When the primary list itself stood under the id, the whole-map setter
    // gives the mark back to the list there.
    battleLists[battleListId] = partyView;
    // Goes through the whole-map setter so that the repair, the comparison and the signals happen
    // once, on the finished map.
    setBattleListWidgetOptions(battleLists);
}

const std::vector<std::int32_t> &TSidebarOptions::sidebarPanelsManagerOptions() const
{
    return m_panelsOrder;
}

// The comparison covers the sequence, so the same panels in another order count as a change.
void TSidebarOptions::setSidebarPanelsManagerOptions(const std::vector<std::int32_t> &panelsOrder)
{
    setRecord(m_panelsOrder, panelsOrder, &TSidebarOptions::sidebarPanelsManagerOptionsChanged);
}

const TSidebarPanelsOptions &TSidebarOptions::sidebarPanelsOptions() const
{
    return m_panelsOptions;
}

// Values are stored as given; the ranges for zoom and combat mode are applied on load. Changing
// the combat mode here signals the options but does not publish a tactics action.
void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions &options)
{
    setRecord(m_panelsOptions, options, &TSidebarOptions::sidebarPanelsOptionsChanged);
}

const TSidebarWidgetsManagerOptions &TSidebarOptions::sidebarWidgetsManagerOptions() const
{
    return m_widgetsLayout;
}

void TSidebarOptions::setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions &options)
{
    setRecord(m_widgetsLayout, options, &TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::preyWidgetOptions() const
{
    return m_preyWidget;
}

void TSidebarOptions::setPreyWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_preyWidget, options, &TSidebarOptions::preyWidgetOptionsChanged);
}

const TSkillsWidgetOptions &TSidebarOptions::skillsWidgetOptions() const
{
    return m_skillsWidget;
}

void TSidebarOptions::setSkillsWidgetOptions(const TSkillsWidgetOptions &options)
{
    setRecord(m_skillsWidget, options, &TSidebarOptions::skillsWidgetOptionsChanged);
}

const TSpellListWidgetOptions &TSidebarOptions::spellListWidgetOptions() const
{
    return m_spellListWidget;
}

void TSidebarOptions::setSpellListWidgetOptions(const TSpellListWidgetOptions &options)
{
    setRecord(m_spellListWidget, options, &TSidebarOptions::spellListWidgetOptionsChanged);
}

const TVipWidgetOptions &TSidebarOptions::vipWidgetOptions() const
{
    return m_vipWidget;
}

void TSidebarOptions::setVipWidgetOptions(const TVipWidgetOptions &options)
{
    setRecord(m_vipWidget, options, &TSidebarOptions::vipWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::huntingSessionAnalyserWidgetOptions() const
{
    return m_huntingSessionAnalyser;
}

void TSidebarOptions::setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(
        m_huntingSessionAnalyser, options, &TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::impactAnalyserWidgetOptions() const
{
    return m_impactAnalyser;
}

void TSidebarOptions::setImpactAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_impactAnalyser, options, &TSidebarOptions::impactAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::damageInputAnalyserWidgetOptions() const
{
    return m_damageInputAnalyser;
}

void TSidebarOptions::setDamageInputAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_damageInputAnalyser, options, &TSidebarOptions::damageInputAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::lootAnalyserWidgetOptions() const
{
    return m_lootAnalyser;
}

void TSidebarOptions::setLootAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_lootAnalyser, options, &TSidebarOptions::lootAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::wasteAnalyserWidgetOptions() const
{
    return m_wasteAnalyser;
}

void TSidebarOptions::setWasteAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_wasteAnalyser, options, &TSidebarOptions::wasteAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::lootTrackerWidgetOptions() const
{
    return m_lootTracker;
}

void TSidebarOptions::setLootTrackerWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_lootTracker, options, &TSidebarOptions::lootTrackerWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::progressAnalyserWidgetOptions() const
{
    return m_progressAnalyser;
}

void TSidebarOptions::setProgressAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_progressAnalyser, options, &TSidebarOptions::progressAnalyserWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::questTrackerWidgetOptions() const
{
    return m_questTracker;
}

void TSidebarOptions::setQuestTrackerWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_questTracker, options, &TSidebarOptions::questTrackerWidgetOptionsChanged);
}

const TTrackerWidgetOptions &TSidebarOptions::bestiaryTrackerWidgetOptions() const
{
    return m_bestiaryTracker;
}

// Shares its record type with the bosscodex tracker, but each has its own member, signal and
// section, so changing one leaves the other alone.
void TSidebarOptions::setBestiaryTrackerWidgetOptions(const TTrackerWidgetOptions &options)
{
    setRecord(m_bestiaryTracker, options, &TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
}

const TTrackerWidgetOptions &TSidebarOptions::bosscodexTrackerWidgetOptions() const
{
    return m_bosscodexTracker;
}

void TSidebarOptions::setBosscodexTrackerWidgetOptions(const TTrackerWidgetOptions &options)
{
    setRecord(m_bosscodexTracker, options, &TSidebarOptions::bosscodexTrackerWidgetOptionsChanged);
}

const TBossTrackerWidgetOptions &TSidebarOptions::bossTrackerWidgetOptions() const
{
    return m_bossTracker;
}

void TSidebarOptions::setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions &options)
{
    setRecord(m_bossTracker, options, &TSidebarOptions::bossTrackerWidgetOptionsChanged);
}

const TNpcTradeOptions &TSidebarOptions::npcTradeOptions() const
{
    return m_npcTrade;
}

void TSidebarOptions::setNpcTradeOptions(const TNpcTradeOptions &options)
{
    setRecord(m_npcTrade, options, &TSidebarOptions::npcTradeOptionsChanged);
}

const TContainerWidgetOptionsMap &TSidebarOptions::optionsForAllContainers() const
{
    return m_containers;
}

// Replaces the whole map, so containers missing from the argument are forgotten. To change one
// container, a caller passes a copy of the current map with that entry edited.
void TSidebarOptions::setOptionsForAllContainers(const TContainerWidgetOptionsMap &options)
{
    setRecord(m_containers, options, &TSidebarOptions::optionsForAllContainersChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::unjustifiedPointsWidgetOptions() const
{
    return m_unjustifiedPointsWidget;
}

void TSidebarOptions::setUnjustifiedPointsWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_unjustifiedPointsWidget, options, &TSidebarOptions::unjustifiedPointsWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::analyticsSelectorWidgetOptions() const
{
    return m_analyticsSelectorWidget;
}

void TSidebarOptions::setAnalyticsSelectorWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_analyticsSelectorWidget, options, &TSidebarOptions::analyticsSelectorWidgetOptionsChanged);
}

const TDepotSearchWidgetOptions &TSidebarOptions::depotSearchWidgetOptions() const
{
    return m_depotSearchWidget;
}

void TSidebarOptions::setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions &options)
{
    setRecord(m_depotSearchWidget, options, &TSidebarOptions::depotSearchWidgetOptionsChanged);
}

const TSidebarWidgetBaseOptions &TSidebarOptions::partyHuntAnalyserWidgetOptions() const
{
    return m_partyHuntAnalyser;
}

void TSidebarOptions::setPartyHuntAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options)
{
    setRecord(m_partyHuntAnalyser, options, &TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged);
}

const TImbuementTrackerWidgetOptions &TSidebarOptions::imbuementTrackerWidgetOptions() const
{
    return m_imbuementTracker;
}

// Passing back the getter's own reference is harmless: it compares equal to the stored record and
// the call ends there.
void TSidebarOptions::setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions &options)
{
    setRecord(m_imbuementTracker, options, &TSidebarOptions::imbuementTrackerWidgetOptionsChanged);
}

} // namespace dravo::config

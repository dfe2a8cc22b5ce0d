/*
 * Maps a widget kind to its title id and to a pair of functions that read and write its size
 * fields in the sidebar options. The lookup walks one table, built on first use and unchanged
 * afterwards. Each row comes from the same template, which hides the kind's own record type behind
 * the shared base options, so that callers can treat the sizes of unlike widgets alike.
 */
#include "gamewindow/sidebarwidgets/SidebarWidgetKinds.h"

#include "config/sidebar/TSidebarOptions.h"

#include <vector>

namespace dravo::gamewindow {
namespace {

using config::TSidebarOptions;
using config::TSidebarWidgetBaseOptions;

// Reads and writes the size fields of a record, keeping everything else a
// widget's own subsystem stores beside them.
template<typename Record>
TSidebarWidgetKind makeKind(EWidgetType type, const char *titleId,
    const Record &(TSidebarOptions::*get)() const, void (TSidebarOptions::*set)(const Record &))
{
    // The member pointers are captured by value because the lambdas outlive this call. A row is
    // bound to no options object and works on whichever one is passed in.
    return { type, titleId,
        TSidebarWidgetSizeAccess { [get](const TSidebarOptions &options) {
                                      // Copies just the base part of the record. Changing the copy
                                      // does not touch the options; that takes the write function.
                                      return static_cast<TSidebarWidgetBaseOptions>((options.*get)());
                                  },
            [get, set](TSidebarOptions &options, const TSidebarWidgetBaseOptions &size) {
                // The whole record is copied, its base part overwritten and the result stored, so
                // the fields a kind adds to the base keep their values.
                Record record = (options.*get)();
                static_cast<TSidebarWidgetBaseOptions &>(record) = size;
                (options.*set)(record);
            } } };
}

const std::vector<TSidebarWidgetKind> &kinds()
{
    using namespace widgettype;
    using O = TSidebarOptions;
    // A new kind needs a row here to be found. The getter and setter of a row must share one
    // record type or it does not compile, but a mix-up between two kinds with the same type would
    // go unnoticed.
    static const std::vector<TSidebarWidgetKind> table {
        makeKind(Skills, "sidebar_widget_skills", &O::skillsWidgetOptions, &O::setSkillsWidgetOptions),
        makeKind(VipList, "sidebar_widget_vip", &O::vipWidgetOptions, &O::setVipWidgetOptions),
        makeKind(UnjustifiedPoints, "sidebar_widget_unjustified_points", &O::unjustifiedPointsWidgetOptions,
            &O::setUnjustifiedPointsWidgetOptions),
        makeKind(Prey, "sidebar_widget_prey", &O::preyWidgetOptions, &O::setPreyWidgetOptions),
        makeKind(SpellList, "sidebar_widget_spell_list", &O::spellListWidgetOptions,
            &O::setSpellListWidgetOptions),
        makeKind(QuestTracker, "sidebar_widget_quest_tracker", &O::questTrackerWidgetOptions,
            &O::setQuestTrackerWidgetOptions),
        makeKind(BestiaryTracker, "sidebar_widget_bestiary_tracker", &O::bestiaryTrackerWidgetOptions,
            &O::setBestiaryTrackerWidgetOptions),
        makeKind(BosscodexTracker, "sidebar_widget_bosscodex_tracker", &O::bosscodexTrackerWidgetOptions,
            &O::setBosscodexTrackerWidgetOptions),
        makeKind(BossTracker, "sidebar_widget_boss_tracker", &O::bossTrackerWidgetOptions,
            &O::setBossTrackerWidgetOptions),
        makeKind(LootTracker, "sidebar_widget_loot_tracker", &O::lootTrackerWidgetOptions,
            &O::setLootTrackerWidgetOptions),
        makeKind(ProgressAnalyser, "sidebar_widget_progress_analyser", &O::progressAnalyserWidgetOptions,
            &O::setProgressAnalyserWidgetOptions),
        makeKind(LootAnalyser, "sidebar_widget_loot_analyser", &O::lootAnalyserWidgetOptions,
            &O::setLootAnalyserWidgetOptions),
        makeKind(WasteAnalyser, "sidebar_widget_waste_analyser", &O::wasteAnalyserWidgetOptions,
            &O::setWasteAnalyserWidgetOptions),
        makeKind(ImpactAnalyser, "sidebar_widget_impact_analyser", &O::impactAnalyserWidgetOptions,
            &O::setImpactAnalyserWidgetOptions),
        makeKind(DamageInputAnalyser, "sidebar_widget_damage_input_analyser",
            &O::damageInputAnalyserWidgetOptions, &O::setDamageInputAnalyserWidgetOptions),
        makeKind(HuntingSessionAnalyser, "sidebar_widget_hunting_session_analyser",
            &O::huntingSessionAnalyserWidgetOptions, &O::setHuntingSessionAnalyserWidgetOptions),
        makeKind(AnalyticsSelector, "sidebar_widget_analytics_selector", &O::analyticsSelectorWidgetOptions,
            &O::setAnalyticsSelectorWidgetOptions),
        makeKind(PartyHuntAnalyser, "sidebar_widget_party_hunt_analyser", &O::partyHuntAnalyserWidgetOptions,
            &O::setPartyHuntAnalyserWidgetOptions),
        makeKind(ImbuementTracker, "sidebar_widget_imbuement_tracker", &O::imbuementTrackerWidgetOptions,
            &O::setImbuementTrackerWidgetOptions),
    };
    return table;
}

} // namespace

// Returns null for a kind without a row. The pointer leads into the static table, so it stays
// valid while the program runs and is not the caller's to delete.
const TSidebarWidgetKind *findSidebarWidgetKind(EWidgetType type)
{
    for (const TSidebarWidgetKind &kind : kinds()) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

} // namespace dravo::gamewindow

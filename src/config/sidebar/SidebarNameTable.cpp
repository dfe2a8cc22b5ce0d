/*
 * Looks up enumerated values and their stored names in either direction by scanning a short list
 * from the front. The two tables here are created on first use and shared by reference afterwards.
 * Both lookups return an empty optional when nothing matches, which leaves the choice of a
 * fallback to the caller.
 */
#include "config/sidebar/SidebarNameTable.h"

#include <algorithm>

namespace dravo::config {

// Duplicates are not rejected: if a value or a name occurs twice, the first entry wins in that
// lookup. Names have to be Latin-1 text.
TSidebarNameTable::TSidebarNameTable(std::initializer_list<std::pair<std::int32_t, const char *>> entries)
{
    for (const auto &[value, name] : entries)
        m_entries.emplace_back(value, QString::fromLatin1(name));
}

std::optional<QString> TSidebarNameTable::nameOf(std::int32_t value) const
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
        [value](const auto &candidate) { return candidate.first == value; });
    if (entry == m_entries.end())
        return std::nullopt;
    return entry->second;
}

std::optional<std::int32_t> TSidebarNameTable::valueOf(const QString &name) const
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
        [&name](const auto &candidate) { return candidate.second == name; });
    if (entry == m_entries.end())
        return std::nullopt;
    return entry->first;
}

// The numbers have to match EWidgetType: nameOf(3) gives "vip", while nameOf(2) gives nothing.
const TSidebarNameTable &widgetTypeNames()
{
    static const TSidebarNameTable names {
        { 0, "skills" },
        { 1, "battleList" },
        { 3, "vip" },
        { 4, "unjustifiedPoints" },
        { 5, "prey" },
        { 6, "spellList" },
        { 8, "container" },
        { 10, "questTracker" },
        { 11, "bestiaryTracker" },
        { 12, "bosscodexTracker" },
        { 13, "bossCooldowns" },
        { 14, "lootTracker" },
        { 15, "xpAnalyser" },
        { 16, "lootAnalyser" },
        { 17, "wasteAnalyser" },
        { 18, "impactAnalyser" },
        { 19, "damageInputAnalyser" },
        { 20, "huntingSessionAnalyser" },
        { 21, "analyticsSelector" },
        { 22, "partyHuntAnalyser" },
        { 23, "imbuementTracker" },
    };
    return names;
}

// The numbers have to match ESidebarPanelType.
const TSidebarNameTable &sidebarPanelTypeNames()
{
    static const TSidebarNameTable names {
        { 0, "minimap" },
        { 1, "inventoryStatus" },
        { 2, "hitpointManabar" },
        { 3, "buttons" },
    };
    return names;
}

} // namespace dravo::config

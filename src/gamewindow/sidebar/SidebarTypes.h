#pragma once

#include <cstdint>
#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// The k-th open right sidebar is k, the k-th open left sidebar 100 + k.
using TSidebarID = std::uint8_t;
constexpr TSidebarID NoSidebar = 255;
constexpr TSidebarID FirstLeftSidebar = 100;

// The kind of an optional sidebar widget, as it travels in signals, game
// actions and stored layouts.
using EWidgetType = std::int32_t;

namespace widgettype {
constexpr EWidgetType Skills = 0;
constexpr EWidgetType BattleList = 1;
constexpr EWidgetType PartyList = 2;
constexpr EWidgetType VipList = 3;
constexpr EWidgetType UnjustifiedPoints = 4;
constexpr EWidgetType Prey = 5;
constexpr EWidgetType SpellList = 6;
constexpr EWidgetType Container = 8;
constexpr EWidgetType QuestTracker = 10;
constexpr EWidgetType BestiaryTracker = 11;
constexpr EWidgetType BosscodexTracker = 12;
constexpr EWidgetType BossTracker = 13;
constexpr EWidgetType LootTracker = 14;
constexpr EWidgetType ProgressAnalyser = 15;
constexpr EWidgetType LootAnalyser = 16;
constexpr EWidgetType WasteAnalyser = 17;
constexpr EWidgetType ImpactAnalyser = 18;
constexpr EWidgetType DamageInputAnalyser = 19;
constexpr EWidgetType HuntingSessionAnalyser = 20;
constexpr EWidgetType AnalyticsSelector = 21;
constexpr EWidgetType PartyHuntAnalyser = 22;
constexpr EWidgetType ImbuementTracker = 23;
} // namespace widgettype

class TSidebarWidgetControllerBase;

// A widget its sidebar closes for the room of one it keeps in its place,
// with the height it stood at before that one came.
struct TWidgetClosedForRoom {
    TSidebarWidgetControllerBase *pWidget;
    int height;
};

// Lets queued connections and signal spies carry the sidebar types; run by
// the sidebar and widgets managers.
void registerSidebarMetaTypes();

// The sidebar options of the session's character: none without a session or
// before the character's configuration is there.
std::shared_ptr<config::TSidebarOptions> sidebarOptionsOf(const game::IGameSession *pGameSession);

} // namespace dravo::gamewindow

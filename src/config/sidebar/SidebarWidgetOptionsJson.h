/*
 * Declares pairs of free functions that turn one options record into a QJsonObject and back;
 * opening or storing the file is not their job. TSidebarOptions calls a reader when the matching
 * section is present and a writer on each save, and it picks the section key itself. Both halves
 * of a pair have to agree on member names, or a saved value would come back as its default.
 */
#pragma once

#include "config/sidebar/SidebarWidgetOptions.h"

#include <QJsonObject>

// How each sidebar widget's options record is read from and written to its
// object in the sidebars file. Reading never fails: missing or mistyped
// members take their defaults and unknown names are skipped.
namespace dravo::config {

TSidebarWidgetBaseOptions readSidebarWidgetBaseOptions(const QJsonObject &object);
QJsonObject writeSidebarWidgetBaseOptions(const TSidebarWidgetBaseOptions &options);
// Fills an object the caller already holds, so the base members can stand beside others.
void writeSidebarWidgetBaseOptions(const TSidebarWidgetBaseOptions &options, QJsonObject &object);

TBattleListWidgetOptions readBattleListWidgetOptions(const QJsonObject &object);
QJsonObject writeBattleListWidgetOptions(const TBattleListWidgetOptions &options);
TSkillsWidgetOptions readSkillsWidgetOptions(const QJsonObject &object);
QJsonObject writeSkillsWidgetOptions(const TSkillsWidgetOptions &options);
TSpellListWidgetOptions readSpellListWidgetOptions(const QJsonObject &object);
QJsonObject writeSpellListWidgetOptions(const TSpellListWidgetOptions &options);
TVipWidgetOptions readVipWidgetOptions(const QJsonObject &object);
QJsonObject writeVipWidgetOptions(const TVipWidgetOptions &options);
// One pair serves two records, the bestiary and the bosscodex tracker, which TSidebarOptions keeps
// apart by section key.
TTrackerWidgetOptions readTrackerWidgetOptions(const QJsonObject &object);
QJsonObject writeTrackerWidgetOptions(const TTrackerWidgetOptions &options);
TBossTrackerWidgetOptions readBossTrackerWidgetOptions(const QJsonObject &object);
QJsonObject writeBossTrackerWidgetOptions(const TBossTrackerWidgetOptions &options);
TNpcTradeOptions readNpcTradeOptions(const QJsonObject &object);
QJsonObject writeNpcTradeOptions(const TNpcTradeOptions &options);
TDepotSearchWidgetOptions readDepotSearchWidgetOptions(const QJsonObject &object);
QJsonObject writeDepotSearchWidgetOptions(const TDepotSearchWidgetOptions &options);
TImbuementTrackerWidgetOptions readImbuementTrackerWidgetOptions(const QJsonObject &object);
QJsonObject writeImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions &options);

} // namespace dravo::config

// The quest log's messages: the quest lines, the missions of one quest line
// and the tracked missions.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the quest log's messages from the entries the caller passes in. trackedQuestflags and
// trackedQuestflagUpdate share one opcode, and the byte after it tells them apart: 1 for the whole
// list, 0 for a single mission.
enum EQuestLogOpcode : quint8 {
    TrackedQuestflags = 208,
    QuestLog = 240,
    QuestLine = 241,
};

} // namespace

void TServerMessageWriter::questLog(const std::vector<TQuestLineEntry> &lines)
{
    u8(QuestLog);
    u16(static_cast<quint16>(lines.size()));
    for (const TQuestLineEntry &line : lines) {
        u16(line.id);
        string16(line.name);
        u8(line.completed ? 1 : 0);
    }
}

void TServerMessageWriter::questLine(quint16 questLineID, const std::vector<TQuestMission> &missions)
{
    u8(QuestLine);
    u16(questLineID);
    // One byte for the count, where questLog has two, so a quest line must hold at most 255
    // missions.
    u8(static_cast<quint8>(missions.size()));
    for (const TQuestMission &mission : missions) {
        u16(mission.questflagID);
        string16(mission.name);
        string16(mission.description);
    }
}

void TServerMessageWriter::trackedQuestflags(quint8 allowance, const std::vector<TTrackedMission> &missions)
{
    u8(TrackedQuestflags);
    u8(1);
    u8(allowance);
    u8(static_cast<quint8>(missions.size()));
    for (const TTrackedMission &tracked : missions) {
        u16(tracked.mission.questflagID);
        string16(tracked.questLineName);
        string16(tracked.mission.name);
        string16(tracked.mission.description);
    }
}

void TServerMessageWriter::trackedQuestflagUpdate(const TQuestMission &mission)
{
    u8(TrackedQuestflags);
    // After this 0 come neither an allowance nor a count, and the quest line's name, which the
    // full list puts between id and mission name, is left out too.
    u8(0);
    u16(mission.questflagID);
    string16(mission.name);
    string16(mission.description);
}

} // namespace dravo::testserver

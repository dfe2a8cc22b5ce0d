// The village's quest log: the watch on the bridge the player is on, the baker's
// errand that is done, and the rats in the cellar, which Bertram gives and
// the cellar's rat ends; each with its missions and their states. The world
// tracks what the client asks, up to three missions, reports the progress
// of a mission under way once, when it is first tracked, which is its text
// from then on, and tells the tracker of every step of a mission the
// character makes.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

using TMission = TServerMessageWriter::TQuestMission;

// A mission with its description as it stands from the start; one that a
// non-player character gives has the descriptions of its later stages too.
struct TVillageMission {
    TMission mission;
    // The text a mission under way takes once it is tracked; empty for the others.
    QString trackedProgress;
    // A given mission's descriptions once it is given and once its monsters are slain.
    QString inProgress;
    QString completed;

    bool isGiven() const { return !inProgress.isEmpty(); }
};

struct TVillageQuestLine {
    TServerMessageWriter::TQuestLineEntry line;
    std::vector<TVillageMission> missions;
};

constexpr std::size_t TrackingLimit = 3;

const std::vector<TVillageQuestLine> &villageQuestLines()
{
    static const std::vector<TVillageQuestLine> lines {
        { { 1, QStringLiteral("The Bridge Watch"), false },
            { { { 101, QStringLiteral("Greet the Guard"),
                    QStringLiteral("Bertram keeps watch on the bridge with you. (completed)") },
                  QString(), QString(), QString() },
                { { 102, QStringLiteral("Count the Wolves"),
                      QStringLiteral("Count the wolves in the fields across the river. (in progress)") },
                    QStringLiteral("One of two wolves counted. (in progress)"), QString(), QString() } } },
        { { 2, QStringLiteral("A Baker's Errand"), true },
            { { { 201, QStringLiteral("Fetch the Flour"),
                    QStringLiteral("The baker has her flour. (completed)") },
                QString(), QString(), QString() } } },
        { { 3, QStringLiteral("Rats in the Cellar"), false },
            { { { 301, QStringLiteral("Clear the Cellar"),
                    QStringLiteral("Bertram at the bridge knows of rats in a cellar: greet him and ask him "
                                   "about the cellar. (not started)") },
                QString(),
                QStringLiteral(
                    "Kill the rat in the cellar of the house south-east of the square. (in progress)"),
                QStringLiteral(
                    "The cellar of the house south-east of the square is free of rats. (completed)") } } },
    };
    return lines;
}

const TVillageMission *villageMission(quint16 questflagID)
{
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        for (const TVillageMission &mission : quest.missions) {
            if (mission.mission.questflagID == questflagID)
                return &mission;
        }
    }
    return nullptr;
}

} // namespace

TServerMessageWriter::TQuestMission TScriptedWorld::missionAsItStands(quint16 questflagID) const
{
    const TVillageMission *pMission = villageMission(questflagID);
    if (!pMission)
        return {};
    TMission mission = pMission->mission;
    if (m_Character.advancedQuestflags.count(questflagID) != 0)
        mission.description = pMission->trackedProgress;
    const auto given = m_Character.missionKills.find(questflagID);
    if (!pMission->isGiven() || given == m_Character.missionKills.end())
        return mission;
    const auto targets = m_MissionTargets.find(questflagID);
    const bool done = targets != m_MissionTargets.end() && given->second >= targets->second;
    mission.description = done ? pMission->completed : pMission->inProgress;
    return mission;
}

void TScriptedWorld::writeQuestLog(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TQuestLineEntry> lines;
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        TServerMessageWriter::TQuestLineEntry line = quest.line;
        // A quest line of given missions is done with the last of them.
        line.completed = line.completed ||
            std::all_of(quest.missions.begin(), quest.missions.end(), [this](const TVillageMission &mission) {
                return mission.isGiven() &&
                    missionAsItStands(mission.mission.questflagID).description == mission.completed;
            });
        lines.push_back(line);
    }
    writer.questLog(lines);
}

void TScriptedWorld::writeQuestLine(quint16 questLineID, TWriter &writer) const
{
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        if (quest.line.id == questLineID) {
            std::vector<TMission> missions;
            for (const TVillageMission &mission : quest.missions)
                missions.push_back(missionAsItStands(mission.mission.questflagID));
            writer.questLine(questLineID, missions);
            return;
        }
    }
    writer.questLine(questLineID, {});
}

void TScriptedWorld::trackQuestflags(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 count = reader.u8();
    std::set<quint16> wanted;
    for (quint8 i = 0; i < count; ++i)
        wanted.insert(reader.u16());
    const std::set<quint16> before = std::exchange(m_Character.trackedQuestflags, {});
    std::vector<TServerMessageWriter::TTrackedMission> tracked;
    std::vector<TMission> advanced;
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        for (const TVillageMission &mission : quest.missions) {
            const quint16 questflagID = mission.mission.questflagID;
            if (wanted.count(questflagID) == 0 || m_Character.trackedQuestflags.size() == TrackingLimit)
                continue;
            m_Character.trackedQuestflags.insert(questflagID);
            tracked.push_back({ quest.line.name, missionAsItStands(questflagID) });
            if (before.count(questflagID) == 0 && !mission.trackedProgress.isEmpty() &&
                m_Character.advancedQuestflags.insert(questflagID).second)
                advanced.push_back({ questflagID, mission.mission.name, mission.trackedProgress });
        }
    }
    writer.trackedQuestflags(
        static_cast<quint8>(TrackingLimit - m_Character.trackedQuestflags.size()), tracked);
    for (const TMission &mission : advanced)
        writer.trackedQuestflagUpdate(mission);
}

void TScriptedWorld::startMission(quint16 questflagID, TWriter &writer)
{
    const TVillageMission *pMission = villageMission(questflagID);
    if (!pMission || !pMission->isGiven() || !m_Character.missionKills.emplace(questflagID, 0).second)
        return;
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { StatusMode },
            QStringLiteral("Your quest log has been updated: %1.").arg(pMission->mission.name) });
    if (m_Character.trackedQuestflags.count(questflagID) != 0)
        writer.trackedQuestflagUpdate(missionAsItStands(questflagID));
}

void TScriptedWorld::countMissionKill(const TWorldDescription::TMonster &spawn, TWriter &writer)
{
    const auto given = m_Character.missionKills.find(spawn.mission);
    if (spawn.mission == 0 || given == m_Character.missionKills.end())
        return;
    const QString before = missionAsItStands(spawn.mission).description;
    ++given->second;
    const TMission after = missionAsItStands(spawn.mission);
    if (after.description == before)
        return;
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { StatusMode }, QStringLiteral("Your quest log has been updated: %1.").arg(after.name) });
    if (m_Character.trackedQuestflags.count(spawn.mission) != 0)
        writer.trackedQuestflagUpdate(after);
}

} // namespace dravo::testserver

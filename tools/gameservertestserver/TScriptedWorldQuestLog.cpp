// The village's quest log: the shore watch the player is on, the baker's
// errand that is done, and the rats in the cellar; each with its missions and
// their states. The world tracks what the client asks, up to three missions,
// and reports the progress of a newly tracked mission that is under way.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

using TMission = TServerMessageWriter::TQuestMission;

struct TVillageQuestLine {
    TServerMessageWriter::TQuestLineEntry line;
    std::vector<TMission> missions;
    // The text a mission under way takes once it is tracked; empty for the others.
    std::vector<QString> progress;
};

constexpr std::size_t TrackingLimit = 3;

const std::vector<TVillageQuestLine> &villageQuestLines()
{
    static const std::vector<TVillageQuestLine> lines {
        { { 1, QStringLiteral("The Shore Watch"), false },
            { { 101, QStringLiteral("Light the Beacon"), QStringLiteral("The beacon burns. (completed)") },
                { 102, QStringLiteral("Count the Boats"),
                    QStringLiteral("Count the boats in the harbour. (in progress)") } },
            { QString(), QStringLiteral("Four of seven boats counted. (in progress)") } },
        { { 2, QStringLiteral("A Baker's Errand"), true },
            { { 201, QStringLiteral("Fetch the Flour"),
                QStringLiteral("The baker has her flour. (completed)") } },
            { QString() } },
        { { 3, QStringLiteral("Rats in the Cellar"), false },
            { { 301, QStringLiteral("Clear the Cellar"),
                QStringLiteral("Kill the cellar's rats. (not started)") } },
            { QString() } },
    };
    return lines;
}

} // namespace

void TScriptedWorld::writeQuestLog(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TQuestLineEntry> lines;
    for (const TVillageQuestLine &quest : villageQuestLines())
        lines.push_back(quest.line);
    writer.questLog(lines);
}

void TScriptedWorld::writeQuestLine(quint16 questLineID, TWriter &writer) const
{
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        if (quest.line.id == questLineID) {
            writer.questLine(questLineID, quest.missions);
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
    const std::set<quint16> before = std::exchange(m_TrackedQuestflags, {});
    std::vector<TServerMessageWriter::TTrackedMission> tracked;
    std::vector<TMission> advanced;
    for (const TVillageQuestLine &quest : villageQuestLines()) {
        for (std::size_t i = 0; i < quest.missions.size(); ++i) {
            const TMission &mission = quest.missions[i];
            if (wanted.count(mission.questflagID) == 0 || m_TrackedQuestflags.size() == TrackingLimit)
                continue;
            m_TrackedQuestflags.insert(mission.questflagID);
            tracked.push_back({ quest.line.name, mission });
            if (before.count(mission.questflagID) == 0 && !quest.progress[i].isEmpty())
                advanced.push_back({ mission.questflagID, mission.name, quest.progress[i] });
        }
    }
    writer.trackedQuestflags(static_cast<quint8>(TrackingLimit - m_TrackedQuestflags.size()), tracked);
    for (const TMission &mission : advanced)
        writer.trackedQuestflagUpdate(mission);
}

} // namespace dravo::testserver

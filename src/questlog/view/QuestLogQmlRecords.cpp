/*
 * Copies quest lines into read-only records for QML, where a translated phrase around the name
 * marks a completed one.
 */
#include "questlog/view/QuestLogQmlRecords.h"

namespace dravo::questlog {

TQmlQuestLine::TQmlQuestLine(const TQuestLine &line)
    : m_QuestLineID(static_cast<int>(line.questLineID))
    , m_QuestLineName(line.questLineName)
    , m_Completed(line.completed)
{
}

QString TQmlQuestLine::displayText() const
{
    return m_Completed ? qtTrId("quest_line_completed").arg(m_QuestLineName) : m_QuestLineName;
}

} // namespace dravo::questlog

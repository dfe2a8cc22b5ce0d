#pragma once

#include "questlog/questtracking/QuestLogRecords.h"

#include <QList>
#include <QObject>
#include <QString>

namespace dravo::questlog {

// A quest line of the quest log dialog's list.
class TQmlQuestLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT FINAL)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT FINAL)
    Q_PROPERTY(QString displayText READ displayText CONSTANT FINAL)

public:
    explicit TQmlQuestLine(const TQuestLine &line);

    int questLineID() const { return m_QuestLineID; }
    QString questLineName() const { return m_QuestLineName; }
    // A completed quest line says so around its name.
    QString displayText() const;

private:
    int m_QuestLineID;
    QString m_QuestLineName;
    bool m_Completed;
};

// A part (mission) of the quest line the dialog shows.
class TQmlQuestLinePart : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(int questflagID READ questflagID CONSTANT FINAL)

public:
    explicit TQmlQuestLinePart(const TQuestLinePart &part)
        : m_Part(part)
    {
    }

    QString name() const { return m_Part.name; }
    QString description() const { return m_Part.description; }
    int questflagID() const { return m_Part.questflagID; }

private:
    TQuestLinePart m_Part;
};

} // namespace dravo::questlog

/*
 * Holds what a report carries to its handler. Reports on a character share a base that keeps the
 * action type and the name; the statement and text reports add their own data and hand their fixed
 * type to that base. The hireling and typo reports stand outside it. Strings are taken by value
 * and moved in, and there are no setters, so a report keeps what it was built with.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace dravo::input {

// Reports a character: its name (150) or a bot (151).
class TGameActionReportCharacter : public IGameAction {
public:
    // One class serves both kinds of report, so the caller picks the type and there is no
    // ActionType constant to go by.
    TGameActionReportCharacter(EGameActionType actionType, QString characterName)
        : m_actionType(actionType)
        , m_characterName(std::move(characterName))
    {
    }

    // The statement and text reports inherit this answer, and it matches their ActionType because
    // their constructors pass that constant up.
    EGameActionType getActionType() const override { return m_actionType; }
    const QString &getCharacterName() const { return m_characterName; }

private:
    EGameActionType m_actionType;
    QString m_characterName;
};

// Reports one chat statement of a character.
class TGameActionReportStatement : public TGameActionReportCharacter {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ReportStatement;

    TGameActionReportStatement(QString characterName, std::int32_t statementID, QString statement)
        : TGameActionReportCharacter(ActionType, std::move(characterName))
        , m_statementID(statementID)
        , m_statement(std::move(statement))
    {
    }

    std::int32_t getStatementID() const { return m_statementID; }
    const QString &getStatement() const { return m_statement; }

private:
    std::int32_t m_statementID;
    QString m_statement;
};

// Reports a text of a character; the value comes from where the text was
// shown and is passed on as it is.
class TGameActionReportText : public TGameActionReportCharacter {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ReportText;

    // Both strings are QString, so swapping them would still compile. For example, ("A", 3, "B")
    // gives the character name A, the source value 3 and the text B.
    TGameActionReportText(QString characterName, std::int32_t textSourceValue, QString text)
        : TGameActionReportCharacter(ActionType, std::move(characterName))
        , m_textSourceValue(textSourceValue)
        , m_text(std::move(text))
    {
    }

    std::int32_t getTextSourceValue() const { return m_textSourceValue; }
    const QString &getText() const { return m_text; }

private:
    std::int32_t m_textSourceValue;
    QString m_text;
};

// Does not derive from TGameActionReportCharacter, so code that works through that base cannot
// take a hireling report.
class TGameActionReportHireling : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ReportHireling;

    TGameActionReportHireling(QString hirelingName, std::int32_t hirelingID)
        : m_hirelingName(std::move(hirelingName))
        , m_hirelingID(hirelingID)
    {
    }

    EGameActionType getActionType() const override { return ActionType; }
    const QString &getHirelingName() const { return m_hirelingName; }
    std::int32_t getHirelingID() const { return m_hirelingID; }

private:
    QString m_hirelingName;
    std::int32_t m_hirelingID;
};

// A typing error in a chat message.
class TGameActionReportTypo : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ReportTypo;

    // The message comes first and the speaker second, the reverse of the character reports, which
    // start with the name.
    TGameActionReportTypo(QString messageText, QString speakerName)
        : TGameActionSimple(ActionType)
        , m_messageText(std::move(messageText))
        , m_speakerName(std::move(speakerName))
    {
    }

    const QString &getMessageText() const { return m_messageText; }
    const QString &getSpeakerName() const { return m_speakerName; }

private:
    QString m_messageText;
    QString m_speakerName;
};

} // namespace dravo::input

#pragma once

#include "input/gameactions/IGameAction.h"
#include "reporting/handlers/RuleViolationReasons.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageGetTextForReport;
class GameclientMessageRuleViolationReport;
class GameserverMessageMessage;
class GameserverMessageTextForReport;
} // namespace dravo::protobuf::protocol

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::reporting {

// The server's side of rule-violation reports: its confirmation of the last
// report (a text message of its own mode) and the texts of objects asked for
// a report; and the client's report and text requests.
class TRuleViolationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr std::int32_t ReportConfirmedMessageMode = 38;

    explicit TRuleViolationProtocolMessageHandler(
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper);

    const std::shared_ptr<protocol::TGameActionContextHelper> &getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(
        const dravo::protobuf::protocol::GameclientMessageRuleViolationReport &RuleViolationReportMessage);
    void sendGetTextForReport(
        const dravo::protobuf::protocol::GameclientMessageGetTextForReport &GetTextForReportMessage);

public slots:
    void handleMessageMessage(const dravo::protobuf::protocol::GameserverMessageMessage &MessageMessage);
    void handleTextForReportMessage(const dravo::protobuf::protocol::GameserverMessageTextForReport &Message);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

// Builds the report message and sends it through the handler. Throws
// shared::TUnhandledEnumValue for a kind outside the enumeration or a reason
// outside 0 to 20.
void emitRuleViolationReport(TRuleViolationProtocolMessageHandler &handler, ERuleViolationReportKind kind,
    std::int32_t reason, const QString &characterName, const QString &comment, const QString &translation,
    std::int32_t statementID, std::int32_t hirelingID, std::int32_t textID);

} // namespace dravo::reporting

/*
 * Turns two server messages into signals for the rest of the client, and sends the player's
 * report. Incoming messages arrive in the slots, which filter one by its mode and convert the
 * other to a game action. Outgoing reports take the other way: a free function checks the values,
 * fills the message and emits the handler's own signal.
 */
#include "reporting/handlers/TRuleViolationProtocolMessageHandler.h"

#include "input/gameactions/ReportGameActions.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <utility>

namespace dravo::reporting {

namespace {
// Equals the highest code in the reason table. A reason added there with a higher code is refused
// until this is raised too.
constexpr std::uint32_t HighestReasonCode = 20;
}

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    const dravo::protobuf::protocol::GameserverMessageMessage &MessageMessage)
{
    if (MessageMessage.mode() == ReportConfirmedMessageMode)
        emit ruleViolationReportConfirmed();
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(
    const dravo::protobuf::protocol::GameserverMessageTextForReport &Message)
{
    // The action takes the fields in the order text_3, value_1, text_2, which is not their
    // numbering.
    emit publishGameAction(
        std::make_shared<input::TGameActionReportText>(QString::fromStdString(Message.text_3()),
            static_cast<std::int32_t>(Message.value_1()), QString::fromStdString(Message.text_2())));
}

void emitRuleViolationReport(TRuleViolationProtocolMessageHandler &handler, ERuleViolationReportKind kind,
    std::int32_t reason, const QString &characterName, const QString &comment, const QString &translation,
    std::int32_t statementID, std::int32_t hirelingID, std::int32_t textID)
{
    const auto wireKind = static_cast<std::int32_t>(kind);
    // Called for its throw alone. Both checks stand before the message is built, so a refused
    // report emits nothing.
    shared::checkedEnum(
        wireKind, ERuleViolationReportKind::NAME, ERuleViolationReportKind::TEXT, "ERuleViolationReportKind");
    // The cast turns a negative reason into a huge number, -1 into 4294967295, so one comparison
    // covers both ends of the range.
    if (static_cast<std::uint32_t>(reason) > HighestReasonCode)
        throw shared::TUnhandledEnumValue("rule violation reason");
    dravo::protobuf::protocol::GameclientMessageRuleViolationReport message;
    message.set_kind(wireKind);
    message.set_value_2(static_cast<std::uint32_t>(reason));
    message.set_text_3(characterName.toStdString());
    message.set_text_4(comment.toStdString());
    message.set_text_5(translation.toStdString());
    message.set_value_6(static_cast<std::uint32_t>(statementID));
    message.set_value_7(static_cast<std::uint32_t>(hirelingID));
    message.set_value_8(static_cast<std::uint32_t>(textID));
    emit handler.sendRuleViolationReport(message);
}

} // namespace dravo::reporting

// The session's wiring of the screenshot events and of the rule-violation and
// bug reports: the server's messages to their handlers, and the handlers'
// requests to the queue.
#include "protocol/queue/TProtocolMessageQueue.h"
#include "reporting/handlers/TBugReportProtocolMessageHandler.h"
#include "reporting/handlers/TRuleViolationProtocolMessageHandler.h"
#include "screenshot/handlers/TScreenshotProtocolMessageHandler.h"
#include "session/TGameSessionBase.h"

namespace dravo::game {

// The handlers and the queue must exist before this runs, because their raw pointers are read here
// once and Qt makes no connection for a null sender. It is meant to run once per session: a second
// call would add the request connections again, and one report would be sent twice.
void TGameSessionBase::connectReportsAndScreenshots()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();

    using Screenshot = screenshot::TScreenshotProtocolMessageHandler;
    connectServerMessageHandler(&Queue::receivedScreenshotEventMessage, m_pScreenshotProtocolMessageHandler,
        &Screenshot::handleScreenshotEventMessage);

    using RuleViolation = reporting::TRuleViolationProtocolMessageHandler;
    // A reference to the member, so the short name adds no owner to the handler.
    const auto &pRuleViolation = m_pRuleViolationProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedMessageMessage, pRuleViolation, &RuleViolation::handleMessageMessage);
    connectServerMessageHandler(
        &Queue::receivedTextForReportMessage, pRuleViolation, &RuleViolation::handleTextForReportMessage);
    // No handle to the connection is kept, since Qt removes it by itself when either the handler
    // or the queue is destroyed.
    connect(pRuleViolation.get(), &RuleViolation::sendRuleViolationReport, pQueue,
        &Queue::sendRuleViolationReport);
    connect(pRuleViolation.get(), &RuleViolation::sendGetTextForReport, pQueue, &Queue::sendGetTextForReport);

    using BugReport = reporting::TBugReportProtocolMessageHandler;
    const auto &pBugReport = m_pBugReportProtocolMessageHandler;
    connectServerMessageHandler(
        &Queue::receivedBugReportsAllowedMessage, pBugReport, &BugReport::handleBugReportsAllowedMessage);
    // The only request of this handler wired here; whether reports are allowed arrives by the
    // message above.
    connect(pBugReport.get(), &BugReport::sendBugReport, pQueue, &Queue::sendBugReport);
}

} // namespace dravo::game

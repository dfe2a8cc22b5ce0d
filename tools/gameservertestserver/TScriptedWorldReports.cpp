// The reports and screenshot events of the world: bug reports are allowed
// and, as a rule-violation report, confirmed as a game server confirms them,
// and a level gained asks the client for its screenshot.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

constexpr quint8 BugReportsAllowed = 0;
constexpr quint8 ReportConfirmedMode = 38;
constexpr quint8 LevelUpScreenshotEvent = 7;

} // namespace

void TScriptedWorld::writeBugReportPermission(TWriter &writer) const
{
    writer.flat(EFlatMessage::BugReportsAllowed, { quint64 { BugReportsAllowed } });
}

void TScriptedWorld::confirmRuleViolationReport(TWriter &writer) const
{
    if (m_ConfirmsReports)
        writer.flat(EFlatMessage::TextMessage,
            { quint64 { ReportConfirmedMode }, QStringLiteral("Your report has been received.") });
}

void TScriptedWorld::confirmBugReport(TWriter &writer) const
{
    writer.flat(EFlatMessage::TextMessage,
        { quint64 { ReportConfirmedMode }, QStringLiteral("Your bug report has been received. Thank you.") });
}

void TScriptedWorld::announceLevelUp()
{
    sendToClient([](TWriter &writer) {
        writer.flat(EFlatMessage::ScreenshotEvent, { quint64 { LevelUpScreenshotEvent } });
    });
}

} // namespace dravo::testserver

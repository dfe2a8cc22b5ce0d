// The reports and screenshot events of the world: bug reports are allowed, a
// rule-violation report is confirmed as a game server confirms it, and a
// level gained asks the client for its screenshot.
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

void TScriptedWorld::announceLevelUp()
{
    sendToClient([](TWriter &writer) {
        writer.flat(EFlatMessage::ScreenshotEvent, { quint64 { LevelUpScreenshotEvent } });
    });
}

} // namespace dravo::testserver

/*
 * Labels crash reports with facts about this run, set once as named annotations on the handler.
 */
#include "client/application/StartupCrashAnnotations.h"

#include "client/buildidentity/BuildIdentity.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "shared/crashhandler/TCrashHandler.h"

#include <QSysInfo>

namespace dravo::client {

void setStartupCrashAnnotations(
    ::shared::TCrashHandler &crashHandler, const config::TDravoConfig &config, int rendererIndex)
{
    crashHandler.setAnnotation(QStringLiteral("ProductName"), QStringLiteral("Dravo Client"));
    // Both values go into one arg() call, so a percent sign in the first is not taken for a
    // marker.
    crashHandler.setAnnotation(
        QStringLiteral("Version"), QStringLiteral("%1.%2").arg(kClientVersion, kBuildRevision));
    crashHandler.setAnnotation(QStringLiteral("HardwareID"), ::shared::computeMachineIdentifier());
    crashHandler.setAnnotation(QStringLiteral("OperatingSystem"), QSysInfo::prettyProductName());
    // The number is passed in, so the renderer must be chosen before this call.
    crashHandler.setAnnotation(QStringLiteral("EngineID"), QString::number(rendererIndex));
    crashHandler.setAnnotation(
        QStringLiteral("LoginHost"), config.getUrl(QStringLiteral("loginWebService"), QUrl()).host());
}

} // namespace dravo::client

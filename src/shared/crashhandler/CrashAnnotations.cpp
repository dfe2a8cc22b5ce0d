#include "shared/crashhandler/CrashAnnotations.h"

#include "shared/crashhandler/TCrashHandler.h"

namespace shared {

void appendLogMessageToCrashAnnotation(const QString &text)
{
    TCrashHandler::instance().addLogMessage(text);
}

void setCrashAnnotationsCharacterAndServer(const QString &characterName, const QString &serverName)
{
    TCrashHandler &crashHandler = TCrashHandler::instance();
    crashHandler.setAnnotation(QStringLiteral("Character"), characterName);
    crashHandler.setAnnotation(QStringLiteral("Server"), serverName);
}

} // namespace shared

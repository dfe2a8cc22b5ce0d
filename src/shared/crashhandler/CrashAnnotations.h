#pragma once

#include <QString>

namespace shared {

// Keeps the log messages of the last minute as the crash annotation
// "LogMessages"; the program's log message handler calls it for every message.
void appendLogMessageToCrashAnnotation(const QString &text);

// The character and world a crash report belongs to.
void setCrashAnnotationsCharacterAndServer(const QString &characterName, const QString &serverName);

} // namespace shared

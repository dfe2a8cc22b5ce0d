#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace dravo::client {

// The logger every Qt message ends up in.
extern const char *const kFileLoggerId;

// Called with the text of every message before it is written; the crash
// handler keeps the recent ones for its reports.
extern std::function<void(const QString &)> logMessageHook;

// Writes every level as "[ date time,milliseconds ] message" to standard output
// and to the given file, which starts anew once it reaches 1 MiB.
void configureFileLogger(const QString &logFilePath);

// Routes Qt's messages into the file logger. A second installation throws
// std::runtime_error "CurrentQtMessageHandler != nullptr".
void installQtMessageHandler();
// Hands Qt's messages back to Qt's own handler.
void uninstallQtMessageHandler();

void forwardQtMessageToLogger(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace dravo::client

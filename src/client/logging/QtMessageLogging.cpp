/*
 * Carries Qt's messages into the logging library. configureFileLogger sets up the logger named by
 * kFileLoggerId, and installQtMessageHandler makes forwardQtMessageToLogger Qt's handler. From
 * then on a message goes first to logMessageHook, if one is set, and then to that logger.
 * Configure before installing, or early messages miss the file and format set here.
 */
#include "client/logging/QtMessageLogging.h"

#include "client/logging/EasyLogging.h"

#include <cstdlib>
#include <stdexcept>

namespace dravo::client {

const char *const kFileLoggerId = "EASY_LOGGING_FILE_LOGGER";
std::function<void(const QString &)> logMessageHook;

namespace {

constexpr auto MaximumLogFileSize = "1048576";

QtMessageHandler currentQtMessageHandler = nullptr;

el::Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return el::Level::Debug;
    case QtInfoMsg:
        return el::Level::Info;
    case QtWarningMsg:
        return el::Level::Warning;
    case QtCriticalMsg:
        return el::Level::Error;
    case QtFatalMsg:
        return el::Level::Fatal;
    }
    // Reached only by a value outside the enumerators above.
    return el::Level::Info;
}

// Qt leaves file and function null when a message carries no context, and a std::string must not
// be built from null.
const char *orEmpty(const char *text)
{
    return text != nullptr ? text : "";
}

} // namespace

void configureFileLogger(const QString &logFilePath)
{
    el::Configurations configuration;
    configuration.setToDefault();
    configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%Y-%M-%d %H:%m:%s,%g} ] %msg");
    configuration.setGlobally(el::ConfigurationType::Filename, logFilePath.toLocal8Bit().toStdString());
    configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, MaximumLogFileSize);
    el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    // Without it the size limit is only looked at when the logger is configured again.
    el::Loggers::addFlag(el::LoggingFlag::StrictLogFileSizeCheck);
    // A fatal message aborts after it has been written, by our own hand below.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);
    el::Loggers::reconfigureLogger(el::Loggers::getLogger(kFileLoggerId, true), configuration);
}

void installQtMessageHandler()
{
    // Uninstalling clears the pointer, so installing again after that is allowed.
    if (currentQtMessageHandler != nullptr)
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    qInstallMessageHandler(&forwardQtMessageToLogger);
    currentQtMessageHandler = &forwardQtMessageToLogger;
}

void uninstallQtMessageHandler()
{
    qInstallMessageHandler(nullptr);
    currentQtMessageHandler = nullptr;
}

void forwardQtMessageToLogger(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    if (logMessageHook)
        logMessageHook(message);
    const el::Level level = levelOf(type);
    // The writer is a temporary that hands its text over when destroyed at the end of this
    // statement, so a fatal message is written before the abort below. The 1 is the number of
    // logger names that follow.
    el::base::Writer(level, orEmpty(context.file), static_cast<el::base::type::LineNumber>(context.line),
        orEmpty(context.function))
            .construct(1, kFileLoggerId)
        << text.constData();
    if (level == el::Level::Fatal)
        std::abort();
}

} // namespace dravo::client

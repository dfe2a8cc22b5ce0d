#pragma once

#include <QtGlobal>

// Mutated input is refused all the time, and the code under test warns of
// each refusal: writing millions of warnings would cost more than the runs.
// Findings are crashes and broken invariants; a fatal message still ends the
// run with its text.
inline QtMessageHandler &previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void dropAllButFatalMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && previousMessageHandler())
        previousMessageHandler()(type, context, text);
}

inline void installFatalMessagesOnlyHandler()
{
    previousMessageHandler() = qInstallMessageHandler(dropAllButFatalMessages);
}

#include "QtBenchmarkMain.h"

#include <QtGlobal>

namespace dravo::bench {

void hideDebugAndInfoMessages()
{
    static QtMessageHandler defaultHandler = nullptr;
    defaultHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                defaultHandler(type, context, message);
        });
}

} // namespace dravo::bench

#include "QtBenchmarkMain.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace dravo::bench {

int runBenchmarksInCoreApplication(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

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

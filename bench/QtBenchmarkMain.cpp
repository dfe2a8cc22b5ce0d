/*
 * Holds what the Qt benchmark programs share: the English texts, the benchmark run and a log
 * filter.
 */
#include "QtBenchmarkMain.h"

#include <QTranslator>
#include <QtGlobal>

namespace dravo::bench {

void installEnglishCatalogue()
{
    // Static because Qt keeps only the pointer to an installed translator.
    static QTranslator catalogue;
    if (catalogue.load(QStringLiteral(DRAVO_ENGLISH_CATALOGUE)))
        QCoreApplication::installTranslator(&catalogue);
    else
        qWarning("The English catalogue %s could not be read", DRAVO_ENGLISH_CATALOGUE);
}

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so a leftover argument ends the run before any
    // benchmark.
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

#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace dravo::bench {

// Runs the program's benchmarks inside a Qt application, which the classes
// measured need for their signals, timers and threads (a QGuiApplication
// where they make images or fonts). Without a platform chosen by the caller
// they run on Qt's offscreen one, as the tests do, so that a machine without
// a display runs them too. Returns main's result.
// Installs the client's English catalogue, as the client does at start, so that
// texts with placeholders are measured as the player sees them; without it the
// raw ids have no place for their arguments and Qt warns on every call.
void installEnglishCatalogue();

template<class TApplication = QCoreApplication>
int runBenchmarksInApplication(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    installEnglishCatalogue();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Keeps warnings and errors but drops the debug and info lines that, for
// example, every new connection logs on each run.
void hideDebugAndInfoMessages();

} // namespace dravo::bench

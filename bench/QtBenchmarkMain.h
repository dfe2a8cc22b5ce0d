#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <functional>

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

// Runs the benchmarks the command line asks for; returns main's result.
int runBenchmarks(int argc, char **argv);

// setUp runs once the application exists, before the first benchmark: the
// registrations the measured views need.
template<class TApplication = QCoreApplication>
int runBenchmarksInApplication(int argc, char **argv, const std::function<void()> &setUp = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    installEnglishCatalogue();
    if (setUp)
        setUp();
    return runBenchmarks(argc, argv);
}

// Keeps warnings and errors but drops the debug and info lines that, for
// example, every new connection logs on each run.
void hideDebugAndInfoMessages();

} // namespace dravo::bench

#pragma once

namespace dravo::bench {

// Runs the program's benchmarks inside a QCoreApplication, which the classes
// measured need for their signals, timers and threads. Returns main's result.
int runBenchmarksInCoreApplication(int argc, char **argv);

// Keeps warnings and errors but drops the debug and info lines that, for
// example, every new connection logs on each run.
void hideDebugAndInfoMessages();

} // namespace dravo::bench

// Loaded into a program with LD_PRELOAD by the start-up benchmark: prints
// "FIRST FRAME" on standard output when a window has swapped its first frame
// that shows the item named by DRAVO_FIRST_FRAME_ITEM (any frame when it is
// not set), and ends the program at once, so that the benchmark's next start
// does not wait for a shutdown it does not measure. It leaves the programs
// the measured one starts alone: preloaded into a shell script's every
// command, it would load Qt into each and measure them as the client's cost.
// On the way it prints the start's milestones as "MILESTONE <name> <ns>", the
// monotonic clock's reading at each: the libraries loaded (this module's own
// initialisation, after the Qt libraries it needs), the application object
// constructed, the event loop's first turn and the first frame of any window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

namespace {

void printMilestone(const char *pName)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("MILESTONE %s %lld\n", pName,
        static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec));
    std::fflush(stdout);
}

__attribute__((constructor)) void reportLibrariesLoaded()
{
    printMilestone("libraries_loaded");
}

bool shows(QQuickWindow *pWindow, const QString &itemName)
{
    if (itemName.isEmpty())
        return true;
    const auto *pItem = pWindow->findChild<QQuickItem *>(itemName);
    return pItem != nullptr && pItem->isVisible();
}

void watchForTheFirstFrame()
{
    printMilestone("application_constructed");
    qunsetenv("LD_PRELOAD");
    QTimer::singleShot(0, QCoreApplication::instance(), [] { printMilestone("first_event_loop_turn"); });
    const QString itemName = qEnvironmentVariable("DRAVO_FIRST_FRAME_ITEM");
    auto *pLook = new QTimer(QCoreApplication::instance());
    // A window is looked for often: the figure is in milliseconds.
    QObject::connect(pLook, &QTimer::timeout, pLook, [pLook, itemName] {
        for (QWindow *pWindow : QGuiApplication::topLevelWindows()) {
            auto *pQuickWindow = qobject_cast<QQuickWindow *>(pWindow);
            if (pQuickWindow == nullptr)
                continue;
            pLook->stop();
            auto firstFrame = std::make_shared<bool>(true);
            QObject::connect(
                pQuickWindow, &QQuickWindow::frameSwapped, pQuickWindow,
                [pQuickWindow, itemName, firstFrame] {
                    if (std::exchange(*firstFrame, false))
                        printMilestone("first_frame");
                    if (!shows(pQuickWindow, itemName))
                        return;
                    std::printf("FIRST FRAME\n");
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::DirectConnection);
            return;
        }
    });
    pLook->start(1);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstFrame)

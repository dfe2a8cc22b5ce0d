#include "shared/scenegraph/LeftoverTextures.h"
#include "support/ScreenConnections.h"

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// Tests run their code without an event loop: what a test deleted later would
// stay until the application went, and be lost with it, as a leak. The loop's
// end deletes them in the client; here each test's end does, before the next
// test can meet them.
class TDeferredDeleteFlush : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Every test binary runs inside a QApplication so that Qt code under test can
// use timers, sockets, images and QML without a display, and without a sound
// card: OpenAL Soft's silent driver plays. The audio library reads its driver
// list once a process, when a device is first opened, and any test that builds
// a client opens one; so the choice is made here, before the first test, and
// not by a suite that may run after another in the same process.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TDeferredDeleteFlush);
    const int result = RUN_ALL_TESTS();
    // Whatever order a test's fixture ended its windows in, the textures of
    // their last pictures go here rather than with the program.
    ::shared::freeLeftoverTextures();
    // As a client's driver does when the client quits: a window a test made
    // and lost is then reported by the sanitized suite's leak check.
    testsupport::cutScreenConnections();
    return result;
}

#include <QApplication>

#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}

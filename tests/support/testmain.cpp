#include <QApplication>

#include <gtest/gtest.h>

// Every test binary runs inside a QApplication so that Qt code under test can
// use timers, sockets, images and QML without a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

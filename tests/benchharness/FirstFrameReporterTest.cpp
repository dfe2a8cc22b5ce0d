#include <QProcess>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The start-up benchmark preloads the reporter into the program it measures.
// The programs that one starts (a shell script and each of its commands) are
// not measured and must not load Qt for the reporter.
TEST(FirstFrameReporterTest, ProgramsTheMeasuredOneStartsGoWithoutIt)
{
    qputenv("LD_PRELOAD", DRAVO_FIRST_FRAME_REPORTER);
    // Loaded into a process whose application exists, it starts at once, as
    // it does in the measured program when the application is made.
    ASSERT_NE(dlopen(DRAVO_FIRST_FRAME_REPORTER, RTLD_NOW), nullptr) << dlerror();

    QProcess child;
    child.start(
        QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("printf %s \"$LD_PRELOAD\"") });
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.readAllStandardOutput().toStdString(), "");
}

} // namespace

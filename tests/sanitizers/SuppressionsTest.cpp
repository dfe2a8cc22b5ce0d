// The sanitized suite's leak suppressions leave out what Qt and the system
// libraries keep; a leak of ours must still be reported, wherever our code
// runs and however far the stack is unwound: by frame pointers, which stop
// at the first frame of Qt, or in full, which passes through every library
// between main and the leaking call. The entries for Qt WebEngine are added
// only to the first (scripts/sanitize.sh). A window of ours never deleted is
// reported from a client, whose driver cuts the screen's connections as it
// quits, and from a test program, whose shared main cuts them as it ends, as
// does the main of the OpenGL test programs where it finds no X server and
// falls back to the offscreen platform.
#include "support/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The planted programs: one leaking where it is told, and two test programs
// whose one test leaves a window.
const char *const PlantedLeak = DRAVO_PLANTED_LEAK;
const char *const SharedMainTest = DRAVO_PLANTED_TEST_WINDOW;
const char *const OpenGLMainTest = DRAVO_PLANTED_OPENGL_TEST_WINDOW;

struct TLeakCase {
    const char *pProgram;
    // Where the planted program leaks; none for the test programs.
    const char *pPlace;
    bool fullUnwinding;
    bool webEngineEntries = false;
    // The function of ours that made the leaked object, and what the report
    // says of the object.
    const char *pFunction = "plantedProjectLeak";
    const char *pObject = "77 byte(s) in 1 object(s)";
    // Drawn on an X server with Mesa's OpenGL, as a client on a desktop: the
    // leak of ours is then all that is reported, nothing of the driver's.
    bool onX = false;
};

void PrintTo(const TLeakCase &leak, std::ostream *pOut)
{
    *pOut << (leak.pPlace != nullptr ? leak.pPlace : qPrintable(QFileInfo(leak.pProgram).fileName()))
          << (leak.fullUnwinding ? " unwound in full" : " unwound by frame pointers")
          << (leak.webEngineEntries ? " with the entries for Qt WebEngine" : "") << (leak.onX ? " on X" : "");
}

QByteArray fileText(const char *pPath)
{
    QFile file(QString::fromLocal8Bit(pPath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pPath;
    return file.readAll();
}

class SuppressionsTest : public ::testing::TestWithParam<TLeakCase> { };

TEST_P(SuppressionsTest, APlantedLeakOfOursIsStillReported)
{
    // As scripts/sanitize.sh puts them together.
    QTemporaryFile suppressions;
    ASSERT_TRUE(suppressions.open());
    suppressions.write(fileText(DRAVO_LEAK_SUPPRESSIONS));
    if (GetParam().webEngineEntries)
        suppressions.write(fileText(DRAVO_WEBENGINE_LEAK_SUPPRESSIONS));
    suppressions.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QString display;
    std::unique_ptr<QProcess> pXServer;
    if (GetParam().onX) {
        pXServer = testsupport::startXvfb(&display);
        ASSERT_TRUE(pXServer) << "no X server started";
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("xcb_glx"));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    }
    // Chromium's sandbox does not start as root, as the suite may run.
    environment.insert(
        QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox --disable-gpu"));
    // The report goes to the standard error here, not among the suite's:
    // the suite's options are replaced, log_path with them.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        QStringLiteral(
            "detect_leaks=1 intercept_tls_get_addr=0 fast_unwind_on_malloc=%1 malloc_context_size=40")
            .arg(GetParam().fullUnwinding ? 0 : 1));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("halt_on_error=1 print_stacktrace=1"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
        QStringLiteral("suppressions=%1 print_suppressions=0").arg(suppressions.fileName()));
    // An X server that does not start: the OpenGL test programs then run on
    // the offscreen platform, as where the machine has none.
    QTemporaryDir noXServer;
    ASSERT_TRUE(noXServer.isValid());
    QFile failingXvfb(noXServer.filePath(QStringLiteral("Xvfb")));
    ASSERT_TRUE(failingXvfb.open(QIODevice::WriteOnly));
    failingXvfb.write("#!/bin/sh\nexit 1\n");
    failingXvfb.close();
    failingXvfb.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("PATH"),
        noXServer.path() + QDir::listSeparator() + environment.value(QStringLiteral("PATH")));
    QProcess planted;
    planted.setProcessEnvironment(environment);
    planted.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    if (GetParam().pPlace != nullptr)
        arguments.append(QString::fromLatin1(GetParam().pPlace));
    planted.start(QString::fromLocal8Bit(GetParam().pProgram), arguments);
    ASSERT_TRUE(planted.waitForFinished(120000));
    const QString report = QString::fromLocal8Bit(planted.readAll());

    EXPECT_NE(planted.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("ERROR: LeakSanitizer"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QLatin1String(GetParam().pObject))) << report.toStdString();
    EXPECT_TRUE(report.contains(QLatin1String(GetParam().pFunction))) << report.toStdString();
    if (GetParam().onX) {
        EXPECT_TRUE(report.contains(
            QStringLiteral("SUMMARY: AddressSanitizer: 77 byte(s) leaked in 1 allocation(s).")))
            << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SuppressionsTest,
    ::testing::Values(TLeakCase { PlantedLeak, "main", false }, TLeakCase { PlantedLeak, "main", true },
        TLeakCase { PlantedLeak, "windowevent", false }, TLeakCase { PlantedLeak, "windowevent", true },
        TLeakCase { PlantedLeak, "picture", false }, TLeakCase { PlantedLeak, "picture", true },
        TLeakCase { PlantedLeak, "scenegraph", false }, TLeakCase { PlantedLeak, "scenegraph", true },
        // Not unwound in full: on Mesa's OpenGL that deadlocks (scripts/sanitize.sh says why).
        TLeakCase { PlantedLeak, "openglwindow", false, false, "plantedProjectLeak",
            "77 byte(s) in 1 object(s)", true },
        TLeakCase { PlantedLeak, "webchannel", false }, TLeakCase { PlantedLeak, "webchannel", true },
        TLeakCase { PlantedLeak, "webchannel", false, true },
        TLeakCase { PlantedLeak, "window", false, false, "plantedProjectWindow", "byte(s) in 1 object(s)" },
        TLeakCase { PlantedLeak, "window", true, false, "plantedProjectWindow", "byte(s) in 1 object(s)" },
        TLeakCase { SharedMainTest, nullptr, false, false, "plantedTestWindow", "byte(s) in 1 object(s)" },
        TLeakCase { SharedMainTest, nullptr, true, false, "plantedTestWindow", "byte(s) in 1 object(s)" },
        TLeakCase { OpenGLMainTest, nullptr, false, false, "plantedTestWindow", "byte(s) in 1 object(s)" },
        TLeakCase { OpenGLMainTest, nullptr, true, false, "plantedTestWindow", "byte(s) in 1 object(s)" }));

} // namespace

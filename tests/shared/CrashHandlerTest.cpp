/*
 * Makes child processes crash on purpose and reads back what their handler left: a dump, a JSON
 * file of annotations and, if a session was set, a file with its bytes. Other tests stay in the
 * process and call annotations() or onMinidumpWritten, which writes the side files without a
 * crash. Where the age of log lines matters, the handler gets its clock from the test. One test
 * keeps several threads changing the handler while the files are written.
 */
#include "shared/crashhandler/CrashAnnotations.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/crashhandler/TMinidumpDescriptor.h"
#include "shared/valuetypes/TCoordinate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

using shared::TCrashHandler;

// How the child dies. A stack overflow also arrives as SIGSEGV, but with no room left on the
// ordinary stack.
enum class ECrash {
    Segfault,
    StackOverflow,
    Abort,
};

struct CrashCase {
    const char *name;
    ECrash crash;
    // Whether a session provider is set, which decides if a third file with its bytes must appear.
    bool withSession;
    // While this is set, a crash goes on to the earlier handler after the files are written,
    // instead of killing the child by its signal.
    bool startupPending;
    // An earlier handler of the program that exits with 42 instead of dying.
    bool earlierHandler;
    // Judges the exit status of the child, as EXPECT_EXIT requires.
    std::function<bool(int)> expectedExit;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const CrashCase &c, std::ostream *os)
{
    *os << c.name;
}

const QByteArray &sessionBytes()
{
    // The length is given because the data starts with a zero byte, at which a search for the end
    // would stop at once. The last byte, 0xff, is not valid UTF-8, so a detour through text would
    // show as well.
    static const QByteArray bytes = QByteArray("\x00\x01recorded traffic\xff", 19);
    return bytes;
}

// Recurses until the stack is gone; the handler then runs on its own stack.
int overflowStack(volatile int depth)
{
    // Every call takes at least these 4096 bytes, so a stack of 8 MB lasts about two thousand
    // calls. The array is volatile and is read after the inner call, which keeps the compiler from
    // turning the recursion into a loop.
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth >= 0)
        return overflowStack(depth + 1) + frame[0];
    return frame[0];
}

// Uses _exit, which may be called in a signal handler, whereas exit would run the program's
// clean-up functions there.
void exitWith42(int)
{
    ::_exit(42);
}

// Runs in the forked child: sets the handler up as the application does and crashes.
void crashWithHandler(const QString &directory, const CrashCase &c)
{
    // Must come before installExceptionHandler, which can only pass a crash on to handlers that
    // are already in place.
    if (c.earlierHandler) {
        ::signal(SIGSEGV, &exitWith42);
        ::signal(SIGABRT, &exitWith42);
    }
    // Static storage keeps the handler off the stack that the overflow case uses up.
    static TCrashHandler handler;
    handler.installExceptionHandler(directory);
    handler.setAnnotation("ProductName", "Dravo Client");
    // The quotes and the newline need escaping in JSON. The word Timestamp inside a value must not
    // be mistaken for the key of that name, which the crash adds.
    handler.setAnnotation("Character", "Sir \"Quote\"\nTimestamp");
    handler.addLogMessage("first message");
    handler.setCoordinateAnnotation("Position", shared::TCoordinate(-5, 31000, 7));
    handler.addLogMessage("second message");
    // Only the numbers change: the crash writes them as they are now.
    handler.setCoordinateAnnotation("Position", shared::TCoordinate(32000, -31000, 15));
    if (c.withSession) {
        // The provider runs inside the signal handler, where nothing may be
        // allocated: its bytes are made before.
        sessionBytes();
        // Returns a QByteArray that shares the bytes made above. Such a copy only raises a
        // reference count and allocates nothing.
        handler.setSessionDataProvider([] { return sessionBytes(); });
    }
    handler.setStartupPending(c.startupPending);

    if (c.crash == ECrash::Abort)
        std::abort();
    if (c.crash == ECrash::StackOverflow)
        overflowStack(0);
    // Both the pointer and its target are volatile, so the compiler can't work out that the
    // address is null and drop the write.
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

// A child in the thread-safe death-test style (the one the sanitizer runs use)
// runs the program again and the test from its start: it is handed the
// directory its parent looks into, not one of its own.
constexpr char CrashDirectoryVariable[] = "DRAVO_TEST_CRASH_DIRECTORY";

class CrashChildTest : public ::testing::TestWithParam<CrashCase> { };

TEST_P(CrashChildTest, LeavesDumpWithSideFiles)
{
    const CrashCase &c = GetParam();
    QTemporaryDir ownDirectory;
    ASSERT_TRUE(ownDirectory.isValid());
    // In the parent the variable is not set and the test uses its own directory. A child that runs
    // the test again finds it set and crashes into the parent's directory.
    const QString directory = qEnvironmentVariableIsSet(CrashDirectoryVariable)
        ? qEnvironmentVariable(CrashDirectoryVariable)
        : ownDirectory.path();
    // Whole seconds, like the time written by the crash, so a crash within the same second still
    // lies between the two readings.
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    // Set before the child starts, because the child inherits the environment as it is at that
    // moment.
    qputenv(CrashDirectoryVariable, directory.toLocal8Bit());
    EXPECT_EXIT(crashWithHandler(directory, c), c.expectedExit, "");
    // Otherwise the next case in this process would use the directory of this one, which is
    // deleted at the end of the test.
    qunsetenv(CrashDirectoryVariable);

    const qint64 after = QDateTime::currentSecsSinceEpoch();
    // The dump's name is the beginning of the other two, so sorting puts it first, then .json,
    // then .session.
    const QStringList files = QDir(directory).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), c.withSession ? 3 : 2) << files.join(' ').toStdString();
    const QString dumpName = files.at(0);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{8}-[0-9a-f]{8}\\.dmp$")
                    .match(dumpName)
                    .hasMatch())
        << dumpName.toStdString();
    EXPECT_EQ(files.at(1), dumpName + ".json");

    QFile dump(QDir(directory).filePath(dumpName));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray dumpText = dump.readAll();
    // The stack overflow has to be reported as SIGSEGV, like the null write.
    EXPECT_TRUE(dumpText.startsWith("Dravo crash dump 1\nsignal " +
        QByteArray::number(c.crash == ECrash::Abort ? SIGABRT : SIGSEGV) + "\n"));
    EXPECT_TRUE(dumpText.contains("\nbacktrace\n"));

    QFile annotationFile(QDir(directory).filePath(dumpName + ".json"));
    ASSERT_TRUE(annotationFile.open(QIODevice::ReadOnly));
    const QByteArray annotationText = annotationFile.readAll();
    const QJsonDocument annotations = QJsonDocument::fromJson(annotationText);
    ASSERT_TRUE(annotations.isObject()) << annotationText.toStdString();
    // Writing the parsed document again must give the same bytes, so the indentation, escaping and
    // key order in the file have to be those of Qt.
    EXPECT_EQ(annotationText, annotations.toJson(QJsonDocument::Indented));
    const QJsonObject object = annotations.object();
    // LogMessages and Timestamp were never set by name: the first comes from addLogMessage, the
    // second from the crash itself.
    EXPECT_EQ(
        object.keys(), QStringList({ "Character", "LogMessages", "Position", "ProductName", "Timestamp" }));
    EXPECT_EQ(object.value("Character").toString(), "Sir \"Quote\"\nTimestamp");
    EXPECT_EQ(object.value("Position").toString(), "[32000,-31000,15]");
    ASSERT_TRUE(object.value("Timestamp").isString());
    // A text that is no number becomes 0 here and fails the comparison with the time before the
    // crash.
    const qint64 crashTime = object.value("Timestamp").toString().toLongLong();
    EXPECT_GE(crashTime, before);
    EXPECT_LE(crashTime, after);

    ASSERT_TRUE(object.value("LogMessages").isString());
    // The log is a string that holds a JSON array of its own, so it has to be parsed a second
    // time.
    const QJsonArray log = QJsonDocument::fromJson(object.value("LogMessages").toString().toUtf8()).array();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.at(0).toObject().value("Message").toString(), "first message");
    EXPECT_EQ(log.at(1).toObject().value("Message").toString(), "second message");
    EXPECT_TRUE(log.at(1).toObject().value("Timestamp").isDouble());

    if (c.withSession) {
        EXPECT_EQ(files.at(2), dumpName + ".session");
        QFile session(QDir(directory).filePath(dumpName + ".session"));
        ASSERT_TRUE(session.open(QIODevice::ReadOnly));
        EXPECT_EQ(session.readAll(), sessionBytes());
    }
}

// Every case must leave its files, also those that end in the earlier handler. Exit code 42 proves
// that this handler ran, and death by signal proves that it was skipped or not there.
INSTANTIATE_TEST_SUITE_P(Crashes, CrashChildTest,
    ::testing::Values(CrashCase { "SegfaultDuringSession", ECrash::Segfault, true, false, false,
                          ::testing::KilledBySignal(SIGSEGV) },
        CrashCase { "SegfaultWithoutSession", ECrash::Segfault, false, false, false,
            ::testing::KilledBySignal(SIGSEGV) },
        CrashCase {
            "StackOverflow", ECrash::StackOverflow, false, false, false, ::testing::KilledBySignal(SIGSEGV) },
        CrashCase { "Abort", ECrash::Abort, true, false, false, ::testing::KilledBySignal(SIGABRT) },
        CrashCase { "HandledCrashSkipsEarlierHandler", ECrash::Segfault, false, false, true,
            ::testing::KilledBySignal(SIGSEGV) },
        CrashCase { "PendingStartupPassesCrashOn", ECrash::Segfault, false, true, true,
            ::testing::ExitedWithCode(42) },
        CrashCase {
            "PendingStartupPassesAbortOn", ECrash::Abort, false, true, true, ::testing::ExitedWithCode(42) }),
    [](const ::testing::TestParamInfo<CrashCase> &info) { return std::string(info.param.name); });

// Two lines are logged at the given seconds. The expected messages are what is left after the
// second.
struct LogCase {
    const char *name;
    qint64 firstAt;
    qint64 secondAt;
    QStringList expectedMessages;
};

void PrintTo(const LogCase &c, std::ostream *os)
{
    *os << c.name;
}

// A burst of lines within the minute keeps the newest hundred, oldest first.
TEST(RecentLogBurstTest, KeepsTheNewestHundredLines)
{
    TCrashHandler handler([] { return qint64 { 1700000000 }; });
    for (int line = 0; line < 250; ++line)
        handler.addLogMessage(QStringLiteral("line %1").arg(line));

    const QJsonArray log = QJsonDocument::fromJson(handler.annotations().at("LogMessages").toUtf8()).array();
    ASSERT_EQ(log.size(), 100);
    EXPECT_EQ(log.first().toObject().value("Message").toString(), QStringLiteral("line 150"));
    EXPECT_EQ(log.last().toObject().value("Message").toString(), QStringLiteral("line 249"));
}

class RecentLogTest : public ::testing::TestWithParam<LogCase> { };

TEST_P(RecentLogTest, KeepsLastMinute)
{
    qint64 now = GetParam().firstAt;
    // The clock holds a reference to now, so the assignment between the two messages moves the
    // handler's time.
    TCrashHandler handler([&now] { return now; });

    handler.addLogMessage("first");
    now = GetParam().secondAt;
    handler.addLogMessage("second");

    const QJsonArray log = QJsonDocument::fromJson(handler.annotations().at("LogMessages").toUtf8()).array();
    QStringList messages;
    for (const QJsonValue &entry : log) {
        messages << entry.toObject().value("Message").toString();
        EXPECT_TRUE(entry.toObject().value("Timestamp").isDouble());
    }
    EXPECT_EQ(messages, GetParam().expectedMessages);
}

// A line of exactly 60 seconds stays and one of 61 goes. A line stamped 1000 when the clock reads
// 999, as after the clock was set back, goes too.
INSTANTIATE_TEST_SUITE_P(Ages, RecentLogTest,
    ::testing::Values(LogCase { "SameSecond", 1000, 1000, { "first", "second" } },
        LogCase { "SixtySecondsOld", 1000, 1060, { "first", "second" } },
        LogCase { "SixtyOneSecondsOld", 1000, 1061, { "second" } },
        LogCase { "FromTheFuture", 1000, 999, { "second" } }),
    [](const ::testing::TestParamInfo<LogCase> &info) { return std::string(info.param.name); });

TEST(CrashAnnotationsTest, SetAndRemove)
{
    TCrashHandler handler;
    handler.setAnnotation("Server", "Antica");
    handler.setAnnotation("Server", "Secura");
    handler.setAnnotation("Position", "[1,2,7]");
    handler.removeAnnotation("Position");

    // Comparing the whole map also shows that there is no LogMessages entry before a line is
    // logged, and no Timestamp without a crash.
    EXPECT_EQ(handler.annotations(), (std::map<QString, QString> { { "Server", "Secura" } }));
}

// Places are kept as numbers and shown as "[x,y,z]": what the annotations
// read and what a crash writes must be what texts of those places would give,
// through every change of key, kind and value, beyond the places kept as
// numbers too, and in the file's own key order.
TEST(CrashAnnotationsTest, PlacesReadAndAreWrittenAsTheirTexts)
{
    using shared::TCoordinate;
    // One change to the handler, with the key it touches and the text expected there afterwards.
    struct Step {
        const char *label;
        std::function<void(TCrashHandler &)> change;
        // The key's expected text; none when it is removed.
        const char *key;
        std::optional<QString> text;
    };
    // The steps share one handler and build on each other, so their order matters. A sorts before
    // LogMessages and Zone after Timestamp, which puts places at both ends of the file. Far is the
    // fifth place held at once. The smallest 32-bit number is written as -2147483647 - 1, because
    // 2147483648 does not fit into an int.
    const Step steps[] = {
        { "a place",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Position", TCoordinate(100, 200, 7)); },
            "Position", "[100,200,7]" },
        { "it moves",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Position", TCoordinate(101, 200, 6)); },
            "Position", "[101,200,6]" },
        { "before every other key",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("A", TCoordinate(-2147483647 - 1, 0, -1)); },
            "A", "[-2147483648,0,-1]" },
        { "after the crash time",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Zone", TCoordinate(2147483647, 5, 0)); },
            "Zone", "[2147483647,5,0]" },
        { "a key to escape",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Sp\"ot\n", TCoordinate(1, 2, 3)); }, "Sp\"ot\n",
            "[1,2,3]" },
        { "one more than kept as numbers",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Far", TCoordinate(7, 8, 9)); }, "Far",
            "[7,8,9]" },
        { "it moves too", [](TCrashHandler &h) { h.setCoordinateAnnotation("Far", TCoordinate(7, 8, 10)); },
            "Far", "[7,8,10]" },
        { "a place becomes a text", [](TCrashHandler &h) { h.setAnnotation("A", "north"); }, "A", "north" },
        { "a log line between", [](TCrashHandler &h) { h.addLogMessage("moved"); }, "Position",
            "[101,200,6]" },
        { "a removed place", [](TCrashHandler &h) { h.removeAnnotation("Position"); }, "Position",
            std::nullopt },
        { "its numbers go to another key",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Home", TCoordinate(3, 3, 3)); }, "Home",
            "[3,3,3]" },
        { "a text becomes a place",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("ProductName", TCoordinate(4, 5, 6)); },
            "ProductName", "[4,5,6]" },
        { "the place comes back",
            [](TCrashHandler &h) { h.setCoordinateAnnotation("Position", TCoordinate(32000, 31000, 7)); },
            "Position", "[32000,31000,7]" },
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    shared::TMinidumpDescriptor descriptor(directory.path());
    // A clock that stands still keeps the logged line from getting too old in the later steps.
    TCrashHandler handler([] { return qint64(1000); });
    handler.setStartupPending(false);
    handler.setAnnotation("ProductName", "Dravo Client");
    // Starts from what the handler reports. From here on the steps change this map alongside the
    // handler, and the two must stay equal.
    std::map<QString, QString> expected = handler.annotations();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        step.change(handler);
        if (step.text)
            expected.insert_or_assign(step.key, *step.text);
        else
            expected.erase(step.key);
        // The log text is taken from the handler itself, as this test is about places. Without a
        // log, operator[] yields an empty text, and the entry is removed again below.
        expected.insert_or_assign("LogMessages", handler.annotations()["LogMessages"]);
        if (expected.at("LogMessages").isEmpty())
            expected.erase("LogMessages");
        EXPECT_EQ(handler.annotations(), expected);

        // Needed before each write: the path set here is the one read back below to find the .json
        // file.
        descriptor.updatePath();
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(TCrashHandler::onMinidumpWritten(descriptor, &handler, true));
        QFile annotationFile(QString::fromLocal8Bit(descriptor.path()) + ".json");
        ASSERT_TRUE(annotationFile.open(QIODevice::ReadOnly));
        const QByteArray written = annotationFile.readAll();
        const QJsonObject object = QJsonDocument::fromJson(written).object();
        const qint64 crashTime = object.value("Timestamp").toString().toLongLong();
        // The crash time comes from the system's clock, not from the handler's, which stands at
        // 1000.
        EXPECT_GE(crashTime, before);
        // A copy, so that the Timestamp does not get into the map that the next step compares with
        // annotations().
        std::map<QString, QString> withTime = expected;
        withTime.insert_or_assign("Timestamp", QString::number(crashTime));
        // Compares bytes, not parsed objects, so a place written in the wrong position or with
        // other spacing fails too.
        EXPECT_EQ(written, shared::jsonDocumentFromStringMap(withTime).toJson(QJsonDocument::Indented));
    }
}

// The process-wide handler is what a crash writes out, so the helpers must reach it.
TEST(CrashAnnotationsTest, HelpersFillTheProcessWideHandler)
{
    shared::setCrashAnnotationsCharacterAndServer("Knight Mira", "Secura");
    // The second call must replace both values of the first.
    shared::setCrashAnnotationsCharacterAndServer("Druid Ola", "Antica");
    shared::appendLogMessageToCrashAnnotation("logged in");

    const std::map<QString, QString> annotations = TCrashHandler::instance().annotations();
    EXPECT_EQ(annotations.at("Character"), "Druid Ola");
    EXPECT_EQ(annotations.at("Server"), "Antica");
    const QJsonArray entries = QJsonDocument::fromJson(annotations.at("LogMessages").toUtf8()).array();
    ASSERT_FALSE(entries.isEmpty());
    // Only the last entry is checked, because other code in the process may have logged to the
    // same handler.
    EXPECT_EQ(entries.last().toObject().value("Message").toString(), "logged in");
}

// A crash may come while other threads log (which replaces the annotations)
// and while the session is swapped: the crash path must write whole, valid
// side files all the same and never read what another thread frees.
TEST(CrashDuringChangesTest, SideFilesStayWholeWhileOtherThreadsLogAndSwapTheSession)
{
    // Static, so that the providers can use them without capturing anything and the bytes outlive
    // every thread.
    static const QByteArray first("first session");
    static const QByteArray second("second session");
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Every reading of the clock is a second later, so that the recent log stays short.
    std::atomic<qint64> seconds { 0 };
    // Several threads read this clock at once, hence the atomic counter.
    TCrashHandler handler([&seconds] { return seconds.fetch_add(1); });
    handler.setAnnotation("ProductName", "Dravo Client");
    // Place and session are set before the threads start, so even the first round finds both to
    // check.
    handler.setCoordinateAnnotation("Position", shared::TCoordinate());
    handler.setSessionDataProvider([] { return first; });

    std::atomic<bool> stop { false };
    std::vector<std::thread> changers;
    // Stops them also when an assertion ends the test early.
    const std::shared_ptr<void> joinChangers(nullptr, [&stop, &changers](void *) {
        // This deleter runs although the pointer is null, as shared_ptr calls a custom deleter in
        // any case. It is declared after the threads and the flag and so runs before they are
        // destroyed. A std::thread destroyed without a join would end the whole program.
        stop.store(true);
        for (std::thread &changer : changers)
            changer.join();
    });
    for (int thread = 0; thread < 3; ++thread) {
        changers.emplace_back([&handler, &stop, thread] {
            for (int message = 0; !stop.load(); ++message)
                handler.addLogMessage(QStringLiteral("thread %1 message %2").arg(thread).arg(message));
        });
    }
    // A place moving at every step: a crash sees one whole place, never parts of two.
    changers.emplace_back([&handler, &stop] {
        // Each place has the form (n, -n, n), which lets the reader recognise a mixture of two
        // steps.
        for (std::int32_t step = 0; !stop.load(); ++step)
            handler.setCoordinateAnnotation("Position", shared::TCoordinate(step, -step, step));
    });
    changers.emplace_back([&handler, &stop] {
        for (int swap = 0; !stop.load(); ++swap) {
            if (swap % 2 == 0)
                handler.setSessionDataProvider([] { return second; });
            else
                handler.setSessionDataProvider([] { return first; });
        }
    });

    shared::TMinidumpDescriptor descriptor(directory.path());
    for (int crash = 0; crash < 200; ++crash) {
        descriptor.updatePath();
        // Runs the crash path on this thread while the others keep changing the handler. Each
        // round writes and checks its own set of files.
        TCrashHandler::onMinidumpWritten(descriptor, &handler, true);

        QFile annotationFile(QString::fromLocal8Bit(descriptor.path()) + ".json");
        ASSERT_TRUE(annotationFile.open(QIODevice::ReadOnly));
        const QJsonDocument annotations = QJsonDocument::fromJson(annotationFile.readAll());
        ASSERT_TRUE(annotations.isObject()) << "crash " << crash;
        EXPECT_EQ(annotations.object().value("ProductName").toString(), "Dravo Client");
        const QString position = annotations.object().value("Position").toString();
        // Cuts off the brackets, so "[5,-5,5]" gives the parts 5, -5 and 5.
        const QStringList parts = position.mid(1, position.size() - 2).split(',');
        ASSERT_EQ(parts.size(), 3) << position.toStdString();
        // A place put together from steps 5 and 6, such as [6,-5,6], would break this rule.
        EXPECT_TRUE(parts[0].toInt() == -parts[1].toInt() && parts[0] == parts[2]) << position.toStdString();
        QFile session(QString::fromLocal8Bit(descriptor.path()) + ".session");
        ASSERT_TRUE(session.open(QIODevice::ReadOnly));
        const QByteArray sessionBytes = session.readAll();
        // A cut or mixed session equals neither of the two texts.
        EXPECT_TRUE(sessionBytes == first || sessionBytes == second) << sessionBytes.toStdString();
    }
}

TEST(SystemIdentityTest, MachineIdentifierIsStableSha1Text)
{
    const QString identifier = shared::computeMachineIdentifier();
    // SHA-1 gives 160 bits, which are 40 hexadecimal digits.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(identifier).hasMatch())
        << identifier.toStdString();
    EXPECT_EQ(shared::computeMachineIdentifier(), identifier);
}

TEST(SystemIdentityTest, LinuxIsThree)
{
    // Despite its name the function returns a number, and 3 is the one for Linux.
    EXPECT_EQ(shared::operatingSystemName(), 3);
}

} // namespace

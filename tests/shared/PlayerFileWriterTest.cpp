// The player files' writer: what lands on disk, in which order, and where and
// to whom the answers come. Every row asks its saves and reads while the
// writer is still busy with the job before, as behind a slow disk.
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using shared::TPlayerFileWriter;

struct TStep {
    enum EKind { Save, Read, Land } kind;
    const char *file = "";
    const char *content = "";
};

TStep save(const char *file, const char *content)
{
    return { TStep::Save, file, content };
}
TStep read(const char *file)
{
    return { TStep::Read, file };
}
// Everything asked so far lands before the next step is asked.
TStep land()
{
    return { TStep::Land };
}

struct TOrderRow {
    const char *name;
    std::vector<TStep> steps;
    // "file=content", in the order the writes reached the disk.
    std::vector<std::string> landed;
    // What each read found, in the order asked.
    std::vector<std::string> readsFound;
    std::map<std::string, std::string> files;
    // The contents whose saves answered, in the order they answered.
    std::vector<std::string> answered;
};

void PrintTo(const TOrderRow &row, std::ostream *pStream)
{
    *pStream << row.name;
}

class PlayerFileWriterOrderTest : public ::testing::TestWithParam<TOrderRow> { };

TEST_P(PlayerFileWriterOrderTest, SavesOfAFileLandInTheOrderAsked)
{
    const TOrderRow &row = GetParam();
    QTemporaryDir directory;
    const auto pFiles = std::make_shared<shared::TFileSystemHelper>();
    const auto path = [&directory](
                          const char *file) { return directory.filePath(QString::fromLatin1(file)); };
    dravo::test::THeldPlayerFileWriter held;
    held.hold();
    QObject receiver;
    std::mutex mutex;
    std::vector<std::string> landed;
    std::vector<std::string> readsFound;
    std::vector<std::string> answered;

    for (const TStep &step : row.steps) {
        const QString filePath = path(step.file);
        const std::string content = step.content;
        const std::string named = std::string(step.file) + "=" + content;
        switch (step.kind) {
        case TStep::Save:
            held.writer()->save(
                filePath,
                [&, pFiles, filePath, content, named]() -> std::function<void()> {
                    pFiles->writeFile(filePath, QByteArray::fromStdString(content));
                    {
                        const std::lock_guard<std::mutex> lock(mutex);
                        landed.push_back(named);
                    }
                    return [&answered, content] { answered.push_back(content); };
                },
                &receiver);
            break;
        case TStep::Read:
            held.writer()->run(
                [&readsFound, pFiles, filePath]() -> std::function<void()> {
                    const std::string found = pFiles->readFileIfExists(filePath).toStdString();
                    return [&readsFound, found] { readsFound.push_back(found); };
                },
                &receiver);
            break;
        case TStep::Land:
            held.letGoAndWait();
            held.hold();
            break;
        }
    }
    held.letGoAndWait();

    EXPECT_EQ(landed, row.landed);
    EXPECT_EQ(readsFound, row.readsFound);
    EXPECT_EQ(answered, row.answered);
    for (const auto &file : row.files)
        EXPECT_EQ(pFiles->readFile(path(file.first.c_str())).toStdString(), file.second) << file.first;
}

INSTANTIATE_TEST_SUITE_P(Saves, PlayerFileWriterOrderTest,
    ::testing::Values(
        // The later takes the place of the earlier that still waits: the file
        // is written once, with the later content.
        TOrderRow { "two saves of a file while the writer is busy", { save("a", "1"), save("a", "2") },
            { "a=2" }, {}, { { "a", "2" } }, { "2" } },
        TOrderRow { "three saves of a file", { save("a", "1"), save("a", "2"), save("a", "3") }, { "a=3" },
            {}, { { "a", "3" } }, { "3" } },
        TOrderRow { "a read between two saves finds the first", { save("a", "1"), read("a"), save("a", "2") },
            { "a=1", "a=2" }, { "1" }, { { "a", "2" } }, { "1", "2" } },
        TOrderRow { "saves of two files keep each its own",
            { save("a", "1"), save("b", "x"), save("a", "2") }, { "a=2", "b=x" }, {},
            { { "a", "2" }, { "b", "x" } }, { "2", "x" } },
        TOrderRow { "a save after the earlier one landed", { save("a", "1"), land(), save("a", "2") },
            { "a=1", "a=2" }, {}, { { "a", "2" } }, { "1", "2" } },
        TOrderRow { "a read after a save finds it", { save("a", "1"), read("a") }, { "a=1" }, { "1" },
            { { "a", "1" } }, { "1" } }),
    [](const ::testing::TestParamInfo<TOrderRow> &info) { return dravo::test::caseName(info.param.name); });

// The answers come on the thread that owns the writer, the player's, in the
// order of the jobs; one whose receiver is gone is not given.
TEST(PlayerFileWriterTest, AnswersComeOnTheOwnersThreadInOrderAndOnlyWhileTheirReceiverLives)
{
    dravo::test::THeldPlayerFileWriter held;
    held.hold();
    QObject receiver;
    auto pGoneReceiver = std::make_unique<QObject>();
    std::vector<int> answered;
    std::vector<QThread *> threads;
    for (int job = 0; job < 4; ++job) {
        held.writer()->run(
            [&answered, &threads, job]() -> std::function<void()> {
                return [&answered, &threads, job] {
                    answered.push_back(job);
                    threads.push_back(QThread::currentThread());
                };
            },
            job == 2 ? pGoneReceiver.get() : &receiver);
    }
    pGoneReceiver.reset();
    EXPECT_FALSE(held.writer()->isIdle());

    held.letGoAndWait();
    EXPECT_TRUE(held.writer()->isIdle());
    EXPECT_EQ(answered, (std::vector<int> { 0, 1, 3 }));
    for (QThread *pThread : threads)
        EXPECT_EQ(pThread, QCoreApplication::instance()->thread());
}

} // namespace

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <mutex>

namespace shared {

// The one thread on which the client writes the player's files (options,
// hotkeys, character files, minimap), so that no turn of the event loop
// waits for the disk. A save takes its content as a value when it is asked
// for: what changes afterwards is not in it. Jobs run one at a time in the
// order asked, so saves of one file land in that order and a read asked
// after a save reads what it wrote. Each job's answer (its result, a
// failure in words) comes back on the thread that owns the writer.
//
// Everything but the jobs themselves runs on the owner's thread.
class TPlayerFileWriter : public QObject {
    Q_OBJECT

public:
    // Runs on the writer's thread and gives what is then to be done on the
    // owner's thread, such as telling the result; it may give nothing.
    using TJob = std::function<std::function<void()>()>;
    // Writes a file the player asked for and gives its path, or throws.
    using TRequestedWrite = std::function<QString()>;
    // Gets the path written, or, when the write failed, why in words.
    using TRequestedOutcome = std::function<void(const QString &filePath, const QString &failure)>;

    explicit TPlayerFileWriter(QObject *pParent = nullptr);
    // Waits for the jobs asked for; their answers are not given any more.
    ~TPlayerFileWriter() override;

    // After every job asked before. The answer is dropped when the receiver
    // is gone by the time it would be given.
    void run(TJob job, QObject *pReceiver);
    // As run, for a save of the file: while an earlier save of it still waits
    // for its turn, and only saves were asked since, the new one takes its
    // place, so that the file is written once. The earlier content then
    // never lands, and its answer is never given. A save never takes the
    // place of a later one.
    void save(const QString &filePath, TJob job, QObject *pReceiver);
    // As run, for a file the player asked for (an export, a saved channel):
    // the write, with the folder work it needs, runs on the writer's thread,
    // and the outcome is told on the owner's thread, so that the player
    // hears of a failure where he asked.
    void writeRequestedFile(TRequestedWrite write, QObject *pReceiver, TRequestedOutcome told);
    // Blocks until every job asked has run and its answer has been given:
    // for a quit, and for whoever goes on to read the files.
    void waitUntilIdle();
    bool isIdle() const;

private:
    struct TQueuedJob {
        // Empty for a job that is not a save.
        QString filePath;
        TJob job;
        QPointer<QObject> pReceiver;
    };
    struct TAnswer {
        std::function<void()> answer;
        QPointer<QObject> pReceiver;
    };

    void queue(TQueuedJob job);
    // On the writer's thread, until nothing waits.
    void runWaitingJobs();
    // On the owner's thread, in the order of the jobs, one at a time, so
    // that an answer that waits for the writer gives the later ones in order.
    void giveAnswers();

    mutable std::mutex m_Mutex;
    std::deque<TQueuedJob> m_Waiting;
    bool m_Running = false;
    std::deque<TAnswer> m_Answers;
    bool m_AnswersPosted = false;
    // Last, so that it has stopped before what its thread works with goes.
    QThreadPool m_Thread;
};

} // namespace shared

#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QMetaObject>
#include <QRunnable>
#include <QtDebug>

#include <exception>
#include <utility>

namespace shared {

namespace {

// Takes the first entry of a queue the mutex guards. An empty queue clears
// the flag that it is being worked through, under the same lock, so that the
// next entry queued starts the work again.
template<typename TEntry>
bool takeFirst(std::mutex &mutex, std::deque<TEntry> &queue, bool &working, TEntry &first)
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (queue.empty()) {
        working = false;
        return false;
    }
    first = std::move(queue.front());
    queue.pop_front();
    return true;
}

} // namespace

TPlayerFileWriter::TPlayerFileWriter(QObject *pParent)
    : QObject(pParent)
{
    m_Thread.setMaxThreadCount(1);
}

TPlayerFileWriter::~TPlayerFileWriter()
{
    m_Thread.waitForDone();
}

void TPlayerFileWriter::run(TJob job, QObject *pReceiver)
{
    queue({ QString(), std::move(job), pReceiver });
}

void TPlayerFileWriter::save(const QString &filePath, TJob job, QObject *pReceiver)
{
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto waiting = m_Waiting.rbegin(); waiting != m_Waiting.rend(); ++waiting) {
            // A job asked since may read the file: it has to find the earlier content.
            if (waiting->filePath.isEmpty())
                break;
            if (waiting->filePath == filePath) {
                waiting->job = std::move(job);
                waiting->pReceiver = pReceiver;
                return;
            }
        }
    }
    queue({ filePath, std::move(job), pReceiver });
}

void TPlayerFileWriter::writeRequestedFile(TRequestedWrite write, QObject *pReceiver, TRequestedOutcome told)
{
    run(
        [write = std::move(write), told = std::move(told)]() -> std::function<void()> {
            QString filePath;
            QString failure;
            try {
                filePath = write();
            } catch (const std::exception &error) {
                failure = QString::fromUtf8(error.what());
                // Logged here, so that it is not lost with a receiver gone meanwhile.
                qWarning().noquote() << "A file the player asked for could not be written:" << failure;
            }
            return [told, filePath, failure] { told(filePath, failure); };
        },
        pReceiver);
}

void TPlayerFileWriter::queue(TQueuedJob job)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Waiting.push_back(std::move(job));
    if (m_Running)
        return;
    m_Running = true;
    // Started at the first job, not with the writer: no thread runs before
    // the start has set the environment up.
    m_Thread.start(QRunnable::create([this] { runWaitingJobs(); }));
}

void TPlayerFileWriter::runWaitingJobs()
{
    for (;;) {
        TQueuedJob job;
        if (!takeFirst(m_Mutex, m_Waiting, m_Running, job))
            return;
        std::function<void()> answer;
        try {
            answer = job.job();
        } catch (const std::exception &error) {
            qWarning() << "A job on the player files' writer failed:" << error.what();
        }
        // What the job holds goes here, not on the owner's thread.
        job.job = nullptr;
        if (!answer)
            continue;
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Answers.push_back({ std::move(answer), std::move(job.pReceiver) });
        if (!m_AnswersPosted) {
            m_AnswersPosted = true;
            QMetaObject::invokeMethod(
                this, [this] { giveAnswers(); }, Qt::QueuedConnection);
        }
    }
}

void TPlayerFileWriter::giveAnswers()
{
    for (;;) {
        TAnswer answer;
        if (!takeFirst(m_Mutex, m_Answers, m_AnswersPosted, answer))
            return;
        if (answer.pReceiver)
            answer.answer();
    }
}

void TPlayerFileWriter::waitUntilIdle()
{
    // An answer may ask for more.
    while (!isIdle()) {
        m_Thread.waitForDone();
        giveAnswers();
    }
}

bool TPlayerFileWriter::isIdle() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Waiting.empty() && !m_Running && m_Answers.empty();
}

} // namespace shared

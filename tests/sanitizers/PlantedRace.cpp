// Hands a value from one thread to another the ways our threads hand over
// their work, through Qt's queued events, for the thread sanitizer's test of
// the preloaded annotations of Qt (scripts/tsan.sh). A worker writes the value
// and posts an event, and the main thread reads it after an event of its
// own; the two threads agree on the moment through a relaxed atomic, which
// the sanitizer sees as no edge. Only an event posted to the main thread's
// own queue orders the read after the write:
//   otherqueuesignal: the worker's signal goes to an object of a third
//     thread, whose queue the main thread never reads: a race;
//   otherqueuecall: the same with a queued call: a race;
//   samequeuesignal: the worker's signal goes to an object of the main
//     thread, whose slot reads the value: no race;
//   poolrun: the main thread writes the value and starts a runnable on a
//     pool, which reads it and writes it again, and reads it once the pool's
//     waitForDone has returned: no race;
//   slotobject: the main thread queues a call to an object of another
//     thread and is held inside the post until that thread has run the
//     call and dropped its event, so that the main thread drops the call's
//     last reference and deletes it after the call read what it carries, as
//     happens now and then when the settings restore reports its progress:
//     no race.
// Each function of the planted accesses is kept from the inliner, so that a
// report names it.
//   plantedrace otherqueuesignal|otherqueuecall|samequeuesignal|poolrun|slotobject
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtCore/private/qeventdispatcher_unix_p.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

int plantedValue = 0;

__attribute__((noinline)) void plantedWrite()
{
    plantedValue = 1;
}

__attribute__((noinline)) int plantedRead()
{
    return plantedValue;
}

using TPayload = std::array<int, 16>;

__attribute__((noinline)) int plantedReadOfTheCall(const TPayload &payload)
{
    int sum = 0;
    for (const int value : payload)
        sum += value;
    return sum;
}

void waitFor(const std::atomic<bool> &flag)
{
    while (!flag.load(std::memory_order_relaxed))
        std::this_thread::yield();
}

class TSignaller : public QObject {
    Q_OBJECT

signals:
    void ping();
};

// An event loop of a thread of its own, whose queue the main thread does not read.
class TOtherThread {
public:
    TOtherThread()
    {
        m_thread.start();
        m_object.moveToThread(&m_thread);
    }
    ~TOtherThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    QObject &object() { return m_object; }

private:
    QThread m_thread;
    QObject m_object;
};

// The worker writes, hands the value on as `post` does, and tells the main
// thread that it has.
int raceAfterAPost(QCoreApplication &application, const std::function<void()> &post)
{
    std::atomic<bool> posted { false };
    std::thread worker([&] {
        plantedWrite();
        post();
        posted.store(true, std::memory_order_relaxed);
    });
    waitFor(posted);
    QMetaObject::invokeMethod(
        &application,
        [] {
            std::printf("read %d\n", plantedRead());
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    const int result = QCoreApplication::exec();
    worker.join();
    return result;
}

// Kept out of the dispatcher, which its thread deletes as it ends.
std::atomic<bool> holdNextPoster { false };
std::atomic<bool> callDone { false };

// Wakes its thread as Qt's own dispatcher does; asked to, it then holds the
// thread that posted until the call posted has been run and its event deleted.
class THoldingDispatcher : public QEventDispatcherUNIX {
public:
    void wakeUp() override
    {
        QEventDispatcherUNIX::wakeUp();
        if (holdNextPoster.exchange(false, std::memory_order_relaxed))
            waitFor(callDone);
    }
};

int deleteTheCallAfterItRan()
{
    QThread receiving;
    receiving.setEventDispatcher(new THoldingDispatcher);
    receiving.start();
    QObject target;
    target.moveToThread(&receiving);
    TPayload payload;
    payload.fill(7);
    holdNextPoster.store(true, std::memory_order_relaxed);
    QMetaObject::invokeMethod(
        &target,
        [payload, &target] {
            std::printf("read %d\n", plantedReadOfTheCall(payload));
            // Taken from the queue after this call's event is deleted.
            QMetaObject::invokeMethod(
                &target, [] { callDone.store(true, std::memory_order_relaxed); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    receiving.quit();
    receiving.wait();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray place = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    TSignaller signaller;
    if (place == "otherqueuesignal") {
        TOtherThread other;
        QObject::connect(&signaller, &TSignaller::ping, &other.object(), [] {});
        return raceAfterAPost(application, [&signaller] { emit signaller.ping(); });
    }
    if (place == "otherqueuecall") {
        TOtherThread other;
        return raceAfterAPost(application, [&other] {
            QMetaObject::invokeMethod(
                &other.object(), [] {}, Qt::QueuedConnection);
        });
    }
    if (place == "samequeuesignal") {
        QObject::connect(&signaller, &TSignaller::ping, &application, [] {
            std::printf("read %d\n", plantedRead());
            QCoreApplication::quit();
        });
        std::thread worker([&signaller] {
            plantedWrite();
            emit signaller.ping();
        });
        const int result = QCoreApplication::exec();
        worker.join();
        return result;
    }
    if (place == "poolrun") {
        QThreadPool pool;
        plantedWrite();
        pool.start([] {
            std::printf("read %d\n", plantedRead());
            plantedWrite();
        });
        pool.waitForDone();
        std::printf("read %d\n", plantedRead());
        return 0;
    }
    if (place == "slotobject")
        return deleteTheCallAfterItRan();
    std::fprintf(stderr, "unknown place %s\n", place.constData());
    return 2;
}

#include "PlantedRace.moc"

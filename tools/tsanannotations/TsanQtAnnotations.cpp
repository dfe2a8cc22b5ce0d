// Preloaded into test programs built with ThreadSanitizer (scripts/tsan.sh).
//
// Qt's core library is not instrumented, so the sanitizer does not see the
// synchronisation inside QMutex, QWaitCondition, QSemaphore, QReadWriteLock
// and the hand-offs of QtConcurrent tasks and their futures: every value
// passed through them would show up as a race. This library defines the
// exported Qt functions that our code calls, calls Qt's own through
// dlsym(RTLD_NEXT) and tells the sanitizer about the happens-before edge
// each of them makes: a release on the object before the other thread can
// see it, an acquire on the same object after this thread has seen it.
//
// Member functions are defined under their mangled names as C functions
// taking the object first, which is how the x86-64 calling convention passes
// `this`. Only functions exported from Qt and reached through the PLT can be
// wrapped this way; Qt's calls inside its own library are not seen. What
// they need of Qt's objects (an object's thread, a signal's connections) is
// read through the private headers of the Qt the library is built against.

#include <QDeadlineTimer>
#include <QEvent>
#include <QFutureInterfaceBase>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>

extern "C" {
// From the sanitizer runtime in the instrumented program.
void __tsan_acquire(void *address);
void __tsan_release(void *address);
}

namespace {

template<typename Function>
Function realFunction(const char *mangledName)
{
    void *const address = ::dlsym(RTLD_NEXT, mangledName);
    if (address == nullptr) {
        std::fprintf(stderr, "tsan Qt annotations: %s not found\n", mangledName);
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

// Looked up once per function, on its first call.
#define DRAVO_REAL(type, name) static const auto real = realFunction<type>(#name)

// QFutureInterfaceBase holds its shared private state right after its
// virtual table pointer.
void *futureState(void *interface)
{
    return *(static_cast<void **>(interface) + 1);
}

// Qt's queued events: a signal to an object of another thread, and a call
// queued with QMetaObject::invokeMethod, copy what they carry into an event
// that the receiving thread's loop takes from its queue under the queue's
// lock; what the sender did before posting happens before what the receiver
// does with the event. The posting itself happens inside Qt, whose calls
// within its own library are bound there, so the edge is made at the two
// doors our code passes: the call that posts, and the delivery of the
// meta-call event, which Qt announces to an event-notify callback. Each
// thread's queue is an edge of its own, keyed on the thread data that holds
// it: a thread that takes an event from its queue has seen what was posted
// to that queue, never what another thread was sent.
QThreadData *queueOf(const QObject *pObject)
{
    return QObjectPrivate::get(pObject)->threadData.loadRelaxed();
}

// Whether a call or a signal's slot for a receiver of that queue is posted
// rather than made at once, as Qt decides it.
bool isPosted(int connectionType, const QThreadData *pQueue)
{
    return connectionType == Qt::QueuedConnection || connectionType == Qt::BlockingQueuedConnection ||
        (connectionType == Qt::AutoConnection &&
            pQueue->threadId.loadRelaxed() != QThread::currentThreadId());
}

bool acquirePostedEvent(void **data)
{
    // The receiver, the event and the result.
    const auto *pReceiver = static_cast<const QObject *>(data[0]);
    const auto *pEvent = static_cast<const QEvent *>(data[1]);
    if (pReceiver != nullptr && pEvent != nullptr && pEvent->type() == QEvent::MetaCall)
        __tsan_acquire(queueOf(pReceiver));
    // Not handled here: Qt delivers the event as always.
    return false;
}

__attribute__((constructor)) void watchPostedEvents()
{
    QInternal::registerCallback(QInternal::EventNotifyCallback, &acquirePostedEvent);
}

// The queues that the emission of a signal posts to: those of the receivers
// it does not call at once. The connection lists are read as Qt's own
// emission reads them, without its lock, holding their data for the time.
void releaseQueuesOfReceivers(QObject *pSender, int signalIndex)
{
    QObjectPrivate *const pSenderPrivate = QObjectPrivate::get(pSender);
    if (pSenderPrivate->blockSig)
        return;
    const QObjectPrivate::ConnectionDataPointer pConnections(pSenderPrivate->connections.loadAcquire());
    if (!pConnections)
        return;
    QObjectPrivate::SignalVector *const pSignals = pConnections->signalVector.loadAcquire();
    if (pSignals == nullptr)
        return;
    const auto release = [](const QObjectPrivate::ConnectionList &connections) {
        for (const QObjectPrivate::Connection *pConnection = connections.first.loadAcquire();
             pConnection != nullptr; pConnection = pConnection->nextConnectionList.loadAcquire()) {
            QThreadData *const pQueue = pConnection->receiverThreadData.loadAcquire();
            if (pConnection->receiver.loadAcquire() != nullptr && pQueue != nullptr &&
                isPosted(pConnection->connectionType, pQueue))
                __tsan_release(pQueue);
        }
    };
    if (signalIndex < pSignals->count())
        release(pSignals->at(signalIndex));
    // Connections to every signal of the sender.
    release(pSignals->at(-1));
}

// A queued call's slot object is shared by reference count between the
// thread that queued it and the event that carries it, and the last of the
// two to let go deletes it, on its own thread. The count is kept inside Qt,
// out of the sanitizer's sight, so a deletion by the caller after the
// receiver had already run the call showed as a race with the call. The
// call is therefore handed to Qt inside this slot object, whose running of
// the call happens before its deletion, wherever either takes place.
class TOrderedSlotObject : public QtPrivate::QSlotObjectBase {
public:
    explicit TOrderedSlotObject(QtPrivate::QSlotObjectBase *pSlot)
        : QSlotObjectBase(&impl)
        , m_pSlot(pSlot)
    {
    }

private:
    static void impl(
        int operation, QSlotObjectBase *pThis, QObject *pReceiver, void **arguments, bool *pResult)
    {
        auto *const pOrdered = static_cast<TOrderedSlotObject *>(pThis);
        switch (operation) {
        case Call:
            pOrdered->m_pSlot->call(pReceiver, arguments);
            __tsan_release(pOrdered);
            break;
        case Compare:
            *pResult = pOrdered->m_pSlot->compare(arguments);
            break;
        case Destroy:
            __tsan_acquire(pOrdered);
            pOrdered->m_pSlot->destroyIfLastRef();
            delete pOrdered;
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *const m_pSlot;
};

// A runnable of our own started on a pool is run by one of its threads, and
// the pool's waitForDone returns once every run has ended: what the starter
// did before happens before the run, and the run, the runnable's deletion
// with it, happens before waitForDone returns. Qt hands runnables over inside
// its library, so the runnable is handed to it inside this one, which makes
// both edges. A QtConcurrent task is left as it is: its future makes its
// edges, and a thread waiting for that future runs the task itself when it
// still waits in the pool's queue, which it could not find inside another.
class TOrderedRunnable : public QRunnable {
public:
    TOrderedRunnable(QRunnable *pRunnable, QThreadPool *pPool)
        : m_pRunnable(pRunnable)
        , m_DeleteRunnable(pRunnable->autoDelete())
        , m_pPool(pPool)
    {
        setAutoDelete(true);
    }

    void run() override
    {
        __tsan_acquire(this);
        m_pRunnable->run();
        if (m_DeleteRunnable)
            delete m_pRunnable;
        __tsan_release(m_pPool);
    }

private:
    QRunnable *const m_pRunnable;
    const bool m_DeleteRunnable;
    QThreadPool *const m_pPool;
};

} // namespace

extern "C" {

// QMutex and the slow paths of the inline QBasicMutex locking.

void _ZN6QMutex4lockEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN6QMutex4lockEv);
    real(self);
    __tsan_acquire(self);
}

bool _ZN6QMutex7tryLockEi(void *self, int timeout)
{
    DRAVO_REAL(bool (*)(void *, int), _ZN6QMutex7tryLockEi);
    const bool locked = real(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

void _ZN6QMutex6unlockEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN6QMutex6unlockEv);
    __tsan_release(self);
    real(self);
}

void _ZN11QBasicMutex12lockInternalEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN11QBasicMutex12lockInternalEv);
    real(self);
    __tsan_acquire(self);
}

bool _ZN11QBasicMutex12lockInternalEi(void *self, int timeout)
{
    DRAVO_REAL(bool (*)(void *, int), _ZN11QBasicMutex12lockInternalEi);
    const bool locked = real(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

void _ZN11QBasicMutex14unlockInternalEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN11QBasicMutex14unlockInternalEv);
    __tsan_release(self);
    real(self);
}

// QReadWriteLock: readers are treated like writers, which only adds edges.

void _ZN14QReadWriteLock11lockForReadEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN14QReadWriteLock11lockForReadEv);
    real(self);
    __tsan_acquire(self);
}

void _ZN14QReadWriteLock12lockForWriteEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN14QReadWriteLock12lockForWriteEv);
    real(self);
    __tsan_acquire(self);
}

bool _ZN14QReadWriteLock14tryLockForReadEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZN14QReadWriteLock14tryLockForReadEv);
    const bool locked = real(self);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

bool _ZN14QReadWriteLock14tryLockForReadEi(void *self, int timeout)
{
    DRAVO_REAL(bool (*)(void *, int), _ZN14QReadWriteLock14tryLockForReadEi);
    const bool locked = real(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

bool _ZN14QReadWriteLock15tryLockForWriteEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZN14QReadWriteLock15tryLockForWriteEv);
    const bool locked = real(self);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

bool _ZN14QReadWriteLock15tryLockForWriteEi(void *self, int timeout)
{
    DRAVO_REAL(bool (*)(void *, int), _ZN14QReadWriteLock15tryLockForWriteEi);
    const bool locked = real(self, timeout);
    if (locked)
        __tsan_acquire(self);
    return locked;
}

void _ZN14QReadWriteLock6unlockEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN14QReadWriteLock6unlockEv);
    __tsan_release(self);
    real(self);
}

// QWaitCondition: waiting lets go of the lock and takes it back; a wake
// happens before the wait it ends.

bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void *self, void *mutex, QDeadlineTimer deadline)
{
    DRAVO_REAL(bool (*)(void *, void *, QDeadlineTimer), _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer);
    __tsan_release(mutex);
    const bool woken = real(self, mutex, deadline);
    __tsan_acquire(self);
    __tsan_acquire(mutex);
    return woken;
}

bool _ZN14QWaitCondition4waitEP6QMutexm(void *self, void *mutex, unsigned long milliseconds)
{
    DRAVO_REAL(bool (*)(void *, void *, unsigned long), _ZN14QWaitCondition4waitEP6QMutexm);
    __tsan_release(mutex);
    const bool woken = real(self, mutex, milliseconds);
    __tsan_acquire(self);
    __tsan_acquire(mutex);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer(
    void *self, void *lock, QDeadlineTimer deadline)
{
    DRAVO_REAL(
        bool (*)(void *, void *, QDeadlineTimer), _ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer);
    __tsan_release(lock);
    const bool woken = real(self, lock, deadline);
    __tsan_acquire(self);
    __tsan_acquire(lock);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLockm(void *self, void *lock, unsigned long milliseconds)
{
    DRAVO_REAL(bool (*)(void *, void *, unsigned long), _ZN14QWaitCondition4waitEP14QReadWriteLockm);
    __tsan_release(lock);
    const bool woken = real(self, lock, milliseconds);
    __tsan_acquire(self);
    __tsan_acquire(lock);
    return woken;
}

void _ZN14QWaitCondition7wakeOneEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN14QWaitCondition7wakeOneEv);
    __tsan_release(self);
    real(self);
}

void _ZN14QWaitCondition7wakeAllEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN14QWaitCondition7wakeAllEv);
    __tsan_release(self);
    real(self);
}

// QSemaphore

void _ZN10QSemaphore7acquireEi(void *self, int count)
{
    DRAVO_REAL(void (*)(void *, int), _ZN10QSemaphore7acquireEi);
    real(self, count);
    __tsan_acquire(self);
}

bool _ZN10QSemaphore10tryAcquireEi(void *self, int count)
{
    DRAVO_REAL(bool (*)(void *, int), _ZN10QSemaphore10tryAcquireEi);
    const bool acquired = real(self, count);
    if (acquired)
        __tsan_acquire(self);
    return acquired;
}

bool _ZN10QSemaphore10tryAcquireEii(void *self, int count, int timeout)
{
    DRAVO_REAL(bool (*)(void *, int, int), _ZN10QSemaphore10tryAcquireEii);
    const bool acquired = real(self, count, timeout);
    if (acquired)
        __tsan_acquire(self);
    return acquired;
}

void _ZN10QSemaphore7releaseEi(void *self, int count)
{
    DRAVO_REAL(void (*)(void *, int), _ZN10QSemaphore7releaseEi);
    __tsan_release(self);
    real(self, count);
}

// QtConcurrent tasks and their futures. A task is made on the caller's
// thread and reported started before the pool hands it to a worker, whose
// first call is isCanceled(); results and the end are reported on the
// worker and waited for, or looked at, on another thread. All of it is
// keyed on the state that every copy of a future shares: the task and the
// future it gives out are two interface objects over one private state.

void _ZN20QFutureInterfaceBase13reportStartedEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN20QFutureInterfaceBase13reportStartedEv);
    __tsan_release(futureState(self));
    real(self);
}

bool _ZNK20QFutureInterfaceBase10isCanceledEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZNK20QFutureInterfaceBase10isCanceledEv);
    const bool canceled = real(self);
    __tsan_acquire(futureState(self));
    return canceled;
}

void _ZN20QFutureInterfaceBase18reportResultsReadyEii(void *self, int begin, int end)
{
    DRAVO_REAL(void (*)(void *, int, int), _ZN20QFutureInterfaceBase18reportResultsReadyEii);
    __tsan_release(futureState(self));
    real(self, begin, end);
}

void _ZN20QFutureInterfaceBase14reportFinishedEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN20QFutureInterfaceBase14reportFinishedEv);
    __tsan_release(futureState(self));
    real(self);
}

void _ZN20QFutureInterfaceBase14reportCanceledEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN20QFutureInterfaceBase14reportCanceledEv);
    __tsan_release(futureState(self));
    real(self);
}

// The exception is copied into the future inside the call: released after it.
void _ZN20QFutureInterfaceBase15reportExceptionERK10QException(void *self, const void *exception)
{
    DRAVO_REAL(void (*)(void *, const void *), _ZN20QFutureInterfaceBase15reportExceptionERK10QException);
    real(self, exception);
    __tsan_release(futureState(self));
}

void _ZN20QFutureInterfaceBase13waitForResultEi(void *self, int index)
{
    DRAVO_REAL(void (*)(void *, int), _ZN20QFutureInterfaceBase13waitForResultEi);
    // A stored exception is copied and thrown from inside the call, before it
    // could return: what the future holds already is acquired first.
    __tsan_acquire(futureState(self));
    real(self, index);
    __tsan_acquire(futureState(self));
}

void _ZN20QFutureInterfaceBase15waitForFinishedEv(void *self)
{
    DRAVO_REAL(void (*)(void *), _ZN20QFutureInterfaceBase15waitForFinishedEv);
    real(self);
    __tsan_acquire(futureState(self));
}

bool _ZNK20QFutureInterfaceBase10isFinishedEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZNK20QFutureInterfaceBase10isFinishedEv);
    const bool finished = real(self);
    __tsan_acquire(futureState(self));
    return finished;
}

// The last owner of a future's results frees them, on whichever thread.
bool _ZNK20QFutureInterfaceBase4refTEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZNK20QFutureInterfaceBase4refTEv);
    __tsan_release(futureState(self));
    const bool result = real(self);
    __tsan_acquire(futureState(self));
    return result;
}

bool _ZNK20QFutureInterfaceBase6derefTEv(void *self)
{
    DRAVO_REAL(bool (*)(void *), _ZNK20QFutureInterfaceBase6derefTEv);
    __tsan_release(futureState(self));
    const bool stillReferenced = real(self);
    __tsan_acquire(futureState(self));
    return stillReferenced;
}

// Runnables of ours on a pool.

void _ZN11QThreadPool5startEP9QRunnablei(QThreadPool *self, QRunnable *runnable, int priority)
{
    DRAVO_REAL(void (*)(QThreadPool *, QRunnable *, int), _ZN11QThreadPool5startEP9QRunnablei);
    if (runnable != nullptr && dynamic_cast<QFutureInterfaceBase *>(runnable) == nullptr) {
        runnable = new TOrderedRunnable(runnable, self);
        __tsan_release(runnable);
    }
    real(self, runnable, priority);
}

// The function is passed by reference to the caller's copy, which the caller
// destroys after the call.
void _ZN11QThreadPool5startESt8functionIFvvEEi(
    QThreadPool *self, std::function<void()> *function, int priority)
{
    _ZN11QThreadPool5startEP9QRunnablei(self, QRunnable::create(std::move(*function)), priority);
}

bool _ZN11QThreadPool11waitForDoneEi(QThreadPool *self, int milliseconds)
{
    DRAVO_REAL(bool (*)(QThreadPool *, int), _ZN11QThreadPool11waitForDoneEi);
    const bool done = real(self, milliseconds);
    if (done)
        __tsan_acquire(self);
    return done;
}

// Where signals and queued calls of ours may post their events.

void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(
    QObject *sender, const QMetaObject *metaObject, int localSignalIndex, void **argv)
{
    DRAVO_REAL(
        void (*)(QObject *, const QMetaObject *, int, void **), _ZN11QMetaObject8activateEP7QObjectPKS_iPPv);
    releaseQueuesOfReceivers(sender, QMetaObjectPrivate::signalOffset(metaObject) + localSignalIndex);
    real(sender, metaObject, localSignalIndex, argv);
}

// Called with the signal's index among all methods of the sender's class.
void _ZN11QMetaObject8activateEP7QObjectiPPv(QObject *sender, int methodIndex, void **argv)
{
    DRAVO_REAL(void (*)(QObject *, int, void **), _ZN11QMetaObject8activateEP7QObjectiPPv);
    const QMetaObject *pMetaObject = sender->metaObject();
    while (pMetaObject->methodOffset() > methodIndex)
        pMetaObject = pMetaObject->superClass();
    releaseQueuesOfReceivers(
        sender, QMetaObjectPrivate::signalOffset(pMetaObject) + methodIndex - pMetaObject->methodOffset());
    real(sender, methodIndex, argv);
}

void _ZN11QMetaObject8activateEP7QObjectiiPPv(
    QObject *sender, int signalOffset, int localSignalIndex, void **argv)
{
    DRAVO_REAL(void (*)(QObject *, int, int, void **), _ZN11QMetaObject8activateEP7QObjectiiPPv);
    releaseQueuesOfReceivers(sender, signalOffset + localSignalIndex);
    real(sender, signalOffset, localSignalIndex, argv);
}

bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject *object, QtPrivate::QSlotObjectBase *slot, int type, void *result)
{
    DRAVO_REAL(bool (*)(QObject *, QtPrivate::QSlotObjectBase *, int, void *),
        _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv);
    if (object != nullptr && isPosted(type, queueOf(object))) {
        // Made before either edge: what the caller did, the slot object's
        // making among it, happens before the call and before its deletion.
        slot = new TOrderedSlotObject(slot);
        __tsan_release(slot);
        __tsan_release(queueOf(object));
    }
    return real(object, slot, type, result);
}

} // extern "C"

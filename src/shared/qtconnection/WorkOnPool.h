#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>

#include <type_traits>
#include <utility>

namespace shared {

// Runs the work on the pool and gives its result to the continuation on the
// receiver's thread, when that thread's event loop comes to it; a receiver
// destroyed before is given nothing. The work must not touch the receiver:
// it takes what it needs by value.
template<typename TWork, typename TContinuation>
void runOnPoolThen(QThreadPool &pool, QObject *pReceiver, TWork work, TContinuation continuation)
{
    using TResult = std::invoke_result_t<TWork>;
    auto *pWatcher = new QFutureWatcher<TResult>(pReceiver);
    QObject::connect(pWatcher, &QFutureWatcherBase::finished, pReceiver,
        [pWatcher, continuation = std::move(continuation)]() mutable {
            pWatcher->deleteLater();
            continuation(pWatcher->result());
        });
    pWatcher->setFuture(QtConcurrent::run(&pool, std::move(work)));
}

} // namespace shared

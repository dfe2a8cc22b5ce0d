#pragma once

#include <QList>
#include <QObject>

#include <utility>

namespace dravo::shared {

// A list of records that QML reads as a QList<QObject*> property is rebuilt
// whole: the old list is taken out and announced empty before its records
// go, so that no binding reads a deleted one, then the new list is announced.
template<typename TOwner>
void replaceQmlRecords(
    QList<QObject *> &records, QList<QObject *> next, TOwner *pOwner, void (TOwner::*pChanged)())
{
    const QList<QObject *> previous = std::exchange(records, {});
    if (!previous.isEmpty())
        emit(pOwner->*pChanged)();
    qDeleteAll(previous);
    records = std::move(next);
    emit(pOwner->*pChanged)();
}

} // namespace dravo::shared

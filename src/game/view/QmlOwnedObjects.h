#pragma once

#include <QObject>

#include <memory>
#include <utility>

namespace dravo::game {

// QObjects that QML reads through list properties. A binding may still read
// one within the turn in which its owner lets it go, so it is deleted later on
// the event loop instead of at once.
template<typename T>
void releaseLater(T *pObject)
{
    if (pObject)
        pObject->deleteLater();
}

template<typename T>
using TQmlOwnedPointer = std::unique_ptr<T, void (*)(T *)>;

template<typename T, typename... Args>
TQmlOwnedPointer<T> makeUniqueQmlOwned(Args &&...args)
{
    return TQmlOwnedPointer<T>(new T(std::forward<Args>(args)...), &releaseLater<T>);
}

template<typename T, typename... Args>
std::shared_ptr<T> makeQmlOwned(Args &&...args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), &releaseLater<T>);
}

} // namespace dravo::game

/*
 * Exchanges lists of QML objects in an order that keeps the old ones alive while the view updates,
 * and reads a client option as a yes or no.
 */
#include "game/view/inspection/InspectionLists.h"

#include "config/clientoptions/TClientOptions.h"

#include <utility>

namespace dravo::game {
namespace {

constexpr int SmoothFilteringClientOption = 81;

} // namespace

void replaceInspectionList(
    QList<QObject *> &list, QList<QObject *> replacement, const std::function<void()> &notifyChanged)
{
    // The exchange comes before the notification, so a view that reads the list at once gets the
    // new objects.
    const QList<QObject *> previous = std::exchange(list, std::move(replacement));
    notifyChanged();
    for (QObject *pObject : previous)
        pObject->deleteLater();
}

bool smoothFilteringOption(const config::TClientOptions *pClientOptions)
{
    return pClientOptions != nullptr &&
        pClientOptions->getIntOption(static_cast<config::EClientOption>(SmoothFilteringClientOption)) == 1;
}

} // namespace dravo::game
